#include "dialogs/FileInfoPane.h"

#include "dialogs/FileListView.h"
#include "sys/FileInfoLine.h"
#include "sys/PathText.h"
#include "tv/Text.h"

#include <array>

namespace dvor {

namespace {

// The info pane entry of the dialog palette.
constexpr std::array<std::uint8_t, 1> kPalette = {30};
constexpr std::u32string_view kCut = U"...";
// The width of the name column of the information line.
constexpr int kNameColumn = 12;

} // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) {}

TPaletteRef TFileInfoPane::GetPalette() const {
    return kPalette;
}

void TFileInfoPane::SetDirectory(const std::string& directory, const std::string& wildcard) {
    // No directory (the working directory was removed) shows the wildcard alone.
    path_ = directory.empty() ? wildcard : JoinPath(directory, wildcard);
    DrawView();
}

void TFileInfoPane::SetEntry(std::optional<DirEntry> entry) {
    entry_ = std::move(entry);
    DrawView();
}

std::u32string TFileInfoPane::PathLine(int width) const {
    const std::u32string path = TFileListView::Printable(path_);
    const int room = width - 1; // after the leading blank
    if (room <= 0) return {};
    if (static_cast<int>(path.size()) <= room) return U" " + path;
    // The end of the path says where the user is; its start is cut.
    const std::u32string mark = room > 3 ? std::u32string(kCut) : std::u32string();
    const std::size_t keep = static_cast<std::size_t>(room) - mark.size();
    return U" " + mark + path.substr(path.size() - keep);
}

std::u32string TFileInfoPane::EntryLine(int width) const {
    if (!entry_ || width <= 0) return {};
    DirEntry shown = *entry_;
    std::u32string line = TFileListView::Printable(FileInfoLine(shown));
    const int excess = static_cast<int>(line.size()) - width;
    const std::u32string name = TText::ToUtf32(shown.name);
    if (excess > 0 && static_cast<int>(name.size()) > kNameColumn) {
        // Shorten the name only, down to its column, so that size, date and time stay.
        const int keep = std::max(kNameColumn, static_cast<int>(name.size()) - excess);
        shown.name = TText::ToUtf8(name.substr(0, static_cast<std::size_t>(keep)));
        line = TFileListView::Printable(FileInfoLine(shown));
    }
    if (static_cast<int>(line.size()) > width) line.resize(static_cast<std::size_t>(width));
    return line;
}

void TFileInfoPane::Draw() {
    const std::uint8_t color = GetColor(1);
    const int w = Size().x;
    for (int y = 0; y < Size().y; ++y) {
        TDrawBuffer b;
        b.MoveChar(0, U' ', color, w);
        const std::u32string text = y == 0 ? PathLine(w) : (y == 1 ? EntryLine(w) : U"");
        for (int x = 0; x < static_cast<int>(text.size()) && x < w; ++x)
            b[x] = Cell{text[static_cast<std::size_t>(x)], color};
        WriteLine(0, y, w, 1, b);
    }
}

} // namespace dvor
