#pragma once

#include "term/TermEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// Turns the bytes a terminal sends into key and mouse events with the DOS key codes of
// Keys.h. It knows the xterm forms (CSI and SS3, with the modifier parameter as in CSI 1;2R or
// CSI 15;5~), the Linux console and rxvt forms (ESC [[A, CSI 25~, CSI 11^), Alt as an ESC
// prefix, UTF-8 text and SGR mouse reports (CSI < b;x;y M/m, and the older X10 form).
//
// The decoder holds no more state than an unfinished sequence: bytes may arrive in any
// chunks and decode the same. A lone ESC, or an unfinished sequence, stays pending until more
// bytes come or the caller reports that none followed within the ESC delay (Idle).
//
// Typed characters come with ch set to the Unicode character and keyCode set to the
// character's byte in the DOS code page (ASCII as itself), or to 0 when the code page has no
// such character. Control keys come with ch 0. Mouse events carry 0-based x and y; only the
// left button is reported, every other button is dropped.
class KeyDecoder {
  public:
    // How CSI 23~ and CSI 24~ are read: F11 and F12 (xterm), or Shift-F1 and Shift-F2 (the
    // Linux console and rxvt, where F11 and Shift-F1 send the same bytes and the shifted
    // function keys run on as CSI 25~ to CSI 34~).
    enum class Dialect { Xterm, Linux };

    explicit KeyDecoder(Dialect dialect = Dialect::Xterm) : dialect_(dialect) {}

    // The dialect of a terminal type name (the TERM variable).
    static Dialect DialectOf(std::string_view termName);

    // Decodes what it can of the bytes seen so far and appends the events to out.
    void Feed(std::string_view bytes, std::vector<TermEvent>& out);
    // No more bytes came within the ESC delay: a lone ESC becomes Esc, ESC O becomes Alt-O,
    // and any other unfinished sequence is dropped.
    void Idle(std::vector<TermEvent>& out);
    // True while bytes of an unfinished sequence wait for more.
    bool Pending() const { return !buffer_.empty(); }

  private:
    // Decodes one unit at the start of s and returns the bytes it used, or 0 when the
    // unit is not complete yet.
    std::size_t DecodeOne(std::string_view s, std::vector<TermEvent>& out);
    std::size_t DecodeEscape(std::string_view s, std::vector<TermEvent>& out);
    std::size_t DecodeCsi(std::string_view s, std::vector<TermEvent>& out);
    std::size_t DecodeSs3(std::string_view s, std::vector<TermEvent>& out);
    std::size_t DecodeX10Mouse(std::string_view s, std::vector<TermEvent>& out);
    std::size_t DecodeText(std::string_view s, std::vector<TermEvent>& out);
    std::size_t SkipOverlong(std::string_view s);

    void FinishCsi(char prefix, const std::vector<int>& params, char final,
                   std::vector<TermEvent>& out);
    void Mouse(int button, int x, int y, bool release, std::vector<TermEvent>& out);

    Dialect dialect_;
    std::string buffer_;
    bool skipping_ = false; // inside an overlong sequence, dropped up to its final byte
    bool leftHeld_ = false; // for the X10 form, whose release does not name the button
};

// The events of a whole byte sequence, with the ESC delay passed at its end.
std::vector<TermEvent> DecodeKeys(std::string_view bytes,
                                  KeyDecoder::Dialect dialect = KeyDecoder::Dialect::Xterm);

} // namespace dvor
