#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dvor {

// The program's CSV in the form a spreadsheet in the Czech locale reads as columns with
// numbers: ';' between the fields, a decimal comma in the numbers, UTF-8 with a byte order
// mark, and the headers in Czech with their units ("Mistnost;Plocha podlahy [m2];...").
// The program's own CSV (',' between fields, a decimal point, English headers) goes in piece
// by piece, each piece whole lines, the header the first line of the first; the texts stay
// as they are (a formula's apostrophe too), quoted where they hold ';' or '"'.
class CzechCsv {
  public:
    std::string Convert(std::string_view piece);

  private:
    std::string ConvertLine(std::string_view line);

    bool started_ = false;
    std::vector<bool> numeric_; // of each column, from the header
};

// The Czech header of a column of the program's CSV, with its unit; the key itself when it has
// none. `before` is the header's column before it (a percentage of a reduction or of a
// difference).
std::string CzechCsvHeader(std::string_view key, std::string_view before);

} // namespace dvor
