#pragma once
// A full-field presentation running over the game (a chapter title, a
// warning, a spell declaration, the results). At most one exists; the play
// state owns it.
#include "state_hash.h"

class C_EventBase {
public:
    virtual ~C_EventBase() = default;
    // One frame; false when the event is over.
    virtual bool Update() = 0;
    virtual void Draw() = 0;
    // Asks the event to finish.
    virtual void Close() {}
    // Adds the event's kind and every field of it to the state digest.
    virtual void HashState(StateHash& h) const { h.Add(age); }

    int age = 0;
};
