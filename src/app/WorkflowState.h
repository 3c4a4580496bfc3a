#pragma once

namespace dvor {

// The flags of the room and facade workflow. They decide which questions protect unsaved
// results and which commands are enabled.
struct WorkflowState {
    bool NewRoom = true; // the next calculation starts a new room
    bool OuterFacade = false;
    bool Cancelled = false;
    bool FacadeAdded = false;
    bool FacadeDeclined = false;
    bool FacadeReported = false;
    bool RoomReported = false;
    bool FacadeWindowOpen = false;
    bool RoomWindowOpen = false;
};

} // namespace dvor
