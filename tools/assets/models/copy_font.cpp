// The game font is the IPA Mincho face of Debian's fonts-ipafont-mincho; its
// licence allows redistribution as long as the licence travels with it.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "generators.h"

namespace assets {
namespace {

const std::filesystem::path kFont = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
const std::filesystem::path kCopyright = "/usr/share/doc/fonts-ipafont-mincho/copyright";
// Upstream's own licence file, should the package ever ship it beside the copyright.
const std::filesystem::path kLicenceAgreement = "/usr/share/doc/fonts-ipafont-mincho/IPA_Font_License_Agreement_v1.0.txt";

// Appends the whole file byte for byte, and leaves `out` untouched when the file cannot be opened.
bool AppendFile(std::string& out, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out += text.str();
    return true;
}

}  // namespace

// The licence texts are gathered before anything is written, so a missing licence stops the run
// before the font is copied. `dataDir` must already exist, as copy_file creates no folders.
bool CopyFont(const std::filesystem::path& dataDir) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(kFont, error)) {
        std::fprintf(stderr, "assets: font %s is missing; install fonts-ipafont-mincho\n", kFont.string().c_str());
        return false;
    }
    std::string licence;
    if (!AppendFile(licence, kCopyright)) {
        std::fprintf(stderr, "assets: font licence %s is missing; install fonts-ipafont-mincho\n",
                     kCopyright.string().c_str());
        return false;
    }
    if (std::filesystem::exists(kLicenceAgreement, error)) {
        licence += "\n";
        if (!AppendFile(licence, kLicenceAgreement)) {
            std::fprintf(stderr, "assets: cannot read %s\n", kLicenceAgreement.string().c_str());
            return false;
        }
    }
    const std::filesystem::path font = dataDir / "data1.qkrn";
    // Without overwrite_existing, a second run into the same folder would fail on the font left by
    // the first.
    std::filesystem::copy_file(kFont, font, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "assets: cannot copy the font to %s: %s\n", font.string().c_str(), error.message().c_str());
        return false;
    }
    const std::filesystem::path licenceFile = dataDir / "data1.qkrn.LICENSE.txt";
    std::ofstream out(licenceFile, std::ios::binary | std::ios::trunc);
    out << licence;
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // only at the end, as well as a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "assets: cannot write %s\n", licenceFile.string().c_str());
        return false;
    }
    return true;
}

}  // namespace assets
