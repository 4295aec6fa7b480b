#pragma once
#include <filesystem>

namespace assets::audio {

// Creates `folder` and its parents if missing; logs and answers false if it cannot.
bool MakeFolder(const std::filesystem::path& folder);

}  // namespace assets::audio
