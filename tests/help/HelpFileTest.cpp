/*
 * Checks how THelpFile reads compiled help, mostly from files put together byte by byte. Raw
 * writes the little-endian fields, Assemble joins header, index, topic table and records, and
 * FromBytes or Open reads the result. The tests separate three outcomes: a bad header or count
 * leaves the file without topics, a damaged record loses only its own topic, and Open gives
 * nothing when there is no file to read. A topic that cannot be had is answered with NoHelpTopic.
 */
#include "help/HelpFile.h"
#include "help/HelpCompiler.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace dvor;

namespace {

// Little-endian bytes by hand, so that a test can write any file, a broken one included.
struct Raw {
    // The writing methods append here and return the object itself, so calls can be chained in the
    // order of the fields.
    std::vector<std::uint8_t> bytes;

    Raw& U8(unsigned v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // Low byte first; the cast in U8 drops what does not fit, so a value above 65535 loses its
    // upper bits. U32 builds on this: 0x12345678 becomes 78 56 34 12.
    Raw& U16(unsigned v) { return U8(v & 0xFF).U8(v >> 8); }
    Raw& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Raw& Text(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // One paragraph: kind, text, then its cross references (offset, length, context).
    Raw& Paragraph(unsigned kind, const std::string& text,
                   std::vector<std::array<unsigned, 3>> refs = {}) {
        // The length before the text counts stored bytes, one for each character in the file's
        // code page. Kind 0 is read back as a wrapped paragraph, kind 1 as one that keeps its
        // lines.
        U8(kind).U16(static_cast<unsigned>(text.size())).Text(text);
        U16(static_cast<unsigned>(refs.size()));
        for (auto [offset, length, context] : refs)
            U16(offset).U16(length).U16(context);
        return *this;
    }
};

// A whole file: header, index, topic table with the true offsets and sizes, records.
std::vector<std::uint8_t> Assemble(const std::vector<std::pair<unsigned, unsigned>>& index,
                                   const std::vector<Raw>& records, unsigned version = 1) {
    // Nothing is checked against the records, so an index entry may name a topic that does not
    // exist.
    Raw file;
    file.Text("FBHF").U16(version).U16(static_cast<unsigned>(index.size()));
    // The last two zero bytes complete the 12-byte header: signature 4, then four fields of 2.
    file.U16(static_cast<unsigned>(records.size())).U16(0);
    for (auto [context, topic] : index)
        file.U16(context).U16(topic);
    // Records follow the 12-byte header, 4 bytes for each index entry and 8 for each table entry.
    // Two of both put the first record at 12 + 8 + 16 = 36, counted from the start of the file.
    std::uint32_t offset = static_cast<std::uint32_t>(12 + 4 * index.size() + 8 * records.size());
    for (const auto& record : records) {
        file.U32(offset).U32(static_cast<std::uint32_t>(record.bytes.size()));
        offset += static_cast<std::uint32_t>(record.bytes.size());
    }
    for (const auto& record : records)
        file.bytes.insert(file.bytes.end(), record.bytes.begin(), record.bytes.end());
    return file.bytes;
}

// A file with two good topics: context 2 at topic 0 and context 3 at topic 1.
Raw GoodRecord(const std::string& text) {
    // The record has one wrapped paragraph whose first 3 characters refer to context 3. The text
    // therefore needs at least 3 characters, or the record would itself be damaged.
    return Raw().U16(1).Paragraph(0, text, {{0, 3, 3}});
}

TEST(HelpFile, TheTopicOfAMissingContext) {
    THelpTopic topic = NoHelpTopic();
    ASSERT_EQ(topic.paragraphs.size(), 1u);
    // The text opens with a line break, which is why the layout begins with an empty line.
    EXPECT_EQ(topic.paragraphs[0].text, "\n Zadny HELP neni k dispozici.");
    EXPECT_EQ(topic.paragraphs[0].text.size(), 30u);
    EXPECT_TRUE(topic.paragraphs[0].crossRefs.empty());
    EXPECT_EQ(topic.Layout(46).lines,
              (std::vector<std::string>{"", " Zadny HELP neni k dispozici."}));
}

TEST(HelpFile, ReadsTopicsByContext) {
    THelpFile file = THelpFile::FromBytes(
        Assemble({{2, 0}, {3, 1}}, {GoodRecord("See room."), GoodRecord("Two")}));
    EXPECT_EQ(file.Contexts(), (std::vector<THelpContext>{2, 3}));
    THelpTopic topic = file.GetTopic(2);
    ASSERT_EQ(topic.paragraphs.size(), 1u);
    EXPECT_TRUE(topic.paragraphs[0].wrap);
    EXPECT_EQ(topic.paragraphs[0].text, "See room.");
    EXPECT_EQ(topic.paragraphs[0].crossRefs, (std::vector<THelpCrossRef>{{0, 3, 3}}));
    EXPECT_EQ(file.GetTopic(3).paragraphs[0].text, "Two");
    // The lowest and the highest 16-bit number, neither of them in the index.
    EXPECT_EQ(file.GetTopic(0), NoHelpTopic());
    EXPECT_EQ(file.GetTopic(65535), NoHelpTopic());
}

TEST(HelpFile, WithoutTheHeaderHasNoTopics) {
    std::vector<std::uint8_t> good = Assemble({{2, 0}}, {GoodRecord("Text")});
    for (std::size_t at = 0; at < 4; ++at) {
        std::vector<std::uint8_t> bytes = good;
        // Changes the case of one letter of the signature at a time, so each of the four bytes is
        // shown to matter.
        bytes[at] ^= 0x20; // "fBHF", "FbHF", ...
        THelpFile file = THelpFile::FromBytes(bytes);
        EXPECT_TRUE(file.Contexts().empty()) << at;
        EXPECT_EQ(file.GetTopic(2), NoHelpTopic()) << at;
    }
    EXPECT_TRUE(THelpFile::FromBytes({}).Contexts().empty());
    EXPECT_TRUE(THelpFile().Contexts().empty());
    EXPECT_EQ(THelpFile().GetTopic(hcRoomDialog), NoHelpTopic());
}

TEST(HelpFile, AnotherVersionHasNoTopics) {
    THelpFile file = THelpFile::FromBytes(Assemble({{2, 0}}, {GoodRecord("Text")}, 2));
    EXPECT_TRUE(file.Contexts().empty());
}

TEST(HelpFile, EveryPrefixOfAFileGivesWholeTopicsOrNone) {
    THelpSource source = ParseHelpSource(".topic hcJobDialog\nJob {room:hcRoomDialog}.\n\n"
                                         " line\n.topic hcRoomDialog hcResults\nRoom.\n");
    ASSERT_TRUE(source.Ok());
    std::vector<std::uint8_t> bytes = WriteHelpFile(source.topics);
    THelpFile whole = THelpFile::FromBytes(bytes);
    const THelpContext contexts[] = {hcJobDialog, hcRoomDialog, hcResults};
    for (THelpContext context : contexts)
        ASSERT_TRUE(whole.HasTopic(context));

    // Stops one byte short of the whole file and starts with no bytes at all, so cuts fall inside
    // the header, index, table and records.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        THelpFile part = THelpFile::FromBytes(std::span(bytes).first(size));
        for (THelpContext context : contexts) {
            THelpTopic topic = part.GetTopic(context);
            // A cut topic must vanish as a whole; a topic with some of its paragraphs or with
            // shortened text would equal neither side.
            EXPECT_TRUE(topic == whole.GetTopic(context) || topic == NoHelpTopic())
                << "size " << size << ", context " << context;
        }
        // The last topic record ends with the file, so any cut loses it.
        EXPECT_FALSE(part.HasTopic(hcRoomDialog)) << size;
    }
}

struct DamageCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
};

// Each file holds a good topic for context 2 and a damaged one for context 3; the damage
// loses that topic alone.
std::vector<DamageCase> DamagedTopics() {
    std::vector<DamageCase> cases;
    // The first record stays good in all of these, with a text of just the 3 characters its
    // reference needs. ADamagedTopicCountsAsMissing then checks that it survives its neighbour.
    auto withSecond = [](Raw second) {
        return Assemble({{2, 0}, {3, 1}}, {GoodRecord("Ok!"), second});
    };
    cases.push_back(
        {"paragraph count beyond the record", withSecond(Raw().U16(5).Paragraph(0, "abc"))});
    cases.push_back({"no paragraphs", withSecond(Raw().U16(0))});
    // Announces 65535 bytes of text where only 2 follow.
    cases.push_back(
        {"text length beyond the record", withSecond(Raw().U16(1).U8(0).U16(65535).Text("ab"))});
    cases.push_back({"unknown paragraph kind", withSecond(Raw().U16(1).Paragraph(7, "abc"))});
    // Offset 2 and length 2 end at 4, past the 3 characters of the text.
    cases.push_back({"cross reference past the text",
                     withSecond(Raw().U16(1).Paragraph(0, "abc", {{2, 2, 2}}))});
    cases.push_back({"cross reference of no length",
                     withSecond(Raw().U16(1).Paragraph(0, "abc", {{1, 0, 2}}))});
    // Written field by field, since Paragraph would store the true count: 65535 references are
    // announced and one follows.
    cases.push_back(
        {"cross reference count beyond the record",
         withSecond(Raw().U16(1).U8(0).U16(3).Text("abc").U16(65535).U16(0).U16(1).U16(2))});
    cases.push_back({"empty record", withSecond(Raw())});

    // Absurd topic table entries.
    std::vector<std::uint8_t> bytes = withSecond(GoodRecord("two"));
    // Position of the table entry for the second topic: 12 bytes of header, two index entries of 4
    // and the first table entry of 8, so 28. Its offset is stored there and its size 4 bytes
    // later.
    std::size_t secondEntry = 12 + 2 * 4 + 8;
    auto put32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    // Each case gets its own copy of the bytes, and only that copy is changed, so the damage does
    // not add up from case to case.
    cases.push_back({"offset beyond the file", bytes});
    put32(cases.back().bytes, secondEntry, 0xFFFFFFF0u);
    cases.push_back({"size beyond the file", bytes});
    put32(cases.back().bytes, secondEntry + 4, 0xFFFFFFFFu);
    // Together the two make 2^32, which is 0 in 32-bit arithmetic. A check that adds them in 32
    // bits would take the entry for one inside the file.
    cases.push_back({"offset and size overflowing", bytes});
    put32(cases.back().bytes, secondEntry, 0x80000000u);
    put32(cases.back().bytes, secondEntry + 4, 0x80000000u);
    // The index sends context 3 to topic 9, while the table has a single entry.
    cases.push_back(
        {"topic number beyond the table", Assemble({{2, 0}, {3, 9}}, {GoodRecord("Ok!")})});
    return cases;
}

TEST(HelpFile, ADamagedTopicCountsAsMissing) {
    for (const auto& c : DamagedTopics()) {
        THelpFile file = THelpFile::FromBytes(c.bytes);
        // at() throws when the good topic was lost too, so the test fails instead of reading past
        // an empty list.
        EXPECT_EQ(file.GetTopic(2).paragraphs.at(0).text, "Ok!") << c.what;
        EXPECT_FALSE(file.HasTopic(3)) << c.what;
        EXPECT_EQ(file.GetTopic(3), NoHelpTopic()) << c.what;
    }
}

TEST(HelpFile, AnIndexBeyondTheFileGivesNoTopics) {
    std::vector<std::uint8_t> bytes = Assemble({{2, 0}}, {GoodRecord("Text")});
    // The counts sit in the header after signature and version: index entries in bytes 6 and 7,
    // topics in 8 and 9. With 65535 entries the index alone would need 262140 bytes. Unlike a
    // damaged record, a false count costs all topics.
    bytes[6] = 0xFF; // index entries: 65535
    bytes[7] = 0xFF;
    EXPECT_TRUE(THelpFile::FromBytes(bytes).Contexts().empty());
    bytes = Assemble({{2, 0}}, {GoodRecord("Text")});
    bytes[8] = 0xFF; // topics: 65535
    bytes[9] = 0xFF;
    EXPECT_TRUE(THelpFile::FromBytes(bytes).Contexts().empty());
}

TEST(HelpFile, TheFirstIndexEntryOfAContextCounts) {
    THelpFile file = THelpFile::FromBytes(
        Assemble({{3, 1}, {3, 0}}, {GoodRecord("first"), GoodRecord("second")}));
    EXPECT_EQ(file.Contexts(), std::vector<THelpContext>{3});
    // The first entry for context 3 names topic 1, which is the record with the text "second". The
    // later entry is ignored, and the context is listed once.
    EXPECT_EQ(file.GetTopic(3).paragraphs[0].text, "second");
}

TEST(HelpFile, TextBytesBecomeCharacters) {
    // The degree sign of the code page, a line break, and control bytes that become blanks.
    THelpFile file =
        THelpFile::FromBytes(Assemble({{2, 0}}, {Raw().U16(1).Paragraph(1,
                                                                        "26\xF8"
                                                                        "C\nx\x1B[2Jy\x07",
                                                                        {{5, 4, 2}})}));
    THelpTopic topic = file.GetTopic(2);
    ASSERT_EQ(topic.paragraphs.size(), 1u);
    EXPECT_FALSE(topic.paragraphs[0].wrap);
    // Each control byte becomes exactly one blank and the line break stays, so the character
    // offsets of references remain right.
    EXPECT_EQ(topic.paragraphs[0].text, "26\xC2\xB0"
                                        "C\nx [2Jy ");
    THelpLayout layout = topic.Layout(46);
    EXPECT_EQ(layout.lines, (std::vector<std::string>{"26\xC2\xB0"
                                                      "C",
                                                      "x [2Jy "}));
    ASSERT_EQ(layout.links.size(), 1u);
    EXPECT_EQ(layout.links[0].spans, (std::vector<THelpSpan>{{1, 0, 4}}));
}

// Puts given bytes on disk in a directory of its own for each test and hands back the path for
// Open.
class HelpFileOpen : public testing::Test {
  protected:
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        TempDir::Write(dir_.File(name), bytes);
        return dir_.File(name);
    }

    TempDir dir_{"helpfile_"};
};

TEST_F(HelpFileOpen, ReadsAFile) {
    auto file = THelpFile::Open(Write("VORKAN35.HLP", Assemble({{2, 0}}, {GoodRecord("Text")})));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetTopic(2).paragraphs[0].text, "Text");
}

// Open answers only whether a file could be read. What is in it shows later, in an empty list of
// contexts.
TEST_F(HelpFileOpen, AFileThatOpensIsAHelpFileEvenWithoutHeader) {
    auto empty = THelpFile::Open(Write("EMPTY.HLP", {}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Contexts().empty());
    auto text = THelpFile::Open(Write("TEXT.HLP", {'h', 'e', 'l', 'p'}));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetTopic(hcJobDialog), NoHelpTopic());
}

TEST_F(HelpFileOpen, NothingForAMissingFileOrADirectory) {
    EXPECT_FALSE(THelpFile::Open((dir_.Path() / "NONE.HLP").string()));
    // On some systems a directory can be opened like a file, so it needs a check apart from the
    // missing file.
    EXPECT_FALSE(THelpFile::Open(dir_.Path().string()));
    EXPECT_FALSE(THelpFile::Open(""));
}

} // namespace
