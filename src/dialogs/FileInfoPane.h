#pragma once

#include "sys/FileSystem.h"
#include "tv/View.h"

#include <optional>
#include <string>

namespace dvor {

// The two lines at the foot of the file dialog: the directory listed with the wildcard, and
// the information line of the entry focused in the file list (name, size or "Directory",
// date and time). A path too long for the pane is shown by its end; a name too long for the
// information line is cut.
class TFileInfoPane : public TView {
  public:
    explicit TFileInfoPane(const TRect& bounds);

    void SetDirectory(const std::string& directory, const std::string& wildcard);
    void SetEntry(std::optional<DirEntry> entry);

    // The two lines as drawn, without the colours, for a pane of the given width.
    std::u32string PathLine(int width) const;
    std::u32string EntryLine(int width) const;

    void Draw() override;
    TPaletteRef GetPalette() const override;

  private:
    std::string path_;
    std::optional<DirEntry> entry_;
};

} // namespace dvor
