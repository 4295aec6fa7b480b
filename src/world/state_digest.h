#pragma once
// A 64-bit fingerprint of the game in progress, so that two runs of one
// replay can be compared frame by frame without a picture.
#include <cstdint>
#include <string>

// The whole game state: the play state and its records, the game's buttons,
// the running event, the stage script, the camera, the bosses' pool and every
// listed object, each with all of its fields.
std::uint64_t GameStateDigest();

// Watches the game between main-loop frames and gives a digest line every
// 60 game frames: "stage S frame F digest XXXXXXXXXXXXXXXX".
class DigestTrail {
public:
    // Call after every frame; empty when no line is due.
    std::string AfterFrame();

private:
    int stage_ = -1, frame_ = -1;
};
