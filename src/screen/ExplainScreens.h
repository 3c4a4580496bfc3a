#pragma once

#include "screen/Session.h"
#include "tv/Event.h"

namespace dvor {

class TProgram;

// The windows "Rozbor hodiny HH": Enter on an hour line of the facade result window opens the
// chain of the facade at that hour, of the room result window the room's chain. A window of
// the same kind already open is replaced where it stood.
class ExplainScreens {
  public:
    ExplainScreens(TProgram& program, Session& session) : program_(program), s_(session) {}

    // Handles the two commands; false for any other event.
    bool HandleCommand(const TEvent& event);

  private:
    TProgram& program_;
    Session& s_;
};

} // namespace dvor
