#include "archive_format.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "random.h"

namespace plat::archive {

namespace {

constexpr char kMagic[4] = {'Z', 'M', 'A', 'R'};
constexpr std::size_t kKeyChars = 12;
constexpr std::size_t kMaxPath = 1024;
// The smallest entry has a one-character path: 2 + 1 + 8 + 8 + 4 = 23 bytes. PackFolder takes the
// 1 off again to get the fixed part, and ReadIndex divides by the whole to limit the entry count.
constexpr std::size_t kMinEntrySize = 2 + 1 + 8 + 8 + 4;

// Appends the low byte first: 0x1234 in 2 bytes becomes 34 12. Higher bytes that do not fit are
// dropped, so the caller picks a wide enough field.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads little-endian fields from a buffer; `ok` turns false when one runs past the end.
struct Reader {
    // Only a reference, so the buffer must outlive the reader.
    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
    bool ok = true;
    std::uint64_t Get(int bytes) {
        // `at` never passes the end, so the subtraction cannot wrap. A read that does not fit
        // moves nothing and returns 0, and `ok` stays false afterwards, which lets callers test
        // once after several reads.
        if (data.size() - at < static_cast<std::size_t>(bytes)) {
            ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= std::uint64_t{data[at++]} << (8 * i);
        return value;
    }
};

bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ListFiles(const std::filesystem::path& folder, const std::filesystem::path& archive,
               std::vector<std::string>& paths, std::string& error) {
    std::error_code ec;
    // An archive written into the packed folder by an earlier run must not be packed into itself.
    // The weak form also accepts a path that does not exist yet.
    const auto skipped = std::filesystem::weakly_canonical(archive, ec);
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || std::filesystem::weakly_canonical(it->path(), ec) == skipped) continue;
        std::string path = it->path().lexically_relative(folder).generic_string();
        if (path.size() > kMaxPath) {
            error = "path too long: " + path;
            return false;
        }
        paths.push_back(std::move(path));
    }
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting gives the same files the same layout on each run.
    std::sort(paths.begin(), paths.end());
    return true;
}

}  // namespace

std::uint32_t Check(const std::uint8_t* bytes, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

void Scramble(std::uint8_t* bytes, std::size_t size, std::string_view key, std::uint64_t salt) {
    const std::string_view used = key.substr(0, kKeyChars);
    std::uint32_t seed = Check(reinterpret_cast<const std::uint8_t*>(used.data()), used.size());
    seed ^= static_cast<std::uint32_t>((salt ^ (salt >> 32)) * 0x9e3779b1u);
    if (seed == 0) seed = Mt19937::kDefaultSeed;  // a zero seed would give a zero stream
    Mt19937 stream;
    stream.Seed(seed);
    for (std::size_t i = 0; i < size; i += 4) {
        const std::uint32_t word = stream.Next();
        for (std::size_t b = 0; b < 4 && i + b < size; ++b) bytes[i + b] ^= static_cast<std::uint8_t>(word >> (8 * b));
    }
}

bool PackFolder(const std::filesystem::path& folder, const std::filesystem::path& archive,
                std::string_view key, std::string& error) {
    std::vector<std::string> paths;
    if (!ListFiles(folder, archive, paths, error)) return false;
    std::size_t indexSize = 0;
    for (const std::string& path : paths) indexSize += kMinEntrySize - 1 + path.size();

    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = archive.string() + ": cannot be written";
        return false;
    }
    std::vector<std::uint8_t> index;
    std::vector<std::uint8_t> contents;
    std::uint64_t offset = kHeaderSize + indexSize;
    out.seekp(static_cast<std::streamoff>(offset));
    for (const std::string& path : paths) {
        if (!ReadFile(folder / path, contents)) {
            error = (folder / path).string() + ": cannot be read";
            return false;
        }
        Put(index, path.size(), 2);
        index.insert(index.end(), path.begin(), path.end());
        Put(index, offset, 8);
        Put(index, contents.size(), 8);
        Put(index, Check(contents.data(), contents.size()), 4);
        Scramble(contents.data(), contents.size(), key, offset);
        out.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
        offset += contents.size();
    }

    std::vector<std::uint8_t> header(kMagic, kMagic + 4);
    Put(header, kVersion, 4);
    Put(header, paths.size(), 4);
    Put(header, index.size(), 4);
    Put(header, Check(index.data(), index.size()), 4);
    Scramble(index.data(), index.size(), key, 0);
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    out.write(reinterpret_cast<const char*>(index.data()), static_cast<std::streamsize>(index.size()));
    out.close();
    if (!out) {
        error = archive.string() + ": writing failed";
        return false;
    }
    return true;
}

bool ReadIndex(std::istream& in, std::uint64_t fileSize, std::string_view key,
               std::vector<Entry>& entries, std::string& error) {
    entries.clear();
    std::vector<std::uint8_t> header(kHeaderSize);
    if (fileSize < kHeaderSize || !in.seekg(0) ||
        !in.read(reinterpret_cast<char*>(header.data()), kHeaderSize) ||
        !std::equal(kMagic, kMagic + 4, header.begin())) {
        error = "not a data archive";
        return false;
    }
    Reader fields{header, 4};
    const std::uint64_t version = fields.Get(4), count = fields.Get(4), indexSize = fields.Get(4);
    const std::uint32_t indexCheck = static_cast<std::uint32_t>(fields.Get(4));
    if (version != kVersion) {
        error = "version " + std::to_string(version) + " is not known";
        return false;
    }
    if (indexSize > fileSize - kHeaderSize || count > indexSize / kMinEntrySize) {
        error = "the index does not fit the file";
        return false;
    }
    std::vector<std::uint8_t> index(indexSize);
    if (!in.read(reinterpret_cast<char*>(index.data()), static_cast<std::streamsize>(indexSize))) {
        error = "the index cannot be read";
        return false;
    }
    Scramble(index.data(), index.size(), key, 0);
    if (Check(index.data(), index.size()) != indexCheck) {
        error = "the index fails its check (another key, or damaged)";
        return false;
    }
    Reader reader{index};
    const std::uint64_t contentsStart = kHeaderSize + indexSize;
    for (std::uint64_t i = 0; i < count; ++i) {
        Entry entry;
        const std::size_t length = reader.Get(2);
        if (!reader.ok || length == 0 || length > kMaxPath || index.size() - reader.at < length) {
            error = "entry " + std::to_string(i) + " has no usable path";
            return false;
        }
        entry.path.assign(index.begin() + reader.at, index.begin() + reader.at + length);
        reader.at += length;
        entry.offset = reader.Get(8);
        entry.size = reader.Get(8);
        entry.check = static_cast<std::uint32_t>(reader.Get(4));
        if (!reader.ok || entry.offset < contentsStart || entry.offset > fileSize ||
            entry.size > fileSize - entry.offset) {
            error = entry.path + " lies outside the archive";
            return false;
        }
        entries.push_back(std::move(entry));
    }
    if (reader.at != index.size()) {
        error = "the index has bytes after its last entry";
        return false;
    }
    return true;
}

bool ReadEntry(std::istream& in, const Entry& entry, std::string_view key, std::vector<std::uint8_t>& out) {
    out.resize(entry.size);
    in.clear();
    if (!in.seekg(static_cast<std::streamoff>(entry.offset)) ||
        !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(entry.size)))
        return false;
    Scramble(out.data(), out.size(), key, entry.offset);
    return Check(out.data(), out.size()) == entry.check;
}

}  // namespace plat::archive
