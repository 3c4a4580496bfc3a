/*
 * Formats one entry of the element list into column texts cut to fixed widths.
 */
#include "reports/FacadeListText.h"

#include "model/FieldTable.h"
#include "text/CodePage.h"
#include "text/NumberFormat.h"

namespace dvor {

namespace {

// Six characters, as wide as an angle with its degree sign, so the columns stay aligned.
const char* const kInnerWallAngle = "    - "; // no orientation for an inner wall

std::string AngleText(double degrees) {
    // 180 degrees gives two blanks, "180" and the sign.
    return CutText(FixedField(degrees, 5, 0) + kDegreeSign, 6);
}

} // namespace

TFacadeListTexts FacadeListTexts(const TFacadeListEntry& entry) {
    TFacadeListTexts t;
    t.Number = CutText(IntField(entry.CalcNumber, 5), 5);
    t.Name = CutText(entry.Name, Describe(FieldId::FacadeName).maxLen);
    if (entry.OuterFacade) {
        t.Azimuth = AngleText(entry.Azimuth);
        t.Slope = AngleText(entry.Slope);
    } else {
        t.Azimuth = kInnerWallAngle;
        t.Slope = kInnerWallAngle;
    }
    return t;
}

} // namespace dvor
