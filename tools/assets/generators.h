#pragma once
// Each generator writes its share of the data folder into `dataDir`, the
// folder the game sees as "data" (so "data\img\dummy.png" is dataDir/img/dummy.png),
// and answers false after logging what went wrong.
#include <filesystem>

namespace assets {

// Every PNG and the icon; beside the data folder the contact sheet and icons/ for the desktop.
bool GeneratePictures(const std::filesystem::path& dataDir);
bool GenerateSounds(const std::filesystem::path& dataDir);    // SE/*.wav
bool GenerateMusic(const std::filesystem::path& dataDir);     // BGM/*.ogg
bool GenerateModels(const std::filesystem::path& dataDir);    // model/*.mqo
bool CopyFont(const std::filesystem::path& dataDir);          // data1.qkrn and its licence

}  // namespace assets
