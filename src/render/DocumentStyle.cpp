/*
 * Formats the documents' numbers by handing them to FixedTextZeroUnsigned.
 */
#include "render/DocumentStyle.h"

#include "text/NumberFormat.h"

namespace dvor::docstyle {

std::string Number(double value, int decimals) {
    return FixedTextZeroUnsigned(value, decimals);
}

} // namespace dvor::docstyle
