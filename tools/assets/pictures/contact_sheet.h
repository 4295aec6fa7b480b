#pragma once
#include <filesystem>
#include <vector>

#include "pictures/picture_writer.h"

namespace assets::pictures {

// One PNG with every written picture at reduced size on a checkerboard (so
// transparency shows), each labelled with its path and size.
bool WriteContactSheet(const std::vector<Thumbnail>& pictures, const std::filesystem::path& file);

}  // namespace assets::pictures
