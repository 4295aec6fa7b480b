#pragma once
// What tests see of the headless backend: a clock they move, input they
// script and a log of everything that was drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "app/platform/model_geometry.h"

namespace plat::headless {

struct DrawCall {
    std::string op;    // "box", "line", "circle", "triangle", "image", "rotated", "text", "model", "clear", "flip"
    int handle = 0;    // picture or font handle
    double x = 0, y = 0;
    double x2 = 0, y2 = 0;  // second corner, or the centre offset of a rotated picture
    double scale = 1, angle = 0;
    double scaleY = 1;  // down the picture, for a stretched one; else the scale
    int thickness = 1;  // of a line
    std::uint32_t color = 0;
    bool filled = false;
    std::string text;  // texts as UTF-8
    int blendMode = 0, blendParam = 255;
    std::uint32_t brightness = 0xffffff;  // at the time, packed as GetColor packs
    int target = 0;    // draw target at the time
    int triangles = 0; // of a model, after culling and clipping
};

// Clears every handle, the log, the clock and the window state. Handles are
// not numbered again, so one kept from before names nothing afterwards.
void Reset();

void AdvanceClock(int ms);
// Whether Flip waits for a retrace (false until set).
void SetRetrace(bool on);
// Quiet: nothing is logged, models are not transformed and sounds played
// once end at once, for long runs that only need the game's state (the
// replay tool).
void SetQuiet(bool quiet);
bool IsQuiet();
// How much SleepMs has slept in all, to check pacing.
long long TotalSleptMs();

const std::vector<DrawCall>& DrawLog();
void ClearDrawLog();
// Texts drawn since the log was last cleared, as UTF-8, in order.
std::vector<std::string> DrawnTexts();

// The answer the next question box gives.
enum class ScriptedAnswer { kYes, kNo, kCancel };
void SetNextAnswer(ScriptedAnswer answer);
int QuestionsAsked();
// The text of the last question asked, and its buttons' words ("Yes / No /
// Cancel"), as UTF-8.
std::string LastQuestion();
std::string LastAnswerWords();
void RequestQuit();

// The screen triangles of the last model drawn, in drawing order.
const std::vector<ScreenTriangle>& LastModelGeometry();

// Path each live picture handle was loaded from (empty for surfaces and cells).
std::string ImagePath(int handle);

}  // namespace plat::headless
