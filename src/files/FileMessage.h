#pragma once

#include <string>

namespace dvor {

// A message a file operation asks the shell to show. The text carries the message box's
// control bytes: 3 at the start of a line centres it, 13 breaks the line.
struct FileMessage {
    enum class Kind { Error, Information };
    Kind kind = Kind::Error;
    std::string text;

    bool operator==(const FileMessage&) const = default;
};

inline constexpr char kCentre = '\x03';
inline constexpr char kLineBreak = '\x0D';

} // namespace dvor
