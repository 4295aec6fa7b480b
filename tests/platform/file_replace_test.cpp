// Saves replace the old file whole, byte for byte: a second save over the
// first (which a plain rename refuses on Windows) and bytes that a text-mode
// write would change (LF, CR LF, Ctrl-Z).
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/platform/file_replace.h"
#include "common/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(FileReplace, EachSaveReplacesTheLastWithExactlyItsBytes) {
    const TempFolder temp("zeltavo_replace_", false);
    const fs::path file = temp.Path() / "System.qkrn";
    const std::string saves[] = {std::string("first\nsave\0\x1a tail", 16), std::string("\r\n\n\x1a", 4), ""};
    for (const std::string& bytes : saves) {
        ASSERT_TRUE(plat::WriteFileAtomically(file, bytes.data(), bytes.size())) << bytes.size();
        EXPECT_EQ(Read(file), bytes);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);  // no temporary left
}

TEST(FileReplace, AFolderThatIsMissingLeavesNothingAndSaysWhy) {
    const TempFolder temp("zeltavo_replace_", false);
    errno = 0;
    EXPECT_FALSE(plat::WriteFileAtomically(temp.Path() / "missing" / "Key.qkrn", "x", 1));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}
