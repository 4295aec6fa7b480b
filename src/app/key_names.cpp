// The names the key assignment scene shows for pad buttons and keys.
#include <array>
#include <string>
#include <utility>

#include "app/platform/text.h"
#include "input.h"

namespace {

// Looks up display names for scan codes and pad buttons. On its first call each function converts
// its table to CP932 into a static array, and from then on only indexes that array. The array is
// not changed again, so returned pointers stay valid across later calls, and callers must not free
// them. Codes with no name give "?".
constexpr const char* kUnknownName = "?";

// Scan codes as a Japanese keyboard reports them; 125 is the yen key, whose
// CP932 byte 0x5C shows as a yen sign.
constexpr std::pair<int, const char*> kKeyNames[] = {
    {1, "Esc"},      {2, "1"},          {3, "2"},        {4, "3"},         {5, "4"},
    {6, "5"},        {7, "6"},          {8, "7"},        {9, "8"},         {10, "9"},
    {11, "0"},       {12, "-"},         {14, "Back"},    {15, "Tab"},      {16, "Q"},
    {17, "W"},       {18, "E"},         {19, "R"},       {20, "T"},        {21, "Y"},
    {22, "U"},       {23, "I"},         {24, "O"},       {25, "P"},        {26, "["},
    {27, "]"},       {28, "Enter"},     {29, "L Ctrl"},  {30, "A"},        {31, "S"},
    {32, "D"},       {33, "F"},         {34, "G"},       {35, "H"},        {36, "J"},
    {37, "K"},       {38, "L"},         {39, ";"},       {42, "L Shift"},  {43, "＼"},
    {44, "Z"},       {45, "X"},         {46, "C"},       {47, "V"},        {48, "B"},
    {49, "N"},       {50, "M"},         {51, ","},       {52, "."},        {53, "/"},
    {54, "R Shift"}, {55, "Num*"},      {56, "L Alt"},   {57, "Space"},    {58, "CapLk"},
    {59, "F1"},      {60, "F2"},        {61, "F3"},      {62, "F4"},       {63, "F5"},
    {64, "F6"},      {65, "F7"},        {66, "F8"},      {67, "F9"},       {68, "F10"},
    {70, "ScrLk"},   {71, "Num7"},      {72, "Num8"},    {73, "Num9"},     {74, "Num-"},
    {75, "Num4"},    {76, "Num5"},      {77, "Num6"},    {78, "Num+"},     {79, "Num1"},
    {80, "Num2"},    {81, "Num3"},      {82, "Num0"},    {83, "Num."},     {87, "F11"},
    {88, "F12"},     {125, "\\"},       {144, "^"},      {145, "@"},       {146, ":"},
    {156, "Num Enter"}, {157, "R Ctrl"}, {181, "Num/"},  {184, "R Alt"},   {197, "Pause"},
    {199, "Home"},   {200, "Up"},       {201, "PgUp"},   {203, "Left"},    {205, "Right"},
    {207, "End"},    {208, "Down"},     {209, "PgDw"},   {210, "Insert"},  {211, "Del"},
};

// A game controller's buttons by the names printed on it (SDL's names for
// bits 4..15 of the pad state); a bit beyond, which only an old key file can
// hold, keeps its number.
constexpr const char* kButtonNames[] = {
    "A", "B", "X", "Y", "LB", "RB", "Back", "LT", "Start", "RT",
    "LS", "RS", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳",
};

}  // namespace

const char* KeyName(int scanCode) {
    static const std::array<std::string, 256> names = [] {
        std::array<std::string, 256> converted;
        // Filled first so that gaps in the table, such as codes 13 and 40, show as "?" instead of
        // an empty name.
        converted.fill(kUnknownName);
        // The code is used as an index unchecked, so table codes must stay within 0..255; if a
        // code came twice, the later name would win.
        for (const auto& [code, name] : kKeyNames) converted[code] = text::ToCp932(name);
        return converted;
    }();
    if (scanCode < 0 || scanCode >= 256) return kUnknownName;
    return names[scanCode].c_str();
}

const char* ButtonName(int code) {
    // Taken from the array, so an added name widens the accepted range by itself.
    constexpr int kNamed = static_cast<int>(std::size(kButtonNames));
    static const std::array<std::string, kNamed> names = [] {
        std::array<std::string, kNamed> converted;
        for (int i = 0; i < kNamed; ++i) converted[i] = text::ToCp932(kButtonNames[i]);
        return converted;
    }();
    if (code < 1 || code > kNamed) return kUnknownName;
    return names[code - 1].c_str();
}
