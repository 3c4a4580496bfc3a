/*
 * Checks the JSON text a writer appends to a string that the test owns. Numbers are compared with
 * the standard library's output and texts with the JSON library's, while structure is compared
 * with a literal written out in full. The writer puts in commas and quotes, and the tests add the
 * outer braces straight to the same string, before the first key and after the last value.
 */
#include "reports/JsonWriter.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

using namespace dvor;

namespace {

// The reference for a number is the standard library's shortest form, for a text the JSON
// library's escaping.
std::string Library(double value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the returned end pointer sets the length. The
    // shortest form of a double takes at most 24 characters, so the buffer cannot run out and the
    // error code is not looked at.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Escaped(const std::string& text) {
    // No indent and no ASCII escaping, so valid UTF-8 passes through as it is. The replace handler
    // puts U+FFFD for broken bytes; the default handler would throw on them.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

TEST(JsonWriter, WritesMembersArraysAndValuesWithTheirCommas) {
    std::string out = "{";
    JsonWriter w(out);
    // The lowest 64-bit value has to be computed, because 9223372036854775808 without its sign
    // does not fit a long long.
    w.Key("a").Integer(-9223372036854775807LL - 1);
    w.Key("b").Begin('[');
    w.Number(0.1);
    w.Number(-0.0);
    w.Null();
    w.Bool(false);
    w.End(']');
    // With a count of zero the pointer must not be read; the result is still a complete empty
    // array.
    w.Key("c").Numbers(nullptr, 0);
    w.Key("d").String("Fasada 2");
    w.Key("e").Raw("{\"x\":1}");
    w.Key("a key longer than the sixty-four characters of the small buffer, to be sure").Bool(true);
    // This goes past the writer, so all its text must already be in the string at this point.
    out += '}';
    EXPECT_EQ(out, "{\"a\":-9223372036854775808,\"b\":[0.1,0,null,false],\"c\":[],"
                   "\"d\":\"Fasada 2\",\"e\":{\"x\":1},\"a key longer than the sixty-four "
                   "characters of the small buffer, to be sure\":true}");
    EXPECT_TRUE(nlohmann::json::accept(out));
}

TEST(JsonWriter, WritesEachNumberOfAnArrayInItsShortestForm) {
    // Whole numbers on both sides of 1e5 (where the exponent form starts to be shorter),
    // fractions, extremes; a negative zero is written as 0.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -24.0,
                             1748.0,
                             99999.0,
                             -99999.0,
                             100000.0,
                             123456.0,
                             2678.6423020921648,
                             -1615.6946444083005,
                             1e-7,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             0.5,
                             -1e21,
                             3.0e15,
                             9007199254740993.0,
                             0.000123,
                             12.5,
                             -7.0,
                             65536.0,
                             1e5 - 0.5,
                             42.0};
    std::string out;
    JsonWriter w(out);
    w.Numbers(values, std::size(values));
    std::string expected = "[";
    // The text starts as "[", so a size above 1 means an element is already there and a comma is
    // due. Comparing with 0.0 catches the negative zero too, which to_chars would give as "-0".
    // For 100000 the reference is "1e+05", for 99999 it is "99999".
    for (const double v : values)
        expected += (expected.size() > 1 ? "," : "") + (v == 0.0 ? "0" : Library(v));
    EXPECT_EQ(out, expected + "]");
}

// JSON has no infinity and no NaN: such a value stands as null, alone or in an array, so that
// the document stays JSON (a sum that overflowed once wrote "-nan").
TEST(JsonWriter, ANumberThatIsNoneStandsAsNull) {
    const double none[] = {std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), -std::nan("")};
    std::string out = "{";
    JsonWriter w(out);
    w.Key("a").Number(none[0]);
    // Index 3 is the NaN with its sign set, so both an infinity and a signed NaN are tried outside
    // an array.
    w.Key("b").Number(none[3]);
    w.Key("c").Numbers(none, std::size(none));
    out += '}';
    EXPECT_EQ(out, R"({"a":null,"b":null,"c":[null,null,null,null]})");
    EXPECT_TRUE(nlohmann::json::accept(out));
}

TEST(JsonWriter, EscapesTextsAsTheJsonLibraryDoes) {
    // The length 8 keeps the bytes after the embedded zero, where a plain literal would end at
    // "nul". The literal with \xa1 is split because "d" and "a" are hex digits and would be read
    // as part of the escape. In the broken text \xc3 lacks its second byte and \xff can occur
    // nowhere in UTF-8.
    const std::string texts[] = {"",
                                 "Jih",
                                 "say \"hi\"",
                                 "back\\slash",
                                 "tab\tand\nnew line",
                                 std::string("nul\0byte", 8),
                                 "del\x7f",
                                 "Fas\xc3\xa1"
                                 "da",
                                 "broken \xc3 UTF-8 \xff",
                                 "slash / stays"};
    for (const std::string& text : texts) {
        // A new string and writer for each text, so that the value stands alone with no comma, as
        // in the library's dump.
        std::string out;
        JsonWriter w(out);
        w.String(text);
        EXPECT_EQ(out, Escaped(text)) << text;
    }
}
