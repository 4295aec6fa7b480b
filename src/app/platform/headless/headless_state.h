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
    std::vector<Picture> pictures{1};  // handle 0 is never used
    std::vector<DrawCall> log;
    int nowMs = 0;
    long long sleptMs = 0;
    int target = -2;
    int blendMode = 0, blendParam = 255;
    bool windowed = false;
    bool initialised = false;
    bool quitRequested = false;
    bool quiet = false;
    ScriptedAnswer nextAnswer = ScriptedAnswer::kNo;
    int questions = 0;
};

State& Headless();
void Record(DrawCall call);

}  // namespace plat::headless
