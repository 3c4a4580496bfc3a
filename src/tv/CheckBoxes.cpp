/*
 * Keeps items 0 to 15 as bits of the cluster's value, so pressing item 2 toggles the value 4.
 */
#include "tv/CheckBoxes.h"

namespace dvor {

void TCheckBoxes::Draw() {
    DrawBox(" [ ] ", U'X', 2);
}

bool TCheckBoxes::Mark(int item) const {
    return item >= 0 && item < 16 && (value_ & (1u << item)) != 0;
}

void TCheckBoxes::Press(int item) {
    if (item >= 0 && item < 16) value_ = static_cast<std::uint16_t>(value_ ^ (1u << item));
}

} // namespace dvor
