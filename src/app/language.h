#pragma once
// The language the game speaks, kept in the settings record.
#include <cstdint>
#include <string>
#include <string_view>

enum class Language : std::uint8_t { kJapanese = 0, kEnglish = 1 };
constexpr int kLanguageCount = 2;

// Japanese for a "ja" locale and for the C or POSIX locale or none, English
// for any other: the choice of a first run without settings.
Language LanguageOfLocale(std::string_view locale);
// The settings' language; Japanese before the settings are read and for a
// value no language has.
Language GameLanguage();
inline bool InEnglish() { return GameLanguage() == Language::kEnglish; }

// The picture of the game's language for one that carries text: English
// twins lie in an "en" folder under the "img" folder.
std::string LanguagePicture(const char* path);
