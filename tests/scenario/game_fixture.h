#pragma once
// Runs the real start-up and main loop on the headless backend inside a
// fresh working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/platform/headless/headless.h"

class HeadlessGame : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("zeltavo_game_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        plat::headless::Reset();
        plat::headless::AdvanceClock(1000);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path previous_, folder_;
};
