#pragma once
// Picture files for the headless backend, which reads only a PNG's header:
// the signature and an IHDR chunk with the size are enough.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/platform/paths.h"

// `gamePath` as the game writes it ("data\img\...").
inline void WritePngHeader(const std::string& gamePath, std::uint32_t width, std::uint32_t height) {
    const std::filesystem::path file = plat::ResolvePath(gamePath);
    std::filesystem::create_directories(file.parent_path());
    std::string bytes = "\x89PNG\r\n\x1a\n";
    auto be32 = [&bytes](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift));
    };
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
    be32(0);                                          // CRC, not read
    std::ofstream(file, std::ios::binary) << bytes;
}
