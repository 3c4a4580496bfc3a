#pragma once

#include "model/Project.h"

namespace dvor {

// The flags of the room and facade workflow that last from one command to the next. They
// decide which questions protect unsaved results and which commands are enabled.
struct WorkflowState {
    bool NewRoom = true; // the next calculation starts a new room
    bool OuterFacade = false;
    bool FacadeAdded = false; // the facade of the tables is in the room
    // The facade tables hold a finished calculation whose input is still the facade record's,
    // so it may be included in the room.
    bool FacadeReady = false;
    bool FacadeDeclined = false;
    bool FacadeReported = false;
    bool RoomReported = false;
    bool FacadeWindowOpen = false; // a cancelled new room then continues the last one

    // The kind of the element of the tables.
    ElementKind Element() const { return OuterFacade ? ElementKind::Facade : ElementKind::Inner; }
};

} // namespace dvor
