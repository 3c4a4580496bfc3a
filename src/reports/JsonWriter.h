#pragma once

#include "text/ShortestNumber.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace dvor {

// The JSON text is written directly: a room of 50 elements has some six thousand numbers,
// and building a document tree of them first would cost more than the whole calculation.
//
// A long document may be written in pieces, each by a writer of its own: a piece that goes on
// after a value of the same array or object starts with JsonPlace::AfterValue, so its first
// value is preceded by the comma.
enum class JsonPlace { First, AfterValue };

class JsonWriter {
  public:
    explicit JsonWriter(std::string& out, JsonPlace place = JsonPlace::First)
        : out_(out), first_(place == JsonPlace::First) {}

    // Inlined: a key is mostly a literal, and copying it becomes a few moves.
    [[gnu::always_inline]] JsonWriter& Key(const char* key) {
        char buffer[64];
        char* p = Separated(buffer);
        *p++ = '"';
        // The length of a literal is known to the compiler: the copy becomes a few moves.
        const std::size_t length = std::strlen(key);
        if (length <= sizeof buffer - 4) {
            std::memcpy(p, key, length);
            p += length;
        } else { // a long one after what is in the buffer
            Append(buffer, p);
            out_.append(key, length);
            p = buffer;
        }
        *p++ = '"';
        *p++ = ':';
        Append(buffer, p);
        first_ = true; // the value follows without a comma
        return *this;
    }
    void Begin(char bracket) {
        Separate();
        out_ += bracket;
        first_ = true;
    }
    void End(char bracket) {
        out_ += bracket;
        first_ = false;
    }
    // Shortest round-trip form; a negative zero is written as 0.
    void Number(double value) {
        char buffer[1 + kShortestRoom];
        Append(buffer, ToChars(Separated(buffer), value));
    }
    // A whole array of numbers, formatted into one piece before it is appended.
    void Numbers(const double* values, std::size_t count) {
        char buffer[2 + 25 * 25 + kShortestRoom]; // a number has at most 24 characters
        char* p = Separated(buffer);
        *p++ = '[';
        for (std::size_t i = 0; i < count && i < 25; ++i) {
            if (i > 0) *p++ = ',';
            p = ToChars(p, values[i]);
        }
        *p++ = ']';
        Append(buffer, p);
    }
    void Integer(long long value) {
        char buffer[1 + 20];
        char* p = Separated(buffer);
        Append(buffer, std::to_chars(p, buffer + sizeof buffer, value).ptr);
    }
    void Bool(bool value) {
        Separate();
        out_ += value ? "true" : "false";
    }
    // A value already in JSON form, or several, separated by their commas, that another
    // writer wrote.
    void Raw(std::string_view json) {
        Separate();
        out_ += json;
    }
    void Null() {
        Separate();
        out_ += "null";
    }
    // Escaped by the JSON library; a text that is not valid UTF-8 is repaired, not refused.
    void String(const std::string& text) {
        Separate();
        if (std::all_of(text.begin(), text.end(), PlainAscii)) {
            out_.append(1, '"').append(text).append(1, '"'); // nothing to escape or repair
            return;
        }
        out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

  private:
    static bool PlainAscii(char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

    static char* ToChars(char* p, double value) {
        // JSON has no infinity and no NaN: a value that is none stands as null, so that the
        // document stays JSON whatever it is handed.
        if (!std::isfinite(value)) return std::copy_n("null", 4, p);
        // A whole number below 100000 in magnitude has no shorter form than its digits (from
        // 1e+05 on the exponent form can be shorter); the integer conversion writes the same
        // characters several times faster. The hours are all such numbers.
        if (std::fabs(value) < 1e5 && value == static_cast<int>(value))
            return std::to_chars(p, p + 6, static_cast<int>(value)).ptr;
        return ShortestChars(p, value);
    }

    void Separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void Append(const char* begin, const char* end) {
        out_.append(begin, static_cast<std::size_t>(end - begin));
    }
    // The comma before a value, at p, unless it is the first.
    char* Separated(char* p) {
        if (!first_) *p++ = ',';
        first_ = false;
        return p;
    }

    std::string& out_;
    bool first_;
};

} // namespace dvor
