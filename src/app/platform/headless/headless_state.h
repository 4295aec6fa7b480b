#pragma once
// State shared by the headless backend's files.
#include <string>
#include <vector>

#include "headless.h"

namespace plat::headless {

struct Picture {
    bool live = false;
    bool surface = false;
    int width = 0, height = 0;
    std::string path;
};

struct State {
    // Handle firstHandle + i is pictures[i]. Numbering goes on across resets,
    // so a handle the game kept from before a reset names no new picture.
    int firstHandle = 1;
    std::vector<Picture> pictures;
    std::vector<DrawCall> log;
    int nowMs = 0;
    long long sleptMs = 0;
    int target = -2;
    int blendMode = 0, blendParam = 255;
    std::uint32_t brightness = 0xffffff;
    bool windowed = false;
    bool initialised = false;
    bool quitRequested = false;
    bool quiet = false;
    bool retrace = false;
    ScriptedAnswer nextAnswer = ScriptedAnswer::kNo;
    int questions = 0;
    std::string lastQuestion;  // UTF-8
    std::string lastAnswerWords;
};

State& Headless();
// Live or deleted; null for a handle this backend never gave out since its reset.
Picture* PictureSlot(int handle);
void Record(DrawCall call);

}  // namespace plat::headless
