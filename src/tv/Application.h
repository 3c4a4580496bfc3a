#pragma once

#include "tv/Program.h"

// The application object a program derives from: a TProgram on the screen and the terminal
// input it is given. A subclass replaces InitMenuBar and InitStatusLine (and calls InitViews
// in its constructor), HandleEvent for its commands, and GetEvent to look at every event
// first (every modal view fetches its events through it).
class TApplication : public TProgram {
  public:
    using TProgram::TProgram;
};
