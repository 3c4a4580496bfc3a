/*
 * Builds menu entries and searches a menu tree for a shortcut key.
 */
#include "tv/Menu.h"

namespace dvor {

TMenuItem::TMenuItem(std::string name_, TCommand command_, std::uint16_t keyCode_,
                     THelpCtx helpCtx_, std::string param_)
    : name(std::move(name_)), command(command_), keyCode(keyCode_), helpCtx(helpCtx_),
      param(std::move(param_)) {}

TSubMenu::TSubMenu(std::string name_, THelpCtx helpCtx_, std::vector<TMenuItem> items,
                   std::uint16_t keyCode_)
    : TMenuItem(std::move(name_), 0, keyCode_, helpCtx_) {
    // The items sit behind a shared pointer, so copies of this entry share one TMenu.
    subMenu = std::make_shared<TMenu>();
    subMenu->items = std::move(items);
}

// Searches depth first and answers the first match. An entry with a subMenu is only searched
// inside, its own keyCode being ignored. Code 0 means no key and would otherwise match the first
// command without one.
const TMenuItem* FindItemByKey(const TMenu& menu, std::uint16_t keyCode) {
    if (keyCode == 0) return nullptr;
    for (const TMenuItem& item : menu.items) {
        if (item.subMenu) {
            if (const TMenuItem* found = FindItemByKey(*item.subMenu, keyCode)) return found;
        } else if (!item.IsSeparator() && item.keyCode == keyCode) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace dvor
