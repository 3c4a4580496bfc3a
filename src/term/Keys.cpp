/*
 * Inverts Alt for letters by trying A to Z.
 */
#include "term/Keys.h"

namespace dvor {

namespace Keys {

char AltLetter(std::uint16_t keyCode) {
    if ((keyCode & 0xFF) != 0) return 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (Alt(c) == keyCode) return c;
    // Alt with a digit, such as 0x7800, ends here.
    return 0;
}

} // namespace Keys

} // namespace dvor
