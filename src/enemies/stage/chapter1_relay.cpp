// The three columns of chapter 1: at x 250, 400 and 550 a large fairy always
// stands, and when one is gone the next, of the other colour, takes its place.
#include "chapter1.h"

namespace {

constexpr int kRelayStart = 6330, kRelayEnd = 7800;

struct Column {
    int first, second;  // the groups that take turns
    double x;
    int firstColour;
    double firstAngle;
};

constexpr Column kColumns[3] = {{35, 38, 250, 0, 90}, {36, 39, 400, 1, -90}, {37, 40, 550, 0, 90}};

void SpawnColumnFairy(const StageState& s, int group, double x, int colour, double angle, int patternParam) {
    zakoPool.SpawnEnemy({group, 11, 5, colour, kRelayEnd - s.frame, patternParam, x, 300, 1.8, angle, 0});
}

}  // namespace

void Chapter1Relay(StageState& s) {
    if (s.frame < kRelayStart || s.frame > kRelayEnd) return;
    for (const Column& c : kColumns) {
        if (s.waves[c.first].framesGone > 0 && s.waves[c.second].state == kWaveIdle)
            ArmWave(s, c.second, 1, 0, s.frame);
        if (StepWave(s, c.second)) SpawnColumnFairy(s, c.second, c.x, 1 - c.firstColour, -c.firstAngle, 0);
        if (s.waves[c.second].framesGone > 0) {
            s.waves[c.first] = WaveSlot{};
            s.waves[c.second] = WaveSlot{};
            ArmWave(s, c.first, 1, 0, s.frame);
        }
    }
    // The first fairies arrive slowly; later ones hurry in.
    for (const Column& c : kColumns)
        if (StepWave(s, c.first))
            SpawnColumnFairy(s, c.first, c.x, c.firstColour, c.firstAngle, s.frame == kRelayStart ? 1 : 0);
}
