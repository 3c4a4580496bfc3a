#pragma once

#include "files/FileAccess.h"
#include "files/FileMessage.h"
#include "files/FileResult.h"
#include "model/Records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dvor {

// The configuration file: the 78 bytes of TParameters, with no header.
constexpr std::size_t kConfigurationSize = 78;
inline const char* const kConfigurationFileName = "VORKAN.CFG";

std::array<std::uint8_t, kConfigurationSize> EncodeParameters(const TParameters& parameters);
TParameters DecodeParameters(std::span<const std::uint8_t> bytes);
bool ValidateParameters(const TParameters& parameters);

struct ConfigOutcome {
    FileResult result;
    std::optional<FileMessage> message;
};

// The usual configuration file may be missing; one the user named must be there.
enum class ConfigName { Usual, Named };

// Start-up read: a missing or empty usual file gives the start-up defaults silently; a short,
// unreadable or invalid one, or a named one that is missing or empty, gives them with an
// error message.
ConfigOutcome ReadConfiguration(TParameters& parameters,
                                const std::string& fileName = kConfigurationFileName,
                                ConfigName name = ConfigName::Usual);

// Writes the parameters, replacing the file atomically (keeping the old one as a backup when
// asked); the message says how it went.
ConfigOutcome WriteConfiguration(const TParameters& parameters,
                                 const std::string& fileName = kConfigurationFileName,
                                 KeepOld keep = KeepOld::No());

// The reset command: base values in memory (page length 76), and its information message.
FileMessage ResetParameters(TParameters& parameters);

} // namespace dvor
