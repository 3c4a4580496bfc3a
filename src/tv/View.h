#pragma once

#include "tv/Commands.h"
#include "tv/DataRecord.h"
#include "tv/DrawBuffer.h"
#include "tv/Event.h"
#include "tv/Geometry.h"
#include "tv/Palette.h"

#include <cstdint>
#include <string_view>

namespace dvor {

class Screen;
class TGroup;
class TProgram;

// State flags.
inline constexpr std::uint16_t sfVisible = 0x0001;
inline constexpr std::uint16_t sfCursorVis = 0x0002;
inline constexpr std::uint16_t sfCursorIns = 0x0004;
inline constexpr std::uint16_t sfShadow = 0x0008;
inline constexpr std::uint16_t sfActive = 0x0010;
inline constexpr std::uint16_t sfSelected = 0x0020;
inline constexpr std::uint16_t sfFocused = 0x0040;
inline constexpr std::uint16_t sfDragging = 0x0080;
inline constexpr std::uint16_t sfModal = 0x0200;

// Options.
inline constexpr std::uint16_t ofSelectable = 0x0001;
inline constexpr std::uint16_t ofTopSelect = 0x0002;
inline constexpr std::uint16_t ofFirstClick = 0x0004;
inline constexpr std::uint16_t ofFramed = 0x0008;
inline constexpr std::uint16_t ofPreProcess = 0x0010;
inline constexpr std::uint16_t ofPostProcess = 0x0020;
inline constexpr std::uint16_t ofCenterX = 0x0100;
inline constexpr std::uint16_t ofCenterY = 0x0200;
inline constexpr std::uint16_t ofCentered = ofCenterX | ofCenterY;

// Grow modes: which edges follow a change of the owner's size.
inline constexpr std::uint8_t gfGrowLoX = 0x01;
inline constexpr std::uint8_t gfGrowLoY = 0x02;
inline constexpr std::uint8_t gfGrowHiX = 0x04;
inline constexpr std::uint8_t gfGrowHiY = 0x08;
inline constexpr std::uint8_t gfGrowAll = 0x0F;
inline constexpr std::uint8_t gfGrowRel = 0x10;

// Where a view draws during a repaint: the screen, its own origin in screen coordinates and
// the part of the screen it may touch.
struct TCanvas {
    Screen* screen = nullptr;
    TPoint origin;
    TRect clip;
    std::uint8_t shadowAttr = 0x08;
};

// The base of every view: a rectangle of the screen inside its owner group, with state,
// options, a help context and a palette.
class TView {
  public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    std::uint16_t options = 0;
    std::uint16_t eventMask = 0xFFFF;
    std::uint8_t growMode = 0;
    THelpCtx helpCtx = hcNoContext;

    // Geometry, in the owner's coordinates.
    TPoint Origin() const { return origin_; }
    TPoint Size() const { return size_; }
    TRect GetBounds() const { return {origin_, origin_ + size_}; }
    TRect GetExtent() const { return {{0, 0}, size_}; }
    void SetBounds(const TRect& bounds);
    virtual void ChangeBounds(const TRect& bounds);
    // The bounds after the owner's size changed by delta, by the grow mode.
    void CalcBounds(TRect& bounds, TPoint delta) const;
    void MoveTo(int x, int y);
    void GrowTo(int width, int height);
    TPoint MakeGlobal(TPoint local) const;
    TPoint MakeLocal(TPoint global) const;
    bool MouseInView(TPoint global) const;

    // The tree.
    TGroup* Owner() const { return owner_; }
    TProgram* Program() const;
    // The nearest modal view around this one (this one included), or nullptr.
    TView* TopView();

    // State.
    bool GetState(std::uint16_t flags) const { return (state_ & flags) == flags; }
    std::uint16_t State() const { return state_; }
    virtual void SetState(std::uint16_t flags, bool enable);
    void Show() { SetState(sfVisible, true); }
    // Makes this view the current one of its owner (and brings it to the front when it has
    // ofTopSelect).
    void Select();
    // Brings the view to the top of its owner's Z-order.
    void MakeFirst();
    bool Focused() const { return GetState(sfFocused); }

    // The text cursor, in the view's coordinates.
    void SetCursor(int x, int y) { cursor_ = {x, y}; }
    TPoint Cursor() const { return cursor_; }
    void ShowCursor() { SetState(sfCursorVis, true); }

    // Drawing. Draw is called during a repaint of the whole program; DrawView asks for one.
    virtual void Draw();
    void DrawView();
    virtual TPaletteRef GetPalette() const { return {}; }
    // The attribute of a colour index, resolved through this view's and its owners' palettes.
    std::uint8_t GetColor(int index) const;
    void Paint(const TCanvas& parent);

    // Events.
    virtual void HandleEvent(TEvent& event);
    virtual void GetEvent(TEvent& event);
    virtual void PutEvent(const TEvent& event);
    void ClearEvent(TEvent& event);
    // Reads events until one of mask arrives (true) or the mouse button is released, a key is
    // pressed or the program shuts down (false).
    bool MouseEvent(TEvent& event, std::uint16_t mask);
    virtual THelpCtx GetHelpCtx() const;
    virtual bool Valid(TCommand command);

    // Modal execution: Execute runs until EndModal; a plain view ends at once.
    virtual TCommand Execute() { return cmCancel; }
    virtual void EndModal(TCommand command);

    // Data transfer: the number of record slots the view takes, and reading and writing
    // them.
    virtual std::size_t DataSize() const { return 0; }
    virtual void GetData(TDataSlice /*data*/) {}
    virtual void SetData(TDataSlice /*data*/) {}

    // The program's set of enabled commands (everything is enabled outside a program).
    bool CommandEnabled(TCommand command) const;
    void EnableCommand(TCommand command);
    void DisableCommand(TCommand command);

  protected:
    // Writing during Draw, in the view's coordinates; clipped to the view and its owners.
    void WriteLine(int x, int y, int width, int height, const TDrawBuffer& buffer);
    void WriteChar(int x, int y, char32_t ch, std::uint8_t attr, int count);
    void WriteStr(int x, int y, std::string_view utf8, std::uint8_t attr);
    // The canvas of the running Draw, or nullptr outside Draw.
    const TCanvas* Canvas() const { return canvas_; }

  private:
    friend class TGroup;
    void PaintShadow(const TCanvas& parent) const;

    TGroup* owner_ = nullptr;
    TPoint origin_;
    TPoint size_;
    std::uint16_t state_ = sfVisible;
    TPoint cursor_;
    const TCanvas* canvas_ = nullptr;
};

} // namespace dvor
