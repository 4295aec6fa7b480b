#include "archive.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <unordered_map>

#include "archive_format.h"
#include "log.h"
#include "paths.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

struct OpenArchive {
    fs::path file;
    bool usable = false;
    std::unordered_map<std::string, archive::Entry> entries;  // by LowerCase(path)
};

struct Archives {
    std::string extension = "qkrn";
    std::string key;
    // By resolved file name; an unusable archive stays here so it is logged once.
    std::map<std::string, OpenArchive> opened;
};

Archives& State() {
    static Archives archives;
    return archives;
}

std::string LowerCase(std::string_view path) {
    std::string lower(path);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The components of a game path, without empty and "." ones.
std::vector<std::string> Components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!part.empty() && part != ".") parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, size_t from, size_t to, bool absolute) {
    std::string joined = absolute ? "/" : "";
    for (size_t i = from; i < to; ++i) {
        if (i > from) joined += '/';
        joined += parts[i];
    }
    return joined;
}

bool ReadLoose(std::string_view path, std::vector<std::uint8_t>& out) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The archive at `file` with its index read, or nullptr when there is none or
// it cannot be used. Each file is read once per key.
const OpenArchive* Open(const fs::path& file) {
    auto found = State().opened.find(file.string());
    if (found != State().opened.end()) return found->second.usable ? &found->second : nullptr;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return nullptr;
    OpenArchive& opened = State().opened[file.string()];
    opened.file = file;
    std::ifstream in(file, std::ios::binary);
    std::vector<archive::Entry> entries;
    std::string error;
    if (!in || !archive::ReadIndex(in, size, State().key, entries, error)) {
        Log("%s: archive ignored: %s", PathToUtf8(file).c_str(), in ? error.c_str() : "cannot be opened");
        return nullptr;
    }
    for (archive::Entry& entry : entries) opened.entries.try_emplace(LowerCase(entry.path), std::move(entry));
    opened.usable = true;
    return &opened;
}

}  // namespace

void SetArchiveExtension(const char* extension) {
    State().extension = extension ? extension : "";
    State().opened.clear();
}

void SetArchiveKey(const char* key) {
    // At most the first 12 characters of the key count; null becomes an empty key.
    State().key = std::string(key ? key : "").substr(0, 12);
    State().opened.clear();
}

// Archive "a/b.qkrn" serves "a/b/..."; the deepest archive on the path is asked first.
bool ReadGameFile(std::string_view path, std::vector<std::uint8_t>& out) {
    if (ReadLoose(path, out)) return true;
    const std::string& extension = State().extension;
    if (extension.empty()) return false;
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    const std::vector<std::string> parts = Components(path);
    for (size_t folderParts = parts.empty() ? 0 : parts.size() - 1; folderParts > 0; --folderParts) {
        const fs::path file = ResolvePath(Join(parts, 0, folderParts, absolute) + "." + extension);
        const OpenArchive* archive = Open(file);
        if (!archive) continue;
        const auto entry = archive->entries.find(LowerCase(Join(parts, folderParts, parts.size(), false)));
        if (entry == archive->entries.end()) continue;
        std::ifstream in(archive->file, std::ios::binary);
        if (archive::ReadEntry(in, entry->second, State().key, out)) return true;
        Log("%s: %s is damaged", PathToUtf8(archive->file).c_str(), entry->second.path.c_str());
        return false;
    }
    return false;
}

}  // namespace plat
