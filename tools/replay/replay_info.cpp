/*
 * Renders an already parsed replay header, its input streams and the reach of its blocks, once as
 * indented text and once as a JSON object. Both forms share the helpers for names, save time and
 * event counts, so these agree between them. Card, takeover and damage details appear only when
 * the replay has them. Nothing here reads the file itself; the file name is just echoed.
 */
#include "replay_info.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "app/card_history.h"
#include "app/difficulty_names.h"
#include "app/platform/text.h"
#include "world/play_names.h"

namespace {

// Names go through this before output because nlohmann::json throws when it dumps a string that is
// not valid UTF-8.
std::string Utf8(const char* cp932) { return text::ToUtf8(cp932); }

std::string SaveTime(const ReplayHeader& h) {
    char out[64];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", h.date[0], h.date[1], h.date[2], h.date[3],
                  h.date[4], h.date[5]);
    return out;
}

// The events of a stage block, without the extra last entry.
int EventCount(const InputStream& stream) {
    // The shorter of the two arrays counts, so each counted event has both a frame and a mask: 5
    // frames and 4 masks give 4 entries, hence 3 events. Empty arrays give 0, not -1.
    const int entries = static_cast<int>(std::min(stream.eventFrames.size(), stream.eventMasks.size()));
    return entries > 0 ? entries - 1 : 0;
}

nlohmann::json RecordJson(const StageRecord& r) {
    return {{"stage", r.stage},
            {"score", r.score},
            {"grade", r.grade},
            {"gradeName", Utf8(GradeName(r.grade))},
            {"hitsTaken", r.hitsTaken},
            {"sakura", r.sakura},
            {"absorbed", r.absorbed},
            {"destroyed", r.destroyed},
            {"releases", r.releases},
            {"livesAtStageStart", r.livesAtStageStart},
            {"releaseBattleCount", r.releaseBattleCount},
            {"releaseBattleFrames", r.releaseBattleFrames}};
}

// A stage number, or null where there is none.
nlohmann::json StageOrNull(int stage) { return stage > 0 ? nlohmann::json(stage) : nlohmann::json(nullptr); }

}  // namespace

std::string ReplayInfoText(const std::string& file, const ReplayHeader& h, const InputStreams& streams,
                           const ReplayReach& reach) {
    std::string out;
    char line[256];
    // Formats one piece into the shared buffer and appends it. A piece is cut at 255 characters;
    // the file and player names are appended directly, so that limit does not apply to them.
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
    };
    out += file + "\n";
    out += "  name         " + Utf8(h.name) + "\n";
    // The temporary string behind c_str() lives until the end of the full statement, so the
    // pointer stays valid while add formats it.
    add("  difficulty   %d %s\n", h.difficulty, Utf8(DifficultyName(h.difficulty)).c_str());
    add("  mode         %d\n  start stage  %d\n  lives        %d\n  continues    %d\n", h.playMode, h.startStage,
        h.livesAtStart, h.continuesUsed);
    add("  total score  %" PRId64 "\n  slow type    %d\n  seed         %d\n", h.totalScore, h.slowType, h.randomSeed);
    add("  saved        %s\n  format       %d\n", SaveTime(h).c_str(), h.format);
    // The header stores the card number plus one, with 0 for no card: a stored 5 prints as card 4
    // and looks up the name of card 4.
    if (h.practiceCard != 0) add("  card         %d %s\n", h.practiceCard - 1, Utf8(PracticeCardName(h.practiceCard - 1)).c_str());
    if (h.takenOverStage != 0) add("  taken over   stage %d frame %d\n", h.takenOverStage, h.takenOverFrame);
    out += "  record  stage  score  grade  hits  sakura  absorbed  destroyed  releases  lives  battles  battle-frames\n";
    for (int i = 0; i < kStageRecords; ++i) {
        const StageRecord& r = h.stageRecords[i];
        // The first column is the slot in the array, the second the stage number stored in the
        // record; the two need not match. Unused slots are printed too.
        add("  %d  %d  %" PRId64 "  %d  %d  %d  %d  %d  %d  %d  %d  %d\n", i, r.stage, r.score, r.grade, r.hitsTaken,
            r.sakura, r.absorbed, r.destroyed, r.releases, r.livesAtStageStart, r.releaseBattleCount,
            r.releaseBattleFrames);
    }
    for (int s = 0; s < kStreamStages; ++s) {
        const InputStream& stream = streams.stages[s];
        // The index into the streams is itself the stage number shown. A block with a single entry
        // is still listed, with 0 events.
        if (!stream.eventFrames.empty()) add("  block stage %d: %d events\n", s, EventCount(stream));
    }
    if (reach.damaged) {
        // A brokenStage of 0 or less means the stage is not known, so the text stays general.
        const std::string broken = reach.brokenStage > 0 ? "the block of stage " + std::to_string(reach.brokenStage)
                                                         : "a block";
        // With 2 blocks read and lastStage 2 this gives "2 blocks, up to stage 2"; with none read,
        // lastStage is not used.
        const std::string whole = reach.blocks > 0 ? std::to_string(reach.blocks) + " block" +
                                                         (reach.blocks > 1 ? "s" : "") + ", up to stage " +
                                                         std::to_string(reach.lastStage)
                                                   : "none";
        add("  damaged      %s is cut short or malformed; read whole before it: %s\n", broken.c_str(), whole.c_str());
    }
    return out;
}

nlohmann::json ReplayInfoJson(const std::string& file, const ReplayHeader& h, const InputStreams& streams,
                              const ReplayReach& reach) {
    // Created explicitly as an array, since a default json value is null and an empty list would
    // print as null instead of []. The same goes for the blocks below.
    nlohmann::json records = nlohmann::json::array();
    for (const StageRecord& r : h.stageRecords) records.push_back(RecordJson(r));
    nlohmann::json blocks = nlohmann::json::array();
    for (int s = 0; s < kStreamStages; ++s)
        if (!streams.stages[s].eventFrames.empty())
            blocks.push_back({{"stage", s}, {"events", EventCount(streams.stages[s])}});
    // A braced list whose items are all pairs starting with a string becomes a JSON object, which
    // is why every entry here needs its string key.
    nlohmann::json info = {{"file", file},
                           {"name", Utf8(h.name)},
                           {"difficulty", h.difficulty},
                           {"difficultyName", Utf8(DifficultyName(h.difficulty))},
                           {"playMode", h.playMode},
                           {"startStage", h.startStage},
                           {"livesAtStart", h.livesAtStart},
                           {"continuesUsed", h.continuesUsed},
                           {"totalScore", h.totalScore},
                           {"slowType", h.slowType},
                           {"randomSeed", h.randomSeed},
                           {"saved", SaveTime(h)},
                           {"format", h.format},
                           {"stageRecords", records},
                           {"blocks", blocks}};
    // The key is absent for an undamaged replay, so a reader tests for its presence. Unlike the
    // text form, blocksRead is given even when it is 0, and an unknown stage is null.
    if (reach.damaged)
        info["damaged"] = {{"brokenStage", StageOrNull(reach.brokenStage)},
                           {"blocksRead", reach.blocks},
                           {"lastStage", StageOrNull(reach.lastStage)}};
    // Only where there is one, so that other files print as they always did.
    if (h.takenOverStage != 0) info["takenOver"] = {{"stage", h.takenOverStage}, {"frame", h.takenOverFrame}};
    if (h.practiceCard != 0) {
        // Less one, as in the text form, so both report the same card number.
        info["card"] = h.practiceCard - 1;
        info["cardName"] = Utf8(PracticeCardName(h.practiceCard - 1));
    }
    return info;
}
