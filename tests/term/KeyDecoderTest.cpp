#include "term/KeyDecoder.h"
#include "term/Keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace dvor;

namespace {

using Dialect = KeyDecoder::Dialect;

// Events in a form a failing row can print: "key 5600", "char 00e9/82", "down 3,4".
std::string Describe(const std::vector<TermEvent>& events) {
    std::string out;
    char buf[64];
    for (const TermEvent& e : events) {
        if (!out.empty()) out += ' ';
        switch (e.kind) {
        case TermEventKind::Key:
            if (e.ch)
                std::snprintf(buf, sizeof buf, "char %04x/%x", static_cast<unsigned>(e.ch),
                              e.keyCode);
            else
                std::snprintf(buf, sizeof buf, "key %04x", e.keyCode);
            break;
        case TermEventKind::MouseDown:
            std::snprintf(buf, sizeof buf, "down %d,%d", e.x, e.y);
            break;
        case TermEventKind::MouseMove:
            std::snprintf(buf, sizeof buf, "move %d,%d", e.x, e.y);
            break;
        case TermEventKind::MouseUp:
            std::snprintf(buf, sizeof buf, "up %d,%d", e.x, e.y);
            break;
        default:
            std::snprintf(buf, sizeof buf, "kind %d", static_cast<int>(e.kind));
            break;
        }
        out += buf;
    }
    return out;
}

std::string Printable(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == 0x1B) {
            out += "ESC ";
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x ", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Key(std::uint16_t code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "key %04x", code);
    return buf;
}

struct Case {
    std::string bytes;
    std::string expected;
};

void CheckTable(const std::vector<Case>& cases, Dialect dialect) {
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(DecodeKeys(c.bytes, dialect)), c.expected) << Printable(c.bytes);
    }
}

TEST(KeyDecoder, FunctionKeysInEveryForm) {
    using namespace Keys;
    CheckTable(
        {
            // xterm and tmux: SS3 for F1-F4, CSI n ~ for F5-F12, modifiers as a parameter.
            {"\x1bOP", Key(kbF1)},
            {"\x1bOQ", Key(F(2))},
            {"\x1bOR", Key(F(3))},
            {"\x1bOS", Key(F(4))},
            {"\x1b[15~", Key(F(5))},
            {"\x1b[17~", Key(F(6))},
            {"\x1b[18~", Key(F(7))},
            {"\x1b[19~", Key(F(8))},
            {"\x1b[20~", Key(F(9))},
            {"\x1b[21~", Key(kbF10)},
            {"\x1b[1;2Q", Key(kbShiftF2)},
            {"\x1bO2Q", Key(kbShiftF2)},
            {"\x1b[1;2R", Key(kbShiftF3)},
            {"\x1b[1;5R", Key(kbCtrlF3)},
            {"\x1b[1;3R", Key(kbAltF3)},
            {"\x1b[1;9R", Key(kbAltF3)}, // Meta counts as Alt
            {"\x1b[15;5~", Key(kbCtrlF5)},
            {"\x1b[15;3~", Key(kbAltF5)},
            {"\x1b[17;2~", Key(kbShiftF6)},
            {"\x1b[1;2P", Key(ShiftF(1))},
            {"\x1b[21;2~", Key(ShiftF(10))},
            {"\x1b[1;7R", Key(kbAltF3)}, // Ctrl-Alt: Alt wins, as on the keyboard BIOS
            {"\x1b[1;6R", Key(kbCtrlF3)},
            {"\x1bO2R", Key(kbShiftF3)}, // older xterms
            {"\x1b[23~", Key(0x8500)},   // F11, F12
            {"\x1b[24;2~", Key(0x8800)},
            // VT220 numbering of F1-F4 (rxvt, PuTTY).
            {"\x1b[11~", Key(kbF1)},
            {"\x1b[13~", Key(F(3))},
            // The Linux console: ESC [[A to ESC [[E, and the shifted keys as CSI 25~ and on.
            {"\x1b[[A", Key(kbF1)},
            {"\x1b[[C", Key(F(3))},
            {"\x1b[[E", Key(F(5))},
            {"\x1b[25~", Key(kbShiftF3)},
            {"\x1b[29~", Key(kbShiftF6)},
            {"\x1b[34~", Key(ShiftF(10))},
            // rxvt: the modifier in the final byte.
            {"\x1b[13^", Key(kbCtrlF3)},
            {"\x1b[15^", Key(kbCtrlF5)},
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, LinuxDialectReadsF11AndF12AsShiftedF1AndF2) {
    CheckTable(
        {
            {"\x1b[23~", Key(Keys::ShiftF(1))},
            {"\x1b[24~", Key(Keys::kbShiftF2)},
            {"\x1b[25~", Key(Keys::kbShiftF3)},
            {"\x1b[[B", Key(Keys::F(2))},
        },
        Dialect::Linux);
    EXPECT_EQ(KeyDecoder::DialectOf("linux"), Dialect::Linux);
    EXPECT_EQ(KeyDecoder::DialectOf("rxvt-unicode-256color"), Dialect::Linux);
    EXPECT_EQ(KeyDecoder::DialectOf("tmux-256color"), Dialect::Xterm);
    EXPECT_EQ(KeyDecoder::DialectOf("screen-256color"), Dialect::Xterm);
}

TEST(KeyDecoder, CursorAndEditingKeys) {
    using namespace Keys;
    CheckTable(
        {
            {"\x1b[A", Key(kbUp)},          {"\x1bOA", Key(kbUp)},
            {"\x1b[B", Key(kbDown)},        {"\x1b[C", Key(kbRight)},
            {"\x1b[D", Key(kbLeft)},        {"\x1bOD", Key(kbLeft)},
            {"\x1b[H", Key(kbHome)},        {"\x1bOH", Key(kbHome)},
            {"\x1b[F", Key(kbEnd)},         {"\x1bOF", Key(kbEnd)},
            {"\x1b[1~", Key(kbHome)},       {"\x1b[7~", Key(kbHome)},
            {"\x1b[4~", Key(kbEnd)},        {"\x1b[8~", Key(kbEnd)},
            {"\x1b[5~", Key(kbPgUp)},       {"\x1b[6~", Key(kbPgDn)},
            {"\x1b[2~", Key(kbIns)},        {"\x1b[3~", Key(kbDel)},
            {"\x1b[1;5D", Key(kbCtrlLeft)}, {"\x1b[1;5C", Key(kbCtrlRight)},
            {"\x1b[1;5H", Key(kbCtrlHome)}, {"\x1b[1;5F", Key(kbCtrlEnd)},
            {"\x1b[5;5~", Key(kbCtrlPgUp)}, {"\x1b[6;5~", Key(kbCtrlPgDn)},
            {"\x1b[1;2A", Key(kbUp)}, // Shift alone changes no cursor key code
            {"\x1b[1;3A", Key(0x9800)},     {"\x1b[3;5~", Key(0x9300)},
            {"\x1bOd", Key(kbCtrlLeft)}, // rxvt
            {"\x1bOb", Key(0x9100)},     // rxvt's Ctrl-Down
            {"\x1b[d", Key(kbLeft)},     // rxvt's Shift-Left
            {"\x1bO5D", Key(kbCtrlLeft)},   {"\x1bO5H", Key(kbCtrlHome)},
            {"\x1b[c", Key(kbRight)},       {"\t", Key(kbTab)},
            {"\x1b[Z", Key(kbShiftTab)},    {"\r", Key(kbEnter)},
            {"\n", Key(kbEnter)},           {"\x1bOM", Key(kbEnter)},
            {"\x7f", Key(kbBack)},          {"\x08", Key(kbBack)},
            {"\x01", Key(0x1E01)}, // Ctrl-A
            {"\x19", Key(0x1519)}, // Ctrl-Y
            {"\x1a", Key(0x2C1A)}, // Ctrl-Z arrives as a key when it is no signal
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, AltWithLettersAndDigits) {
    using namespace Keys;
    CheckTable(
        {
            {"\x1bx", Key(kbAltX)},
            {"\x1bX", Key(kbAltX)},
            {"\x1bv", Key(0x2F00)},
            {"\x1bp", Key(0x1900)},
            {"\x1b"
             "1",
             Key(0x7800)},
            {"\x1b"
             "9",
             Key(0x8000)},
            {"\x1b"
             "0",
             Key(0x8100)},
            // Extended key reports: CSI code;mods u and xterm's CSI 27;mods;code ~.
            {"\x1b[120;3u", Key(kbAltX)},
            {"\x1b[27;3;120~", Key(kbAltX)},
            {"\x1b[9;2u", Key(kbShiftTab)},
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, EscAloneAndEscBeforeOtherKeys) {
    using namespace Keys;
    CheckTable(
        {
            {"\x1b", Key(kbEsc)},
            {"\x1b\x1b", Key(kbEsc) + " " + Key(kbEsc)},
            {"\x1b\r", Key(kbEsc) + " " + Key(kbEnter)},
            {"\x1b.", Key(kbEsc) + " char 002e/2e"},
            {"\x1b\x1b[A", Key(kbEsc) + " " + Key(kbUp)},
            // ESC O with nothing after it is Alt-O.
            {"\x1bO", Key(Alt('O'))},
            {"\x1bO\r", Key(Alt('O')) + " " + Key(kbEnter)},
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, TypedCharactersCarryTheirCodePageByte) {
    CheckTable(
        {
            {"a", "char 0061/61"},
            {"A1 ", "char 0041/41 char 0031/31 char 0020/20"},
            {"~", "char 007e/7e"},
            {"\xc3\xa9", "char 00e9/82"},    // e acute, 0x82 in the code page
            {"\xc2\xb0", "char 00b0/f8"},    // the degree sign
            {"\xe2\x89\xa1", "char 2261/0"}, // three bars: not in the code page
            {"\xc5\x99", "char 0159/fd"},    // r caron
            {"\xe2\x80\x93", "char 2013/0"}, // en dash: not in the code page
            {"\xe2\x82\xac", "char 20ac/0"}, // euro
            {"\xf0\x9f\x98\x80", "char 1f600/0"},
            {"\x1bOp\x1bOy", "char 0030/30 char 0039/39"}, // the keypad in application mode
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, MouseLeftButtonOnly) {
    CheckTable(
        {
            {"\x1b[<0;10;5M", "down 9,4"},
            {"\x1b[<32;11;5M", "move 10,4"},
            {"\x1b[<0;11;6m", "up 10,5"},
            {"\x1b[<16;1;1M", "down 0,0"},        // Ctrl held: still the left button
            {"\x1b[<2;10;5M\x1b[<2;10;5m", ""},   // right button
            {"\x1b[<1;10;5M\x1b[<1;10;5m", ""},   // middle button
            {"\x1b[<34;10;5M", ""},               // drag with the right button
            {"\x1b[<64;10;5M\x1b[<65;10;5M", ""}, // wheel
            {"\x1b[<35;10;5M", ""},               // motion without a button
            {"\x1b[<0;300;200M", "down 299,199"},
            {"\x1b[<0;0;0M", "down 0,0"}, // out of range, kept on the screen
            // The X10 form: button, column, row offset by 32 and 33.
            {"\x1b[M +&\x1b[M#+&", "down 10,5 up 10,5"},
            {"\x1b[M\"+&\x1b[M#+&", ""}, // right press, and its release
            {"\x1b[M@,&", "move 11,5"},
            // urxvt's decimal form.
            {"\x1b[32;10;5M\x1b[35;10;5M", "down 9,4 up 9,4"},
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, PartialSequencesWaitAndGarbageIsDropped) {
    using namespace Keys;
    CheckTable(
        {
            // Unfinished at the end: dropped once no more bytes come.
            {"\x1b[", ""},
            {"\x1b[1;", ""},
            {"\x1b[<0;10", ""},
            {"\x1b[M !", ""},
            {"\xc3", ""},
            {"\xe2\x89", ""},
            // Broken off by a control byte or a new ESC: the rest still decodes.
            {"\x1b[1;\r", Key(kbEnter)},
            {"\x1b[1\x1b[A", Key(kbUp)},
            {"\xc3"
             "a",
             "char 0061/61"},
            {"\xe2\x89"
             "b",
             "char 0062/62"},
            // Unknown sequences and stray bytes give nothing.
            {"\x1b[99~", ""},
            {"\x1b[?1;2c", ""},   // a reply to a query
            {"\x1b[I\x1b[O", ""}, // focus reports
            {"\x1b[1 q", ""},     // intermediate byte
            {"\x1b[200~x\x1b[201~", "char 0078/78"},
            {"\x80\xbf\xff\xfe", ""},
            {"\xc0\xaf", ""},                // overlong slash
            {"\xed\xa0\x80", ""},            // a surrogate
            {"\xc2\x85", ""},                // a C1 control
            {"\x1b[1;2;3;4;5;6;7;8;9A", ""}, // too many parameters
            {std::string(1, '\0'), ""},
            // An endless sequence is dropped whole, up to its final byte.
            {"\x1b[11111111111111111111111111111111111111111111111111111111111111~x",
             "char 0078/78"},
            {"\x1b[99999999999999999999;5R", Key(kbCtrlF3)}, // a huge number is clamped
        },
        Dialect::Xterm);
}

TEST(KeyDecoder, ChunksDecodeLikeTheWhole) {
    // Ends with an overlong sequence broken off by a byte that comes in a piece of its own.
    const std::string stream = std::string("a\x1b[1;2R\x1bOP\x1b[<0;10;5M\xc3\xa9\x1b[15;5~\x1bx"
                                           "\x1b[<0;11;6m\x1b[[A\x1b[M +&\r") +
                               "\x1b[" + std::string(60, '1') + "\r";
    const std::string whole = Describe(DecodeKeys(stream));
    KeyDecoder decoder;
    std::vector<TermEvent> out;
    for (char c : stream) {
        decoder.Feed(std::string(1, c), out);
    }
    EXPECT_FALSE(decoder.Pending());
    EXPECT_EQ(Describe(out), whole);
    EXPECT_EQ(whole, "char 0061/61 key 5600 key 3b00 down 9,4 char 00e9/82 key 6200 key 2d00 "
                     "up 10,5 key 3b00 down 10,5 key 1c0d key 1c0d");
}

TEST(KeyDecoder, LoneEscWaitsForTheIdleSignal) {
    KeyDecoder decoder;
    std::vector<TermEvent> out;
    decoder.Feed("\x1b", out);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(decoder.Pending());
    // More bytes in time make it a sequence.
    decoder.Feed("[A", out);
    EXPECT_EQ(Describe(out), Key(Keys::kbUp));
    out.clear();
    decoder.Feed("\x1b", out);
    decoder.Idle(out);
    EXPECT_EQ(Describe(out), Key(Keys::kbEsc));
    EXPECT_FALSE(decoder.Pending());
    // Idle with nothing pending gives nothing.
    out.clear();
    decoder.Idle(out);
    EXPECT_TRUE(out.empty());
}

} // namespace
