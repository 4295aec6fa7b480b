/*
 * Runs every picture family on its own thread, each with its own writer, then merges the writers
 * into one. The contact sheet and the desktop icons follow, both placed beside the data directory.
 * A failed picture does not stop the later steps; it is reported at the end and makes the result
 * false.
 */
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "generators.h"
#include "pictures/contact_sheet.h"
#include "pictures/families.h"

namespace assets {

bool GeneratePictures(const std::filesystem::path& dataDir) {
    using namespace pictures;
    using Family = void (*)(PictureWriter&);
    static constexpr Family kFamilies[] = {
        DrawMenuPictures,     DrawHudPictures,    DrawStageEventPictures, DrawBossTitlePictures, DrawCutInPictures,
        DrawBulletPictures,   DrawPlayerPictures, DrawEnemyPictures,      DrawEffectPictures,    DrawSpellBackground,
        DrawAchievementIcons, DrawHowToPlayPictures, DrawEndingPictures, DrawEndingTexts, DrawWindowIcon};
    // Families share nothing but the font, so each draws on its own thread;
    // the contact sheet then lists them in this fixed order.
    std::vector<PictureWriter> writers;
    // All writers exist before the first thread starts, because growing the vector later would
    // move them and leave running threads with dangling references.
    for (size_t i = 0; i < std::size(kFamilies); ++i) writers.emplace_back(dataDir);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(kFamilies); ++i) threads.emplace_back(kFamilies[i], std::ref(writers[i]));
    // The writers may only be absorbed once no thread is still drawing into them.
    for (std::thread& t : threads) t.join();
    PictureWriter all(dataDir);
    for (PictureWriter& w : writers) all.Absorb(std::move(w));
    const bool sheet = WriteContactSheet(all.Thumbnails(), dataDir.parent_path() / "contact-sheet.png");
    const bool icons = WriteDesktopIcons(dataDir.parent_path() / "icons");
    if (!all.AllWritten()) std::fprintf(stderr, "pictures: some pictures could not be written\n");
    return all.AllWritten() && sheet && icons;
}

}  // namespace assets
