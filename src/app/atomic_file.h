#pragma once
// Replaces a file so that a crash mid-write leaves either the old or the new
// contents, never a torn file: write a temporary beside it, flush, rename.
#include <cstddef>
#include <filesystem>
#include <string_view>

// False, with errno telling why, when the file is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size);
// The same for a file named as the game names it; a failure is logged in one
// line with its reason.
bool SaveGameFile(std::string_view gamePath, const void* data, std::size_t size);
