#pragma once
// How often each card of chapter 1 was tried and captured, per difficulty,
// kept in "Save/CardHistory.qkrn" beside the settings (whose record keeps
// its size). The file is ours: a tag, its sizes, the counts and a checksum.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game_texts.h"

// The cards a card-practice game can start at, in the order its list shows
// them: the two mid-bosses, then the boss's cards 0 to 4.
enum PracticeCard : int {
    kCardFanMidBoss,
    kCardStreamMidBoss,
    kCardCrossingMoon,
    kCardInvertingBroom,
    kCardSunkenDawn,
    kCardSixWayDusk,
    kCardBloom,
    kPracticeCards
};
// The boss's card `c` (0..4) is practice card c + kFirstBossCard.
constexpr int kFirstBossCard = kCardCrossingMoon;
constexpr int kCardDifficulties = 3;

struct CardHistory {
    std::uint32_t attempts[kCardDifficulties][kPracticeCards];
    std::uint32_t captures[kCardDifficulties][kPracticeCards];
};

// The history of this run, owned by the entry point; null where nothing is
// counted (the replay tool). Not savable when its file was damaged and could
// not be moved aside: writing would lose it.
extern CardHistory* cardHistory;
extern bool cardHistorySavable;

constexpr const char* kCardHistoryPath = "Save/CardHistory.qkrn";
constexpr std::size_t kCardHistoryFileSize = 16 + sizeof(CardHistory) + 4;

// The card's name, kTextCount (no text) outside the list; in the game's
// language of this moment.
TextId PracticeCardText(int card);
const char* PracticeCardName(int card);
// "captures / attempts" of the card at the difficulty in the run's history;
// "" without one, or outside it.
std::string CardTally(int difficulty, int card);

std::array<std::uint8_t, kCardHistoryFileSize> EncodeCardHistory(const CardHistory& history);
// False, with `why` saying what is wrong, unless the bytes are a history file
// of this layout whose counts add up.
bool DecodeCardHistory(std::span<const std::uint8_t> file, CardHistory& history, const char** why);

// An empty history when there is no file. A file that is not one is logged
// and renamed out of the way (its name with ".damaged", then "-2", "-3"... as
// needed), and the history starts empty; answers false only when that file
// could not be moved, so that saving over it must not happen.
bool LoadCardHistory(CardHistory& history, const char* path = kCardHistoryPath);
// Replaces the file whole; false (logged) when it cannot be written.
bool SaveCardHistory(const CardHistory& history, const char* path = kCardHistoryPath);
// The run's history into its file, when there is one to keep.
void SaveRunCardHistory();
