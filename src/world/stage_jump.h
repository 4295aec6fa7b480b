#pragma once
// Moving the game in progress to another frame of its stage. Nothing of the
// world is kept or copied: the stage's input is played again, unseen, from
// the stage's start up to that frame. The main loop does it between frames.

struct StageJump {
    int frame = -1;  // the frameCounter to reach; -1 none asked for
    bool thenLive = false;  // the game goes on live from there
    bool thenPause = false;  // and waits in the pause menu
};

extern StageJump pendingJump;

// Books a jump for the end of this frame, replacing any booked before.
void ScheduleJump(int frame, bool thenLive, bool thenPause);

// Practice helpers of the stretch in play: the frame the player marked, and
// the frame of the latest hit; -1 for none. A jump back forgets what lies
// after its frame, as the stage plays again up to it.
extern int practiceMark;
extern int lastHitFrame;
