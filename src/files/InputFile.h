#pragma once

#include "files/FileAccess.h"
#include "files/FileMessage.h"
#include "model/Input.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dvor {

// The input data file: one 395-byte record with the job, the room, the facade with its
// window and outer wall, and the internal loads. Not stored: the calculation number, the
// inner wall and the parameters.
struct TInputFileRecord {
    static constexpr std::size_t Size = 395;
    // Only the stored fields of these records are meaningful.
    Input data;

    static TInputFileRecord FromInput(const Input& input);
    // Decodes the first Size bytes; the caller has checked that there are that many.
    static TInputFileRecord Decode(std::span<const std::uint8_t> bytes);
    std::array<std::uint8_t, Size> Encode() const;
};

// True when every numeric field of the record lies in its range. The text fields and the
// order of the From and To hours are not checked.
bool ValidateInputRecord(const TInputFileRecord& record);

// A file is loaded as a new room (every stored field) or as a facade of the current room.
enum class LoadAs { NewRoom, Facade };

// The stored record of a file, read whole and range-checked; nothing for a file that is
// missing, no regular file, short, unreadable or out of range.
std::optional<TInputFileRecord> ReadInputRecord(const std::string& fileName);

// Takes the stored fields into input: as a new room all of them, as a facade only the facade
// name, orientation, window and outer wall.
void ApplyInputRecord(Input& input, const Input& stored, LoadAs as);

// What a load did and which message, if any, the shell is to show. A file that is missing or
// empty is no failure; one that exists but could not be read or used is.
struct LoadOutcome {
    bool applied = false;
    FileResult result;
    std::optional<FileMessage> message;
};

struct SaveOutcome {
    FileResult result;
    std::optional<FileMessage> message;
};

// Loads the file into input. newRoomFlag is the workflow's NewRoom flag, which decides
// whether a missing file gives the defaults; showMessages is the ShowFileMessages switch.
LoadOutcome ReadInputFile(Input& input, const std::string& fileName, LoadAs as, bool newRoomFlag,
                          bool showMessages);

// Writes the current input, replacing the file atomically; keep asks for the old file to be
// kept as a backup beside it.
SaveOutcome WriteInputFile(const Input& input, const std::string& fileName,
                           KeepOld keep = KeepOld::No());

} // namespace dvor
