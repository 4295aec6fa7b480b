#pragma once
// Hooks that count their calls and answer what a test sets, standing in for
// the enemy, bullet, release, effect and dialog code.
#include <vector>

#include "world/world_hooks.h"

struct HookRecorder {
    bool bulletsHit = false;
    bool enemiesHit = false;
    int bulletPasses = 0, enemyPasses = 0, bossPasses = 0;
    int lastDamage = -1, lastKind = -1;
    std::vector<int> releases;  // attribute, power, ...
    int flashes = 0, petals = 0, gameOvers = 0, switchNotices = 0;
    std::vector<int> results;

    static HookRecorder& Get() {
        static HookRecorder recorder;
        return recorder;
    }
    // Starts over and points every hook used here at the recorder.
    static HookRecorder& Install() {
        HookRecorder& r = Get();
        r = HookRecorder{};
        worldHooks.testBullets = [](const C_ObjBase&, HitArea) {
            ++Get().bulletPasses;
            return Get().bulletsHit;
        };
        worldHooks.testEnemies = [](const C_ObjBase&, int damage, int kind) {
            ++Get().enemyPasses;
            Get().lastDamage = damage;
            Get().lastKind = kind;
            return Get().enemiesHit;
        };
        worldHooks.testBosses = [](const C_ObjBase&, int, int) {
            ++Get().bossPasses;
            return false;
        };
        worldHooks.release = [](int attribute, int power) {
            Get().releases.push_back(attribute);
            Get().releases.push_back(power);
        };
        worldHooks.spawnReleaseFlash = [](double, double, double, double) { ++Get().flashes; };
        worldHooks.spawnPetalBurst = [](int, int, double, double, double, double, int) { ++Get().petals; };
        worldHooks.openGameOver = [] { ++Get().gameOvers; };
        worldHooks.noticeSwitch = [] { ++Get().switchNotices; };
        worldHooks.openResult = [](int mode) { Get().results.push_back(mode); };
        return r;
    }
};
