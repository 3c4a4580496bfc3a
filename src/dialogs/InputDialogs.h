#pragma once

#include "model/Input.h"

#include <optional>

namespace dvor {

class TProgram;

// The input dialogs. Each runs modally on the program's desktop on one record of the input
// and answers false when it was left with "Zrus", Esc or the close box (the record is then
// unchanged), true after "~O~k" (the record holds the values as shown, each rounded to its
// field's decimals).

// "Udaje o zakazce": the job record.
bool EditJobData(TProgram& program, Input& input);
// "Zadej hodnoty pro celou mistnost": the room record. The operating hours are not compared
// here; the caller repeats the dialog while they are reversed.
bool EditRoomData(TProgram& program, Input& input);

// "Zadej hodnoty pro celou fasadu": number, name and orientation of an outer facade.
bool EditFacadeData(TProgram& program, Input& input);
// "Zadej hodnoty pro stenu": the outer wall.
bool EditWallData(TProgram& program, Input& input);
// "Zadej hodnoty pro okno": the windows of the facade.
bool EditWindowData(TProgram& program, Input& input);
// "Zadej hodnoty pro vnitrni stenu": the inner-wall record. The caller presets it
// (PrepareInnerWall) and copies its number and name back into the facade afterwards.
bool EditInnerWallData(TProgram& program, Input& input);

// "Vnitrni zateze": the internal loads. The caller presets the periods from the operating
// time and repeats the dialog while a period is reversed, with the focus on the first hour
// of that period.
bool EditInternalLoads(TProgram& program, Input& input);
bool EditInternalLoadsAt(TProgram& program, Input& input, std::optional<LoadPeriod> focus);

// "Nastaveni parametru": the calculation parameters, in force at once after OK.
bool EditParameters(TProgram& program, Input& input);

// "Vzduch a vlhkost": a project room's outdoor air, infiltration and moisture (input.Air).
bool EditRoomAir(TProgram& program, Input& input);

// The project's outdoor moisture and the supply air's temperature difference
// (input.AirParameters).
bool EditAirParameters(TProgram& program, Input& input);

} // namespace dvor
