/*
 * Checks how the program's parameters are written to their 78-byte configuration file and read
 * back, and which values remain when the file is missing, empty or bad. Custom() supplies
 * parameters unlike the defaults, so a test can tell whether a read filled its target, reset it or
 * left it alone. Comparisons go through EncodeParameters, the same encoding that the tests use to
 * build files by hand.
 */
#include "files/Configuration.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

// The coefficients run from 1.0 to 8.7 in steps of 0.7, so each month has its own value and a
// swapped month shows.
TParameters Custom() {
    TParameters p;
    for (int m = 0; m < 12; ++m)
        p.Pollution[m] = 1.0 + 0.7 * m;
    p.PageLength = 72;
    p.Options = optAutoSaveInput;
    return p;
}

// Comparing the encoded bytes makes the coefficients equal to the last bit, not just nearly so.
void ExpectSame(const TParameters& a, const TParameters& b) {
    EXPECT_EQ(EncodeParameters(a), EncodeParameters(b));
}

TEST(Configuration, SaveThenReadGivesBackEveryParameterBitForBit) {
    TempDir dir;
    const ConfigOutcome saved = WriteConfiguration(Custom(), dir.File("VORKAN.CFG"));
    EXPECT_TRUE(saved.result.Ok());
    ASSERT_TRUE(saved.message);
    EXPECT_EQ(saved.message->kind, FileMessage::Kind::Information);
    EXPECT_EQ(saved.message->text, "\x03PARAMETRY ULOZENY DO KONFIGURACNIHO SOUBORU");
    // Twelve coefficients of 6 bytes make 72, the page length takes 4 and the options 2.
    EXPECT_EQ(TempDir::ReadBytes(dir.File("VORKAN.CFG")).size(), 78u);

    TParameters p;
    const ConfigOutcome read = ReadConfiguration(p, dir.File("VORKAN.CFG"));
    EXPECT_TRUE(read.result.Ok());
    EXPECT_FALSE(read.message);
    ExpectSame(p, Custom());
}

TEST(Configuration, LayoutIsPollutionThenPageLengthThenOptions) {
    const auto b = EncodeParameters(TParameters{});
    const Real6::Bytes three = Real6(3.0).ToBytes();
    EXPECT_TRUE(std::equal(three.begin(), three.end(), b.begin()));
    // Numbers are stored low byte first, so 65 is the byte 65 followed by zeros.
    EXPECT_EQ(b[72], 65);
    EXPECT_EQ(b[73], 0);
    EXPECT_EQ(b[76], 3);
    EXPECT_EQ(b[77], 0);
}

TEST(Configuration, MissingOrEmptyFileGivesDefaultsSilently) {
    TempDir dir;
    TempDir::Write(dir.File("EMPTY.CFG"), {});
    for (const char* name : {"NONE.CFG", "EMPTY.CFG"}) {
        // Starting from other values shows that the reader itself sets the defaults.
        TParameters p = Custom();
        const ConfigOutcome out = ReadConfiguration(p, dir.File(name));
        EXPECT_FALSE(out.message) << name;
        ExpectSame(p, TParameters{});
    }
}

TEST(Configuration, BadFilesGiveTheMessageAndTheDefaults) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
        std::size_t size;
    };
    // Each case changes one byte of a valid default file and then sets its size. Exponent 0x80
    // turns the first coefficient from 3.0 into 0.75. In the 77-byte case 0x83 gives 6.0, a value
    // inside the range Custom() covers, so the length is what is refused. Options 4 lies just
    // above both flags together, 3; a high byte of 1 makes 259, which a check of the low byte
    // alone would let through.
    const Case cases[] = {
        {"77 bytes", 0, 0x83, 77},      {"coefficient 0.5", 0, 0x80, 78}, // exponent of 0.5..1
        {"page length 44", 72, 44, 78}, {"page length 101", 72, 101, 78},
        {"options 4", 76, 4, 78},       {"options high byte", 77, 1, 78},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        auto bytes = EncodeParameters(TParameters{});
        std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
        file[c.offset] = c.value;
        file.resize(c.size);
        TempDir::Write(dir.File("VORKAN.CFG"), file);
        TParameters p = Custom();
        const ConfigOutcome out = ReadConfiguration(p, dir.File("VORKAN.CFG"));
        EXPECT_FALSE(out.result.Ok());
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, FileMessage::Kind::Error);
        // The literal is split because a hex escape takes every hex digit after it: joined, \x03C
        // would be the single character 0x3C.
        EXPECT_EQ(out.message->text, "\x03"
                                     "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU");
        EXPECT_EQ(p.PageLength, 65);
        ExpectSame(p, TParameters{});
    }
}

TEST(Configuration, ExtraBytesAreIgnored) {
    TempDir dir;
    auto bytes = EncodeParameters(Custom());
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    file.push_back(0xFF);
    TempDir::Write(dir.File("VORKAN.CFG"), file);
    TParameters p;
    EXPECT_TRUE(ReadConfiguration(p, dir.File("VORKAN.CFG")).result.Ok());
    ExpectSame(p, Custom());
}

TEST(Configuration, FailedWriteKeepsParametersAndSaysSo) {
    TempDir dir;
    // The directory "no" does not exist, so the file cannot be created.
    const ConfigOutcome out = WriteConfiguration(Custom(), dir.File("no/VORKAN.CFG"));
    EXPECT_FALSE(out.result.Ok());
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "\x03"
                                 "CHYBA PRI ZAPISU KONFIGURACNIHO SOUBORU");
}

// A reset is not the same as the defaults after a failed read: the page length becomes 76 here,
// but 65 there.
TEST(Configuration, ResetSetsPageLength76AndBothOptions) {
    TParameters p = Custom();
    const FileMessage m = ResetParameters(p);
    EXPECT_EQ(m.text, "\x03PARAMETRY NASTAVENY NA ZAKLADNI HODNOTY");
    EXPECT_EQ(p.PageLength, 76);
    EXPECT_EQ(p.Options, 3);
    EXPECT_EQ(p.Pollution[6].Value(), 4.5);
}

} // namespace
