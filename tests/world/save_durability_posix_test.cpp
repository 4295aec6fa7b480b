// The three files the game writes (settings, key file, a replay slot) under a
// crash in the middle of a save, a full disk and a folder that refuses
// writes: each loads as its old or its new contents, never as anything else,
// and a failed save says so in one log line while the program goes on.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/system_data.h"
#include "common/temp_folder.h"
#include "world/replay_file.h"

namespace fs = std::filesystem;

namespace {

const std::string kSlotPath = ReplaySlotPath(7);

// One version of each file's contents.
struct Saves {
    SystemData settings;
    KeyConfig keys;
    ReplayHeader header;
    InputStreams streams;
};

Saves MakeVersion(int v) {
    Saves s;
    FillDefaultSystemData(s.settings);
    s.settings.progress = v;
    s.settings.playTime = 1000 * v + 7;
    for (int table = 0; table < kScoreTables; ++table) RegisterScore(s.settings, table, 1000 + v, v, v);
    s.keys = DefaultKeyConfig();
    s.keys.key[4] = 44 + v;
    s.keys.slowType = v % 2;
    s.header = ClearedReplayHeader();
    s.header.format = kReplayFormat;
    s.header.randomSeed = v;
    s.header.totalScore = 1000 * v;
    // Some tens of kilobytes, so that a kill often lands inside the write.
    InputStream& stage = s.streams.stages[1];
    for (int i = 0; i < 3000 + 1000 * v; ++i) {
        stage.eventFrames.push_back(3 * i);
        stage.eventMasks.push_back((i + v) & 0x1fff);
    }
    stage.eventIndex = static_cast<int>(stage.eventFrames.size());
    return s;
}

// Each save answers whether it wrote.
int SaveAll(const Saves& s) {
    int written = SaveSystemData(s.settings, kSystemDataPath) ? 1 : 0;
    written += SaveKeyConfig(s.keys, kKeyConfigPath) ? 1 : 0;
    written += SaveReplayFile(s.header, s.streams, kSlotPath) ? 1 : 0;
    return written;
}

class SaveDurability : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory("Save");
        fs::create_directory("Replay");
        for (int v = 0; v < 3; ++v) versions.push_back(MakeVersion(v));
        ASSERT_EQ(SaveAll(versions[0]), 3);
    }

    // Which version each file holds now, -1 for anything else.
    std::vector<int> OnDisk() const {
        SystemData settings;
        KeyConfig keys = DefaultKeyConfig();
        ReplayHeader header;
        InputStreams streams;
        const bool read = LoadSystemData(settings, kSystemDataPath) && LoadKeyConfig(keys, kKeyConfigPath) &&
                          ReadReplayFile(kSlotPath, header, streams) == ReplayLoad::kRead;
        std::vector<int> found(3, -1);
        if (!read) return found;
        for (int v = 0; v < 3; ++v) {
            const Saves& s = versions[v];
            if (std::memcmp(&settings, &s.settings, sizeof settings) == 0) found[0] = v;
            if (std::memcmp(&keys, &s.keys, sizeof keys) == 0) found[1] = v;
            // The reader keeps the writer's extra last entry.
            std::vector<std::int32_t> frames = s.streams.stages[1].eventFrames, masks = s.streams.stages[1].eventMasks;
            frames.push_back(-1);
            masks.push_back(0);
            if (std::memcmp(&header, &s.header, sizeof header) == 0 && streams.stages[1].eventFrames == frames &&
                streams.stages[1].eventMasks == masks)
                found[2] = v;
        }
        return found;
    }

    // The names in both folders other than the three files.
    static std::set<std::string> Others() {
        std::set<std::string> names;
        for (const char* folder : {"Save", "Replay"})
            for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().generic_string());
        for (const std::string& file : {std::string(kSystemDataPath), std::string(kKeyConfigPath), kSlotPath})
            names.erase(file);
        return names;
    }

    TempFolder temp{"zeltavo_saves_", true};
    std::vector<Saves> versions;
};

struct ChildRun {
    int exitCode = -1;
    std::string log;
};

// Runs `body` in a forked child with its log (stderr) captured.
template <typename Body>
ChildRun InChild(Body body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
        const int code = body();
        std::fflush(stderr);
        _exit(code);
    }
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.log.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

std::vector<std::string> Lines(const std::string& log) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = log.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(log.substr(at, end - at));
    return lines;
}

// One line per file, naming it.
void ExpectOneLinePerSave(const std::string& log) {
    const std::vector<std::string> lines = Lines(log);
    ASSERT_EQ(lines.size(), 3u) << log;
    EXPECT_EQ(lines[0].rfind(std::string(kSystemDataPath) + ": cannot be written (", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(std::string(kKeyConfigPath) + ": cannot be written (", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind(kSlotPath + ": cannot be written (", 0), 0u) << lines[2];
}

}  // namespace

TEST_F(SaveDurability, AKillAtAnyMomentLeavesTheOldOrTheNewFile) {
    constexpr int kKills = 250;
    std::mt19937 random(20261231);
    int caughtWriting = 0;
    int seen[3] = {};
    for (int round = 0; round < kKills; ++round) {
        std::fflush(stderr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i) SaveAll(versions[1 + i % 2]);
        }
        usleep(std::uniform_int_distribution<unsigned>(0, 15000)(random));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::vector<int> found = OnDisk();
        for (int file = 0; file < 3; ++file) {
            ASSERT_NE(found[file], -1) << "file " << file << " is garbage after kill " << round;
            ++seen[found[file]];
        }
        // Nothing but a temporary of a save cut short, at most one per file.
        const std::set<std::string> others = Others();
        for (const std::string& name : others)
            ASSERT_TRUE(name == std::string(kSystemDataPath) + ".tmp" || name == std::string(kKeyConfigPath) + ".tmp" ||
                        name == kSlotPath + ".tmp")
                << name;
        caughtWriting += others.empty() ? 0 : 1;
    }
    // The next save takes the stray temporary up.
    EXPECT_EQ(SaveAll(versions[0]), 3);
    EXPECT_TRUE(Others().empty());
    std::printf("%d kills, %d left a save cut short; files found old %d, first %d, second %d\n", kKills, caughtWriting,
                seen[0], seen[1], seen[2]);
    // The kills must land inside writes, or the test shows nothing.
    EXPECT_GT(caughtWriting, kKills / 10);
}

TEST_F(SaveDurability, AFullDiskFailsEachSaveWithOneLineAndKeepsTheOldFile) {
    const ChildRun run = InChild([&] {
        // Any file growing past 64 bytes fails as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        const int written = SaveAll(versions[1]);
        // The program goes on and saves again once there is room.
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
        return written == 0 ? 0 : 1;
    });
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ExpectOneLinePerSave(run.log);
    EXPECT_NE(run.log.find("File too large"), std::string::npos) << run.log;
    EXPECT_EQ(OnDisk(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Others().empty());
}

TEST_F(SaveDurability, AFolderThatRefusesWritesFailsEachSaveWithOneLineAndKeepsTheOldFile) {
    // The files stay readable; only the folders refuse.
    fs::permissions(temp.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions("Save", readOnly);
    fs::permissions("Replay", readOnly);
    constexpr int kCannotTest = 77;
    const ChildRun run = InChild([&] {
        // Root passes every permission: the child gives its rights up first.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            return kCannotTest;
        if (access("Save", W_OK) == 0) return kCannotTest;
        return SaveAll(versions[1]) == 0 ? 0 : 1;
    });
    fs::permissions("Save", fs::perms::owner_all);
    fs::permissions("Replay", fs::perms::owner_all);
    if (run.exitCode == kCannotTest) GTEST_SKIP() << "this user cannot be kept from writing into a folder";
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ExpectOneLinePerSave(run.log);
    EXPECT_NE(run.log.find("Permission denied"), std::string::npos) << run.log;
    EXPECT_EQ(OnDisk(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Others().empty());
}
