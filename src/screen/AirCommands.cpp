// The project's outdoor air and systems of rooms, as the project's commands edit them.
#include "screen/ProjectCommands.h"

#include "calc/SystemSums.h"
#include "files/FaultMessages.h"
#include "files/ProjectSystems.h"
#include "model/FieldCheck.h"

#include <algorithm>

namespace dvor {

namespace {

// What is wrong with a system's name typed for the systems as they are; nothing when sound.
std::optional<std::string> SystemNameFault(const std::string& name) {
    if (const auto fault = TextFault(name, kMaxSystemNameChars)) return FaultWhat(*fault);
    // This name stands for the rooms in no system, so a real system must not bear it.
    if (name == kRoomsInNoSystem) return std::string("\"ostatni\" jsou mistnosti bez systemu");
    return std::nullopt;
}

FileMessage Refusal(const std::string& text) {
    // The leading byte 3 centres the line in the message box.
    return {FileMessage::Kind::Error, "\x03" + text};
}

// Takes the systems without rooms out, but one that takes the other rooms ("*").
void DropEmptySystems(Project& project) {
    std::erase_if(project.Systems,
                  [](const AirSystem& s) { return !s.AllRooms && s.Rooms.empty(); });
}

} // namespace

// The dialog edits a copy, so a cancel leaves the room as it was. Answers true, and marks the
// project changed, when a compared value differs.
bool ProjectCommands::EditRoomAir(std::size_t index) {
    ScreenProject& p = s_.project;
    if (index >= p.project.Rooms.size()) return false;
    TAirData air = p.project.Rooms[index].Air;
    if (!ui_.EditRoomAir(air)) return false;
    TAirData& stored = p.project.Rooms[index].Air;
    // Compared field by field and exactly; a field added to TAirData needs a term here, or an edit
    // of that field alone would be dropped.
    const auto same = [](const TAirData& a, const TAirData& b) {
        return a.OutdoorAirPerPerson == b.OutdoorAirPerPerson &&
               a.OutdoorAirPerArea == b.OutdoorAirPerArea && a.OutdoorAirMin == b.OutdoorAirMin &&
               a.Infiltration == b.Infiltration && a.IndoorRH == b.IndoorRH &&
               a.LatentPerPerson == b.LatentPerPerson && a.MoistureLoad == b.MoistureLoad;
    };
    if (same(air, stored)) return false;
    stored = air;
    p.changed = true;
    return true;
}

bool ProjectCommands::EditAirParameters() {
    ScreenProject& p = s_.project;
    TAirParameters air = p.project.AirParameters;
    if (!ui_.EditAirParameters(air)) return false;
    // An OK with both values as they were answers false and leaves the changed mark alone.
    if (air.OutdoorMoisture == p.project.AirParameters.OutdoorMoisture &&
        air.SupplyTempDifference == p.project.AirParameters.SupplyTempDifference)
        return false;
    p.project.AirParameters = air;
    p.changed = true;
    return true;
}

// Moves a room into the system named in the dialog: the room is taken out of every list first,
// then added to the system of that name, which is made when there is none. An empty name leaves it
// out of all lists. The name is checked before the first change, so a refusal leaves the project
// untouched.
bool ProjectCommands::AssignSystem(std::size_t index) {
    ScreenProject& p = s_.project;
    if (index >= p.project.Rooms.size()) return false;
    const std::string room = p.project.Rooms[index].Room.RoomName;
    std::vector<AirSystem>& systems = p.project.Systems;
    std::string name;
    // A room that no list names is offered an empty name, even when a system with AllRooms takes
    // it.
    for (const AirSystem& s : systems)
        if (std::find(s.Rooms.begin(), s.Rooms.end(), room) != s.Rooms.end()) name = s.Name;
    const std::string before = name;
    if (!ui_.AskSystemName("System mistnosti " + room, name)) return false;
    if (name == before) return false;
    if (!name.empty())
        if (const auto fault = SystemNameFault(name)) {
            ui_.Show(Refusal(*fault));
            return false;
        }
    for (AirSystem& s : systems)
        std::erase(s.Rooms, room);
    if (!name.empty()) {
        auto found = std::find_if(systems.begin(), systems.end(),
                                  [&](const AirSystem& s) { return s.Name == name; });
        // The insert may move the vector's storage, so found is set anew from its result.
        if (found == systems.end()) found = systems.insert(systems.end(), AirSystem{name, false, {}});
        // A system of the other rooms takes this one without naming it.
        if (!found->AllRooms) found->Rooms.push_back(room);
    }
    // Moving the sole room of A to B leaves A empty, and A is then taken out.
    DropEmptySystems(p.project);
    p.changed = true;
    return true;
}

bool ProjectCommands::RenameSystem(std::size_t system) {
    ScreenProject& p = s_.project;
    if (system >= p.project.Systems.size()) return false;
    std::string name = p.project.Systems[system].Name;
    if (!ui_.AskSystemName("Prejmenovat system", name)) return false;
    if (name == p.project.Systems[system].Name) return false;
    // The system's own name is no obstacle here, as an unchanged name has already returned.
    const bool taken = std::any_of(p.project.Systems.begin(), p.project.Systems.end(),
                                   [&](const AirSystem& s) { return s.Name == name; });
    if (name.empty() || taken) {
        ui_.Show(Refusal(name.empty() ? "SYSTEM MUSI MIT NAZEV" : "TAKOVY SYSTEM UZ JE"));
        return false;
    }
    if (const auto fault = SystemNameFault(name)) {
        ui_.Show(Refusal(*fault));
        return false;
    }
    p.project.Systems[system].Name = name;
    p.changed = true;
    return true;
}

bool ProjectCommands::DeleteSystem(std::size_t system) {
    ScreenProject& p = s_.project;
    if (system >= p.project.Systems.size()) return false;
    // The rooms themselves stay in the project; the systems after this one move down by one index.
    p.project.Systems.erase(p.project.Systems.begin() + static_cast<std::ptrdiff_t>(system));
    p.changed = true;
    return true;
}

} // namespace dvor
