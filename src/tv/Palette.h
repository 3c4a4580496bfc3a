#pragma once

#include <cstdint>
#include <span>

namespace dvor {

// A view's palette maps its colour indexes (1 based) to indexes of its owner's palette; the
// application's palette at the root gives the attribute bytes. An empty palette passes the
// index through unchanged.
using TPaletteRef = std::span<const std::uint8_t>;

// The attribute of a colour index that no palette resolves.
inline constexpr std::uint8_t kErrorAttr = 0xCF;

enum class TScreenMode { Color, BlackWhite, Monochrome };

// The application palettes. Entries:
//   1       desktop background
//   2-7     menus and status line: normal, disabled, shortcut, selected, selected disabled,
//           selected shortcut
//   8-15    blue window, 16-23 cyan window, 24-31 gray window: frame passive, frame active,
//           frame icons, scroll bar page, scroll bar arrows, scroller normal, scroller
//           selected, reserved
//   32-63   dialog: frame passive, frame active, frame icons, scroll bar page, scroll bar
//           arrows, static text, label normal, label selected, label shortcut, button normal,
//           button default, button selected, button disabled, button shortcut, button shadow,
//           cluster normal, cluster selected, cluster shortcut, input normal, input selected,
//           input arrows, history arrow, history sides, history bar page, history bar icons,
//           list normal, list focused, list selected, list divider, info pane, cluster
//           disabled, reserved
inline constexpr std::size_t kStandardPaletteSize = 63;
TPaletteRef StandardPalette(TScreenMode mode);

// The standard palette followed by the eight entries 64 to 71 of the help window (frame
// passive, frame active, frame icons, scroll bar page, scroll bar arrows, text, keyword,
// selected keyword).
inline constexpr std::size_t kHelpPaletteSize = 71;
TPaletteRef HelpAppPalette(TScreenMode mode);

} // namespace dvor
