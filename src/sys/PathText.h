#pragma once

#include <string>
#include <string_view>

namespace dvor {

// Paths as text, worked out without asking the file system: ".." steps back over the
// component before it, as the user reads the path (and as the shell's cd does).

// The path against base when it is relative, without "." and ".." components, repeated or
// trailing slashes ("/" stays "/"). base must be absolute.
std::string ResolvePath(std::string_view base, std::string_view path);

// The directory that holds the path ("/" for "/" itself).
std::string ParentPath(std::string_view path);

// The last component ("/" for "/" itself).
std::string LastPathComponent(std::string_view path);

// dir + "/" + name without doubling the slash after "/".
std::string JoinPath(std::string_view dir, std::string_view name);

} // namespace dvor
