#pragma once
// A fresh world over the generated pictures: the image and animation tables
// loaded, every pool and the process list empty, no hook set, default
// settings, the player reset but not registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "app/anim_sets.h"
#include "app/image_table.h"
#include "app/input.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "scenario/game_fixture.h"
#include "scenes/menu_system.h"
#include "world/effects.h"
#include "world/play_state.h"
#include "world/process_list.h"
#include "world/player.h"
#include "world/pools.h"
#include "world/world_hooks.h"

class WorldTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        plat::SetDataFolder(ZELTAVO_TEST_DATA_DIR);
        LoadImageTable();
        LoadAnimSets();
        FillDefaultSystemData(settings_);
        systemData = &settings_;
        ResetSound();  // an effect an earlier test started would be refused this frame
        ClearAllProcesses();
        EmptyPools();
        worldHooks = WorldHooks{};
        input.Reset(false);
        menuSystem.overlayState = kOverlayNone;
        std::fill(std::begin(stageRecords), std::end(stageRecords), StageRecord{});
        currentRecord = StageRecord{};
        lives = 2;
        releaseGauge = 0;
        noAttack = true;
        player.Kill();
        player.slowType = 0;
        player.shotCooldown = 0;
    }
    void TearDown() override {
        ClearAllProcesses();
        EmptyPools();
        worldHooks = WorldHooks{};
        systemData = nullptr;
        HeadlessGame::TearDown();
    }

    // Also the slots a test marked alive without spawning.
    static void EmptyPools() {
        for (C_PShotObj& shot : playerShotPool.slots) shot.Kill();
        for (C_ItemObj& item : itemPool.slots) item.Kill();
        for (C_EffectObj& effect : effectPool.slots) effect.Kill();
        playerShotPool.cursor = itemPool.cursor = effectPool.cursor = 0;
    }

    // The game's view of the buttons after one more poll with `held` down.
    static void Hold(std::initializer_list<Action> held) {
        for (int a = 0; a < kActions; ++a) {
            int& frames = input.gameCounts.frames[a];
            const bool down = std::find(held.begin(), held.end(), static_cast<Action>(a)) != held.end();
            frames = down ? std::min(frames + 1, 999) : 0;
        }
    }

    static int LiveCount(const auto& pool) {
        return static_cast<int>(std::count_if(pool.slots.begin(), pool.slots.end(),
                                              [](const auto& object) { return object.alive; }));
    }

    SystemData settings_{};
};
