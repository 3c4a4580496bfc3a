#pragma once

namespace dvor {

// The flags of the room and facade workflow. They decide which questions protect unsaved
// results and which commands are enabled.
struct WorkflowState {
    bool NewRoom = true; // the next calculation starts a new room
    bool OuterFacade = false;
    bool Cancelled = false;
    bool FacadeAdded = false; // the facade of the tables is in the room
    // The facade tables hold a finished calculation whose input is still the facade record's,
    // so it may be included in the room.
    bool FacadeReady = false;
    bool FacadeDeclined = false;
    bool FacadeReported = false;
    bool RoomReported = false;
    bool FacadeWindowOpen = false;
    bool RoomWindowOpen = false;
};

} // namespace dvor
