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

// Reads fields from a buffer that the caller has checked to be long enough for the record.
class RecordReader {
  public:
    RecordReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // A length byte above n is read as n.
    std::string LString(int n);
    std::int32_t Int32();
    std::uint16_t Word();
    Real6 Real();
    std::size_t Offset() const { return pos_; }

  private:
    const std::uint8_t* Take(std::size_t n);
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace dvor
