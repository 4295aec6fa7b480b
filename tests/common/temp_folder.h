#pragma once
// A fresh folder under the system's temporary folder, unique to this process
// (two checkouts may run the suite at once), removed at the end; while
// `enter` it is also the working folder.
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/platform/temp_folder.h"

class TempFolder {
public:
    TempFolder(const std::string& prefix, bool enter)
        : path_(MakeUnique(prefix)),
          previous_(enter ? std::filesystem::current_path() : std::filesystem::path()) {
        if (enter) std::filesystem::current_path(path_);
    }
    ~TempFolder() {
        if (!previous_.empty()) std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    static std::filesystem::path MakeUnique(const std::string& prefix) {
        const std::optional<std::filesystem::path> folder = plat::MakeTempFolder(prefix);
        if (!folder)
            throw std::filesystem::filesystem_error("cannot make a temporary folder", prefix,
                                                    std::error_code(errno, std::generic_category()));
        return *folder;
    }

    std::filesystem::path path_, previous_;
};
