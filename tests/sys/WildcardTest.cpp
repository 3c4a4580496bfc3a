/*
 * Table tests for the pure text functions behind file wildcards: matching a name, taking the
 * extension a pattern implies, and spotting wildcard characters.
 */
#include "sys/Wildcard.h"

#include <gtest/gtest.h>

using namespace dvor;

namespace {

struct MatchCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(Wildcard, MatchesLikeDosIgnoringCase) {
    // A star may match nothing, a question mark needs exactly one character. "ABC.*" also accepts
    // "ABC" without a dot, but "*.M" does not accept "M". For "*abd" on "abcabd" the matcher must
    // go back and let the star take "abc" after the first try fails at "c".
    const MatchCase cases[] = {
        {"MISTN1.M", "*.M", true},
        {"mistn1.m", "*.M", true},
        {"MISTN1.MM", "*.M", false},
        {"M", "*.M", false},
        {"report.dat.M", "*.M", true},
        {"A.FAS", "*.FAS", true},
        {"a.fas", "*.fAs", true},
        {"X.DAT", "*.M", false},
        {"README", "*.*", true}, // "*.*" is every file, also one without a dot
        {"a.b.c", "*.*", true},
        {"ABC", "ABC.*", true},
        {"abc.d", "ABC.*", true},
        {"ABCD", "ABC.*", false},
        {"F1.M", "F?.M", true},
        {"F12.M", "F?.M", false},
        {"F.M", "F?.M", false},
        {"x", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"aaa", "a*a*a", true},
        {"aa", "a*a*a", false},
        {"abcabd", "*abd", true},
        {"a*b", "a?b", true},
        {"\xC5\xBD"
         "ALUZIE.M",
         "*.m", true}, // UTF-8 bytes pass through; only ASCII letters fold
        {"Z.M", "\xC5\xBD.M", false},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches)
            << "name \"" << c.name << "\" pattern \"" << c.pattern << "\"";
}

// A matcher that tried every way of sharing 2000 letters among the stars would practically never
// finish.
TEST(Wildcard, ManyStarsInALongName) {
    const std::string name(2000, 'a');
    EXPECT_FALSE(MatchesWildcard(name, std::string(50, '*') + "b"));
    EXPECT_TRUE(MatchesWildcard(name, "*a*a*a*a*a*a*a*a*a*a*"));
}

TEST(Wildcard, ExtensionAddedToATypedName) {
    const std::pair<const char*, const char*> cases[] = {
        {"*.M", ".M"}, {"*.FAS", ".FAS"}, {"*.DAT", ".DAT"}, {"/w/*.DAT", ".DAT"}, {"*.*", ""},
        {"*", ""},     {"*.F?S", ""},     {"DATA", ""},      {"*.", ""},           {"a.b/*", ""},
    };
    for (const auto& [pattern, extension] : cases)
        EXPECT_EQ(WildcardExtension(pattern), extension) << pattern;
}

TEST(Wildcard, RecognisesWildcardCharacters) {
    EXPECT_TRUE(HasWildcardChars("*.M"));
    EXPECT_TRUE(HasWildcardChars("F?.M"));
    EXPECT_FALSE(HasWildcardChars("MISTN1.M"));
}

} // namespace
