#pragma once

#include "sys/FileSystem.h"
#include "tv/Event.h"

#include <string>

namespace dvor {

class TProgram;

// Context help on F1. The application's event fetch hands every cmHelp to ShowHelp while
// HelpOpen is false:
//
//     TApplication::GetEvent(event);
//     if (event.what == evCommand && event.message.command == cmHelp && !help.HelpOpen)
//         help.ShowHelp(*this, event);
//
// Help is looked for in the working directory, then in the program's own directory, and is
// read afresh for every use; nothing of it stays between two uses.
class HelpService {
  public:
    static constexpr const char* kHelpFileName = "VORKAN35.HLP";

    explicit HelpService(const FileSystem& fs, std::string helpName = kHelpFileName)
        : fs_(fs), helpName_(std::move(helpName)) {}

    // True while the help window is shown, so that F1 inside it opens no second one.
    bool HelpOpen = false;

    // Shows the help window for the program's current help context (that of its focused
    // view), modally over the whole program, and clears the event. When the help file cannot
    // be found or opened, shows the error box "NEMOHU OTEVRIT SOUBOR HELPU." instead and
    // leaves the event as it was. Answers whether the help window was shown.
    bool ShowHelp(TProgram& program, TEvent& event);

  private:
    const FileSystem& fs_;
    std::string helpName_;
};

} // namespace dvor
