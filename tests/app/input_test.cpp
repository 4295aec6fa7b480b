/*
 * These tests drive Input through the headless backend: a test sets scan codes and pad bits, lets
 * Poll or an Assign call read them, and checks the masks, counters or key configuration that
 * result. Poll turns held input into one counter per action, and those counters are what
 * MoveCursor takes to decide whether a cursor moves. The table-driven tests cover the cursor rule,
 * the swapping of bindings and the CP932 names. The key and pad state lives in the backend rather
 * than in Input, so it has to be released around each test.
 */
#include "app/input.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/platform/headless/scripted_input.h"
#include "app/platform/text.h"

namespace {

namespace headless = plat::headless;

// Scan code of the down arrow, which the default configuration binds to Action::down.
constexpr int kDownKey = 208;

// An Input that neither reads nor writes a real key file.
class InputTest : public ::testing::Test {
protected:
    // Released before as well as after, so a key left down elsewhere cannot add to this test's
    // counts.
    void SetUp() override { headless::ReleaseAllInput(); }
    void TearDown() override { headless::ReleaseAllInput(); }

    Input input{"no_such_folder/Key.qkrn"};
};

// A cursor moves at count 1, then at multiples of 6 from 36 on. The wide range of 10000 keeps it
// from wrapping, so its final value equals the number of moves: 1 at the start plus 161 repeats
// from 36 to 996, which is 162.
TEST_F(InputTest, HeldDownRepeatsTheCursorUntilTheCounterStopsAt999) {
    headless::SetKeyDown(kDownKey, true);
    std::vector<int> moves;
    int cursor = 0;
    for (int frame = 1; frame <= 1100; ++frame) {
        input.Poll();
        if (MoveCursor(0, input.counts[Action::up], 10000, input.counts[Action::down], cursor, 1))
            moves.push_back(frame);
    }
    EXPECT_EQ(input.counts[Action::down], 999);
    // Stops the test here if there are too few moves, because begin() + 4 below would run past the
    // end.
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ((std::vector<int>(moves.begin(), moves.begin() + 4)), (std::vector<int>{1, 36, 42, 48}));
    EXPECT_EQ(moves.back(), 996);  // 999 is no multiple of 6: the repeat stops there
    EXPECT_EQ(cursor, static_cast<int>(moves.size()));

    // Letting go for one poll clears the counter, so the next press counts from 1 and moves at
    // once instead of waiting for the repeat.
    headless::SetKeyDown(kDownKey, false);
    input.Poll();
    EXPECT_EQ(input.counts[Action::down], 0);
    headless::SetKeyDown(kDownKey, true);
    input.Poll();
    EXPECT_EQ(input.counts[Action::down], 1);
}

TEST_F(InputTest, PadBitsAndKeysHoldEveryActionBoundToThem) {
    headless::SetJoypadState(1u << 4);  // the first button: forward shot and decide
    headless::SetKeyDown(45, true);     // X: release and back
    input.Poll();
    // Bit n of the mask stands for action number n. Here these are 4, 10, 6 and 11, so the mask is
    // 16 + 1024 + 64 + 2048 = 3152: one button and one key hold two actions each.
    const std::uint32_t expected = 1u << static_cast<int>(Action::shotForward) |
                                   1u << static_cast<int>(Action::decide) |
                                   1u << static_cast<int>(Action::release) |
                                   1u << static_cast<int>(Action::back);
    EXPECT_EQ(input.heldMask, expected);
    EXPECT_EQ(input.counts[Action::decide], 1);
    EXPECT_EQ(input.counts[Action::pause], 0);
    // The game's view is filled by the replay layer, not by the poll.
    EXPECT_EQ(input.gameMask, 0u);
}

TEST_F(InputTest, ResetClearsBothViewsAndRestoresDefaultsOnlyWhenAsked) {
    headless::SetKeyDown(kDownKey, true);
    input.Poll();
    input.gameMask = 5;
    input.gameCounts[Action::slow] = 7;
    // Entry 4 is the forward shot, whose default key is 44. A different value shows whether a
    // reset kept or replaced the configuration.
    input.config.key[4] = 57;

    input.Reset(false);
    EXPECT_EQ(input.heldMask, 0u);
    EXPECT_EQ(input.counts[Action::down], 0);
    EXPECT_EQ(input.gameMask, 0u);
    EXPECT_EQ(input.gameCounts[Action::slow], 0);
    EXPECT_EQ(input.config.key[4], 57);

    input.Reset(true);
    EXPECT_EQ(input.config.key[4], 44);
}

// The first six fields stand in the order of MoveCursor's parameters. up and down are hold
// counters, not flags.
struct CursorCase {
    int min, up, max, down, cursor, step;
    bool moved;
    int after;
};

// The wrap needs the cursor to be exactly on the limit. From 1 with step 2 it goes to -1, and from
// 4 with step 3 to 7 although max is 5, so callers must choose steps that land on the limits.
TEST(MoveCursor, StepsAndWrapsExactlyByItsRule) {
    const CursorCase cases[] = {
        {0, 1, 5, 0, 0, 1, true, 5},       // up at the first item wraps to the last
        {0, 1, 10, 0, 0, 2, true, 10},     // the wrap adds max - min whatever the step
        {2, 1, 6, 0, 2, 4, true, 6},
        {0, 1, 10, 0, 1, 2, true, -1},     // above min, the step is taken in full
        {0, 0, 10, 1, 10, 2, true, 0},     // down at the last item wraps to the first
        {0, 0, 5, 1, 4, 3, true, 7},
        {0, 36, 5, 1, 3, 1, true, 2},      // up wins over down
        {0, 2, 5, 35, 3, 1, false, 3},     // neither counter fires
        {0, 0, 5, 999, 3, 1, false, 3},
    };
    for (const CursorCase& c : cases) {
        int cursor = c.cursor;
        EXPECT_EQ(MoveCursor(c.min, c.up, c.max, c.down, cursor, c.step), c.moved)
            << "min " << c.min << " up " << c.up << " max " << c.max << " down " << c.down;
        EXPECT_EQ(cursor, c.after) << "from " << c.cursor << " step " << c.step;
    }
}

struct AssignCase {
    const char* what;
    bool key;  // AssignKey, else AssignButton
    Action action;
    std::vector<int> held;                    // bits or scan codes held
    // Lists only the bindings that change; every action not named must keep its default.
    std::vector<std::pair<int, int>> changes;  // action, new binding
};

// In a swap the former owner receives the action's old code: slow holds button 11 and forward shot
// 4, so giving 11 to forward shot leaves slow with 4. Between groups nothing swaps, so pause can
// take 4 from decide while forward shot keeps 4 too.
TEST_F(InputTest, AssignmentSwapsWithinItsGroupOnly) {
    const AssignCase cases[] = {
        {"slow's button to forward shot swaps", false, Action::shotForward, {11}, {{4, 11}, {8, 4}}},
        {"switch's button to forward shot swaps", false, Action::shotForward, {9}, {{4, 9}, {7, 4}}},
        {"switch itself never swaps", false, Action::switchAttribute, {4}, {{7, 4}}},
        {"spare never swaps", false, Action::spare, {4}, {{12, 4}}},
        {"release takes backward shot's", false, Action::release, {5}, {{6, 5}, {5, 7}}},
        {"pause swaps with decide", false, Action::pause, {4}, {{9, 4}, {10, 12}}},
        {"back does not reach the shot group", false, Action::back, {11}, {{11, 11}}},
        {"the lowest held bit wins", false, Action::slow, {9, 5}, {{8, 5}, {5, 11}}},
        {"directions are never assigned", false, Action::down, {4}, {}},
        {"direction bits are no buttons", false, Action::shotForward, {0, 3}, {}},
        {"bit 28 is past the buttons", false, Action::shotForward, {28}, {}},
        {"release's key to forward shot swaps", true, Action::shotForward, {45}, {{4, 45}, {6, 44}}},
        {"decide swaps keys with back", true, Action::decide, {45}, {{10, 45}, {11, 44}}},
        {"arrows are skipped", true, Action::pause, {200, 47}, {{9, 47}}},
        {"arrows alone assign nothing", true, Action::pause, {203, 205, 208}, {}},
        {"key of a direction never changes", true, Action::up, {47}, {}},
    };
    for (const AssignCase& c : cases) {
        headless::ReleaseAllInput();
        // Each case starts from the defaults, so no swap carries over into the next row.
        input.config = DefaultKeyConfig();
        KeyConfig expected = DefaultKeyConfig();
        // Points into expected, so the loop below edits the very array the comparison reads.
        std::int32_t* codes = c.key ? expected.key : expected.button;
        for (const auto& [action, code] : c.changes) codes[action] = code;
        std::uint32_t pad = 0;
        for (int held : c.held) {
            if (c.key)
                headless::SetKeyDown(held, true);
            else
                pad |= 1u << held;
        }
        headless::SetJoypadState(pad);

        // No Poll comes before this, so the assignment itself has to see what is held.
        if (c.key)
            input.AssignKey(c.action);
        else
            input.AssignButton(c.action);

        // Both arrays are compared for every action, which also catches a key assignment that
        // touches a button or the reverse.
        for (int k = 0; k < kActions; ++k) {
            EXPECT_EQ(input.config.button[k], expected.button[k]) << c.what << ", button of " << k;
            EXPECT_EQ(input.config.key[k], expected.key[k]) << c.what << ", key of " << k;
        }
    }
}

TEST(InputNames, KeysAndButtonsHaveTheirCp932Names) {
    // The last four rows have no name: a gap in the table, zero, and the values just outside 0 to
    // 255.
    const std::pair<int, const char*> keys[] = {
        {1, "Esc"}, {12, "-"}, {43, "＼"}, {44, "Z"}, {125, "\\"}, {146, ":"},
        {156, "Num Enter"}, {209, "PgDw"}, {211, "Del"},
        {13, "?"}, {0, "?"}, {-1, "?"}, {256, "?"},
    };
    for (const auto& [code, name] : keys) EXPECT_EQ(KeyName(code), text::ToCp932(name)) << code;
    EXPECT_EQ(std::string(KeyName(125)), "\x5c");    // shown as the yen sign
    EXPECT_EQ(std::string(KeyName(43)), "\x81\x5f");  // the full-width backslash

    const std::pair<int, const char*> buttons[] = {{1, "A"},     {2, "B"},  {4, "Y"},  {6, "RB"}, {7, "Back"},
                                                   {8, "LT"},    {9, "Start"}, {10, "RT"}, {12, "RS"},
                                                   {13, "⑬"}, {20, "⑳"}, {0, "?"},  {21, "?"}};
    for (const auto& [code, name] : buttons) EXPECT_EQ(ButtonName(code), text::ToCp932(name)) << code;
}

}  // namespace
