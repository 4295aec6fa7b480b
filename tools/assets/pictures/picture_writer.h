#pragma once
// Writes finished canvases as PNG files under the data folder and keeps a
// small copy of each for the contact sheet.
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/canvas.h"

namespace assets::pictures {

struct Thumbnail {
    std::string label;  // path inside the data folder and the picture size
    Canvas picture;
};

class PictureWriter {
public:
    explicit PictureWriter(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

    // `relative` uses the game's folder names with slashes, e.g. "img/System/Weakup.png".
    void Write(const Canvas& canvas, const std::string& relative);

    // Takes over another writer's record (pictures and failures), after it.
    void Absorb(PictureWriter&& other);

    bool AllWritten() const { return failures_ == 0; }
    const std::vector<Thumbnail>& Thumbnails() const { return thumbnails_; }

private:
    std::filesystem::path dataDir_;
    std::vector<Thumbnail> thumbnails_;
    int failures_ = 0;
};

// Encodes straight-alpha PNG; fully transparent pixels next to drawn ones take
// their neighbours' colour so filtered scaling shows no dark fringe.
bool SavePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace assets::pictures
