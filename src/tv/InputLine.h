#pragma once

#include "tv/View.h"

#include <string>
#include <string_view>

namespace dvor {

// A one-line text editor. The user can type at most MaxLen characters, each one that the
// code page of the files holds (any other is refused with a beep), though a text put in
// by the program may be longer; a text wider than the field scrolls, with arrows at the
// edges. When the line receives the focus its whole text is selected, so the first key
// typed replaces it. Keys: Left, Right, Home, End, Ctrl-Left/Right (words), Backspace, Del,
// Ins (overwrite mode), Ctrl-Y (clear).
//
// Derived lines replace Valid, the data transfer (DataSize, GetData, SetData) and the
// keystroke filter AcceptsChar. The plain line's record slot is a std::string.
class TInputLine : public TView {
  public:
    TInputLine(const TRect& bounds, int maxLen);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(std::uint16_t flags, bool enable) override;
    TPaletteRef GetPalette() const override;

    std::size_t DataSize() const override { return 1; }
    void GetData(TDataSlice data) override;
    void SetData(TDataSlice data) override;

    std::string Text() const;
    // Replaces the text; the cursor goes to its end and nothing is selected.
    void SetText(std::string_view utf8);
    int MaxLen() const { return maxLen_; }
    // Selects the whole text (cursor at its end), or clears the selection.
    void SelectAll(bool enable);
    int CursorPos() const { return curPos_; }
    int FirstPos() const { return firstPos_; }
    int SelStart() const { return selStart_; }
    int SelEnd() const { return selEnd_; }
    bool Overwrite() const { return GetState(sfCursorIns); }
    // Whether a key of the user changed the text since the last SetData: a line left alone
    // may keep a value more exact than the text it shows.
    bool Edited() const { return edited_; }

  protected:
    // Whether a typed character may enter the text.
    virtual bool AcceptsChar(char32_t /*ch*/) const { return true; }
    // A derived line's SetData: the text it put in counts as not edited.
    void ForgetEdits() { edited_ = false; }

  private:
    bool HandleKey(std::uint16_t keyCode, char32_t ch);
    void TypeChar(char32_t ch);
    bool DeleteSelection();
    void MoveCursor(int pos);
    void AdjustFirst();
    int Visible() const { return std::max(0, Size().x - 2); }
    int Length() const { return static_cast<int>(data_.size()); }

    std::u32string data_;
    int maxLen_;
    int curPos_ = 0;
    int firstPos_ = 0;
    int selStart_ = 0;
    int selEnd_ = 0;
    bool edited_ = false;
};

} // namespace dvor
