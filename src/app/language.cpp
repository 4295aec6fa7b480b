#include "language.h"

#include "system_data.h"

Language LanguageOfLocale(std::string_view locale) {
    // "C.UTF-8" and the like are the C locale too; the language is what
    // stands before the region, "ja_JP" here and "ja-JP" on Windows.
    const std::string_view base = locale.substr(0, locale.find_first_of("._@-"));
    if (base.empty() || base == "C" || base == "POSIX" || base == "ja") return Language::kJapanese;
    return Language::kEnglish;
}

std::string LanguagePicture(const char* path) {
    std::string picture(path);
    if (!InEnglish()) return picture;
    // After the first "img" folder, in the path's own spelling of it.
    for (size_t i = 0; i + 4 <= picture.size(); ++i) {
        const bool img = (picture[i] == 'i' || picture[i] == 'I') && (picture[i + 1] == 'm' || picture[i + 1] == 'M') &&
                         (picture[i + 2] == 'g' || picture[i + 2] == 'G');
        const char separator = picture[i + 3];
        if (img && (i == 0 || picture[i - 1] == '/' || picture[i - 1] == '\\') && (separator == '/' || separator == '\\'))
            return picture.insert(i + 4, std::string("en") + separator);
    }
    return picture;
}

Language GameLanguage() {
    return systemData && systemData->language == 1 ? Language::kEnglish : Language::kJapanese;
}
