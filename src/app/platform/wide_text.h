#pragma once
// UTF-16 for the Win32 calls that take it; the game itself keeps UTF-8.
#include <string>
#include <string_view>

namespace text {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace text
