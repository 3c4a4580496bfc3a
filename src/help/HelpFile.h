#pragma once

#include "help/HelpTopic.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The help file "VORKAN35.HLP": an index from help contexts to topics, and the topics.
// All numbers are little-endian; texts are bytes of the DOS code page 852, byte 10 breaking
// a line. help/FORMAT.md describes the layout; in short:
//
//   header   "FBHF", u16 version (1), u16 index entries N, u16 topics T, u16 0
//   index    N x { u16 context, u16 topic number }
//   topics   T x { u32 offset, u32 size }    (from the start of the file)
//   topic    u16 paragraph count, then per paragraph:
//              u8 kind (0 wrapped, 1 lines as they stand), u16 text length L, L text bytes,
//              u16 cross reference count C, C x { u16 offset, u16 length, u16 context }
//
// The reader checks every count, length and offset against the bytes it has. A file that
// does not begin with the header counts as a help file without topics; an index that runs
// past the end of the file makes the file one without topics; a topic that is damaged
// counts as missing.
namespace HelpFormat {
inline constexpr char Magic[4] = {'F', 'B', 'H', 'F'};
inline constexpr std::uint16_t Version = 1;
inline constexpr std::size_t HeaderSize = 12;
inline constexpr std::size_t IndexEntrySize = 4;
inline constexpr std::size_t TopicEntrySize = 8;
inline constexpr std::size_t CrossRefSize = 6;
inline constexpr std::uint8_t KindWrapped = 0;
inline constexpr std::uint8_t KindAsItStands = 1;
// Bytes read from a help file at most; the rest of a larger file is not looked at.
inline constexpr std::size_t MaxFileSize = 16u << 20;
} // namespace HelpFormat

class THelpFile {
  public:
    // A help file without topics.
    THelpFile() = default;

    // Reads the file; nothing when it cannot be opened or read (a missing file, a directory,
    // no permission). A file that opens is always a help file, perhaps without topics.
    static std::optional<THelpFile> Open(const std::string& path);

    // The help file held in these bytes; the bytes are copied.
    static THelpFile FromBytes(std::span<const std::uint8_t> bytes);

    // The topic of a context, or NoHelpTopic() when the file holds none or it is damaged.
    THelpTopic GetTopic(THelpContext context) const;

    // True when the file has an intact topic for the context.
    bool HasTopic(THelpContext context) const;

    // The contexts of the index, ascending.
    std::vector<THelpContext> Contexts() const;

  private:
    std::optional<THelpTopic> ReadTopic(THelpContext context) const;

    std::vector<std::uint8_t> bytes_;
    // Context -> position and size of its topic record within bytes_.
    std::map<THelpContext, std::pair<std::size_t, std::size_t>> index_;
};

} // namespace dvor
