/*
 * Checks how a name is made fit to be shown: one made of printable characters stays as it is,
 * others go into single quotes with escapes. A table pins exact results, then a sweep over the 256
 * byte values looks for control bytes left in the output.
 */
#include "text/QuotedName.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

TEST(QuotedName, PlainNamesStandAsTheyAreOthersAreQuotedAndEscaped) {
    struct Case {
        std::string name, shown;
    };
    const Case cases[] = {
        {"VORKAN.DAT", "VORKAN.DAT"},
        {"/tmp/dvor35-Ab12/ROOM.DAT", "/tmp/dvor35-Ab12/ROOM.DAT"},
        {"m\xC3\xADstnost.DAT", "m\xC3\xADstnost.DAT"}, // a Czech letter is printable
        {"", "''"},
        {"two words", "'two words'"},
        {"a\nb.DAT", "'a\\nb.DAT'"},
        {"\x1b[2J.DAT", "'\\x1b[2J.DAT'"},
        {"cr\r\ttab", "'cr\\r\\ttab'"},
        {"it's", "'it\\'s'"},
        {"back\\slash", "'back\\\\slash'"},
        {"bad\xFF\xC3", "'bad\\xff\\xc3'"},   // no UTF-8
        {"c1\xC2\x9B", "'c1\\xc2\\x9b'"},     // a C1 control, CSI
        {"over\xC0\xAF", "'over\\xc0\\xaf'"}, // an overlong slash
        {"del\x7F", "'del\\x7f'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuotedName(c.name), c.shown) << c.shown;
}

TEST(QuotedName, NoControlByteSurvives) {
    for (int b = 0; b < 256; ++b) {
        const std::string shown = QuotedName(std::string("x") + static_cast<char>(b) + "y");
        for (const char c : shown) {
            // Read as unsigned, because where char is signed a byte such as 0xC3 would be negative
            // and count as below 0x20.
            const auto u = static_cast<unsigned char>(c);
            EXPECT_FALSE(u < 0x20 || u == 0x7F) << b;
        }
    }
}

} // namespace
