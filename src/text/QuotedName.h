#pragma once

#include <string>
#include <string_view>

namespace dvor {

// A file name as messages show it, so that one message stays one line and no byte of the name
// reaches the terminal as a control: a name of printable characters with no blank, quote or
// backslash stands as it is; any other is put in single quotes, with \n, \r, \t, \\, \' and
// \xHH for the other control bytes and for bytes that are no UTF-8.
std::string QuotedName(std::string_view name);

} // namespace dvor
