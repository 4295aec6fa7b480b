// Window, clock, dialogs and folders without a display.
#include "app/platform/dialogs.h"
#include "app/platform/model_geometry.h"
#include "app/platform/sound.h"
#include "app/platform/text.h"
#include "app/platform/time.h"
#include "app/platform/window.h"
#include "headless_state.h"

namespace plat {

namespace headless {

// Built at first use, so it is ready whichever file asks first.
State& Headless() {
    static State state;
    return state;
}

void Reset() {
    // Must be read before the state is wiped. With firstHandle 1 and five pictures, handles 1 to 5
    // were given out and the next is 6.
    int next = Headless().firstHandle + static_cast<int>(Headless().pictures.size());
    if (next > kSoundHandleBase / 2) next = 1;  // far below the sounds' numbers
    Headless() = State{};
    Headless().firstHandle = next;
    // The 3-D view is not part of State and needs its own reset. Sounds and scripted input also
    // live elsewhere and are left alone here.
    ResetView3D();
}
void AdvanceClock(int ms) { Headless().nowMs += ms; }
void SetRetrace(bool on) { Headless().retrace = on; }
void SetQuiet(bool quiet) { Headless().quiet = quiet; }
bool IsQuiet() { return Headless().quiet; }
long long TotalSleptMs() { return Headless().sleptMs; }
void SetNextAnswer(ScriptedAnswer answer) { Headless().nextAnswer = answer; }
int QuestionsAsked() { return Headless().questions; }
std::string LastQuestion() { return Headless().lastQuestion; }
std::string LastAnswerWords() { return Headless().lastAnswerWords; }
void RequestQuit() { Headless().quitRequested = true; }

}  // namespace headless

using headless::Headless;

void SetWindowIcon(int) {}
void SetWindowTitle(const char*) {}
void SetGraphMode(int, int, int, int) {}
void SetWindowed(bool windowed) { Headless().windowed = windowed; }
bool IsWindowed() { return Headless().windowed; }
void SetLogFileEnabled(bool) {}

int Init() {
    Headless().initialised = true;
    return 0;
}
void End() { Headless().initialised = false; }
// Stays 1 after RequestQuit until the next Reset.
int ProcessMessages() { return Headless().quitRequested ? 1 : 0; }
bool FlipWaitsForRetrace() { return Headless().retrace; }
bool FramesShown() { return !Headless().quiet; }

int GetNowMs() { return Headless().nowMs; }

// The same moment on every call; neither AdvanceClock nor SleepMs moves it.
void GetDateTime(DateTime* out) { *out = DateTime{2026, 12, 18, 12, 34, 56}; }

// Moves the clock instead of waiting, so a loop that sleeps until a set time finishes without real
// delay. From 100 ms, SleepMs(16) gives 116 and adds 16 to the total slept; AdvanceClock leaves
// that total alone.
void SleepMs(int ms) {
    if (ms <= 0) return;
    Headless().nowMs += ms;
    Headless().sleptMs += ms;
}

Answer AskYesNoCancel(const char*, const char* textCp932, const AnswerWords& words) {
    ++Headless().questions;
    Headless().lastQuestion = text::ToUtf8(textCp932 ? textCp932 : "");
    Headless().lastAnswerWords = text::ToUtf8(words.yes) + " / " + text::ToUtf8(words.no) + " / " + text::ToUtf8(words.cancel);
    // The scripted answer is not used up: later questions get it too, until SetNextAnswer or Reset
    // changes it.
    switch (Headless().nextAnswer) {
        case headless::ScriptedAnswer::kYes: return Answer::kYes;
        case headless::ScriptedAnswer::kCancel: return Answer::kCancel;
        default: return Answer::kNo;
    }
}

}  // namespace plat
