#pragma once

#include "tv/View.h"

#include <string>
#include <vector>

namespace dvor {

class TProgram;

// A box of lines under a title, scrolled with the arrows, PgUp/PgDn and Home/End when they
// do not fit, closed with Enter, Esc or its button: the faults of a project that could not be
// read.
void ShowLinesBox(TProgram& program, const std::string& title,
                  const std::vector<std::string>& lines, THelpCtx help);

} // namespace dvor
