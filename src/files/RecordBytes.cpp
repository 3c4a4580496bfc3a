#include "files/RecordBytes.h"

#include "text/CodePage.h"

#include <algorithm>
#include <stdexcept>

namespace dvor {

void RecordWriter::LString(const std::string& utf8, int n) {
    std::string dos = CodePage::FromUtf8(utf8);
    if (dos.size() > static_cast<std::size_t>(n)) dos.resize(static_cast<std::size_t>(n));
    bytes_.push_back(static_cast<std::uint8_t>(dos.size()));
    bytes_.insert(bytes_.end(), dos.begin(), dos.end());
    // The bytes after the text are undefined in the format; zeros keep files reproducible.
    bytes_.insert(bytes_.end(), static_cast<std::size_t>(n) - dos.size(), 0);
}

void RecordWriter::Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void RecordWriter::Word(std::uint16_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void RecordWriter::Real(Real6 v) {
    const Real6::Bytes b = v.ToBytes();
    bytes_.insert(bytes_.end(), b.begin(), b.end());
}

const std::uint8_t* RecordReader::Take(std::size_t n) {
    if (n > size_ - std::min(pos_, size_)) throw std::out_of_range("record too short");
    const std::uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
}

std::string RecordReader::LString(int n) {
    const std::uint8_t* p = Take(static_cast<std::size_t>(n) + 1);
    const std::size_t len = std::min<std::size_t>(p[0], static_cast<std::size_t>(n));
    return CodePage::ToUtf8(std::string_view(reinterpret_cast<const char*>(p + 1), len));
}

std::int32_t RecordReader::Int32() {
    const std::uint8_t* p = Take(4);
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t{p[i]} << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::uint16_t RecordReader::Word() {
    const std::uint8_t* p = Take(2);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

Real6 RecordReader::Real() {
    return Real6::FromBytes(Take(6));
}

} // namespace dvor
