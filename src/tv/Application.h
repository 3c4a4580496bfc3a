#pragma once

#include "tv/Program.h"

namespace dvor {

// The application object a program derives from: a TProgram on the screen and the terminal
// input it is given (nothing global).
//
// A subclass
//   - replaces InitMenuBar and InitStatusLine (and calls InitViews() first in its
//     constructor, since the base constructor only builds the base's own bars);
//   - replaces HandleEvent to carry out its commands (call the base first: it selects windows
//     by Alt-1..9, ends the loop on cmQuit and passes events to the views);
//   - may replace GetEvent to look at every event first: every modal view fetches its events
//     through it, so a cmHelp caught there works inside every dialog;
//   - may replace GetPalette (HelpAppPalette adds the help window's entries 64 to 71) and
//     Idle.
//
// Dialogs: build a TDialog, Insert its controls in the order of the record's fields (labels,
// static texts and buttons take no slot), SelectFirst(), then
//     TDataRecord data{rec.Name, rec.Count, rec.Options};
//     if (app.ExecuteDialog(dialog, &data) != cmCancel) ... // the record is updated
// Message boxes: MessageBox(app, text, mfError | mfOKButton), Confirm(app, text).
// Commands: PutEvent(TEvent::Command(c)) posts one for the next turn of the loop;
// EnableCommand / DisableCommands({...}) change the set that menus, the status line and
// buttons follow.
// A Terminate or Hangup from the terminal ends every modal view with cmCancel and then
// reaches HandleEvent as cmShutdown; the loop ends after it whatever the handler does.
class TApplication : public TProgram {
  public:
    using TProgram::TProgram;
};

} // namespace dvor
