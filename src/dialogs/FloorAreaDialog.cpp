/*
 * Runs a modal box with one input line and turns its text into an optional area. The loop passes
 * an edited text to the parser and writes the caller's value only once that succeeds. A refused
 * text brings an error box, then the same dialog again without refilling the line.
 */
#include "dialogs/FloorAreaDialog.h"

#include "dialogs/NumberSyntax.h"
#include "help/HelpContexts.h"
#include "text/NumberFormat.h"
#include "tv/Button.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/MessageBox.h"
#include "tv/Program.h"
#include "tv/StaticText.h"

#include <algorithm>
#include <memory>

namespace dvor {

namespace {

constexpr double kLargestArea = 100000.0; // m2: more than any room a designer cools

} // namespace

std::optional<std::optional<double>> ParseFloorArea(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    // ParseRealText skips leading blanks but refuses trailing ones, so they are cut here: "12,5 "
    // becomes "12.5". A text of blanks alone must return before that call, which would refuse it.
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) return std::optional<double>{};
    text.erase(end + 1);
    const std::optional<Real6> value = ParseRealText(text);
    if (!value || !(*value >= 0.0) || *value > kLargestArea) return std::nullopt;
    // No room has no floor: 0 takes the area away, as the project file knows none of 0.
    if (*value == 0.0) return std::optional<double>{};
    return std::optional<double>{static_cast<double>(*value)};
}

bool EditFloorAreaDialog(TProgram& program, const std::string& room, std::optional<double>& area) {
    TDialog box(TRect(0, 0, 46, 10), "Plocha podlahy");
    box.options |= ofCentered;
    box.helpCtx = hcFloorArea;
    box.Insert(std::make_unique<TStaticText>(TRect(3, 2, 43, 3), "Mistnost " + room));
    auto line = std::make_unique<TInputLine>(TRect(20, 4, 32, 5), 10);
    // The box takes over the line on insertion; this pointer stays usable as long as the box
    // lives.
    TInputLine* input = line.get();
    box.Insert(std::move(line));
    box.Insert(std::make_unique<TLabel>(TRect(3, 4, 19, 5), "~P~locha [m2]", input));
    box.Insert(
        std::make_unique<TStaticText>(TRect(3, 5, 43, 6), "Prazdny radek: plocha neni zadana"));
    box.Insert(std::make_unique<TButton>(TRect(10, 7, 20, 9), "~O~k", cmOK, bfDefault));
    box.Insert(std::make_unique<TButton>(TRect(24, 7, 34, 9), "Zrus", cmCancel, bfNormal));
    input->SetText(area ? FixedText(*area, 2) : "");
    while (true) {
        input->Select();
        if (program.DeskTop()->ExecView(box) != cmOK) return false;
        // The line shows two decimals; an area the user left alone keeps all of its own.
        if (!input->Edited()) return true;
        // Tests the outer optional only: an emptied line yields a present result holding nothing,
        // which clears the area and still answers true.
        if (const auto typed = ParseFloorArea(input->Text())) {
            area = *typed;
            return true;
        }
        MessageBox(program, "\x03PLOCHA PODLAHY JE 0 AZ 100000 m2\r\x03NEBO PRAZDNA",
                   mfError | mfOKButton);
    }
}

} // namespace dvor
