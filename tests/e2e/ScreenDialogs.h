#pragma once

#include "TmuxSession.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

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

// The project the program was started with, open on its rooms once `room` is listed.
inline void WaitForProjectRooms(TmuxSession& tmux, const std::string& room) {
    ASSERT_TRUE(tmux.WaitFor("Mistnosti projektu")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor(room)) << tmux.Screen();
}

// From the about box at the start: the export imported from the Projekt menu, up to the
// window of the import's summary.
inline void ImportGbxmlFromMenu(TmuxSession& tmux, const std::string& file) {
    ASSERT_TRUE(tmux.WaitFor("Verze 3.5c")) << tmux.Screen();
    tmux.Keys("Enter");
    tmux.Keys("M-j");
    ASSERT_TRUE(tmux.WaitFor("Importovat gbXML...")) << tmux.Screen();
    tmux.Keys("i");
    ASSERT_TRUE(tmux.WaitFor("*.XML")) << tmux.Screen();
    tmux.Keys(file, true);
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("Vysledek importu")) << tmux.Screen();
}

// Alt-X with the project changed: "Ne" at the question leaves it unsaved, and the program
// ends with status 0.
inline void QuitLeavingTheProjectUnsaved(TmuxSession& tmux) {
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("PROJEKT NENI ULOZEN")) << tmux.Screen();
    tmux.Keys("n");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

// "Ulozit projekt" from the Projekt menu, then Alt-X; the program ends with status 0.
inline void SaveTheProjectAndQuit(TmuxSession& tmux) {
    tmux.Keys("M-j");
    tmux.Keys("u");
    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

// Alt-X with the room unsaved: Enter at "SKUTECNE SKONCIT ?" ends with status 0.
inline void QuitAtTheQuestion(TmuxSession& tmux, const char* key = "M-x") {
    tmux.Keys(key);
    ASSERT_TRUE(tmux.WaitFor("SKUTECNE SKONCIT ?")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("EXIT=0")) << tmux.Screen();
}

} // namespace dvor
