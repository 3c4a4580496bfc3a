#pragma once

namespace dvor {

// The flags of the room and facade workflow that last from one command to the next. They
// decide which questions protect unsaved results and which commands are enabled.
struct WorkflowState {
    bool NewRoom = true; // the next calculation starts a new room
    bool OuterFacade = false;
    bool FacadeAdded = false;
    bool FacadeDeclined = false;
    bool FacadeReported = false;
    bool RoomReported = false;
    bool FacadeWindowOpen = false; // a cancelled new room then continues the last one
};

} // namespace dvor
