/*
 * Turns an options word into a modal dialog: the title comes from its low bits, and the table
 * kButtons supplies the buttons. The dialog lives on the stack and runs until a command ends it,
 * and that command is the answer. Confirm reduces the answer to a bool, and CentredLines prepares
 * text for the box.
 */
#include "tv/MessageBox.h"

#include "tv/Button.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/Program.h"
#include "tv/StaticText.h"

#include <memory>
#include <string>
#include <vector>

namespace dvor {

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 9;
constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

struct ButtonSpec {
    std::uint16_t bit;
    const char* title;
    TCommand command;
};

constexpr ButtonSpec kButtons[] = {
    {mfYesButton, "~A~no", cmYes},
    {mfNoButton, "~N~e", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Unik", cmCancel},
};

} // namespace

std::string_view MessageBoxTitle(std::uint16_t options) {
    switch (options & 5) {
    case 0:
        return "Pozor";
    case 1:
        return "Chyba";
    default:
        return "";
    }
}

TCommand MessageBox(TProgram& program, std::string_view text, std::uint16_t options) {
    TDialog box(TRect(0, 0, kWidth, kHeight), std::string(MessageBoxTitle(options)));
    box.options |= ofCentered;
    box.helpCtx = hcNoContext;
    box.Insert(
        std::make_unique<TStaticText>(TRect(3, 2, kWidth - 3, kHeight - 3), std::string(text)));
    std::vector<const ButtonSpec*> chosen;
    for (const ButtonSpec& b : kButtons)
        if (options & b.bit) chosen.push_back(&b);
    const int n = static_cast<int>(chosen.size());
    const int row = kHeight - 3;
    // An example with two buttons: they take 2 * 10 + 2 = 22 columns, so x starts at (40 - 22) / 2
    // = 9 and the second stands at 21. The max keeps the gap count from becoming -1 without
    // buttons.
    int x = (kWidth - (n * kButtonWidth + std::max(0, n - 1) * kButtonGap)) / 2;
    for (int i = 0; i < n; ++i) {
        box.Insert(std::make_unique<TButton>(
            TRect(x, row, x + kButtonWidth, row + 2), chosen[static_cast<std::size_t>(i)]->title,
            chosen[static_cast<std::size_t>(i)]->command, i == 0 ? bfDefault : bfNormal));
        x += kButtonWidth + kButtonGap;
    }
    box.SelectFirst();
    TGroup* host = program.DeskTop();
    if (!host) host = &program;
    return host->ExecView(box);
}

// "a\rb" becomes 03 'a' 0D 03 'b'. Empty text still gives one centring byte, and a trailing line
// break gives a last line holding only that byte.
std::string CentredLines(std::string_view text) {
    std::string out;
    for (;;) {
        const std::size_t end = text.find('\r');
        out += '\x03';
        out += text.substr(0, end);
        if (end == std::string_view::npos) return out;
        out += '\r';
        text.remove_prefix(end + 1);
    }
}

bool Confirm(TProgram& program, std::string_view text) {
    return MessageBox(program, text, mfYesButton | mfNoButton | mfConfirmation) == cmYes;
}

} // namespace dvor
