#pragma once

#include "model/Real6.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

// Field-by-field packing of the fixed binary records: little-endian int32 and word, Real6,
// and length-prefixed code-page strings of N characters (N + 1 bytes).
class RecordWriter {
  public:
    void LString(const std::string& utf8, int n);
    void Int32(std::int32_t v);
    void Word(std::uint16_t v);
    void Real(Real6 v);
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  private:
    std::vector<std::uint8_t> bytes_;
};

// The fields of a record, read at a place that the caller has checked to lie inside it.
inline std::int32_t Int32At(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                     (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24));
}
inline std::uint16_t WordAt(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
// A text of n characters into utf8; a length byte above n is read as n.
void LStringAt(const std::uint8_t* p, int n, std::string& utf8);

} // namespace dvor
