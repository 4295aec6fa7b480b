// Renders the four pieces and writes them as Ogg Vorbis into BGM/.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "generators.h"
#include "mastering.h"
#include "ogg_writer.h"
#include "output_folder.h"
#include "songs.h"

namespace assets {

namespace {

using namespace audio;

// The game seeks the title back to 10.5 s when it reaches the end.
constexpr std::size_t kTitleLoopFrame = 463050;

struct Piece {
    const char* file;
    Song (*compose)();
    int serial;
    std::size_t loopFrame;  // where the game seeks back to, 0 if it does not
};

constexpr Piece kPieces[] = {
    {"title.ogg", TitleSong, 0x5A454C01, kTitleLoopFrame},
    {"Chapter1.ogg", Chapter1Song, 0x5A454C02, 0},
    {"boss1.ogg", Boss1Song, 0x5A454C03, 0},
    {"Last Spell.ogg", LastSpellSong, 0x5A454C04, 0},
};

std::optional<OggLoop> LoopOf(const Song& song, std::size_t frames) {
    switch (song.ending) {
    case SongEnding::FoldIntoStart:
        return OggLoop{0, frames};
    case SongEnding::LoopToBeat:
        return OggLoop{song.FrameAt(song.loopBeat), frames - song.FrameAt(song.loopBeat)};
    case SongEnding::RingOut:
        break;
    }
    return std::nullopt;
}

// Renders, encodes and writes one piece; answers false after logging.
bool WritePiece(const std::filesystem::path& folder, const Piece& piece, std::string& report) {
    const Song song = piece.compose();
    if (piece.loopFrame && song.FrameAt(song.loopBeat) != piece.loopFrame) {
        std::fprintf(stderr, "assets: %s loops back to frame %zu, the game seeks to %zu\n", piece.file,
                     song.FrameAt(song.loopBeat), piece.loopFrame);
        return false;
    }
    Stereo mix = RenderSong(song);
    Master(mix);
    char line[128];
    std::snprintf(line, sizeof line, "  %-16s %6.1f s, rms %5.1f dBFS\n", piece.file,
                  mix.Frames() / double(kSampleRate), 20.0 * std::log10(std::max(Rms(mix), 1e-9)));
    report = line;
    return WriteOgg(folder / piece.file, mix, piece.serial, LoopOf(song, mix.Frames()));
}

}  // namespace

bool GenerateMusic(const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir / "BGM";
    if (!audio::MakeFolder(folder)) return false;
    // The pieces are independent: render them side by side.
    std::vector<std::string> reports(std::size(kPieces));
    std::vector<std::future<bool>> done;
    for (std::size_t i = 0; i < std::size(kPieces); ++i) {
        done.push_back(std::async(std::launch::async, WritePiece, std::cref(folder), std::cref(kPieces[i]),
                                  std::ref(reports[i])));
    }
    bool ok = true;
    for (std::size_t i = 0; i < done.size(); ++i) {
        ok = done[i].get() && ok;
        std::fputs(reports[i].c_str(), stdout);
    }
    return ok;
}

}  // namespace assets
