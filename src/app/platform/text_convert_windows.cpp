// CP932 and UTF-8 through Win32's code pages, by way of UTF-16.
#include <windows.h>

#include "text.h"
#include "wide_text.h"

namespace text {

namespace {

constexpr UINT kCp932 = 932;

std::wstring ToWide(UINT codePage, std::string_view in) {
    if (in.empty()) return {};
    const int size = static_cast<int>(in.size());
    const int n = MultiByteToWideChar(codePage, 0, in.data(), size, nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, in.data(), size, out.data(), n);
    return out;
}

// Characters the code page lacks become "?" so that one never loses the rest.
std::string FromWide(UINT codePage, std::wstring_view in) {
    if (in.empty()) return {};
    const int size = static_cast<int>(in.size());
    const int n = WideCharToMultiByte(codePage, 0, in.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, in.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

std::string ToCp932(std::string_view utf8) { return FromWide(kCp932, ToWide(CP_UTF8, utf8)); }
std::string ToUtf8(std::string_view cp932) { return FromWide(CP_UTF8, ToWide(kCp932, cp932)); }
std::wstring Widen(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }
std::string Narrow(std::wstring_view wide) { return FromWide(CP_UTF8, wide); }

}  // namespace text
