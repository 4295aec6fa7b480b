/*
 * Compares two sets of stage records figure by figure and describes the first mismatch as text. A
 * table pairs each figure's name with a small reader function, and the comparison walks that table
 * for one stage after another. It stops at the first difference, so later ones go unreported.
 */
#include "record_check.h"

#include <cinttypes>
#include <cstdio>

namespace {

struct Figure {
    const char* name;
    // Widens each figure to 64 bits, so one comparison and one print format serve them all. The
    // lambdas below capture nothing, which lets them convert to this plain function pointer.
    std::int64_t (*read)(const StageRecord&);
};

// The order here decides which of several differences in a stage is reported. A field of
// StageRecord without an entry here is not compared.
constexpr Figure kFigures[] = {
    {"stage", [](const StageRecord& r) -> std::int64_t { return r.stage; }},
    {"score", [](const StageRecord& r) -> std::int64_t { return r.score; }},
    {"grade", [](const StageRecord& r) -> std::int64_t { return r.grade; }},
    {"hits", [](const StageRecord& r) -> std::int64_t { return r.hitsTaken; }},
    {"sakura", [](const StageRecord& r) -> std::int64_t { return r.sakura; }},
    {"absorbed", [](const StageRecord& r) -> std::int64_t { return r.absorbed; }},
    {"destroyed", [](const StageRecord& r) -> std::int64_t { return r.destroyed; }},
    {"releases", [](const StageRecord& r) -> std::int64_t { return r.releases; }},
    {"lives at the start", [](const StageRecord& r) -> std::int64_t { return r.livesAtStageStart; }},
    {"release battles", [](const StageRecord& r) -> std::int64_t { return r.releaseBattleCount; }},
    {"release battle frames", [](const StageRecord& r) -> std::int64_t { return r.releaseBattleFrames; }},
};

}  // namespace

std::string FirstRecordDifference(const StageRecord (&file)[kStageRecords],
                                  const StageRecord (&played)[kStageRecords]) {
    for (int s = 0; s < kStageRecords; ++s) {
        for (const Figure& f : kFigures) {
            const std::int64_t want = f.read(file[s]), got = f.read(played[s]);
            if (want == got) continue;
            char text[160];
            // The stage printed is the array index, not the record's own stage field: "stage 2
            // score is 900 where the file says 1000".
            std::snprintf(text, sizeof text, "stage %d %s is %" PRId64 " where the file says %" PRId64, s, f.name,
                          got, want);
            return text;
        }
    }
    return {};
}
