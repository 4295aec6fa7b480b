#pragma once
// Saving the game's files whole or not at all (see platform/file_replace.h).
#include <cstddef>
#include <string_view>

// Writes the file named as the game names it; a failure is logged in one
// line with its reason, and the old contents stay.
bool SaveGameFile(std::string_view gamePath, const void* data, std::size_t size);
