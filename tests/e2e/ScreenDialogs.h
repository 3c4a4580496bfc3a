#pragma once

#include "TmuxSession.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace dvor {

// Confirms each dialog unchanged, in order, with Enter once its title is on the screen.
inline void ConfirmDialogs(TmuxSession& tmux, std::initializer_list<const char*> titles) {
    for (const char* title : titles) {
        ASSERT_TRUE(tmux.WaitFor(title)) << title << "\n" << tmux.Screen();
        tmux.Keys("Enter");
    }
}

// The room's calculation with every dialog confirmed unchanged, from the job's dialog to the
// question that adds the facade, up to the room's result window.
inline void ConfirmRoomDialogs(TmuxSession& tmux) {
    ConfirmDialogs(tmux, {"Udaje o zakazce", "Zadej hodnoty pro celou mistnost", "Vnitrni zateze",
                          "Zadej hodnoty pro celou fasadu", "Zadej hodnoty pro stenu",
                          "Zadej hodnoty pro okno", "Zapocitat fasadu"});
    ASSERT_TRUE(tmux.WaitFor("Vysledky cele mistnosti")) << tmux.Screen();
}

} // namespace dvor
