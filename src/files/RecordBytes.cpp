/*
 * Appends values to a record in its stored byte order and reads its texts back. Nothing is
 * positioned: each writer call adds at the end of bytes_, so the order of calls is the layout.
 */
#include "files/RecordBytes.h"

#include "text/CodePage.h"

#include <algorithm>

namespace dvor {

void RecordWriter::LString(const std::string& utf8, int n) {
    // n limits code page bytes, so the text is cut after conversion; n must stay within 255 for
    // the length byte to hold it.
    std::string dos = CodePage::FromUtf8(utf8);
    if (dos.size() > static_cast<std::size_t>(n)) dos.resize(static_cast<std::size_t>(n));
    bytes_.push_back(static_cast<std::uint8_t>(dos.size()));
    bytes_.insert(bytes_.end(), dos.begin(), dos.end());
    // The bytes after the text are undefined in the format; zeros keep files reproducible.
    bytes_.insert(bytes_.end(), static_cast<std::size_t>(n) - dos.size(), 0);
}

void RecordWriter::Int32(std::int32_t v) {
    // For example, -2 becomes FE FF FF FF.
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

void LStringAt(const std::uint8_t* p, int n, std::string& utf8) {
    const std::size_t len = std::min<std::size_t>(p[0], static_cast<std::size_t>(n));
    utf8.clear();
    CodePage::AppendAsUtf8(utf8, std::string_view(reinterpret_cast<const char*>(p + 1), len));
}

} // namespace dvor
