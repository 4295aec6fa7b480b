#pragma once
// Runs the real start-up and main loop on the headless backend inside a
// fresh working folder.
#include <gtest/gtest.h>

#include <memory>

#include "app/platform/headless/headless.h"
#include "app/platform/paths.h"
#include "app/platform/random.h"
#include "common/temp_folder.h"

class HeadlessGame : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempFolder>("zeltavo_game_", true);
        plat::headless::Reset();
        plat::headless::AdvanceClock(1000);
        // As in a fresh process, whatever an earlier test drew.
        plat::SeedRandom(plat::Mt19937::kDefaultSeed);
        plat::SetDataFolder({});
    }
    void TearDown() override {
        plat::SetDataFolder({});
        folder_.reset();
    }

private:
    std::unique_ptr<TempFolder> folder_;
};
