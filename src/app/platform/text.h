#pragma once
// Texts inside the game are CP932 (Shift-JIS) byte strings; literals are
// written in UTF-8 and converted once.
#include <string>
#include <string_view>

namespace text {

std::string ToCp932(std::string_view utf8);
std::string ToUtf8(std::string_view cp932);

// True when `c` opens a two-byte CP932 character.
inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

// The first `bytes` bytes of `cp932`, shortened by one when the cut would split
// a two-byte character.
std::string_view CutBytes(std::string_view cp932, int bytes);

}  // namespace text

// A CP932 literal from UTF-8 source, converted on first use.
#define SJ(utf8) \
    ([]() -> const char* { static const std::string converted = ::text::ToCp932(utf8); return converted.c_str(); }())
