#pragma once
// Replaces a file so that a crash mid-write leaves either the old or the new
// contents, never a torn file: write a temporary beside it, flush, rename.
#include <cstddef>
#include <filesystem>

bool WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size);
