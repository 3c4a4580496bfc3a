#pragma once

#include "calc/RoomFacades.h"

#include <string>

namespace dvor {

// The texts of one line of the room report's list of elements (UTF-8; the degree sign becomes
// the code page's byte when the report is written).
struct TFacadeListTexts {
    std::string Number;  // CalcNumber right-aligned in 5 characters
    std::string Name;    // at most 30 characters
    std::string Azimuth; // no decimals in 5 characters and the degree sign; "    - " for an
                         // inner wall
    std::string Slope;   // in the same form

    bool operator==(const TFacadeListTexts&) const = default;
};

TFacadeListTexts FacadeListTexts(const TFacadeListEntry& entry);

} // namespace dvor
