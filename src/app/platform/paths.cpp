/*
 * Turns the game's Windows-style names into paths that also work where letter case matters.
 * ResolvePath goes through a name part by part and looks each one up in the folder built so far,
 * so a corrected folder is the one searched for the next part. The data folder is one setting
 * shared by every call, read anew each time.
 */
#include "paths.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace plat {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The entry of `folder` whose name matches `name` ignoring case, or `name` itself.
std::string MatchInFolder(const std::filesystem::path& folder, const std::string& name) {
    // Errors end the search instead of throwing, so a folder that is missing or unreadable leaves
    // the name as given.
    std::error_code ec;
    if (std::filesystem::exists(folder / PathFromUtf8(name), ec)) return name;
    // An empty path cannot be listed, so a relative name's first part is sought in ".".
    const auto searched = folder.empty() ? std::filesystem::path(".") : folder;
    for (std::filesystem::directory_iterator it(searched, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name)) return entry;
    }
    return name;
}

std::filesystem::path& DataFolder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void SetDataFolder(std::filesystem::path folder) { DataFolder() = std::move(folder); }

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::filesystem::path ResolvePath(std::string_view gamePath) {
    std::string text(gamePath);
    std::replace(text.begin(), text.end(), '\\', '/');
    // The root stays as it is: "/" here, "C:/" or "//server/share/" on Windows.
    std::filesystem::path result = PathFromUtf8(text).root_path();
    size_t start = result.string().size();
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        // Holds only while nothing but skipped parts came before: "Data\a.png" goes to the data
        // folder, "save/data" and "/data" do not.
        if (result.empty() && !DataFolder().empty() && SameIgnoringCase(part, "data"))
            result = DataFolder();
        else if (!part.empty() && part != ".")
            result /= PathFromUtf8(MatchInFolder(result, part));
        start = end + 1;
    }
    return result;
}

}  // namespace plat
