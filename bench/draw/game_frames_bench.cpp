// Frames of the real game through the SDL backend (run under Xvfb).
//
// The worst frame the game can meet: every pool at capacity (2000 bullets,
// 1500 laser pieces, 1000 effects, 1000 items, 500 player shots, 250 enemies)
// over the boss's densest card, its spell background and the stage's 3-D
// scenery, with the HUD and both portraits cross-fading. Each frame is one
// GameUpdate and the play field drawn as the main loop draws it. The pools
// are topped up between frames, outside the timing. Counters per frame: the update and the drawing (with
// the flip) in milliseconds, the objects listed, the geometry submissions,
// their triangles and the thousands of pixels they cover. Beside it, the
// floor: as many pixels in the simplest quads, for what the renderer needs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/random.h"
#include "app/platform/window.h"
#include "bosses/boss.h"
#include "bosses/nocra.h"
#include "common/laser_beam.h"
#include "common/temp_folder.h"
#include "enemies/bullets/bullet_spawns.h"
#include "enemies/bullets/bullets.h"
#include "enemies/bullets/laser_routines.h"
#include "enemies/bullets/lasers.h"
#include "enemies/enemy.h"
#include "geometry_counter.h"
#include "levers_off.h"
#include "scenes/menu_system.h"
#include "shell/game_main.h"
#include "world/effects.h"
#include "world/hud.h"
#include "world/object_helpers.h"
#include "world/play_state.h"
#include "world/player.h"
#include "world/pools.h"
#include "world/process_list.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kDensestCard = 3;
constexpr int kBeforeTheWarning = 8190;
constexpr int kFrames = 600;
constexpr int kMinute = 3600;
// The densest card closes at age 280; its middle is played over and over, so
// that the card never closes.
constexpr int kCardLoopStart = 60, kCardLoopEnd = 240;

// Drawn between game frames, whose update reseeds the generator first.
double Between(int low, int high) { return low + plat::Random(high - low); }

// CPU time of the whole process (every rasterizer thread too), or of this
// thread: the drawing's work, which a busy machine stretches far less than
// the time it takes.
double CpuMs(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void TopUpBullets() {
    const int types[] = {4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    for (int i = 0; bulletPool.FindFreeSlot() != -1; ++i)
        SpawnBullet(types[i % std::size(types)], 9999, 0, Between(200, 600), Between(30, 570), plat::Random(359),
                    0.3, plat::Random(1));
}

constexpr int kBeams = kLaserCapacity / 50;  // a head and 49 segments each
std::vector<C_LaserObj*> beamHeads;          // of this run's beams

// Thirty beams fanning down from the top, the same ones every frame. Left to
// themselves their segments fly on and end at the field's edge, and new heads
// in the freed slots would pile up at the top, more of them the longer the
// benchmark runs: so they live on, and each frame every beam's segments are
// laid out again along it.
void TopUpLasers() {
    if (beamHeads.empty())
        for (int beam = 0; beam < kBeams; ++beam) {
            C_LaserObj* head = nullptr;
            const bool whole = SpawnFullBeam(Between(220, 580), Between(60, 120), beam % 2, &head);
            if (head) beamHeads.push_back(head);
            if (!whole) break;
        }
    // What the player absorbed the heads have emitted again.
    std::vector<int> placed(beamHeads.size());
    for (C_LaserObj& l : laserPool.slots) {
        const auto head = std::find(beamHeads.begin(), beamHeads.end(), l.alive && l.head ? l.head : &l);
        if (head == beamHeads.end()) continue;
        l.graceFrames = 1 << 30;
        if (l.head) {
            const double along = kSegmentSpacing * ++placed[head - beamHeads.begin()];
            l.x = l.head->x + std::cos(l.head->angle * kDegToRad) * along;
            l.y = l.head->y + std::sin(l.head->angle * kDegToRad) * along;
        }
    }
}

void TopUpOthers() {
    while (SpawnSpark(120, Between(200, 600), Between(30, 570), plat::Random(359), 0.5, 1.0, plat::kBlendAdd, 19,
                      plat::Random(6)) != -1) {
    }
    while (itemPool.SpawnItem(0, 1 << 30, Between(200, 600), Between(40, 560), plat::Random(359), 2) != -1) {
    }
    while (playerShotPool.SpawnPlayerShot(Between(200, 600), Between(300, 570), -90, plat::Random(1)) != -1) {
    }
    for (;;) {
        EnemyParams p;
        p.group = 99;
        p.kind = 4 + plat::Random(1);  // the animated fairies
        p.grace = 9999;
        p.x = Between(200, 600);
        p.y = Between(40, 400);
        const int slot = zakoPool.SpawnEnemy(p);
        if (slot == -1) break;
        zakoPool.slots[slot].life = 1 << 30;
    }
}

void HoldTheCard(C_BossObj& boss) {
    if (boss.age > kCardLoopEnd) boss.age = kCardLoopStart;
}

void TopUp(C_BossObj& boss) {
    TopUpBullets();
    TopUpLasers();
    TopUpOthers();
    boss.life = kFightLife;
    HoldTheCard(boss);
    player.invincible = 1;
    // The player's portrait and a cut-in, always halfway through their cross-fade.
    portraitPanel.mode = kPortraitPlayer;
    portraitPanel.row = kPlayerPortraitRow;
    portraitPanel.previousRow = kPlayerPortraitRow + 1;
    portraitPanel.fade = 128;
}

// Chapter 1 played unseen up to the boss, then straight into its densest card.
C_BossObj* StartWorstPlay() {
    ResetGameWorld();
    beamHeads.clear();
    menuSystem.RequestPlaceholder();
    StartGame(1, 1, -1, false);
    difficulty = 2;
    lives = kUnlimitedLives;
    player.invincible = 1;
    while (gameInProgress && frameCounter < kBeforeTheWarning) GameUpdate();
    for (int frame = 0; gameInProgress && frame < 3000; ++frame) {
        GameUpdate();
        C_BossObj* b = bossPool.slots[0];
        if (b && b->alive && b->pattern == 1) {
            b->pattern = kDensestCard;
            b->age = 0;
            b->invulnerableTimer = 1 << 30;
            // The background fades in. These frames are drawn, as the frames
            // before a card are in play: what the renderer makes once (glyphs
            // of the HUD's texts, strips of beams) is not the card's to pay.
            for (int settle = 0; settle < 120; ++settle) {
                GameUpdate();
                DrawPlayField();
                menuSystem.Draw();
                plat::Flip();
                plat::ClearScreen();
            }
            return b;
        }
    }
    return nullptr;
}

// The game's start-up, once per process, in a working folder of its own
// (the game reads its data through it while it runs). False without a display.
bool StartGameWindow() {
    static const TempFolder folder("zeltavo_bench_game_", true);
    static const bool started = [] {
        fs::create_directory_symlink(ZELTAVO_BENCH_DATA_DIR, folder.Path() / "data");
        static SystemData settings;
        FillDefaultSystemData(settings);
        systemData = &settings;
        plat::SetGraphMode(800, 600, 32, 60);
        plat::SetWindowed(true);
        SwitchLeversOff();
        if (!StartPlatform()) return false;
        StartGameSystems(settings);
        return true;
    }();
    return started;
}

C_BossObj* StartDensestCard(benchmark::State& state) {
    if (!StartGameWindow()) {
        state.SkipWithError("no display");
        return nullptr;
    }
    C_BossObj* boss = StartWorstPlay();
    if (!boss) state.SkipWithError("the boss never came");
    return boss;
}

double worstFramePixels = 0;  // per frame, as the last BM_DrawWorstFrame drew

void BM_DrawWorstFrame(benchmark::State& state) {
    C_BossObj* boss = StartDensestCard(state);
    if (!boss) return;
    geometryCount = {};
    Clock::duration update{}, draw{};
    long long listed = 0;
    double notDrawing = 0;  // CPU ms of this thread outside the drawing
    const double cpuBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        const double before = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        state.PauseTiming();
        TopUp(*boss);
        state.ResumeTiming();
        const Clock::time_point t0 = Clock::now();
        GameUpdate();
        notDrawing += CpuMs(CLOCK_THREAD_CPUTIME_ID) - before;
        const Clock::time_point t1 = Clock::now();
        DrawPlayField();
        menuSystem.Draw();
        plat::Flip();
        plat::ClearScreen();
        draw += Clock::now() - t1;
        update += t1 - t0;
        listed += ProcessCount();
    }
    const double frames = static_cast<double>(state.iterations());
    auto ms = [frames](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / frames; };
    state.counters["update_ms"] = ms(update);
    state.counters["draw_ms"] = ms(draw);
    state.counters["draw_cpu_ms"] = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore - notDrawing) / frames;
    worstFramePixels = geometryCount.pixels / frames;
    state.counters["kpixels"] = geometryCount.pixels / 1000 / frames;
    state.counters["submissions"] = static_cast<double>(geometryCount.submissions) / frames;
    state.counters["triangles"] = static_cast<double>(geometryCount.triangles) / frames;
    state.counters["objects"] = static_cast<double>(listed) / frames;
    state.counters["update_per_object_ns"] = ms(update) * 1e6 * frames / static_cast<double>(listed);
    state.SetLabel(boss->pattern == kDensestCard ? "densest card" : "the card ended");
    ResetGameWorld();
}
BENCHMARK(BM_DrawWorstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames);

// The floor under the worst frame: as many pixels as it drew, in 64 × 64
// quads of one picture, alpha blended and filtered as the game draws, all in
// one submission, over the field. The worst frame's drawing over this is
// what it costs beyond the pixels themselves.
void BM_DrawFloor(benchmark::State& state) {
    if (!StartGameWindow()) {
        state.SkipWithError("no display");
        return;
    }
    if (worstFramePixels <= 0) {
        state.SkipWithError("runs after BM_DrawWorstFrame, whose pixels it draws");
        return;
    }
    constexpr int kSide = 64;
    const int picture = plat::MakeSurface(kSide, kSide, true);
    plat::SetDrawTarget(picture);
    plat::SetBlendMode(plat::kBlendNone, 255);
    plat::DrawBox(0, 0, kSide, kSide, plat::GetColor(200, 120, 255), true);
    plat::SetDrawTarget(plat::kBackBuffer);
    const int quads = static_cast<int>(std::lround(worstFramePixels / (kSide * kSide)));
    std::vector<SDL_Point> at(quads);
    for (int i = 0; i < quads; ++i)
        at[i] = {kFieldLeft + i * 37 % (kFieldRight - kFieldLeft - kSide), kFieldTop + i * 53 % (kFieldBottom - kFieldTop - kSide)};
    geometryCount = {};
    const double cpuBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        plat::SetBlendMode(plat::kBlendAlpha, 255);
        for (const SDL_Point& p : at) plat::DrawImage(p.x, p.y, picture, true);
        plat::Flip();
        plat::ClearScreen();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_cpu_ms"] = (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / frames;
    state.counters["kpixels"] = geometryCount.pixels / 1000 / frames;
    state.counters["submissions"] = static_cast<double>(geometryCount.submissions) / frames;
    state.counters["triangles"] = static_cast<double>(geometryCount.triangles) / frames;
    plat::DeleteHandle(picture);
}
BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kFrames);

double Percentile(std::vector<double>& ms, double p) {
    std::sort(ms.begin(), ms.end());
    return ms[static_cast<std::size_t>(p * static_cast<double>(ms.size() - 1))];
}

// The densest card as it is played, for a minute: each frame is the main
// loop's pass without the pacing sleep (its work, then the flip). Counters:
// the median, 99th percentile and worst of those frames, in milliseconds.
void BM_PlayDensestCardMinute(benchmark::State& state) {
    C_BossObj* boss = StartDensestCard(state);
    if (!boss) return;
    std::vector<double> ms;
    ms.reserve(kMinute);
    long long listed = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        plat::ProcessMessages();
        RunFrameUpToPacing();
        FinishFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        listed += ProcessCount();
        HoldTheCard(*boss);
        boss->life = kFightLife;
    }
    state.counters["objects"] = static_cast<double>(listed) / static_cast<double>(ms.size());
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["worst_ms"] = Percentile(ms, 1.0);
    state.SetLabel(boss->pattern == kDensestCard ? "densest card" : "the card ended");
    ResetGameWorld();
}
BENCHMARK(BM_PlayDensestCardMinute)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kMinute);

}  // namespace
