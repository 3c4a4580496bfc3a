/*
 * Loads a help file into memory and decodes its topics on demand. Open reads the bytes and hands
 * them to FromBytes, which checks the header and builds a map from context to a byte range already
 * known to lie within the file. Paragraphs are not looked at until ReadTopic walks one such range,
 * so damage inside a topic shows only when that topic is asked for. GetTopic and HasTopic both go
 * through ReadTopic, and nothing decoded is kept between calls.
 */
#include "help/HelpFile.h"

#include "text/CodePage.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace dvor {

namespace {

// Reads little-endian numbers and byte runs from a span; every read is checked against the
// end, and a failed read leaves the reader failed for good.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }

    // The run is a view into the reader's bytes, not a copy; on failure it is empty and the
    // position stays put.
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        if (!Have(count)) return {};
        auto run = bytes_.subspan(pos_, count);
        pos_ += count;
        return run;
    }

  private:
    // Since pos_ never passes the end, the subtraction cannot wrap, whereas pos_ + count could for
    // a huge count.
    bool Have(std::size_t count) {
        if (ok_ && count <= bytes_.size() - pos_) return true;
        ok_ = false;
        return false;
    }

    // The lowest byte comes first: the bytes 0x34 0x12 give 0x1234. A failed read gives 0, so
    // callers must ask Ok() before trusting a zero.
    std::uint32_t Number(std::size_t size) {
        if (!Have(size)) return 0;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += size;
        return value;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// A text of the file in UTF-8. Every byte becomes one character, so offsets into the bytes
// are offsets in characters; control bytes other than the line break become blanks, so that
// a damaged text cannot steer the screen.
std::string TextOf(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::uint8_t byte : bytes) {
        if (byte == '\n')
            text.push_back('\n');
        else if (byte < 32 || byte == 127)
            text.push_back(' ');
        else
            CodePage::AppendUtf8(text, CodePage::ToUnicode(byte));
    }
    return text;
}

std::optional<THelpParagraph> ReadParagraph(ByteReader& in) {
    THelpParagraph paragraph;
    std::uint8_t kind = in.U8();
    // A failed read of the kind yields 0, which passes here as KindWrapped; the Ok() test below
    // catches it.
    if (kind != HelpFormat::KindWrapped && kind != HelpFormat::KindAsItStands) return std::nullopt;
    paragraph.wrap = kind == HelpFormat::KindWrapped;
    std::uint16_t length = in.U16();
    auto text = in.Bytes(length);
    std::uint16_t refCount = in.U16();
    if (!in.Ok()) return std::nullopt;
    paragraph.text = TextOf(text);
    for (std::uint16_t i = 0; i < refCount; ++i) {
        THelpCrossRef ref;
        ref.offset = in.U16();
        ref.length = in.U16();
        ref.context = in.U16();
        // The reference must be non-empty and end within the text: with length 10, offset 7 and
        // length 3 pass, offset 7 and length 4 do not. One bad reference rejects the whole
        // paragraph.
        if (!in.Ok() || ref.length == 0 || ref.offset + ref.length > length) return std::nullopt;
        paragraph.crossRefs.push_back(ref);
    }
    return paragraph;
}

} // namespace

std::optional<THelpFile> THelpFile::Open(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    while (bytes.size() < HelpFormat::MaxFileSize) {
        std::size_t want = std::min(sizeof buffer, HelpFormat::MaxFileSize - bytes.size());
        in.read(buffer, static_cast<std::streamsize>(want));
        // The last read usually comes up short and sets the stream's fail state, so the bytes it
        // did deliver are added before the loop tests the stream.
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (!in) break;
    }
    // Reaching the end of the file does not set bad(); only a real read error does.
    if (in.bad()) return std::nullopt;
    return FromBytes(bytes);
}

THelpFile THelpFile::FromBytes(std::span<const std::uint8_t> bytes) {
    THelpFile file;
    bytes = bytes.first(std::min(bytes.size(), HelpFormat::MaxFileSize));
    if (bytes.size() < sizeof HelpFormat::Magic ||
        std::memcmp(bytes.data(), HelpFormat::Magic, sizeof HelpFormat::Magic) != 0)
        return file;

    ByteReader in(bytes.subspan(sizeof HelpFormat::Magic));
    std::uint16_t version = in.U16();
    std::uint16_t indexCount = in.U16();
    std::uint16_t topicCount = in.U16();
    in.U16(); // reserved
    auto index = in.Bytes(indexCount * HelpFormat::IndexEntrySize);
    auto topics = in.Bytes(topicCount * HelpFormat::TopicEntrySize);
    if (!in.Ok() || version != HelpFormat::Version) return file;

    // The magic is kept in the copy because topic offsets count from the start of the file.
    file.bytes_.assign(bytes.begin(), bytes.end());
    ByteReader topicTable(topics);
    std::vector<std::optional<std::pair<std::size_t, std::size_t>>> records(topicCount);
    for (auto& record : records) {
        std::size_t offset = topicTable.U32();
        std::size_t size = topicTable.U32();
        // Testing the offset first keeps the subtraction from wrapping. A record out of range
        // stays empty, without affecting the other topics.
        if (offset <= bytes.size() && size <= bytes.size() - offset) record = {offset, size};
    }
    ByteReader entries(index);
    for (std::uint16_t i = 0; i < indexCount; ++i) {
        THelpContext context = entries.U16();
        std::uint16_t topic = entries.U16();
        // The first entry of a context counts; one that names no readable topic is dropped.
        if (topic < records.size() && records[topic] && !file.index_.contains(context))
            file.index_.emplace(context, *records[topic]);
    }
    return file;
}

std::optional<THelpTopic> THelpFile::ReadTopic(THelpContext context) const {
    auto found = index_.find(context);
    if (found == index_.end()) return std::nullopt;
    auto [offset, size] = found->second;
    // The reader sees this record alone, so a wrong length cannot run on into the next topic's
    // bytes.
    ByteReader in(std::span<const std::uint8_t>(bytes_).subspan(offset, size));
    THelpTopic topic;
    std::uint16_t count = in.U16();
    if (!in.Ok()) return std::nullopt;
    for (std::uint16_t i = 0; i < count; ++i) {
        auto paragraph = ReadParagraph(in);
        if (!paragraph) return std::nullopt;
        topic.paragraphs.push_back(std::move(*paragraph));
    }
    // A topic with a paragraph count of 0 counts as missing, so GetTopic never returns an empty
    // page from the file.
    if (topic.paragraphs.empty()) return std::nullopt;
    return topic;
}

THelpTopic THelpFile::GetTopic(THelpContext context) const {
    if (auto topic = ReadTopic(context)) return std::move(*topic);
    return NoHelpTopic();
}

// Decodes the whole topic and discards it, so the answer agrees with what GetTopic would find.
bool THelpFile::HasTopic(THelpContext context) const {
    return ReadTopic(context).has_value();
}

// A context listed here may still fail HasTopic, as only its record's range has been checked, not
// its paragraphs.
std::vector<THelpContext> THelpFile::Contexts() const {
    std::vector<THelpContext> contexts;
    for (const auto& entry : index_)
        contexts.push_back(entry.first);
    return contexts;
}

} // namespace dvor
