// zeltavo-replay: reads, checks and records replay files without a window.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/card_history.h"
#include "app/input.h"
#include "app/platform/local_time.h"
#include "app/platform/paths.h"
#include "app/platform/standard_io.h"
#include "app/platform/text.h"
#include "record_check.h"
#include "replay_info.h"
#include "replay_playback.h"
#include "tool_session.h"
#include "world/input_streams.h"
#include "world/replay_file.h"

namespace {

// Statuses grow with severity, because RunVerify picks the worst with std::max. A recording that
// ends without a file also reports this one.
constexpr int kExitDesync = 1;
constexpr int kExitUnreadable = 2;

// What verify and record both need to open a session. An empty string means the option was not
// given.
struct SessionFlags {
    std::string data, settings;
    int maxFrames = 200000;
};

// The options write straight into `flags` while the command line is parsed, so it must outlive the
// parse; each command passes its own.
void AddSessionFlags(CLI::App& command, SessionFlags& flags) {
    command.add_option("--data", flags.data, "folder of the game data (default: ./data, else the installed data, else the build's)");
    command.add_option("--settings", flags.settings, "settings file to play with, read only (default: a fresh record)")
        ->check(CLI::ExistingFile);
    command.add_option("--max-frames", flags.maxFrames, "give up after this many frames")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
}

std::string Absolute(const std::string& path) {
    // Empty stays empty, since callers read it as "not given". Relative paths resolve against the
    // current working folder, so this has to run before a session moves it.
    return path.empty() ? path : std::filesystem::absolute(plat::PathFromUtf8(path)).string();
}

// Settings are loaded before the data is opened, and either failure prints its reason here, so
// callers only choose an exit status.
bool StartSession(ToolSession& session, const SessionFlags& flags) {
    std::string error;
    SystemData settings;
    if (!ToolSettings(Absolute(flags.settings), settings, error)) {
        std::fprintf(stderr, "zeltavo-replay: %s\n", error.c_str());
        return false;
    }
    // Made absolute before Start runs, for the session moves the working folder.
    const std::filesystem::path data = flags.data.empty() ? ToolSession::DefaultDataDir() : std::filesystem::path(Absolute(flags.data));
    if (!session.Start(data, settings, error)) {
        std::fprintf(stderr, "zeltavo-replay: %s\n", error.c_str());
        return false;
    }
    return true;
}

// For results other than kRead; whatever is not a missing file is reported as unreadable.
const char* ReadProblem(ReplayLoad result) {
    return result == ReplayLoad::kMissing ? "cannot be opened" : "is not a readable replay";
}

// "  0  Mid-boss ...", a line a card, for the help of record --card.
std::string CardList() {
    std::string list;
    // The number printed is the same index that --card accepts, so the list and the option share
    // one count.
    for (int card = 0; card < kPracticeCards; ++card)
        list += "\n  " + std::to_string(card) + "  " + text::ToUtf8(TextIn(PracticeCardText(card), Language::kEnglish));
    return list;
}

int RunInfo(const std::vector<std::string>& files, bool json) {
    // A bad file sets the status and is skipped; later good files are still printed but do not
    // clear it.
    int status = 0;
    nlohmann::json all = nlohmann::json::array();
    for (const std::string& file : files) {
        ReplayHeader header;
        InputStreams streams;
        ReplayReach reach;
        const ReplayLoad result = ReadReplayFile(file, header, streams, &reach);
        if (result != ReplayLoad::kRead) {
            std::fprintf(stderr, "zeltavo-replay: %s %s\n", file.c_str(), ReadProblem(result));
            status = kExitUnreadable;
            continue;
        }
        if (json)
            all.push_back(ReplayInfoJson(file, header, streams, reach));
        else
            std::fputs(ReplayInfoText(file, header, streams, reach).c_str(), stdout);
    }
    // Printed once after the loop, so the output is one array however many files there are, and an
    // empty one when none could be read. Bytes that are not valid UTF-8, as a file name may hold,
    // are replaced, where the default handler would throw.
    if (json) std::puts(all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return status;
}

void PrintStages(const GameRun& run) {
    for (const StagePlayed& s : run.stages) {
        const StageRecord& r = s.record;
        std::printf("stage %d: %d frames, score %" PRId64 ", grade %d, hits %d, sakura %d, absorbed %d, destroyed %d, "
                    "releases %d\n",
                    s.stage, s.frames, r.score, r.grade, r.hitsTaken, r.sakura, r.absorbed, r.destroyed, r.releases);
    }
}

struct VerifyFlags {
    // Zero plays from the start of the replay; the option itself accepts only 1 to 9.
    int stage = 0;
    bool digest = false;
};

// The same checks and report for a file whether it is verified alone or
// among others: every game starts from the state of a fresh program.
// `session` is started for the first file that can be played.
int VerifyOne(const std::string& file, const std::string& path, const VerifyFlags& verify, const SessionFlags& flags,
              std::unique_ptr<ToolSession>& session) {
    // `file` is the name as typed and serves the messages; `path` is its absolute form and is what
    // gets opened. Everything that can be judged from the header is checked before a session is
    // started.
    ReplayHeader header;
    InputStreams streams;
    const ReplayLoad result = ReadReplayFile(path, header, streams);
    if (result != ReplayLoad::kRead) {
        std::fprintf(stderr, "zeltavo-replay: %s %s\n", file.c_str(), ReadProblem(result));
        return kExitUnreadable;
    }
    if (header.playMode < 0 || header.playMode > 4) {
        std::fprintf(stderr, "zeltavo-replay: %s: play mode %d is none the game can start\n", file.c_str(),
                     header.playMode);
        return kExitUnreadable;
    }
    const int stage = verify.stage;
    if (stage > 0 && header.playMode != 0) {
        std::fprintf(stderr, "zeltavo-replay: %s: only a main-game replay starts at a chosen chapter\n", file.c_str());
        return kExitUnreadable;
    }
    // A stage number of 0 in the record marks a chapter the replay does not hold.
    if (stage > 0 && header.stageRecords[stage].stage == 0) {
        std::fprintf(stderr, "zeltavo-replay: %s holds no record of chapter %d\n", file.c_str(), stage);
        return kExitUnreadable;
    }
    // Later files reuse the session that an earlier one started.
    if (!session) {
        session = std::make_unique<ToolSession>();
        if (!StartSession(*session, flags)) {
            // Emptied again so the pointer is set only when the session really started; the next
            // file then makes its own attempt.
            session.reset();
            return kExitUnreadable;
        }
    }
    DigestSink sink;
    // Without --digest the sink stays empty and no digest lines are printed.
    if (verify.digest) sink = [](const std::string& line) { std::puts(line.c_str()); };
    const GameRun run = PlayBackReplay(path, header, stage, flags.maxFrames, sink);
    PrintStages(run);
    std::printf("total %" PRId64 " (the file says %" PRId64 ")\n", run.total, header.totalScore);
    // Flushed so that the figures come before any verdict on stderr when both go to the same
    // place.
    std::fflush(stdout);
    // Asked first: a game cut off by the frame limit has no final figures worth comparing. After
    // it come the stage records, then the total, and the first mismatch decides the message.
    if (!run.ended) {
        std::fprintf(stderr, "zeltavo-replay: %s: desync, the game had not ended after %lld frames\n", file.c_str(),
                     run.loopFrames);
        return kExitDesync;
    }
    // An empty string means the records agree; otherwise it describes the first difference.
    const std::string differs = FirstRecordDifference(header.stageRecords, run.records);
    if (!differs.empty()) {
        std::fprintf(stderr, "zeltavo-replay: %s: desync, %s\n", file.c_str(), differs.c_str());
        return kExitDesync;
    }
    if (run.total != header.totalScore) {
        std::fprintf(stderr, "zeltavo-replay: %s: desync, the total differs from the file's\n", file.c_str());
        return kExitDesync;
    }
    std::printf("%s: verified\n", file.c_str());
    return 0;
}

// Each file in turn in one session; the worst verdict is the exit status.
int RunVerify(const std::vector<std::string>& files, const VerifyFlags& verify, const SessionFlags& flags) {
    std::vector<std::string> paths;
    // All made absolute before the session moves the working folder.
    for (const std::string& file : files) paths.push_back(Absolute(file));
    std::unique_ptr<ToolSession> session;
    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Verdicts of 0, 2 and 1 give 2: a later file can raise the status but not lower it. The
        // two lists share their indices, names for messages and paths for opening.
        status = std::max(status, VerifyOne(files[i], paths[i], verify, flags, session));
        // A console, which holds what it is given, shows each file as it is done.
        std::fflush(stdout);
        std::fflush(stderr);
    }
    return status;
}

void StampNow(ReplayHeader& header) {
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 are stored as 2000 and 1.
    const std::tm local = plat::LocalTime(std::time(nullptr));
    const std::int32_t date[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour,        local.tm_min,     local.tm_sec};
    // Copies six values without a bounds check, so the header's date must have room for year,
    // month, day, hour, minute and second in that order.
    std::copy(std::begin(date), std::end(date), header.date);
}

// A take-over: the replay to take over and the stage frame to do it at.
struct TakeOverFlags {
    // Empty means a new game is played and `at` is not used.
    std::string from;
    int at = 0;
};

// Reads and checks all its input before starting a session, plays the game, and writes the replay
// only if the game came to its end. `setup` is taken by value because the frame limit is filled in
// here.
int RunRecord(const std::string& scriptFile, const std::string& out, RecordSetup setup, const TakeOverFlags& over,
              const SessionFlags& flags) {
    // Opened by the name as typed, which works only while the working folder is still the
    // caller's.
    std::ifstream in(plat::PathFromUtf8(scriptFile));
    if (!in) {
        std::fprintf(stderr, "zeltavo-replay: %s cannot be opened\n", scriptFile.c_str());
        return kExitUnreadable;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptStep> steps;
    std::string error;
    if (!ParseRecordScript(text.str(), steps, error)) {
        std::fprintf(stderr, "zeltavo-replay: %s: %s\n", scriptFile.c_str(), error.c_str());
        return kExitUnreadable;
    }
    // Both paths are fixed now, as the session below moves the working folder.
    const std::string outPath = Absolute(out);
    const std::string fromPath = Absolute(over.from);
    // Keeps its defaults when no replay is taken over; only the take-over branch uses it.
    ReplayHeader from;
    if (!over.from.empty()) {
        // Read here only to prove that the file is sound; the take-over gets the path and the
        // header, not these streams.
        InputStreams streams;
        const ReplayLoad result = ReadReplayFile(fromPath, from, streams);
        if (result != ReplayLoad::kRead) {
            std::fprintf(stderr, "zeltavo-replay: %s %s\n", over.from.c_str(), ReadProblem(result));
            return kExitUnreadable;
        }
        if (from.playMode < 0 || from.playMode > 4) {
            std::fprintf(stderr, "zeltavo-replay: %s: play mode %d is none the game can start\n", over.from.c_str(),
                         from.playMode);
            return kExitUnreadable;
        }
    }
    ToolSession session;
    if (!StartSession(session, flags)) return kExitUnreadable;
    setup.maxFrames = flags.maxFrames;
    ReplayHeader header;
    // Starts true because a game played from a script alone has no frame to reach; only the
    // take-over is handed this flag.
    bool reached = true;
    // Either branch fills `header` for the file to be written. The take-over is not given `setup`,
    // since difficulty, lives and seed come from the replay; that is why the frame limit is passed
    // to it separately.
    const GameRun run = over.from.empty()
                            ? RecordScriptedGame(steps, setup, header)
                            : TakeOverScriptedGame(fromPath, from, over.at, steps, flags.maxFrames, header, reached);
    // Tested before `ended`, so a replay too short for --at gets its own message rather than the
    // one about the frame limit.
    if (!reached) {
        std::fprintf(stderr, "zeltavo-replay: %s ends before frame %d of its first stage; nothing written\n",
                     over.from.c_str(), over.at);
        return kExitDesync;
    }
    if (!run.ended) {
        std::fprintf(stderr, "zeltavo-replay: %s: the game had not ended after %lld frames; nothing written\n",
                     scriptFile.c_str(), run.loopFrames);
        return kExitDesync;
    }
    // Stamped after the game, which is what fills the header, and before the save, so the date
    // goes into the file.
    StampNow(header);
    // `inputStreams` is shared state rather than a result of the call above, so the save has to
    // come before another game is played.
    if (!SaveReplayFile(header, inputStreams, outPath)) return kExitDesync;
    PrintStages(run);
    std::printf("total %" PRId64 ", written to %s\n", run.total, out.c_str());
    return 0;
}

}  // namespace

// Declares the three commands with their options, parses once and hands over to the matching Run
// function, whose result becomes the exit status. The variables the options are bound to live
// here, so they stay valid through the parse and the run.
int main(int argc, char** argv) {
    // The key assignment the program read at its start is the player's: it
    // is never written back, whatever the command.
    input.ForgetFile();
    // Digests and JSON come out the same, byte for byte, on every system.
    plat::PrepareStandardStreams();
    CLI::App app{"Reads, checks and records ZeltavoMirabreth replays without a window.", "zeltavo-replay"};
    // "/home/p/x.qkrn" and "Z:/x.qkrn" are files, never options, whatever the system.
    app.allow_windows_style_options(false);
    // Exactly one command must be given, which lets the last line of main take record for granted.
    app.require_subcommand(1);
    app.footer("The cards of record --card K:" + CardList());

    CLI::App* info = app.add_subcommand("info", "print the header and stage blocks of replay files");
    std::vector<std::string> infoFiles;
    bool json = false;
    info->add_option("FILE", infoFiles, "replay files")->required();
    info->add_flag("--json", json, "print JSON instead of text");

    CLI::App* verify = app.add_subcommand(
        "verify", "play replays back as the game would and check that each ends with every figure it saved (exit 0), "
                  "desyncs (1) or cannot be read (2); with several files, the worst of them");
    std::vector<std::string> verifyFiles;
    VerifyFlags verifyWith;
    SessionFlags verifyFlags;
    verify->add_option("FILE", verifyFiles, "replay files, each checked as it would be alone")->required();
    // The range excludes 0, so 0 can go on meaning that no chapter was chosen.
    verify->add_option("--stage", verifyWith.stage, "chapter to start a main-game replay from (default: its start)")
        ->check(CLI::Range(1, 9));
    verify->add_flag("--digest", verifyWith.digest, "print a digest of the game state every 60 game frames");
    AddSessionFlags(*verify, verifyFlags);

    CLI::App* record = app.add_subcommand(
        "record", "play a main game (or with --card a card-practice game) from a script of 'FRAME MASK' lines "
                  "(stage frame, 13-bit game-input mask, held until the next line; the pause bit 512 is ignored) "
                  "and write its replay once the game ends");
    std::string script, out;
    // The defaults shown in the help are captured from this object's initial values, so changing
    // them changes the help as well.
    RecordSetup setup;
    SessionFlags recordFlags;
    record->add_option("--script", script, "script file")->required();
    record->add_option("--out", out, "replay file to write")->required();
    record->add_option("--difficulty", setup.difficulty, "0, 1 or 2")->check(CLI::Range(0, 2))->capture_default_str();
    record->add_option("--lives", setup.lives, "starting lives, 99 for unlimited")
        ->check(CLI::Range(0, 99))
        ->capture_default_str();
    // Kept, like `card` below, so that --from can name it as an option it cannot be combined with.
    CLI::Option* seed = record->add_option("--seed", setup.seed, "random seed (default: drawn as the game draws it)")
                            ->check(CLI::Range(0, 99999));
    CLI::Option* card =
        record->add_option("--card", setup.card,
                           "play a card-practice game of card K of chapter 1 (see zeltavo-replay --help) instead "
                           "of a main game; it ends with the card")
            ->check(CLI::Range(0, kPracticeCards - 1));
    TakeOverFlags over;
    // A take-over brings its own seed and kind of game, so --seed and --card are refused beside
    // it.
    CLI::Option* from =
        record->add_option("--from", over.from, "take this replay over instead of starting a game: it plays, with its "
                                                "own difficulty, lives and seed, up to --at, then the script's lines "
                                                "from that frame on")
            ->check(CLI::ExistingFile)
            ->excludes(seed)
            ->excludes(card);
    record->add_option("--at", over.at, "stage frame of the replay's first stage at which to take it over")
        ->check(CLI::NonNegativeNumber)
        ->needs(from);
    // Together with the line above, --from and --at must be given as a pair. The lookup is by
    // name, so --at has to be registered first.
    from->needs("--at");
    AddSessionFlags(*record, recordFlags);

    // `arguments` owns the characters and `words` only points into them, so the list must not
    // change until parsing is done. They are non-const pointers because the parser expects the
    // shape of argv.
    std::vector<std::string> arguments = plat::CommandLine(argc, argv);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    // On --help or a bad command line this macro prints the text and returns from main with the
    // parser's own status.
    CLI11_PARSE(app, static_cast<int>(words.size()), words.data());
    // A command converts to true when it was the one given on the command line.
    if (*info) return RunInfo(infoFiles, json);
    if (*verify) return RunVerify(verifyFiles, verifyWith, verifyFlags);
    return RunRecord(script, out, setup, over, recordFlags);
}
