#pragma once
// Replaces a file so that a crash mid-write leaves either the old or the new
// contents, never a torn file: write a temporary beside it, flush it to the
// disk, then move it over the old one. The bytes are written as they are.
#include <cstddef>
#include <filesystem>

namespace plat {

// False, with errno telling why, when the file is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size);

}  // namespace plat
