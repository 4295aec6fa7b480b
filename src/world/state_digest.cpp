/*
 * Hashes the state of the running game into one number and turns it into a text line at regular
 * frames. GameStateDigest feeds the play state, the records and the process list into one Fnv in a
 * fixed order, and DigestTrail decides when a line is due. Changing the order, the width or the
 * set of values changes the digests, so trails from before and after such a change no longer
 * compare.
 */
#include "state_digest.h"

#include <cstdio>
#include <cstring>

#include "app/input.h"
#include "play_state.h"
#include "process_list.h"

namespace {

constexpr int kDigestEvery = 60;

// FNV-1a over the values' bytes.
class Fnv {
public:
    template <typename T>
    void Add(const T& value) {
        // Raw bytes are hashed, padding included, so T should be a plain value without padding.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ull;
    }
    void AddRecord(const StageRecord& r) {
        // Field by field: the padding holds nothing of the game.
        for (const std::int64_t v : {std::int64_t{r.stage}, r.score, std::int64_t{r.grade}, std::int64_t{r.hitsTaken},
                                     std::int64_t{r.sakura}, std::int64_t{r.absorbed}, std::int64_t{r.destroyed},
                                     std::int64_t{r.releases}, std::int64_t{r.livesAtStageStart},
                                     std::int64_t{r.releaseBattleCount}, std::int64_t{r.releaseBattleFrames}})
            Add(v);
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t GameStateDigest() {
    Fnv h;
    for (const int v : {static_cast<int>(gameInProgress), playMode, stageIndex, difficulty, lives, releaseGauge,
                        static_cast<int>(noAttack), static_cast<int>(stageCleared), randomSeed, frameCounter,
                        bossTimer, static_cast<int>(bossTimerRunning), clearBonusSeconds, bloomBonusSeconds,
                        static_cast<int>(currentEvent != nullptr)})
        h.Add(v);
    h.Add(input.gameMask);
    h.AddRecord(currentRecord);
    for (const StageRecord& r : stageRecords) h.AddRecord(r);
    // The count goes in first, then the processes in list order, so the same objects listed in
    // another order give another digest.
    const int count = ProcessCount();
    h.Add(count);
    for (int i = 0; i < count; ++i) {
        const C_ObjProcess* process = ProcessAt(i);
        h.Add(process->layer);
        // A process that is not a C_ObjBase adds its layer alone.
        const auto* object = dynamic_cast<const C_ObjBase*>(process);
        if (!object) continue;
        h.Add(object->alive);
        // Compared bit by bit: 0.0 and -0.0 are equal in play but hash differently.
        h.Add(object->x);
        h.Add(object->y);
        h.Add(object->speed);
        h.Add(object->angle);
        h.Add(object->age);
        h.Add(object->color);
        h.Add(object->hitW);
        h.Add(object->hitH);
    }
    return h.Value();
}

std::string DigestTrail::AfterFrame() {
    // A main-loop frame in which the game did not advance leaves stage and frame as they were, so
    // the same line is not given twice.
    if (!gameInProgress || (stageIndex == stage_ && frameCounter == frame_)) return {};
    stage_ = stageIndex;
    frame_ = frameCounter;
    // Frame 0 is a multiple of 60 as well, so it is ruled out by itself; the first line of a stage
    // comes at frame 60.
    if (frameCounter == 0 || frameCounter % kDigestEvery != 0) return {};
    // The fixed text, two ints at their longest and 16 hex digits stay below 64 characters.
    char line[64];
    std::snprintf(line, sizeof line, "stage %d frame %d digest %016llx", stageIndex, frameCounter,
                  static_cast<unsigned long long>(GameStateDigest()));
    return line;
}
