#pragma once
// A fresh folder under the system's temporary folder, named after the running
// test and removed at the end; while `enter` it is also the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder(const std::string& prefix, bool enter)
        : path_(std::filesystem::temp_directory_path() /
                (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          previous_(enter ? std::filesystem::current_path() : std::filesystem::path()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        if (enter) std::filesystem::current_path(path_);
    }
    ~TempFolder() {
        if (!previous_.empty()) std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_, previous_;
};
