#include "term/KeyDecoder.h"

#include "term/Keys.h"
#include "text/CodePage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace dvor {

namespace {

constexpr char kEsc = 0x1B;
// A sequence longer than this is noise; it is dropped up to its final byte.
constexpr std::size_t kMaxSequence = 48;
constexpr int kMaxParam = 9999;
constexpr std::size_t kMaxParams = 8;

// Modifier bits as xterm numbers them (its parameter is 1 plus these).
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

enum class Nav { Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del };

// The cursor block as the enhanced keyboard gives it: plain (also with Shift), with Ctrl,
// with Alt.
struct NavCodes {
    std::uint16_t plain, ctrl, alt;
};
constexpr std::array<NavCodes, 10> kNav = {{
    {Keys::kbUp, 0x8D00, 0x9800},
    {Keys::kbDown, 0x9100, 0xA000},
    {Keys::kbLeft, Keys::kbCtrlLeft, 0x9B00},
    {Keys::kbRight, Keys::kbCtrlRight, 0x9D00},
    {Keys::kbHome, Keys::kbCtrlHome, 0x9700},
    {Keys::kbEnd, Keys::kbCtrlEnd, 0x9F00},
    {Keys::kbPgUp, Keys::kbCtrlPgUp, 0x9900},
    {Keys::kbPgDn, Keys::kbCtrlPgDn, 0xA100},
    {Keys::kbIns, 0x9200, 0xA200},
    {Keys::kbDel, 0x9300, 0xA300},
}};

TermEvent KeyEvent(std::uint16_t code, char32_t ch = 0) {
    TermEvent e;
    e.kind = TermEventKind::Key;
    e.keyCode = code;
    e.ch = ch;
    return e;
}

// Alt outranks Ctrl, and Ctrl outranks Shift, as in the keyboard BIOS.
std::uint16_t NavKey(Nav key, int mods) {
    const NavCodes& c = kNav[static_cast<std::size_t>(key)];
    if (mods & (kAlt | kMeta)) return c.alt;
    if (mods & kCtrl) return c.ctrl;
    return c.plain;
}

std::uint16_t FunctionKey(int n, int mods) {
    if (n == 11 || n == 12) {
        const int base = n == 11 ? 0x85 : 0x86;
        int offset = 0;
        if (mods & (kAlt | kMeta))
            offset = 6;
        else if (mods & kCtrl)
            offset = 4;
        else if (mods & kShift)
            offset = 2;
        return static_cast<std::uint16_t>((base + offset) << 8);
    }
    if (mods & (kAlt | kMeta)) return Keys::AltF(n);
    if (mods & kCtrl) return Keys::CtrlF(n);
    if (mods & kShift) return Keys::ShiftF(n);
    return Keys::F(n);
}

// The final bytes that CSI and SS3 sequences share: the arrows, Home and End and F1 to F4,
// with the sequence's modifiers, and rxvt's lower-case arrows, whose modifier is fixed (Shift
// after CSI, Ctrl after SS3).
struct SharedFinal {
    char final;
    Nav nav;
    bool rxvt;
};
constexpr SharedFinal kSharedFinals[] = {
    {'A', Nav::Up, false},   {'B', Nav::Down, false}, {'C', Nav::Right, false},
    {'D', Nav::Left, false}, {'H', Nav::Home, false}, {'F', Nav::End, false},
    {'a', Nav::Up, true},    {'b', Nav::Down, true},  {'c', Nav::Right, true},
    {'d', Nav::Left, true},
};

// The key of a shared final byte; nothing for the other bytes.
std::optional<std::uint16_t> SharedFinalKey(char final, int mods, int rxvtMods) {
    if (final >= 'P' && final <= 'S') return FunctionKey(final - 'P' + 1, mods);
    for (const SharedFinal& f : kSharedFinals)
        if (f.final == final) return NavKey(f.nav, f.rxvt ? rxvtMods : mods);
    return std::nullopt;
}

std::uint8_t ScanOfLetter(char upper) {
    return static_cast<std::uint8_t>(Keys::Alt(upper) >> 8);
}

// The key of a control byte, or 0 for one that means nothing.
std::uint16_t ControlKey(std::uint8_t b) {
    switch (b) {
    case 0x08:
    case 0x7F:
        return Keys::kbBack;
    case 0x09:
        return Keys::kbTab;
    case 0x0A:
    case 0x0D:
        return Keys::kbEnter;
    case 0x1B:
        return Keys::kbEsc;
    case 0x1C:
        return 0x2B1C;
    case 0x1D:
        return 0x1B1D;
    case 0x1E:
        return 0x071E;
    case 0x1F:
        return 0x0C1F;
    default:
        break;
    }
    if (b >= 0x01 && b <= 0x1A)
        return static_cast<std::uint16_t>(ScanOfLetter(static_cast<char>('A' + b - 1)) << 8 | b);
    return 0;
}

// A typed character: its code-page byte as the key code where the page has it.
TermEvent CharEvent(char32_t cp) {
    if (cp < 0x80) return KeyEvent(static_cast<std::uint16_t>(cp), cp);
    const std::uint8_t b = CodePage::FromUnicode(cp);
    return KeyEvent(b >= 0x80 ? b : 0, cp);
}

// A character key with modifiers, as the extended key reports (CSI code;mods u and
// CSI 27;mods;code ~) give it. Returns false when it means nothing to us.
bool ModifiedChar(int code, int mods, TermEvent& e) {
    const bool alt = mods & (kAlt | kMeta);
    switch (code) {
    case 9:
        e = KeyEvent((mods & kShift) ? Keys::kbShiftTab : Keys::kbTab);
        return true;
    case 13:
        e = KeyEvent(Keys::kbEnter);
        return true;
    case 27:
        e = KeyEvent(Keys::kbEsc);
        return true;
    case 8:
    case 127:
        e = KeyEvent(Keys::kbBack);
        return true;
    default:
        break;
    }
    if (code < 0x20 || code > 0x10FFFF || (code >= 0x7F && code < 0xA0)) return false;
    if (code < 0x80 && alt) {
        const std::uint16_t k = Keys::Alt(static_cast<char>(code));
        if (k == 0) return false;
        e = KeyEvent(k);
        return true;
    }
    if (code < 0x80 && (mods & kCtrl)) {
        const char c = static_cast<char>(code);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            e = KeyEvent(ControlKey(static_cast<std::uint8_t>((c & 0x1F))));
            return true;
        }
        return false;
    }
    e = CharEvent(static_cast<char32_t>(code));
    return true;
}

bool IsParam(std::uint8_t b) {
    return b >= 0x30 && b <= 0x3F;
}
bool IsIntermediate(std::uint8_t b) {
    return b >= 0x20 && b <= 0x2F;
}
bool IsFinal(std::uint8_t b) {
    return b >= 0x40 && b <= 0x7E;
}

std::uint8_t At(std::string_view s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

} // namespace

KeyDecoder::Dialect KeyDecoder::DialectOf(std::string_view termName) {
    if (termName.starts_with("linux") || termName.starts_with("rxvt")) return Dialect::Linux;
    return Dialect::Xterm;
}

void KeyDecoder::Feed(std::string_view bytes, std::vector<TermEvent>& out) {
    buffer_.append(bytes);
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        const std::size_t used = DecodeOne(rest, out);
        if (used == 0) break;
        rest.remove_prefix(used);
    }
    buffer_.erase(0, buffer_.size() - rest.size());
}

void KeyDecoder::Idle(std::vector<TermEvent>& out) {
    if (buffer_ == std::string(1, kEsc))
        out.push_back(KeyEvent(Keys::kbEsc));
    else if (buffer_ == std::string{kEsc, 'O'})
        out.push_back(KeyEvent(Keys::Alt('O')));
    buffer_.clear();
    skipping_ = false;
}

std::size_t KeyDecoder::DecodeOne(std::string_view s, std::vector<TermEvent>& out) {
    if (skipping_) {
        if (const std::size_t used = SkipOverlong(s)) return used;
        // The overlong sequence ended right before this byte, which starts a new unit.
    }
    if (s[0] == kEsc) return DecodeEscape(s, out);
    return DecodeText(s, out);
}

std::size_t KeyDecoder::SkipOverlong(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (IsParam(At(s, i)) || IsIntermediate(At(s, i))))
        ++i;
    if (i == s.size()) return i; // still inside; everything so far is dropped
    skipping_ = false;
    if (IsFinal(At(s, i))) return i + 1;
    // Broken off by another byte: that byte starts the next unit.
    return i;
}

std::size_t KeyDecoder::DecodeEscape(std::string_view s, std::vector<TermEvent>& out) {
    if (s.size() < 2) return 0;
    const std::uint8_t next = At(s, 1);
    if (next == '[') return DecodeCsi(s, out);
    if (next == 'O') return DecodeSs3(s, out);
    const std::uint16_t alt = next < 0x80 ? Keys::Alt(static_cast<char>(next)) : 0;
    if (alt != 0) {
        out.push_back(KeyEvent(alt));
        return 2;
    }
    // ESC before anything else is the Esc key itself; the next byte starts a new unit.
    out.push_back(KeyEvent(Keys::kbEsc));
    return 1;
}

std::size_t KeyDecoder::DecodeCsi(std::string_view s, std::vector<TermEvent>& out) {
    const std::size_t size = s.size();
    if (size < 3) return 0;
    if (s[2] == '[') {
        // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
        if (size < 4) return 0;
        const std::uint8_t f = At(s, 3);
        if (!IsFinal(f)) return 3;
        if (f >= 'A' && f <= 'E') out.push_back(KeyEvent(FunctionKey(f - 'A' + 1, 0)));
        return 4;
    }
    if (s[2] == 'M') return DecodeX10Mouse(s, out);

    std::size_t i = 2;
    while (i < size && IsParam(At(s, i)))
        ++i;
    const std::size_t paramEnd = i;
    while (i < size && IsIntermediate(At(s, i)))
        ++i;
    if (i >= kMaxSequence) {
        skipping_ = true;
        return kMaxSequence;
    }
    if (i == size) return 0;
    const std::uint8_t final = At(s, i);
    if (!IsFinal(final)) return i;   // broken off: drop what came, the byte starts anew
    if (i != paramEnd) return i + 1; // intermediate bytes: nothing we know

    // Parameters: an optional private prefix, then numbers separated by ';'. Sub-parameters
    // after ':' are ignored.
    char prefix = 0;
    std::size_t p = 2;
    if (p < paramEnd && At(s, p) >= 0x3C) prefix = s[p++];
    std::vector<int> params;
    int value = 0;
    bool inSub = false;
    bool bad = false;
    for (; p < paramEnd; ++p) {
        const char c = s[p];
        if (c >= '0' && c <= '9') {
            if (!inSub) value = std::min(value * 10 + (c - '0'), kMaxParam);
        } else if (c == ';') {
            params.push_back(value);
            value = 0;
            inSub = false;
        } else if (c == ':') {
            inSub = true;
        } else {
            bad = true; // a prefix character in the middle
        }
    }
    params.push_back(value);
    if (bad || params.size() > kMaxParams) return i + 1;
    FinishCsi(prefix, params, static_cast<char>(final), out);
    return i + 1;
}

void KeyDecoder::FinishCsi(char prefix, const std::vector<int>& params, char final,
                           std::vector<TermEvent>& out) {
    const auto param = [&](std::size_t n, int fallback) {
        return n < params.size() && params[n] != 0 ? params[n] : fallback;
    };
    if (prefix == '<') {
        if ((final == 'M' || final == 'm') && params.size() == 3)
            Mouse(params[0], params[1] - 1, params[2] - 1, final == 'm', out);
        return;
    }
    if (prefix != 0) return; // replies to queries and the like

    // The xterm modifier parameter: 1 plus the modifier bits.
    const int mods = std::max(param(1, 1) - 1, 0);
    if (const auto key = SharedFinalKey(final, mods, kShift)) {
        out.push_back(KeyEvent(*key));
        return;
    }
    switch (final) {
    case 'Z':
        out.push_back(KeyEvent(Keys::kbShiftTab));
        return;
    case 'M':
        // The urxvt mouse form: CSI b;x;y M with the X10 button code.
        if (params.size() == 3) {
            const int b = params[0] - 32;
            const bool release = (b & 0x43) == 3;
            if (release && !leftHeld_) return;
            Mouse(release ? 0 : b, params[1] - 1, params[2] - 1, release, out);
        }
        return;
    case 'u': {
        TermEvent e;
        if (ModifiedChar(param(0, 0), mods, e)) out.push_back(e);
        return;
    }
    case '~':
    case '^':
    case '$':
    case '@':
        break;
    default:
        return; // focus reports and whatever else we did not ask for
    }

    // The numbered keys. rxvt gives the modifiers in the final byte instead.
    int keyMods = mods;
    if (final == '^') keyMods = kCtrl;
    if (final == '$') keyMods = kShift;
    if (final == '@') keyMods = kCtrl | kShift;
    const int number = param(0, 0);
    if (number == 27 && final == '~') {
        // xterm's modifyOtherKeys form: CSI 27;mods;code ~.
        TermEvent e;
        if (ModifiedChar(param(2, 0), std::max(param(1, 1) - 1, 0), e)) out.push_back(e);
        return;
    }
    switch (number) {
    case 1:
    case 7:
        out.push_back(KeyEvent(NavKey(Nav::Home, keyMods)));
        return;
    case 2:
        out.push_back(KeyEvent(NavKey(Nav::Ins, keyMods)));
        return;
    case 3:
        out.push_back(KeyEvent(NavKey(Nav::Del, keyMods)));
        return;
    case 4:
    case 8:
        out.push_back(KeyEvent(NavKey(Nav::End, keyMods)));
        return;
    case 5:
        out.push_back(KeyEvent(NavKey(Nav::PgUp, keyMods)));
        return;
    case 6:
        out.push_back(KeyEvent(NavKey(Nav::PgDn, keyMods)));
        return;
    default:
        break;
    }
    // F1 to F12 as numbered by the VT220: 11-15, 17-21, 23-24; then the shifted function keys
    // of the Linux console and rxvt: 25-26, 28-29, 31-34 are Shift-F3 to Shift-F10.
    struct Numbered {
        int number, key;
        bool shifted;
    };
    constexpr Numbered kNumbered[] = {
        {11, 1, false},  {12, 2, false},  {13, 3, false}, {14, 4, false}, {15, 5, false},
        {17, 6, false},  {18, 7, false},  {19, 8, false}, {20, 9, false}, {21, 10, false},
        {23, 11, false}, {24, 12, false}, {25, 3, true},  {26, 4, true},  {28, 5, true},
        {29, 6, true},   {31, 7, true},   {32, 8, true},  {33, 9, true},  {34, 10, true},
    };
    for (const Numbered& k : kNumbered) {
        if (k.number != number) continue;
        int key = k.key;
        bool shifted = k.shifted;
        if (dialect_ == Dialect::Linux && key >= 11) {
            key -= 10;
            shifted = true;
        }
        out.push_back(KeyEvent(FunctionKey(key, keyMods | (shifted ? kShift : 0))));
        return;
    }
}

std::size_t KeyDecoder::DecodeSs3(std::string_view s, std::vector<TermEvent>& out) {
    // ESC O, an optional modifier digit (older xterms: ESC O 2 P), and the final byte.
    const std::size_t size = s.size();
    std::size_t i = 2;
    int mods = 0;
    if (i < size && s[i] >= '1' && s[i] <= '9') {
        mods = s[i] - '1';
        ++i;
    }
    if (i >= size) return 0;
    const std::uint8_t final = At(s, i);
    if (!IsFinal(final)) {
        // Not a sequence after all: Alt-O, then the byte starts anew.
        out.push_back(KeyEvent(Keys::Alt('O')));
        return 2;
    }
    if (const auto key = SharedFinalKey(static_cast<char>(final), mods, kCtrl)) {
        out.push_back(KeyEvent(*key));
        return i + 1;
    }
    switch (final) {
    case 'M':
        out.push_back(KeyEvent(Keys::kbEnter));
        break;
    default:
        // The keypad in application mode: ESC O p..y are the digits, j..o and X the signs.
        if (final >= 'p' && final <= 'y') {
            out.push_back(CharEvent(static_cast<char32_t>('0' + final - 'p')));
        } else {
            constexpr std::string_view kSigns = "j*k+l,m-n.o/X=";
            for (std::size_t s = 0; s + 1 < kSigns.size(); s += 2)
                if (kSigns[s] == static_cast<char>(final))
                    out.push_back(CharEvent(static_cast<char32_t>(kSigns[s + 1])));
        }
        break;
    }
    return i + 1;
}

std::size_t KeyDecoder::DecodeX10Mouse(std::string_view s, std::vector<TermEvent>& out) {
    // ESC [ M and three bytes: button + 32, column + 33, row + 33.
    if (s.size() < 6) return 0;
    const int b = At(s, 3) - 32;
    const int x = At(s, 4) - 33;
    const int y = At(s, 5) - 33;
    const bool release = (b & 0x43) == 3;
    if (release && !leftHeld_) return 6;
    Mouse(release ? 0 : b, x, y, release, out);
    return 6;
}

void KeyDecoder::Mouse(int button, int x, int y, bool release, std::vector<TermEvent>& out) {
    // Shift, Meta and Ctrl (4, 8, 16) do not change which button it is; 32 marks motion.
    const int base = button & ~0x1C;
    TermEvent e;
    e.x = std::max(x, 0);
    e.y = std::max(y, 0);
    if (release) {
        if (base != 0) return;
        e.kind = TermEventKind::MouseUp;
        leftHeld_ = false;
    } else if (base == 0) {
        e.kind = TermEventKind::MouseDown;
        leftHeld_ = true;
    } else if (base == 32) {
        e.kind = TermEventKind::MouseMove;
    } else {
        return; // another button, a wheel, or motion without the left button
    }
    out.push_back(e);
}

std::size_t KeyDecoder::DecodeText(std::string_view s, std::vector<TermEvent>& out) {
    const std::uint8_t b0 = At(s, 0);
    if (b0 < 0x20 || b0 == 0x7F) {
        if (const std::uint16_t k = ControlKey(b0)) out.push_back(KeyEvent(k));
        return 1;
    }
    if (b0 < 0x80) {
        out.push_back(CharEvent(b0));
        return 1;
    }
    std::size_t length = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        length = 2;
    else if (b0 >= 0xE0 && b0 <= 0xEF)
        length = 3;
    else if (b0 >= 0xF0 && b0 <= 0xF4)
        length = 4;
    else
        return 1; // not a lead byte
    // Wait for the rest only while what came so far can still be a character.
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= s.size()) return 0;
        if ((At(s, i) & 0xC0) != 0x80) return 1;
    }
    std::size_t pos = 0;
    const char32_t cp = CodePage::DecodeUtf8(s.substr(0, length), pos);
    if (cp == 0xFFFD && pos == 1) return 1;     // overlong or a surrogate
    if (cp >= 0x80 && cp < 0xA0) return length; // C1 controls
    out.push_back(CharEvent(cp));
    return length;
}

std::vector<TermEvent> DecodeKeys(std::string_view bytes, KeyDecoder::Dialect dialect) {
    KeyDecoder decoder(dialect);
    std::vector<TermEvent> out;
    decoder.Feed(bytes, out);
    decoder.Idle(out);
    return out;
}

} // namespace dvor
