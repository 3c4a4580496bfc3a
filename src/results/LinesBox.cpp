#include "results/LinesBox.h"

#include "results/ListWindow.h"
#include "tv/Button.h"
#include "tv/DeskTop.h"
#include "tv/Dialog.h"
#include "tv/Program.h"

#include <algorithm>
#include <memory>

namespace dvor {

void ShowLinesBox(TProgram& program, const std::string& title,
                  const std::vector<std::string>& lines, THelpCtx help) {
    const TRect desk = program.DeskTop()->GetExtent();
    // The frame, a blank row, the list with its key line, a blank row, the button and the frame.
    const int rows = static_cast<int>(lines.size()) + 1;
    const int width = std::min(78, desk.b.x);
    const int height = std::min(std::max(9, rows + 7), desk.b.y);
    TDialog box(TRect(0, 0, width, height), title);
    box.options |= ofCentered;
    box.helpCtx = help;
    TListContent content;
    content.rows = lines;
    // More lines than rows: the key line says how to reach the others.
    if (rows + 7 > height) content.footer = "Sipky, PgUp, PgDn - dalsi radky";
    auto* list = box.Insert(std::make_unique<TListView>(
        TRect(2, 2, width - 2, height - 4), std::move(content), std::vector<TListKey>{}));
    const int x = (width - 10) / 2;
    box.Insert(std::make_unique<TButton>(TRect(x, height - 3, x + 10, height - 1), "O~K~", cmOK,
                                         bfDefault));
    list->Select();
    program.DeskTop()->ExecView(box);
}

} // namespace dvor
