#include "missing_pictures.h"

#include <set>
#include <string>
#include <tuple>

#include "app/platform/log.h"

namespace {

using Miss = std::tuple<PictureTable, int, int, int, int, std::string>;

std::set<Miss> told;

}  // namespace

void LogMissingPicture(PictureTable table, const char* message, int row, int cell, int colour, int attribute) {
    if (told.insert({table, row, cell, colour, attribute, message}).second) plat::Log("%s", message);
}

void ForgetMissingPictures(PictureTable table) {
    std::erase_if(told, [table](const Miss& miss) { return std::get<0>(miss) == table; });
}
