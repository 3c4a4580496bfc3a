#pragma once

#include "text/ShortestNumber.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace dvor {

// The JSON text is written directly: a room of 50 elements has some six thousand numbers,
// and building a document tree of them first would cost more than the whole calculation.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& Key(const char* key) {
        Separate();
        out_ += '"';
        out_ += key;
        out_ += "\":";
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
        Separate();
        char buffer[32];
        out_.append(buffer, ToChars(buffer, value));
    }
    // A whole array of numbers, formatted into one piece before it is appended.
    void Numbers(const double* values, std::size_t count) {
        Separate();
        char buffer[26 * 25 + 2];
        char* p = buffer;
        *p++ = '[';
        for (std::size_t i = 0; i < count && i < 25; ++i) {
            if (i > 0) *p++ = ',';
            p = ToChars(p, values[i]);
        }
        *p++ = ']';
        out_.append(buffer, p);
    }
    void Integer(long long value) {
        Separate();
        out_ += std::to_string(value);
    }
    void Bool(bool value) {
        Separate();
        out_ += value ? "true" : "false";
    }
    // A value already in JSON form.
    void Raw(const std::string& json) {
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
        out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

  private:
    static char* ToChars(char* p, double value) {
        // A whole number below 100000 in magnitude has no shorter form than its digits (from
        // 1e+05 on the exponent form can be shorter); the integer conversion writes the same
        // characters several times faster. The hours are all such numbers.
        if (std::fabs(value) < 1e5 && value == std::trunc(value))
            return std::to_chars(p, p + 25, static_cast<int>(value)).ptr;
        return ShortestChars(p, value);
    }

    void Separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }

    std::string& out_;
    bool first_ = true;
};

} // namespace dvor
