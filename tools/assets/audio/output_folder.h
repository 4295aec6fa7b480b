#pragma once
#include <filesystem>
#include <string>

namespace assets::audio {

// Creates `folder` and its parents if missing; logs and answers false if it cannot.
bool MakeFolder(const std::filesystem::path& folder);
// Replaces the file at `path` with `bytes`; logs and answers false if it cannot.
bool WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace assets::audio
