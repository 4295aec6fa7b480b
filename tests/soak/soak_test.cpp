// An hour of game time (216 000 frames) on the headless backend with random
// input: games from the menus, game overs, continues, replays saved from the
// dialogs and watched from the browser, over and over. The memory in use
// stays flat once warm, nothing is logged, and nothing is written outside
// Save/ and Replay/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/platform/headless/sound_log.h"
#include "scenario/replay_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr long long kSoakFrames = 216000;
constexpr long long kWarmUpFrames = kSoakFrames / 6;
constexpr long kFlatKb = 1024;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Every file under the working folder but the game data, with its bytes.
std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> files;
    for (auto it = fs::recursive_directory_iterator("."); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path() == "./data") {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        files[it->path().generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class Soak : public ReplayScenario {
protected:
    // Random keys from the game's script until it ends or `frames` pass.
    void PlayOn(const ScriptedGame& game, int frames) {
        for (int i = 0; i < frames && gameInProgress; ++i) {
            KeysForFrame(game);
            Frames(1);
        }
        plat::headless::ReleaseAllInput();
    }

    // A game from the menus to the title again, with up to two continues.
    void OneGame() {
        const ScriptedGame game = RandomGame(random_, slot_);
        ToTitle();
        StartFromTheMenus(game);
        if (HasFatalFailure()) return;
        ++games_;
        for (int continues = 0;; ++continues) {
            PlayOn(game, kCutFrames);
            if (gameInProgress) menuSystem.RequestResult(kResultToContinue);
            WaitFor<C_Result>(300);
            if (HasFatalFailure()) return;
            Frames(60);
            Press(key::kZ);
            for (int i = 0; i < 200 && !Current<C_Continue>() && !Current<C_SaveAsk>(); ++i) Frames(1);
            if (Current<C_SaveAsk>()) {  // the chapter cleared
                Frames(20);
                Press(key::kZ);
                SaveInTheBrowser();
                return;
            }
            ASSERT_NE(Current<C_Continue>(), nullptr);
            ++gameOvers_;
            Frames(20);
            // Continue (saving first or not), or end (saving or not).
            const int row = continues < 2 ? Below(4) : 2 + Below(2);
            for (int r = 0; r < row; ++r) Press(key::kDown);
            Press(key::kZ);
            if (row == 1 || row == 2) SaveInTheBrowser();
            if (HasFatalFailure() || row >= 2) return;
            for (int i = 0; i < 300 && !gameInProgress; ++i) Frames(1);
            ASSERT_TRUE(gameInProgress);
            ++continues_;
        }
    }

    void SaveInTheBrowser() {
        WaitFor<C_Replay>(60);
        if (HasFatalFailure()) return;
        SelectRow(slot_);
        Press(key::kZ);
        ASSERT_TRUE(fs::exists(ReplaySlotPath(slot_)));
        Press(key::kX);
        ++saves_;
        slot_ = (slot_ + 1) % 10;
    }

    // A saved replay from the browser, with the viewer pausing now and then.
    void WatchOne() {
        const int slot = Below(10);
        if (!fs::exists(ReplaySlotPath(slot))) return;
        StartFromTheBrowser(slot);
        if (HasFatalFailure()) return;
        for (int i = 0; i < 200 && !gameInProgress; ++i) Frames(1);
        ++playbacks_;
        for (int i = 0; i < kCutFrames && gameInProgress; ++i) {
            if (Below(400) == 0 && menuSystem.overlayState == kOverlayNone) {
                Press(key::kEsc);
                Frames(Below(60));
                Press(key::kEsc);
            }
            Frames(1);
        }
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_{216000};
    int slot_ = 0;
    int games_ = 0, gameOvers_ = 0, continues_ = 0, saves_ = 0, playbacks_ = 0;
};

TEST_F(Soak, AnHourOfRandomPlayStaysFlatQuietAndInItsFolders) {
    systemData->progress = 1;  // a player who has entered a name: the splash leads to the title
    replayPage = replayRow = 0;
    for (int i = 0; i < 600 && !Current<C_Title>(); ++i) Frames(1);
    ASSERT_NE(Current<C_Title>(), nullptr);
    const auto before = Files();

    ::testing::internal::CaptureStderr();
    long warmKb = -1, lowKb = 0, highKb = 0;
    while (framesRun < kSoakFrames && !HasFatalFailure()) {
        OneGame();
        if (!HasFatalFailure() && Below(2) == 0) WatchOne();
        plat::headless::ClearSoundLog();
        const long kb = ResidentKb();
        if (framesRun < kWarmUpFrames) continue;
        if (warmKb < 0) warmKb = lowKb = highKb = kb;
        lowKb = std::min(lowKb, kb);
        highKb = std::max(highKb, kb);
    }
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(HasFatalFailure()) << log;

    std::printf("%lld frames: %d games, %d game overs, %d continues, %d replays saved, %d watched\n", framesRun,
                games_, gameOvers_, continues_, saves_, playbacks_);
    std::printf("VmRSS after warm-up %ld kB, then %ld..%ld kB (spread %ld kB), at the end %ld kB\n", warmKb, lowKb,
                highKb, highKb - lowKb, ResidentKb());
    EXPECT_GT(games_, 20);
    EXPECT_GT(continues_, 0);
    EXPECT_GT(playbacks_, 0);
    EXPECT_LE(highKb - lowKb, kFlatKb);
    EXPECT_EQ(log, "");

    // What changed or appeared lies in Save/ or Replay/.
    for (const auto& [path, bytes] : Files()) {
        const auto old = before.find(path);
        if (old != before.end() && old->second == bytes) continue;
        EXPECT_TRUE(path.rfind("./Save/", 0) == 0 || path.rfind("./Replay/", 0) == 0) << path;
    }
}

}  // namespace
