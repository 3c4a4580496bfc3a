#pragma once

#include "files/FileMessage.h"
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
    bool ok = false;
    std::optional<FileMessage> message;
};

// Start-up read: a missing or empty file gives the start-up defaults silently; a short,
// unreadable or invalid one gives them with an error message.
ConfigOutcome ReadConfiguration(TParameters& parameters,
                                const std::string& fileName = kConfigurationFileName);

// Writes the parameters, replacing the file atomically; the message says how it went.
ConfigOutcome WriteConfiguration(const TParameters& parameters,
                                 const std::string& fileName = kConfigurationFileName);

// The reset command: base values in memory (page length 76), and its information message.
FileMessage ResetParameters(TParameters& parameters);

} // namespace dvor
