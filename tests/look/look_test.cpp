// The play field drawn the plain way (every picture one quad from a texture
// of its own, in the order drawn, nothing joined or left out) and the way the
// game draws it, compared pixel by pixel on each renderer Xvfb's Mesa offers.
// The moments are frames of a fixture replay, recorded in the test run (the
// boss's beams, the spell background), and pools filled to the brim over the
// spell background: each kind of bullet, beams at three flickers and fading,
// glows, items. Run under a display; without one every case is skipped.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "app/flicker.h"
#include "app/image_table.h"
#include "app/platform/draw.h"
#include "app/platform/random.h"
#include "app/platform/sdl/sdl_backend.h"
#include "app/platform/window.h"
#include "app/system_data.h"
#include "common/laser_beam.h"
#include "common/temp_folder.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/lasers.h"
#include "enemies/scenery/backgrounds.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/effects.h"
#include "world/hud.h"
#include "world/play_state.h"
#include "world/pools.h"
#include "world/process_list.h"
#include "world/replay_file.h"

namespace {

namespace fs = std::filesystem;

// The tolerance, in levels of 255 per channel. Both ways round each copy's
// colour to a level, but a strip rounds the sum of the copies over a pixel
// once where the plain way rounds each: beams differ by a level or two, and
// where many beams cross, a few pixels by a few more.
constexpr int kUsual = 3;           // what any pixel may differ by, but
constexpr double kFewer = 0.001;    // this share of the screen's pixels,
constexpr int kMost = 12;           // which may differ by up to this

struct Moment {
    std::string name;
    int frame;      // of the replay; the filled moments come after its last
    double flicker;
    std::function<void()> fill;  // null: the replay's frame as it stands
    bool spellBackground = false;
    std::function<bool()> shows = nullptr;  // that a replay's frame still shows what it is named for
};

// SDL's software renderer draws the turning spell background as scraps of
// other pictures, whichever way the frame goes to it: there the moments with
// it are left out and the pools are filled over the bare field.
bool spellBackgrounds = true;

double Between(int low, int high) { return low + plat::Random(high - low); }

// The spell background alone, at full opacity, under what the moment fills in.
void ClearToSpellBackground(int colour) {
    ClearAllProcesses();
    if (!spellBackgrounds) return;
    StartSpellBackground(0.3, colour);
    bg2DPool.slots[0].alpha = 255;
    bg2DPool.slots[0].alphaSpeed = 0;
    bg2DPool.slots[0].angle = 17;
}

void FillBullets(int type, int appear) {
    ClearToSpellBackground(type % 2);
    const int colours = imageTable[type].colors;
    while (bulletPool.FindFreeSlot() != -1)
        SpawnBullet(type, 9999, appear, Between(200, 600), Between(30, 570), plat::Random(359), 0.3,
                    plat::Random(colours - 1));
    UpdateAllProcesses();  // into their looks: the appear animation, spin
}

void FillBeams(bool fading) {
    ClearToSpellBackground(1);
    for (int beam = 0; SpawnFullBeam(Between(220, 580), Between(60, 120), beam % 3); ++beam) {
    }
    UpdateAllProcesses();
    if (fading)
        for (C_LaserObj& l : laserPool.slots) l.blendParam = l.slotIndex % 2 ? 150 : 255;
}

void FillGlows() {
    ClearToSpellBackground(0);
    for (int i = 0; effectPool.FindFreeSlot() != -1; ++i) {
        const double x = Between(200, 600), y = Between(30, 570);
        switch (i % 5) {
            case 0: SpawnSpark(40, x, y, plat::Random(359), 1.0, 1.5, plat::kBlendAdd, 19, plat::Random(6)); break;
            case 1: SpawnReleaseFlash(10, x, y, 0.05 * plat::Random(20)); break;
            case 2: SpawnExplosionRing(x, y, 1.5, plat::Random(1), 40); break;
            case 3: SpawnPetalBurst(5, 60, x, y, 150, 2, plat::Random(1)); break;
            default: SpawnLaserSpark(x, y, plat::Random(359), 1.0, 1.0, plat::Random(2), 30);
        }
    }
    for (int i = 0; i < 8; ++i) UpdateAllProcesses();
}

void FillItems() {
    ClearToSpellBackground(1);
    while (itemPool.SpawnItem(0, 1 << 30, Between(200, 600), Between(40, 560), plat::Random(359), 2) != -1) {
    }
    UpdateAllProcesses();
}

template <typename Pool>
int Live(const Pool& pool) {
    return static_cast<int>(std::count_if(std::begin(pool.slots), std::end(pool.slots), [](const auto& o) { return o.alive; }));
}

std::vector<Moment> Moments() {
    auto lasers = [] { return Live(laserPool) >= 20; };
    auto crossFading = [] { return Live(laserPool) > 0 && bg2DPool.slots[0].alive && bg2DPool.slots[0].crossRow != 0; };
    std::vector<Moment> m = {
        {"stage enemies, items and glows", 1920, 1.0, nullptr, false,
         [] { return Live(itemPool) >= 100 && Live(effectPool) >= 50; }},
        {"stage lasers", 5340, 0.93, nullptr, false, lasers},
        {"the boss's beams", 9660, 1.0, nullptr, true, lasers},
        {"the spell background cross-fading under beams", 10920, 1.07, nullptr, true, crossFading},
        {"beams and bullets over the spell background", 10980, 0.91, nullptr, true,
         [] { return Live(laserPool) >= 20 && Live(bulletPool) >= 50; }},
    };
    const int last = m.back().frame;
    for (int type : {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24})
        m.push_back({"a pool of bullets of type " + std::to_string(type), last, 1.0, [type] { FillBullets(type, 0); }});
    m.push_back({"a pool of bullets appearing", last, 1.0, [] { FillBullets(5, 15); }});
    for (const char* flicker : {"1.00", "0.93", "1.10"})
        m.push_back({std::string("a pool of beams at flicker ") + flicker, last, std::atof(flicker), [] { FillBeams(false); }});
    m.push_back({"a pool of beams, half fading", last, 0.97, [] { FillBeams(true); }});
    m.push_back({"a pool of glows", last, 1.0, FillGlows});
    m.push_back({"a pool of items", last, 1.0, FillItems});
    return m;
}

struct Shot {
    std::string name;
    std::vector<Uint8> rgb;  // 800 × 600
};

// The replay the moments come from, recorded with the fixture script.
std::string RecordReplay() {
    const std::string command = std::string(ZELTAVO_REPLAY_TOOL) + " record --script " + ZELTAVO_SCENARIO_SCRIPTS +
                                "/into_the_boss_fight.txt --difficulty 0 --seed 1 --lives 2 --out " +
                                "Replay/QKRN02_RepTrial_00.qkrn --data data >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? "Replay/QKRN02_RepTrial_00.qkrn" : "";
}

std::vector<Uint8> ReadScreen() {
    plat::sdl::FlushDrawing();
    std::vector<Uint8> rgb(800 * 600 * 3);
    SDL_RenderReadPixels(plat::sdl::State().renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), 800 * 3);
    return rgb;
}

// What a drawing process answers.
constexpr int kDrawn = 0;
constexpr int kNoDriver = 3;
constexpr int kMomentGone = 4;

// Every moment through `driver` with `levers` into `shots`.
int Draw(const char* driver, const plat::sdl::DrawLevers& levers, const std::string& replay, std::vector<Shot>& shots) {
    plat::sdl::UseOnlyRenderDriver(driver);
    plat::sdl::Levers() = levers;
    spellBackgrounds = std::string(driver) != "software";
    static SystemData settings;
    FillDefaultSystemData(settings);
    systemData = &settings;
    plat::SetGraphMode(800, 600, 32, 60);
    plat::SetWindowed(true);
    if (!StartPlatform()) return kNoDriver;
    StartGameSystems(settings);
    ReplayHeader header;
    InputStreams streams;
    ReadReplayFile(replay, header, streams);
    gameInProgress = false;  // the game of a run before, and its portraits
    portraitPanel = PortraitPanel{};
    menuSystem.RequestGameStart(header.playMode, header.startStage, 0);
    for (int i = 0; i < 300 && !gameInProgress; ++i) {
        RunFrameUpToPacing();
        plat::ClearScreen();
    }
    int status = kDrawn;
    for (const Moment& moment : Moments()) {
        while (gameInProgress && frameCounter < moment.frame) GameUpdate();
        if (moment.shows && !moment.shows()) {
            std::fprintf(stderr, "%s: frame %d of the replay no longer shows it\n", moment.name.c_str(), moment.frame);
            status = kMomentGone;
            break;
        }
        if (moment.spellBackground && !spellBackgrounds) continue;
        if (moment.fill) {
            plat::SeedRandom(7);
            moment.fill();
        }
        flickerFactor = moment.flicker;
        // What the HUD animates as it draws, the same in every run: the
        // portrait halfway through a cross-fade.
        hudCycle = 0;
        gaugeAngle = 0;
        lifeBarAlpha = 255;
        portraitPanel.fade = 128;
        DrawPlayField();
        menuSystem.Draw();
        shots.push_back({moment.name, ReadScreen()});
        plat::Flip();
        plat::ClearScreen();
    }
    ResetGameWorld();
    plat::End();
    plat::sdl::UseOnlyRenderDriver(nullptr);
    plat::sdl::Levers() = plat::sdl::DrawLevers{};
    return status;
}

void SaveShot(const std::vector<Uint8>& rgb, const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint8*>(rgb.data()), 800, 600, 24, 800 * 3,
                                                        SDL_PIXELFORMAT_RGB24);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// The child's side: every moment drawn one way into `file`.
int DrawIntoFile(const char* driver, bool plain, const std::string& replay, const std::string& file) {
    plat::sdl::DrawLevers levers;
    if (plain) levers.atlas = levers.skipInvisible = levers.cull = levers.beams = levers.handOver = false;
    std::vector<Shot> shots;
    const int status = Draw(driver, levers, replay, shots);
    if (status != kDrawn) return status;
    std::ofstream out(file, std::ios::binary);
    for (const Shot& shot : shots) {
        const auto length = static_cast<std::uint32_t>(shot.name.size());
        out.write(reinterpret_cast<const char*>(&length), sizeof length);
        out.write(shot.name.data(), length);
        out.write(reinterpret_cast<const char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    }
    return out ? kDrawn : 1;
}

// Each way draws in a process of its own: a renderer made anew in the same
// process may keep something of the one before (SDL's software renderer does).
std::vector<Shot> DrawElsewhere(const char* driver, const char* way, const std::string& replay, int* status) {
    const std::string file = std::string(way) + ".shots";
    const std::string command = fs::read_symlink("/proc/self/exe").string() + " --draw " + driver + " " + way + " " +
                                replay + " " + file;
    const int result = std::system(command.c_str());
    *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    std::vector<Shot> shots;
    std::ifstream in(file, std::ios::binary);
    std::uint32_t length;
    while (*status == kDrawn && in.read(reinterpret_cast<char*>(&length), sizeof length)) {
        Shot shot{std::string(length, ' '), std::vector<Uint8>(800 * 600 * 3)};
        in.read(shot.name.data(), length);
        in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
        shots.push_back(std::move(shot));
    }
    return shots;
}

class Look : public ::testing::TestWithParam<const char*> {};

TEST_P(Look, TheGameDrawsWhatThePlainWayDraws) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const char* driver = GetParam();
    const TempFolder folder("zeltavo_look_", true);
    fs::create_directory_symlink(ZELTAVO_TEST_DATA_DIR, "data");
    fs::create_directory("Replay");
    const std::string replay = RecordReplay();
    ASSERT_FALSE(replay.empty()) << "the fixture replay could not be recorded";

    int status = 0;
    const std::vector<Shot> before = DrawElsewhere(driver, "plain", replay, &status);
    if (status == kNoDriver) GTEST_SKIP() << driver << " does not start here";
    ASSERT_NE(status, kMomentGone) << "the replay no longer shows what a moment is named for: choose its frame anew";
    ASSERT_EQ(status, kDrawn) << "the plain way did not draw";
    const std::vector<Shot> after = DrawElsewhere(driver, "game", replay, &status);
    ASSERT_EQ(status, kDrawn) << "the game's way did not draw";
    ASSERT_EQ(before.size(), after.size());
    ASSERT_GE(after.size(), Moments().size() - 3);

    const char* keep = std::getenv("ZELTAVO_LOOK_SHOTS");
    for (size_t i = 0; i < before.size(); ++i) {
        int worst = 0;
        long past = 0;  // pixels differing by more than kUsual
        std::vector<Uint8> difference(before[i].rgb.size());
        for (size_t p = 0; p < before[i].rgb.size(); p += 3) {
            int most = 0;
            for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(before[i].rgb[p + c] - after[i].rgb[p + c]));
            worst = std::max(worst, most);
            past += most > kUsual;
            for (int c = 0; c < 3; ++c) difference[p + c] = static_cast<Uint8>(std::min(255, most * 40));
        }
        const long allowed = static_cast<long>(kFewer * 800 * 600);
        EXPECT_LE(worst, kMost) << before[i].name << " on " << driver;
        EXPECT_LE(past, allowed) << before[i].name << " on " << driver << ": pixels differing by more than " << kUsual;
        if (keep && (worst > kMost || past > allowed || std::getenv("ZELTAVO_LOOK_ALL"))) {
            const fs::path dir = fs::path(keep) / driver;
            fs::create_directories(dir);
            const std::string stem = std::to_string(i);
            SaveShot(before[i].rgb, dir / (stem + "_plain.png"));
            SaveShot(after[i].rgb, dir / (stem + "_game.png"));
            SaveShot(difference, dir / (stem + "_difference.png"));
        }
        std::printf("%-48s %-9s largest difference %2d, %ld pixels past %d\n", before[i].name.c_str(), driver, worst,
                    past, kUsual);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, Look, ::testing::Values("opengles2", "opengl", "software"));

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--draw")
        return DrawIntoFile(argv[2], std::string(argv[3]) == "plain", argv[4], argv[5]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
