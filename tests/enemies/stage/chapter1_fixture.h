#pragma once
// Chapter 1 run through the game update, the enemies driven by their
// patterns; the player is not listed, so nothing hits it and it hits nothing.
#include "bosses/patterns/pattern_fixture.h"
#include "enemies/scenery/backgrounds.h"
#include "enemies/stage/chapter1.h"

class ChapterTest : public PatternTest {
protected:
    void SetUp() override {
        PatternTest::SetUp();
        for (C_BGObj_3D& o : bg3DPool.slots) o.Kill();
        gameInProgress = true;
        stageIndex = 1;
        randomSeed = 4242;
        frameCounter = 0;
        difficulty = 1;
    }
    void TearDown() override {
        gameInProgress = false;
        DestroyCurrentEvent();
        ClearAllProcesses();
        for (C_BGObj_3D& o : bg3DPool.slots) o.Kill();
        PatternTest::TearDown();
    }

    // Game frames until the next one to run is stage frame `frame`.
    static void RunTo(int frame) {
        while (frameCounter < frame) GameUpdate();
    }
    // Starts the stage late, at `frame`, with nothing armed before it.
    static void StartAt(int frame) {
        ResetStageState();
        frameCounter = frame;
    }
    static C_ZakoObj* FirstOf(int group) {
        for (C_ZakoObj& e : zakoPool.slots)
            if (e.alive && e.group == group) return &e;
        return nullptr;
    }
    static int Members(int group) {
        int n = 0;
        for (const C_ZakoObj& e : zakoPool.slots) n += e.alive && e.group == group;
        return n;
    }
    // Shot dead with the other attribute; it dies in its next update.
    static void Kill(C_ZakoObj& e) {
        e.invulnerableTimer = 0;
        e.Damage(e.life, 1 - e.baseColor, 0);
    }
};
