// Any byte sequence from the terminal decodes without a fault, the same whether it comes in
// one piece or in chunks, and gives only well-formed events.
#include "term/KeyDecoder.h"

#include <cstdlib>
#include <string_view>
#include <vector>

using namespace dvor;

namespace {

void Check(const std::vector<TermEvent>& events) {
    for (const TermEvent& e : events) {
        switch (e.kind) {
        case TermEventKind::Key:
            if (e.keyCode == 0 && e.ch == 0) std::abort();
            if (e.ch != 0 && (e.ch < 0x20 || e.ch > 0x10FFFF)) std::abort();
            break;
        case TermEventKind::MouseDown:
        case TermEventKind::MouseMove:
        case TermEventKind::MouseUp:
            if (e.x < 0 || e.y < 0 || e.keyCode != 0) std::abort();
            break;
        default:
            std::abort(); // the decoder gives nothing else
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::vector<TermEvent> whole = DecodeKeys(bytes);
    Check(whole);

    // The same bytes in chunks whose lengths the bytes themselves choose.
    KeyDecoder decoder;
    std::vector<TermEvent> chunked;
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t n = 1 + data[pos] % 7;
        decoder.Feed(bytes.substr(pos, n), chunked);
        pos += n;
    }
    decoder.Idle(chunked);
    if (chunked.size() != whole.size()) std::abort();
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const TermEvent& a = whole[i];
        const TermEvent& b = chunked[i];
        if (a.kind != b.kind || a.keyCode != b.keyCode || a.ch != b.ch || a.x != b.x || a.y != b.y)
            std::abort();
    }
    if (decoder.Pending()) std::abort();

    // The Linux reading of the same bytes is just as sound.
    Check(DecodeKeys(bytes, KeyDecoder::Dialect::Linux));
    return 0;
}
