/*
 * These tests run the game's sound layer against the headless backend, which plays nothing but
 * logs each call with its handle, value and flag. Effects are duplicated from a loaded sound by
 * PlayEffect and then started and cleaned up by SoundStep, while music plays on the loaded handles
 * and is held to the stage's frame count by SyncMusic. The sound layer and the backend both keep
 * global state, and the volumes come from systemData, so the fixture sets up and clears all three.
 * Most tests call Load first, which empties the log so that only their own calls are counted.
 */
#include "app/sound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/platform/headless/sound_log.h"
#include "app/platform/sound.h"
#include "app/system_data.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;
namespace headless = plat::headless;

namespace {

// In the order LoadSounds loads them after the 20 effects, so entry i belongs to load 20 + i.
const char* const kMusicFiles[] = {"title.ogg", "Chapter1.ogg", "boss1.ogg", "Last Spell.ogg"};

// A working folder holding every sound file (the headless backend only needs
// them to exist), with the sounds loaded and the logs cleared.
class SoundTest : public ::testing::Test {
protected:
    // The files must exist before Load is called, since a missing one gives its sound the handle
    // -1.
    void SetUp() override {
        fs::create_directories(fs::path("data") / "SE");
        fs::create_directories(fs::path("data") / "BGM");
        for (const char* name : kEffectNames) Touch(fs::path("data") / "SE" / (std::string(name) + ".wav"));
        for (const char* name : kMusicFiles) Touch(fs::path("data") / "BGM" / name);

        std::memset(&data_, 0, sizeof data_);
        data_.musicVolume = 200;
        data_.effectVolume = 150;
        // Has to be set before ForgetAllSounds, because ResetSound applies the volumes found
        // there.
        systemData = &data_;
        ForgetAllSounds();
    }
    // The sounds go first, while systemData still points to data_. The pointer is then cleared
    // because data_ ends with the fixture.
    void TearDown() override {
        ForgetAllSounds();
        systemData = nullptr;
    }

    // The game's queue and once-a-frame marks go too, not left to the next test.
    static void ForgetAllSounds() {
        // Comes before the backend's reset, so the queued copies are deleted while their handles
        // still exist.
        ResetSound();
        headless::ResetSounds();
    }

    static void Touch(const fs::path& path) { std::ofstream(path) << "sound"; }

    // Saves the load calls before emptying the log, so HandleOf can still turn a path into a
    // handle later.
    void Load() {
        LoadSounds();
        ResetSound();
        loads_ = headless::SoundCalls("load");
        headless::ClearSoundLog();
    }

    // The handle LoadSounds made for `path`, -1 when its load failed.
    int HandleOf(const std::string& path) const {
        for (const headless::SoundCall& call : loads_)
            if (call.path == path) return call.handle;
        ADD_FAILURE() << path << " was never loaded";
        // Differs from -1, so a path that was never requested is not taken for a failed load.
        return -2;
    }
    int MusicHandle(const char* file) const { return HandleOf(std::string("data\\BGM\\") + file); }

    // Collects the values in call order. Their meaning depends on the operation: the play type for
    // "play", a sample position for "setPosition", the source's handle for "duplicate".
    static std::vector<long> Values(const char* op, int handle) {
        std::vector<long> values;
        for (const headless::SoundCall& call : headless::SoundCalls(op))
            if (call.handle == handle) values.push_back(call.value);
        return values;
    }

    SystemData data_;

private:
    TempFolder folder_{"zeltavo_sound_", true};
    std::vector<headless::SoundCall> loads_;
};

// Loads 0 to 19 are the effects with the flag false, and 20 to 23 the music with it true. Only the
// title track gets a loop point.
TEST_F(SoundTest, EffectsLoadDecodedAndMusicCompressedWithTheTitleLoopPoint) {
    LoadSounds();
    const std::vector<headless::SoundCall> loads = headless::SoundCalls("load");
    const std::vector<headless::SoundCall> loops = headless::SoundCalls("loopPoint");
    ASSERT_EQ(loads.size(), 24u);
    for (int id = 0; id < kSoundEffects; ++id) {
        EXPECT_EQ(loads[id].path, std::string("data\\SE\\") + kEffectNames[id] + ".wav");
        EXPECT_FALSE(loads[id].flag) << loads[id].path;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loads[20 + i].path, std::string("data\\BGM\\") + kMusicFiles[i]);
        EXPECT_TRUE(loads[20 + i].flag) << loads[20 + i].path;
    }
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].handle, loads[20].handle);
    EXPECT_EQ(loops[0].value, kTitleLoopMs);
}

// The copy is made inside PlayEffect, before any SoundStep. The first pan of 0 belongs to x = 400,
// so the earlier of two calls in a frame wins; 250 would have given -1500.
TEST_F(SoundTest, AnEffectStartsOncePerFrameAsItsOwnPannedCopy) {
    Load();
    const int explosion = HandleOf("data\\SE\\plodeM.wav");
    PlayEffect(400, 7);
    PlayEffect(250, 7);  // same frame: dropped
    PlayEffect(610, 8);  // another effect still plays
    ASSERT_EQ(headless::SoundCalls("duplicate").size(), 2u);
    EXPECT_EQ(headless::SoundCalls("duplicate")[0].value, explosion);
    SoundStep();
    PlayEffect(190.9, 7);  // the next frame may play it again
    PlayEffect(-5.5, 8);
    SoundStep();

    const std::vector<headless::SoundCall> copies = headless::SoundCalls("duplicate");
    ASSERT_EQ(copies.size(), 4u);
    // 190.9 becomes 190 and gives -2100. -5.5 is cut towards zero to -5 and gives -4050, where
    // rounding down would give -4060.
    const long expectedPan[] = {0, 2100, -2100, -4050};  // 10 * trunc(x) - 4000
    for (int i = 0; i < 4; ++i) {
        const headless::SoundState* copy = headless::FindSound(copies[i].handle);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->pan, expectedPan[i]) << i;
        EXPECT_EQ(copy->volume, 150) << i;
        EXPECT_EQ(Values("play", copies[i].handle).size(), 1u) << i;
    }
    EXPECT_TRUE(Values("play", explosion).empty());  // the loaded effect itself never plays
}

TEST_F(SoundTest, TheQueueDeletesACopyOnlyOnceItHasFinished) {
    Load();
    PlayEffect(400, 3);
    PlayEffect(400, 4);
    SoundStep();
    const std::vector<headless::SoundCall> copies = headless::SoundCalls("duplicate");
    ASSERT_EQ(copies.size(), 2u);
    const int first = copies[0].handle, second = copies[1].handle;

    SoundStep();
    EXPECT_TRUE(headless::SoundCalls("delete").empty());
    headless::FinishSound(first);
    // Two steps after the finish show that the copy is deleted once and then leaves the queue.
    SoundStep();
    SoundStep();
    EXPECT_EQ(headless::FindSound(first), nullptr);
    ASSERT_NE(headless::FindSound(second), nullptr);
    ASSERT_EQ(headless::SoundCalls("delete").size(), 1u);
    EXPECT_EQ(Values("play", second).size(), 1u);  // left playing, not started again

    headless::FinishSound(second);
    SoundStep();
    // Only the 20 effects and 4 tracks remain.
    EXPECT_EQ(headless::LiveSoundCount(), 24);
}

TEST_F(SoundTest, ResetDeletesQueuedCopiesAndAppliesTheVolumes) {
    Load();
    PlayEffect(400, 3);
    SoundStep();
    // Changing the data alone is not enough here: the loaded sounds take the new volumes at the
    // reset.
    data_.musicVolume = 90;
    data_.effectVolume = 30;
    ResetSound();
    EXPECT_EQ(headless::LiveSoundCount(), 24);
    const headless::SoundState* track = headless::FindSound(MusicHandle("boss1.ogg"));
    const headless::SoundState* effect = headless::FindSound(HandleOf("data\\SE\\wind08.wav"));
    ASSERT_TRUE(track && effect);
    EXPECT_EQ(track->volume, 90);
    EXPECT_EQ(effect->volume, 30);
}

TEST_F(SoundTest, AMissingFileLeavesItsEffectAndSlotSilent) {
    fs::remove(fs::path("data") / "SE" / "plodeM.wav");
    fs::remove(fs::path("data") / "BGM" / "boss1.ogg");
    Load();
    EXPECT_EQ(HandleOf("data\\SE\\plodeM.wav"), -1);
    // Effect 7 has no sound to copy, so the single duplicate and the single play counted below
    // both come from effect 8. The three music calls on the empty slot add none.
    PlayEffect(400, 7);
    PlayEffect(400, 8);
    SoundStep();
    PlayMusic(kBoss1Music, plat::kPlayLoop, false);
    SyncMusic();
    ResumeMusic();
    EXPECT_EQ(headless::SoundCalls("duplicate").size(), 1u);
    EXPECT_EQ(headless::SoundCalls("play").size(), 1u);
}

TEST_F(SoundTest, FadeLowersOneStepEverySecondFrameAndTheTrackRunsOnSilently) {
    Load();
    PlayMusic(kChapter1Music, plat::kPlayBackground, false);
    headless::ClearSoundLog();
    const int track = MusicHandle("Chapter1.ogg");
    // A low starting volume keeps the fade short. The 40 steps outlast it, so the list ending in a
    // single 0 shows that no volume is written afterwards.
    data_.musicVolume = 10;
    FadeOutMusic();
    for (int frame = 0; frame < 40; ++frame) SoundStep();

    const std::vector<long> expected = {10, 10, 9, 9, 8, 8, 7, 7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0};
    EXPECT_EQ(Values("volume", track), expected);
    EXPECT_EQ(Values("volume", MusicHandle("title.ogg")), expected);  // every slot follows
    EXPECT_TRUE(plat::IsSoundPlaying(track));
    EXPECT_TRUE(headless::SoundCalls("stop").empty());
}

// A frame is worth 735 samples, a sixtieth of a second at 44100 Hz. The track is moved 5000 ahead
// on every frame, so each check finds it off again. Checks at frames 0, 60, ... 540 use up the ten
// corrections, and those from 600 to 960 do nothing.
TEST_F(SoundTest, SyncPutsADriftingTrackBackAtMultiplesOf60AtMostTenTimes) {
    Load();
    const int track = MusicHandle("Chapter1.ogg");
    PlayMusic(kChapter1Music, plat::kPlayBackground, true);
    headless::ClearSoundLog();
    for (long frame = 0; frame < 1000; ++frame) {
        headless::MoveSoundTo(track, frame * 735 + 5000);  // 5000 samples ahead of the stage
        SyncMusic();
    }
    std::vector<long> expected;
    // The target is the stage's own position: frame 60 gives 44100 samples, frame 540 gives
    // 396900.
    for (long k = 0; k < 10; ++k) expected.push_back(k * 60 * 735);
    EXPECT_EQ(Values("setPosition", track), expected);
    EXPECT_EQ(Values("getPosition", track).size(), 10u);  // no reading after the tenth correction

    // Each correction: stop, position, play on from there.
    const std::vector<headless::SoundCall>& log = headless::SoundLog();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[1].op, "stop");
    EXPECT_EQ(log[2].op, "setPosition");
    EXPECT_EQ(log[3].op, "play");
    EXPECT_FALSE(log[3].flag);
    EXPECT_EQ(log[3].value, plat::kPlayBackground);
}

// A fast-forward: its unseen frames' effects are dropped without taking the
// frame's one copy, and the music falls behind until the first check after
// it, which catches the track up even when the ten corrections are spent.
TEST_F(SoundTest, AFastForwardDropsEffectsAndLeavesTheMusicBehindUntilItEnds) {
    Load();
    DropEffects(true);
    PlayEffect(400, 8);
    EXPECT_TRUE(headless::SoundCalls("duplicate").empty());
    DropEffects(false);
    // No SoundStep lies between this and the dropped call, so a drop that had marked the effect as
    // played would make this one fail.
    PlayEffect(400, 8);
    EXPECT_EQ(headless::SoundCalls("duplicate").size(), 1u);

    const int track = MusicHandle("Chapter1.ogg");
    PlayMusic(kChapter1Music, plat::kPlayBackground, true);
    headless::ClearSoundLog();
    long frame = 0;
    // Frames 0 to 599 spend all ten corrections before the hold begins.
    for (; frame < 600; ++frame) {
        headless::MoveSoundTo(track, frame * 735 + 5000);
        SyncMusic();
    }
    ASSERT_EQ(Values("setPosition", track).size(), 10u);
    HoldMusicSync(true);
    for (; frame < 1200; ++frame) {
        // At frame 1199 the track is at 220316 while the stage is at 881265, far beyond the
        // tolerance, yet nothing is corrected during the hold.
        headless::MoveSoundTo(track, frame * 735 / 4);  // the frames go four times as fast
        SyncMusic();
    }
    EXPECT_EQ(Values("setPosition", track).size(), 10u);
    HoldMusicSync(false);
    // Frame 1200 is a multiple of 60, so the first call after the hold is already a check and sets
    // the track to 882000. At 1260 the standing track is 44100 behind again, but it is not even
    // read.
    for (; frame < 1300; ++frame) SyncMusic();  // the track stands where it was left
    const std::vector<long> positions = Values("setPosition", track);
    ASSERT_EQ(positions.size(), 11u);
    EXPECT_EQ(positions.back(), 1200 * 735);
    EXPECT_EQ(Values("getPosition", track).size(), 11u);  // 1260: the limit holds again
}

TEST_F(SoundTest, SyncLeavesATrackWithinATenthOfASecondAlone) {
    Load();
    const int track = MusicHandle("Chapter1.ogg");
    PlayMusic(kChapter1Music, plat::kPlayBackground, true);
    headless::ClearSoundLog();
    for (long frame = 0; frame < 600; ++frame) {
        // 4410 samples are a tenth of a second at 44100 Hz. The track lags by exactly that much,
        // so the limit itself still counts as close enough.
        headless::MoveSoundTo(track, frame * 735 - 4410);
        SyncMusic();
    }
    EXPECT_EQ(Values("getPosition", track).size(), 10u);  // frames 0, 60, ..., 540
    EXPECT_TRUE(headless::SoundCalls("setPosition").empty());
}

// The clock stands at 30 when the music stops, and the 100 calls made meanwhile must not advance
// it. Had they counted, the last loop would cover 130 to 160, which holds no multiple of 60, and
// the correction would be missing.
TEST_F(SoundTest, PauseStopsTheSyncClockAndResumeGoesOnWhereItStopped) {
    Load();
    const int track = MusicHandle("Chapter1.ogg");
    PlayMusic(kChapter1Music, plat::kPlayBackground, true);
    for (int frame = 0; frame < 30; ++frame) SyncMusic();
    StopAllMusic();
    for (int frame = 0; frame < 100; ++frame) SyncMusic();
    headless::ClearSoundLog();
    ResumeMusic();
    for (int frame = 30; frame <= 60; ++frame) {
        // Held at 0, the track is 44100 samples behind when the clock reaches 60.
        headless::MoveSoundTo(track, 0);
        SyncMusic();
    }
    EXPECT_EQ(Values("play", track).size(), 2u);  // resumed, then corrected at frame 60
    // The first play is the resume; its false flag means it goes on from the current position.
    EXPECT_FALSE(headless::SoundCalls("play")[0].flag);
    EXPECT_EQ(Values("setPosition", track), std::vector<long>{60 * 735});
}

TEST_F(SoundTest, ATrackThatEndedIsNotResumed) {
    Load();
    const int track = MusicHandle("Chapter1.ogg");
    PlayMusic(kChapter1Music, plat::kPlayBackground, false);
    // The track must end before StopAllMusic, so that it is no longer playing when the music is
    // stopped.
    headless::FinishSound(track);
    StopAllMusic();
    headless::ClearSoundLog();
    ResumeMusic();
    EXPECT_TRUE(headless::SoundCalls("play").empty());
}

TEST_F(SoundTest, PlayMusicStopsEverySlotAndStartsTheTrackFromItsStart) {
    Load();
    const int title = MusicHandle("title.ogg");
    // Starts from a position other than 0, so that the 0 below can only come from PlayMusic.
    headless::MoveSoundTo(title, 123456);
    PlayMusic(kTitleMusic, plat::kPlayLoop, false);
    // One stop for each slot, although none of them was playing.
    EXPECT_EQ(headless::SoundCalls("stop").size(), 4u);
    EXPECT_EQ(Values("setPosition", title), std::vector<long>{0});
    ASSERT_EQ(Values("play", title), std::vector<long>{plat::kPlayLoop});
    ASSERT_NE(headless::FindSound(title), nullptr);
    EXPECT_EQ(headless::FindSound(title)->position, 0);
}

}  // namespace
