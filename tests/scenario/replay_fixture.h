#pragma once
// Games played from the menus with scripted keys and saved through the
// dialogs that follow a game, with the state digests logged while playing;
// the replay tool's verification of a saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/platform/headless/scripted_input.h"
#include "app/platform/headless/sound_log.h"
#include "app/platform/random.h"
#include "scenes/boot_scenes.h"
#include "scenes/game_start_scenes.h"
#include "scenes/game_end_dialogs.h"
#include "scenes/how_to_play.h"
#include "scenes/replay_scenes.h"
#include "scenes/menu_fixture.h"
#include "world/play_state.h"
#include "world/replay_file.h"
#include "world/state_digest.h"

// Stage frame from which the keys are held.
struct KeyStep {
    int frame;
    std::vector<int> keys;
};

struct ScriptedGame {
    const char* what;
    int difficulty, lives;
    std::vector<KeyStep> steps;
    int pauseAt;  // stage frame at which the viewer pauses for a while, -1 never
    int slot;
    int seed = -1;  // of the shared generator when the game starts, -1 as it stands
};

inline constexpr int kCutFrames = 3000;  // a game that has not ended by then is saved there
inline constexpr int kSwitchKey = 46;    // C

// The game's first step, at frame 0, holds the shot (which is also decide).
inline bool HoldsShotAtEntry(const ScriptedGame& game) {
    return !game.steps.empty() && game.steps[0].frame == 0 &&
           std::count(game.steps[0].keys.begin(), game.steps[0].keys.end(), key::kZ) > 0;
}

inline constexpr int kBackwardShotKey = 30;  // A

// Keys held at random, changing every few frames, on a random difficulty
// (0..2) and a random number of lives (0..2), with a pause three times in four.
inline ScriptedGame RandomGame(std::mt19937& random, int number) {
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int keys[] = {key::kUp, key::kDown, key::kLeft, key::kRight, key::kZ, kBackwardShotKey,
                        key::kX,  kSwitchKey, key::kLShift};
    ScriptedGame game{"random", below(3), below(3), {}, below(4) == 0 ? -1 : 30 + below(1500), number % 10,
                      below(1 << 30)};
    for (int frame = 0; frame < kCutFrames; frame += 5 + below(90)) {
        KeyStep step{frame, {}};
        for (const int key : keys)
            if (below(3) == 0) step.keys.push_back(key);
        game.steps.push_back(step);
    }
    return game;
}

struct Recorded {
    bool ended = false;
    int lastFrame = 0;
    int loopFrames = 0;  // main-loop frames from the stage's start
    std::int64_t total = 0;
    ReplayHeader header{};
    std::vector<std::string> digests;
};

struct Outcome {
    int status = -1;
    std::vector<std::string> digests;
    std::string totalLine;
    std::string output;  // all it printed
};

// The tool's digest lines, its total line and its exit status, for one file
// or several separated by spaces.
inline Outcome RunVerify(const std::string& files, int maxFrames) {
    const std::string command = std::string(ZELTAVO_REPLAY_TOOL) + " verify " + files + " --digest --data " +
                                ZELTAVO_TEST_DATA_DIR + " --max-frames " + std::to_string(maxFrames) + " 2>/dev/null";
    Outcome out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        out.output += line;
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (text.find(" digest ") != std::string::npos) out.digests.push_back(text);
        if (text.rfind("total ", 0) == 0) out.totalLine = text;
    }
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Its output, with its messages unless `stdoutOnly`, and its exit status.
inline int RunTool(const std::string& arguments, std::string* output, bool stdoutOnly = false) {
    const std::string command =
        std::string(ZELTAVO_REPLAY_TOOL) + " " + arguments + (stdoutOnly ? " 2>/dev/null" : " 2>&1");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    std::string text;
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    if (output) *output = text;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ReplayScenario : public MenuTest {
protected:
    void HoldKeys(const std::vector<int>& keys, bool down) {
        for (const int key : keys) plat::headless::SetKeyDown(key, down);
    }
    void KeysForFrame(const ScriptedGame& game) {
        const std::vector<int>* held = nullptr;
        for (const KeyStep& step : game.steps)
            if (step.frame <= frameCounter) held = &step.keys;
        for (const KeyStep& step : game.steps) HoldKeys(step.keys, false);
        if (held) HoldKeys(*held, true);
    }
    // A player who has entered a name and has read the rules: the splash
    // leads to the title, a start straight to the game.
    void FromTheSplashToTheTitle() {
        systemData->progress = 1;
        systemData->howToPlaySeen = 1;
        replayPage = replayRow = 0;
        for (int i = 0; i < 600 && !Current<C_Title>(); ++i) Frames(1);
        ASSERT_NE(Current<C_Title>(), nullptr);
    }
    void ToTitle() {
        ScheduleTransition(kTransitionTitle, 0, 1, -1);
        for (int i = 0; i < 200 && (gameInProgress || !Current<C_Title>() || pendingTransition.code != 0 ||
                                    menuSystem.next != menuSystem.current);
             ++i)
            Frames(1);
        ASSERT_NE(Current<C_Title>(), nullptr);
        ASSERT_FALSE(gameInProgress);
    }
    // On a start page whose difficulty row shows `difficulty` and the lives
    // row below it `lives`: the game's, leaving the cursor on the lives.
    void ChooseDifficultyAndLives(int difficulty, int lives, const ScriptedGame& game) {
        for (int d = difficulty; d != game.difficulty; d += d < game.difficulty ? 1 : -1)
            Press(d < game.difficulty ? key::kRight : key::kLeft);
        Press(key::kDown);
        for (int l = lives; l != game.lives; l += l < game.lives ? 1 : -1)
            Press(l < game.lives ? key::kRight : key::kLeft);
    }
    // Title → main menu → "■本編" with the game's difficulty and lives → start
    // (through the rules page on a player's first start).
    void StartFromTheMenus(const ScriptedGame& game) {
        Press(key::kZ);
        ASSERT_NE(Current<C_Menu>(), nullptr);
        Frames(30);
        Press(key::kZ);
        ASSERT_NE(Current<C_Game>(), nullptr);
        ChooseDifficultyAndLives(startChoices.gameDifficulty, startChoices.gameLives, game);
        Press(key::kUp);
        // A player's first start shows the rules; decide there starts the game.
        if (systemData->howToPlaySeen == 0) {
            Press(key::kZ);
            ASSERT_NE(Current<C_HowToPlay>(), nullptr);
        }
        // Decide is also the forward shot: a game whose first step holds
        // it keeps it held from the press on, into the stage's frame 0.
        const bool shotAtEntry = HoldsShotAtEntry(game);
        if (game.seed >= 0) plat::SeedRandom(static_cast<std::uint32_t>(game.seed));
        plat::headless::SetKeyDown(key::kZ, true);
        Frames(1);
        plat::headless::SetKeyDown(key::kZ, shotAtEntry);
        ASSERT_EQ(pendingTransition.code, kTransitionStartMain);
        for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
        ASSERT_TRUE(gameInProgress);
        ASSERT_FALSE(replayPlayback);
    }
    // Title → main menu → "■練習" with the game's difficulty and lives → start.
    void StartPracticeFromTheMenus(const ScriptedGame& game) {
        Press(key::kZ);
        ASSERT_NE(Current<C_Menu>(), nullptr);
        Frames(30);
        Press(key::kUp);
        Press(key::kZ);
        ASSERT_NE(Current<C_Practice>(), nullptr);
        ChooseDifficultyAndLives(startChoices.practiceDifficulty, startChoices.practiceLives, game);
        PressEach({key::kDown, key::kDown});
        if (game.seed >= 0) plat::SeedRandom(static_cast<std::uint32_t>(game.seed));
        Press(key::kZ);
        ASSERT_EQ(pendingTransition.code, kTransitionStartMain + 1);
        for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
        ASSERT_TRUE(gameInProgress);
        ASSERT_EQ(playMode, 1);
    }
    // Pause over the frozen game, press the switch key during it and keep it
    // held into the resumed game, then resume with the pause key.
    void PauseAWhile() {
        Press(key::kEsc);
        ASSERT_EQ(menuSystem.overlayState, kOverlayPause);
        Frames(20);
        plat::headless::SetKeyDown(kSwitchKey, true);
        Frames(10);
        Press(key::kEsc);
        for (int i = 0; i < 60 && menuSystem.overlayState != kOverlayNone; ++i) Frames(1);
        ASSERT_EQ(menuSystem.overlayState, kOverlayNone);
    }

    Recorded Record(const ScriptedGame& game) {
        Recorded r;
        ToTitle();
        StartFromTheMenus(game);
        DigestTrail trail;
        bool paused = false;
        while (gameInProgress && frameCounter < kCutFrames) {
            // A pause only in play: not over the dialog of a game that has ended.
            if (!paused && frameCounter == game.pauseAt && menuSystem.overlayState == kOverlayNone) {
                paused = true;
                PauseAWhile();
                continue;
            }
            KeysForFrame(game);
            if (game.pauseAt >= 0 && paused && frameCounter < game.pauseAt + 30)
                plat::headless::SetKeyDown(kSwitchKey, true);
            r.lastFrame = frameCounter;
            Frames(1);
            ++r.loopFrames;
            const std::string line = trail.AfterFrame();
            if (!line.empty()) r.digests.push_back(line);
        }
        plat::headless::ReleaseAllInput();
        r.ended = !gameInProgress;
        // A game cut short ends here as a game over ends it, so that the
        // same dialogs follow and its header holds its stage's record.
        if (!r.ended) menuSystem.RequestResult(kResultToContinue);
        r.total = TotalScore();
        SaveThroughTheDialogs(game.slot);
        LoadReplayHeader(r.header, game.slot);
        return r;
    }

    template <class Scene>
    void WaitFor(int frames) {
        for (int i = 0; i < frames && !Current<Scene>(); ++i) Frames(1);
        ASSERT_NE(Current<Scene>(), nullptr);
    }
    void SelectRow(int slot) {
        ASSERT_EQ(replayPage, 0);
        for (int i = 0; i < 10 && replayRow != slot; ++i) Press(replayRow < slot ? key::kDown : key::kUp);
        ASSERT_EQ(replayRow, slot);
    }
    // The result, then the continue dialog's "記憶終了" (or the chapter's save
    // question), the browser in save mode, decide on the slot, back.
    void SaveThroughTheDialogs(int slot) {
        WaitFor<C_Result>(300);
        Frames(60);  // fully faded in
        Press(key::kZ);
        for (int i = 0; i < 200 && !Current<C_Continue>() && !Current<C_SaveAsk>(); ++i) Frames(1);
        const bool chapterEnd = Current<C_SaveAsk>() != nullptr;
        ASSERT_TRUE(chapterEnd || Current<C_Continue>());
        Frames(20);
        if (!chapterEnd) PressEach({key::kDown, key::kDown});
        Press(key::kZ);
        WaitFor<C_Replay>(60);
        SelectRow(slot);
        Press(key::kZ);
        ASSERT_TRUE(std::filesystem::exists(ReplaySlotPath(slot)));
        Press(key::kX);
    }
    // Title → main menu → "■考察" → the slot → its details → watch a game of `playMode`.
    void StartFromTheBrowser(int slot, int playMode = 0) {
        ToTitle();
        Press(key::kZ);
        WaitFor<C_Menu>(30);
        Frames(30);
        PressEach({key::kLeft, key::kLeft, key::kZ});
        WaitFor<C_Replay>(60);
        SelectRow(slot);
        Press(key::kZ);
        WaitFor<C_ReplayCheck>(60);
        Frames(20);
        Press(key::kZ);
        ASSERT_EQ(pendingTransition.code, kTransitionStartMain + playMode);
    }

    struct Watched {
        std::vector<std::string> digests;
        std::int64_t total = -1;
        int loopFrames = 0;  // main-loop frames from the stage's start to the end
        // The state and the effect copies made in the loop frame that left
        // the game at each frame.
        std::map<int, std::uint64_t> digestAt;
        std::map<int, std::size_t> effectsAt;
        int markedFrames = 0;  // loop frames that drew the fast-forward mark
    };
    // White triangles in the field's bottom-left corner.
    static bool DrewFastForwardMark() {
        const auto& log = plat::headless::DrawLog();
        return std::any_of(log.begin(), log.end(), [](const plat::headless::DrawCall& call) {
            return call.op == "triangle" && call.color == 0xffffff && call.x < 230 && call.y > 540;
        });
    }
    // `beforeFrame` sets the viewer's keys for the coming loop frame, from the
    // one that decided to watch on.
    Watched WatchInTheLoop(const Recorded& r, int slot, const std::function<void()>& beforeFrame = {}) {
        Watched w;
        StartFromTheBrowser(slot);
        if (HasFatalFailure()) return w;
        for (int i = 0; i < 200 && !gameInProgress; ++i) {
            if (beforeFrame) beforeFrame();
            Frames(1);
        }
        EXPECT_TRUE(replayPlayback);
        DigestTrail trail;
        while (gameInProgress && (r.ended || frameCounter <= r.lastFrame)) {
            if (beforeFrame) beforeFrame();
            plat::headless::ClearSoundLog();
            const int before = frameCounter;
            Frames(1);
            ++w.loopFrames;
            if (frameCounter != before) {
                w.digestAt[frameCounter] = GameStateDigest();
                w.effectsAt[frameCounter] = plat::headless::SoundCalls("duplicate").size();
            }
            if (DrewFastForwardMark()) ++w.markedFrames;
            const std::string line = trail.AfterFrame();
            if (!line.empty()) w.digests.push_back(line);
        }
        plat::headless::ReleaseAllInput();
        w.total = TotalScore();
        return w;
    }
};
