/*
 * Checks how plat::ResolvePath turns a path as the game spells it into one on disk, and how the
 * text functions convert and cut CP932 strings. The path tests build real folders, because the
 * result depends on what exists there. SetDataFolder changes state that outlasts a call, so the
 * test using it puts it back.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "app/platform/paths.h"
#include "app/platform/text.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A file system that ignores case (Windows') finds any spelling itself, so
// there the spelling asked for may stay: paths are compared as it compares them.
std::string AsTheSystemSees(const fs::path& path, const fs::path& existingFolder) {
    // Lets one expectation serve both kinds of file system; both sides of a comparison must pass
    // through here. It looks for the folder's name in capitals, say DATA for data: if that is
    // found, case is ignored and the text is lowered. The folder must exist and have a lower-case
    // letter in its name, or the probe would succeed everywhere.
    std::string text = path.generic_string();
    std::string upper = existingFolder.filename().string();
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (fs::exists(existingFolder.parent_path() / upper))
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(Paths, MatchesEveryComponentIgnoringCaseAndSlashes) {
    const TempFolder temp("zeltavo_paths_", false);
    const fs::path& root = temp.Path();
    fs::create_directories(root / "data" / "img" / "System");
    std::ofstream(root / "data" / "img" / "System" / "Weakup.png") << "x";
    const auto seen = [&](const fs::path& path) { return AsTheSystemSees(path, root / "data"); };

    const std::string base = root.string();
    // Backslashes have to work as separators even where the system takes them as ordinary
    // characters of a name.
    EXPECT_EQ(seen(plat::ResolvePath(base + "\\data\\img\\System\\Weakup.png")), seen(root / "data/img/System/Weakup.png"));
    EXPECT_EQ(seen(plat::ResolvePath(base + "/Data/Img/SYSTEM/weakup.PNG")), seen(root / "data/img/System/Weakup.png"));
    // What does not exist keeps its spelling, below the folders that do.
    EXPECT_EQ(seen(plat::ResolvePath(base + "/DATA/New/File.txt")), seen(root / "data/New/File.txt"));
}

TEST(Paths, AnInstalledDataFolderServesOnlyDataPaths) {
    const TempFolder temp("zeltavo_paths_", false);
    const fs::path installed = temp.Path() / "share" / "games" / "zeltavo-mirabreth";
    fs::create_directories(installed / "img");
    plat::SetDataFolder(installed);
    const auto seen = [&](const fs::path& path) { return AsTheSystemSees(path, installed / "img"); };
    // The leading Data is replaced by the installed folder, then IMG is matched to the real img;
    // a.png does not exist and keeps its spelling.
    EXPECT_EQ(seen(plat::ResolvePath("Data\\IMG\\a.png")), seen(installed / "img/a.png"));
    // No SE folder was made, so the spelling stays and the paths can be compared directly.
    EXPECT_EQ(plat::ResolvePath("data/SE/b.wav"), installed / "SE/b.wav");
    // The player's files, and names that only begin like the folder, stay where the game runs.
    EXPECT_EQ(plat::ResolvePath("Save/System.qkrn"), fs::path("Save/System.qkrn"));
    EXPECT_EQ(plat::ResolvePath("data.qkrn"), fs::path("data.qkrn"));
    // Only a first component named data is redirected, not one further down.
    EXPECT_EQ(plat::ResolvePath("Replay/data/x"), fs::path("Replay/data/x"));
    // An empty folder ends the redirection. Without this, later tests in the same process would
    // resolve data paths into this temporary folder.
    plat::SetDataFolder({});
    EXPECT_EQ(plat::ResolvePath("data/SE/b.wav"), fs::path("data/SE/b.wav"));
}

TEST(Text, ConvertsToCp932AndBack) {
    const std::string name = text::ToCp932("ふぇに");
    // Three kana at two bytes each; in UTF-8 they would take nine.
    EXPECT_EQ(name.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(name[0]), 0x82);
    EXPECT_EQ(text::ToUtf8(name), "ふぇに");
    EXPECT_EQ(text::ToCp932("ZeltavoMirabreth - ver Trial 1.00"), "ZeltavoMirabreth - ver Trial 1.00");
    EXPECT_STREQ(SJ("■本編"), text::ToCp932("■本編").c_str());
}

TEST(Text, CutsNeverSplitACharacter) {
    const std::string mixed = text::ToCp932("AあBい");  // 1 + 2 + 1 + 2 bytes
    struct Case { int bytes; const char* expected; };
    // A limit of 2 falls after the first byte of あ, so the cut steps back to "A"; 5 does the same
    // inside い. A limit beyond the six bytes gives the whole text.
    const Case cases[] = {{0, ""}, {1, "A"}, {2, "A"}, {3, "Aあ"}, {4, "AあB"}, {5, "AあB"}, {6, "AあBい"}, {99, "AあBい"}};
    for (const Case& c : cases)
        EXPECT_EQ(text::ToUtf8(std::string(text::CutBytes(mixed, c.bytes))), c.expected) << c.bytes;
}
