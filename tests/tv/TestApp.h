/*
 * Supplies the application that the tests drive: a menu bar, a status line and records of what
 * came through. TApplication's fetch turns keys into commands, GetEvent takes out the help
 * requests, and HandleEvent notes the commands that nothing else consumed. Expected screens and
 * click positions in the tests depend on the labels built here.
 */
#pragma once

#include "TvTestSupport.h"

#include "tv/Application.h"
#include "tv/DeskTop.h"
#include "tv/MenuBar.h"
#include "tv/StatusLine.h"

#include <memory>
#include <vector>

namespace dvor {

// ProgramTest.cpp uses 120 to 122 next to these, so new numbers should stay clear of them.
inline constexpr TCommand cmInfo = 100;
inline constexpr TCommand cmRoom = 101;
inline constexpr TCommand cmAdd = 102;
inline constexpr TCommand cmFacade = 103;
inline constexpr TCommand cmLeave = 115;

// An application with a menu bar and a status line like the program's, that records the
// commands reaching its HandleEvent.
class TestApp : public TApplication {
  public:
    // InitViews is called here and not left to the base constructor, where virtual calls would not
    // reach the overrides below. For the same reason a class derived from TestApp cannot replace
    // the bars with overrides of its own.
    TestApp(Screen& screen, TermInput& input) : TApplication(screen, input) { InitViews(); }

    std::vector<TCommand> commands;
    // Runs parallel to commands: entry i is the help context when commands[i] was recorded.
    std::vector<THelpCtx> helpAtCommand;
    // The help contexts F1 was pressed in (the program catches cmHelp in its event fetch).
    std::vector<THelpCtx> helpRequests;

    void GetEvent(TEvent& event) override {
        TApplication::GetEvent(event);
        // Modal loops fetch through here too, so F1 is caught inside dialogs and open menus and
        // never arrives as a command there.
        if (event.what == evCommand && event.message.command == cmHelp) {
            helpRequests.push_back(GetHelpCtx());
            ClearEvent(event);
        }
    }

    void HandleEvent(TEvent& event) override {
        // The base class goes first, so a command consumed there, such as cmResize moving a
        // window, is not recorded.
        TApplication::HandleEvent(event);
        if (event.what == evCommand) {
            commands.push_back(event.message.command);
            helpAtCommand.push_back(GetHelpCtx());
            ClearEvent(event);
        }
    }

  protected:
    std::unique_ptr<TMenuBar> InitMenuBar(const TRect& r) override {
        TMenu menu;
        // Tildes mark the hot letter. The key code makes the key work, while the last string is
        // only the text shown, so the two must be changed together.
        menu.items = {
            TSubMenu("~≡~", 11,
                     {TMenuItem("~I~nformace", cmInfo, 0, 15), TMenuItem::Separator(),
                      TMenuItem("~K~onec", cmLeave, Keys::kbAltX, 16, "Alt-X")}),
            TSubMenu("~V~ypocet", 30,
                     {TMenuItem("Vypocet ~m~istnosti", cmRoom, Keys::kbShiftF3, 31, "Shift-F3"),
                      TMenuItem("Dalsi ~f~asada", cmFacade, Keys::F(3), 32, "F3"),
                      TMenuItem("~P~ripocti fasadu", cmAdd, Keys::kbCtrlF3, 33, "Ctrl-F3")}),
            TSubMenu("~O~kno", 13,
                     {TMenuItem("~P~resun", cmResize, Keys::kbCtrlF5, 25, "Ctrl-F5"),
                      TMenuItem("~Z~avrit", cmClose, Keys::kbAltF5, 26, "Alt-F5"),
                      TMenuItem("~D~alsi/predchozi", cmNext, Keys::F(5), 27, "F5")}),
        };
        return std::make_unique<TMenuBar>(r, std::move(menu));
    }
    std::unique_ptr<TStatusLine> InitStatusLine(const TRect& r) override {
        // One definition spans the help contexts 0 to 0xFFFF, so the line stays the same in all of
        // them. The Ctrl-F5 item is key-only: it acts without being shown.
        return std::make_unique<TStatusLine>(
            r, std::vector<TStatusDef>{
                   TStatusDef(0, 0xFFFF,
                              {TStatusItem("~F1~Help", Keys::kbF1, cmHelp),
                               TStatusItem("~Alt-X~Exit", Keys::kbAltX, cmLeave),
                               TStatusItem("~F3~Poc. fasadu", Keys::F(3), cmFacade),
                               TStatusItem("~F10~Menu", Keys::kbF10, cmMenu),
                               TStatusItem("", Keys::kbCtrlF5, cmResize)})});
    }
};

} // namespace dvor
