#pragma once

#include "tv/Commands.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dvor {

struct TMenu;

// One entry of a menu: a command with its hot letter (~x~ in the name), the key text shown at
// its right and the key code that chooses it from anywhere; or a drop-down menu (subMenu);
// or, with an empty name, a separator line.
struct TMenuItem {
    std::string name;
    TCommand command = 0;
    std::uint16_t keyCode = 0;
    THelpCtx helpCtx = hcNoContext;
    std::string param;
    std::shared_ptr<TMenu> subMenu;

    TMenuItem() = default;
    TMenuItem(std::string name, TCommand command, std::uint16_t keyCode, THelpCtx helpCtx,
              std::string param = {});

    static TMenuItem Separator() { return {}; }
    bool IsSeparator() const { return name.empty(); }
};

struct TMenu {
    std::vector<TMenuItem> items;
};

// A drop-down menu of the menu bar: its title item and the items it opens.
struct TSubMenu : TMenuItem {
    TSubMenu(std::string name, THelpCtx helpCtx, std::vector<TMenuItem> items,
             std::uint16_t keyCode = 0);
};

// The item anywhere in the tree whose key code is keyCode, or nullptr.
const TMenuItem* FindItemByKey(const TMenu& menu, std::uint16_t keyCode);

} // namespace dvor
