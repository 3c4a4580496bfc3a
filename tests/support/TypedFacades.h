#pragma once

#include "screen/Workflow.h"

#include "support/ScriptedUi.h"

#include <cstddef>
#include <vector>

namespace dvor {

// Scripts each facade's dialog, with its wall and window dialogs confirmed, and calculates it:
// the first by the room calculation, the rest as next facades. The steps before the first
// facade (job, room, loads) are expected in `ui.steps` already.
inline void CalculateTypedFacades(ScriptedUi& ui, Workflow& flow,
                                  const std::vector<ScriptedUi::Step>& facades) {
    const ScriptedUi::Step confirm = [](Input&) { return true; };
    for (std::size_t i = 0; i < facades.size(); ++i) {
        ui.steps.push_back(facades[i]);
        ui.steps.push_back(confirm);
        ui.steps.push_back(confirm);
        if (i == 0)
            flow.RoomCalcCommand();
        else
            flow.NextFacadeCommand();
    }
}

} // namespace dvor
