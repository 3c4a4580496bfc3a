/*
 * Checks the help compiler on its way from source text to compiled file. ParseHelpSource turns
 * text into topics and a list of errors, WriteHelpFile turns topics into bytes, THelpFile reads
 * the bytes back, and CompileHelpFile goes the whole way on disk. Several tests share SmallSource,
 * so a change to its text shifts the line numbers, offsets and texts they expect. Faulty sources
 * are judged by the line and message of their errors, and tests that write files get a temporary
 * directory from a fixture.
 */
#include "help/HelpCompiler.h"
#include "help/HelpFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dvor;

namespace {

const char* const SmallSource = R"(; a comment line
.topic hcJobDialog
Job {room:hcRoomDialog} text
goes on.

 As it stands
   indented {{x}

.topic hcRoomDialog hcWindowDialog
{Back:hcJobDialog} 15 {{ 20 C.


)";

// Brings text read from disk to the type that WriteHelpFile returns, so that the two compare
// directly.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Binary mode keeps the bytes as stored, with no translation of line ends. A file that cannot be
// opened reads as an empty string, not as an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HelpCompiler, ParsesParagraphsLinesAndCrossReferences) {
    THelpSource source = ParseHelpSource(SmallSource);
    // The message after << is built only when the check fails, which is when errors[0] exists.
    ASSERT_TRUE(source.Ok()) << source.errors[0].line << ": " << source.errors[0].message;
    ASSERT_EQ(source.topics.size(), 2u);

    const auto& job = source.topics[0];
    EXPECT_EQ(job.contexts, std::vector<THelpContext>{hcJobDialog});
    // Lines count from 1, and the comment line counts too.
    EXPECT_EQ(job.line, 2);
    ASSERT_EQ(job.topic.paragraphs.size(), 2u);
    // Wrapped lines join with one blank; the blank line after them becomes a line break.
    EXPECT_TRUE(job.topic.paragraphs[0].wrap);
    EXPECT_EQ(job.topic.paragraphs[0].text, "Job room text goes on.\n");
    // A reference leaves only its visible words in the text: "Job " takes 4 characters, so "room"
    // has offset 4 and length 4.
    EXPECT_EQ(job.topic.paragraphs[0].crossRefs,
              (std::vector<THelpCrossRef>{{4, 4, hcRoomDialog}}));
    // Lines beginning with a blank keep their blanks and their own lines; trailing blank
    // lines of a topic are dropped.
    EXPECT_FALSE(job.topic.paragraphs[1].wrap);
    EXPECT_EQ(job.topic.paragraphs[1].text, " As it stands\n   indented {x}");

    const auto& room = source.topics[1];
    // One .topic line may name several contexts, which then share the topic.
    EXPECT_EQ(room.contexts, (std::vector<THelpContext>{hcRoomDialog, hcWindowDialog}));
    ASSERT_EQ(room.topic.paragraphs.size(), 1u);
    EXPECT_EQ(room.topic.paragraphs[0].text, "Back 15 { 20 C.");
    EXPECT_EQ(room.topic.paragraphs[0].crossRefs,
              (std::vector<THelpCrossRef>{{0, 4, hcJobDialog}}));
}

TEST(HelpCompiler, RoundTripThroughTheFile) {
    THelpSource source = ParseHelpSource(SmallSource);
    ASSERT_TRUE(source.Ok());
    std::vector<std::uint8_t> bytes = WriteHelpFile(source.topics);
    // Must come before the next check, which reads four bytes without looking at the size.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "FBHF");

    THelpFile file = THelpFile::FromBytes(bytes);
    // Two topics serve three contexts; the reader lists the contexts, not the topics.
    EXPECT_EQ(file.Contexts(),
              (std::vector<THelpContext>{hcJobDialog, hcRoomDialog, hcWindowDialog}));
    EXPECT_EQ(file.GetTopic(hcJobDialog), source.topics[0].topic);
    EXPECT_EQ(file.GetTopic(hcRoomDialog), source.topics[1].topic);
    EXPECT_EQ(file.GetTopic(hcWindowDialog), source.topics[1].topic);
    EXPECT_FALSE(file.HasTopic(hcResults));
    // Asking for a context without a topic is no error, so a caller needs HasTopic to tell a real
    // topic from this answer.
    EXPECT_EQ(file.GetTopic(hcResults), NoHelpTopic());
}

TEST(HelpCompiler, DegreeSignIsStoredAsItsCodePageByte) {
    // The literal is split before the C because a hex escape takes all hex digits that follow:
    // "\xB0C" would be one escape. The blank before 26 keeps the line as it stands, so it is still
    // there when the topic is read back.
    THelpSource source = ParseHelpSource(".topic hcRoomDialog\n 26 \xC2\xB0"
                                         "C\n");
    ASSERT_TRUE(source.Ok());
    std::vector<std::uint8_t> bytes = WriteHelpFile(source.topics);
    std::string raw(bytes.begin(), bytes.end());
    // In the source the sign is two bytes of UTF-8, in the file the single byte F8; reading turns
    // it into two bytes again.
    EXPECT_NE(raw.find("26 \xF8"
                       "C"),
              std::string::npos);
    THelpTopic topic = THelpFile::FromBytes(bytes).GetTopic(hcRoomDialog);
    ASSERT_EQ(topic.paragraphs.size(), 1u);
    EXPECT_EQ(topic.paragraphs[0].text, " 26 \xC2\xB0"
                                        "C");
}

// One faulty source with the line, counted from 1, and the part of the message its error must
// have.
struct RefusalCase {
    const char* what;
    const char* source;
    int line;
    const char* message; // a part of the message
};

class HelpCompilerRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(HelpCompilerRefuses, WithTheLineOfTheFault) {
    const RefusalCase& c = GetParam();
    THelpSource source = ParseHelpSource(c.source);
    // Exactly one error is wanted: a fault must not bring others after it. In the case of the
    // unknown topic name, the text B under the refused .topic must not be reported as text before
    // the first topic.
    ASSERT_EQ(source.errors.size(), 1u) << c.what;
    EXPECT_EQ(source.errors[0].line, c.line) << c.what << ": " << source.errors[0].message;
    EXPECT_NE(source.errors[0].message.find(c.message), std::string::npos)
        << c.what << ": " << source.errors[0].message;
}

// Errors carry the line of the fault itself, even when a wrapped paragraph joins several lines or
// when the fault shows only once the whole source is read, as with a reference to a context
// without a topic. An empty topic is reported at its .topic line. The two width cases have 47
// characters, a blank with 46 digits and a word of 47 digits. Tests are named by index because the
// descriptions hold blanks, which test names may not have.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpCompilerRefuses,
    testing::Values(
        RefusalCase{"reference to an unknown name", ".topic hcJobDialog\nA\nsee {it:hcNothing}\n",
                    3, "neznamy kontext hcNothing"},
        RefusalCase{"reference to a context without topic",
                    ".topic hcJobDialog\n\nsee {room:hcRoomDialog}\n", 3,
                    "hcRoomDialog, ktery nema tema"},
        RefusalCase{"duplicate context",
                    ".topic hcJobDialog\nA\n.topic hcRoomDialog hcJobDialog\nB\n", 3,
                    "kontext hcJobDialog uz ma tema na radku 1"},
        RefusalCase{"topic of an unknown name", ".topic hcJobDialog\nA\n.topic hcJob\nB\n", 3,
                    "neznamy kontext hcJob"},
        RefusalCase{"topic without a name", ".topic\nA\n", 1, "bez kontextu"},
        RefusalCase{"text before the first topic", "\nText\n.topic hcJobDialog\nA\n", 2,
                    "pred prvnim .topic"},
        RefusalCase{"unknown directive", ".topic hcJobDialog\nA\n.topik hcRoomDialog\n", 3,
                    "neznamy prikaz .topik"},
        RefusalCase{"unclosed reference", ".topic hcJobDialog\nA\nB {room:hcJobDialog\n", 3,
                    "bez uzaviraci"},
        RefusalCase{"reference without a context", ".topic hcJobDialog\nA\nB {room}\n", 3,
                    "{text:hcKontext}"},
        RefusalCase{"line wider than the window",
                    ".topic hcJobDialog\nA\n 1234567890123456789012345678901234567890123456\n", 3,
                    "radek ma 47 znaku"},
        RefusalCase{"word wider than the window",
                    ".topic hcJobDialog\nA 12345678901234567890123456789012345678901234567\n", 2,
                    "je delsi nez radek"},
        RefusalCase{"tab character", ".topic hcJobDialog\nA\nA\tB\n", 3, "ridici znak"},
        RefusalCase{"character outside the code page",
                    ".topic hcJobDialog\nA\ncena 5 \xE2\x82\xAC\n", 3, "kodova stranka 852"},
        RefusalCase{"empty topic", ".topic hcJobDialog\n\n\n.topic hcRoomDialog\nA\n", 1,
                    "prazdne tema"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::to_string(info.index); });

TEST(HelpCompiler, ReportsEveryErrorInLineOrder) {
    THelpSource source = ParseHelpSource(".topic hcJobDialog\n{a:hcX}\n.topic hcJobDialog\nB\n"
                                         "{c:hcY}\n");
    ASSERT_EQ(source.errors.size(), 3u);
    EXPECT_EQ(source.errors[0].line, 2);
    EXPECT_EQ(source.errors[1].line, 3);
    EXPECT_EQ(source.errors[2].line, 5);
}

TEST(HelpCompiler, RequiresEveryContextWhenAsked) {
    THelpCompileOptions options;
    options.requireAllContexts = true;
    THelpSource source = ParseHelpSource(".topic hcJobDialog\nA\n", options);
    ASSERT_FALSE(source.Ok());
    // Rests on hcJobDialog standing once in HelpContextNames.
    std::size_t missing = HelpContextNames.size() - 1; // all but hcJobDialog
    EXPECT_EQ(source.errors.size(), missing);
    EXPECT_EQ(source.errors[0].line, 0);
    EXPECT_EQ(source.errors[0].message, "chybi tema kontextu hcContents");
    EXPECT_EQ(source.errors[1].message, "chybi tema kontextu hcRoomDialog");
}

// The test framework builds a new fixture object for each test, so each has its own TempDir. Write
// returns the full path, ready for CompileHelpFile.
class HelpCompileFile : public testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& text) {
        TempDir::Write(dir_.File(name), text);
        return dir_.File(name);
    }

    TempDir dir_{"helpc_"};
};

TEST_F(HelpCompileFile, WritesTheHelpFile) {
    std::string src = Write("help.txt", SmallSource);
    std::string out = (dir_.Path() / "HELP.HLP").string();
    std::ostringstream messages;
    // Default options are needed here: SmallSource covers three contexts, and requireAllContexts
    // would refuse it.
    ASSERT_TRUE(CompileHelpFile(src, out, {}, messages)) << messages.str();
    EXPECT_EQ(messages.str(), "");
    std::string written = ReadAll(out);
    EXPECT_EQ(Bytes(written), WriteHelpFile(ParseHelpSource(SmallSource).topics));
    // No temporary file may remain beside the output after a success.
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
}

TEST_F(HelpCompileFile, NamesFileAndLineAndWritesNothing) {
    std::string src =
        Write("help.txt", ".topic hcJobDialog\nA\n\n{b:hcRoomDialog}\n.topic hcJobDialog\nC\n");
    std::string out = (dir_.Path() / "HELP.HLP").string();
    std::ostringstream messages;
    EXPECT_FALSE(CompileHelpFile(src, out, {}, messages));
    EXPECT_EQ(messages.str(), src + ":4: odkaz na kontext hcRoomDialog, ktery nema tema\n" + src +
                                  ":5: kontext hcJobDialog uz ma tema na radku 1\n");
    // One error is enough to keep the output from being created.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(HelpCompileFile, ReportsAMissingSource) {
    std::ostringstream messages;
    std::string src = (dir_.Path() / "none.txt").string();
    EXPECT_FALSE(CompileHelpFile(src, (dir_.Path() / "X.HLP").string(), {}, messages));
    // A source that cannot be read has no line to name, so only the path stands before the
    // message.
    EXPECT_EQ(messages.str(), src + ": nelze cist soubor\n");
}

} // namespace
