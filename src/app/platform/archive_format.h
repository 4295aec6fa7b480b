#pragma once
// The data archive "X.qkrn", which serves the files of folder "X":
//   header    "ZMAR", version, entry count, index size, index check (u32 each)
//   index     per entry: path length (u16), path ('/'-separated, relative to X),
//             offset from the file's start (u64), size (u64), contents check (u32)
//   contents  one entry after the other
// Little-endian. Index and contents are scrambled with a keystream seeded from
// the first 12 characters of the key; the checks (FNV-1a of the plain bytes)
// tell a wrong key or a damaged file.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace plat::archive {

constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 20;

struct Entry {
    std::string path;
    std::uint64_t offset = 0, size = 0;
    std::uint32_t check = 0;
};

// FNV-1a of plain bytes, as the checks hold it.
std::uint32_t Check(const std::uint8_t* bytes, std::size_t size);
// XORs a keystream over `bytes`; `salt` (0 for the index, the offset for
// contents) gives every part its own stream. Applied twice it gives the bytes back.
void Scramble(std::uint8_t* bytes, std::size_t size, std::string_view key, std::uint64_t salt);

// Every regular file under `folder`, in path order. False with a reason.
bool PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive,
                std::string_view key, std::string& error);
// The index of an archive of `fileSize` bytes open in `in`; false with a reason
// when it is not an archive, was made with another key or is damaged.
bool ReadIndex(std::istream& in, std::uint64_t fileSize, std::string_view key,
               std::vector<Entry>& entries, std::string& error);
// The plain contents of one entry; false when they cannot be read or fail their check.
bool ReadEntry(std::istream& in, const Entry& entry, std::string_view key, std::vector<std::uint8_t>& out);

}  // namespace plat::archive
