#pragma once
// One entry per picture family; each draws its pictures and hands them to
// the writer.
#include "pictures/picture_writer.h"

namespace assets::pictures {

void DrawMenuPictures(PictureWriter& out);        // splash, logos, menu icons, background petals
void DrawHudPictures(PictureWriter& out);         // score frame, gauge, icons
void DrawStageEventPictures(PictureWriter& out);  // opening strips, bloom characters, warning, title line
void DrawBossTitlePictures(PictureWriter& out);   // boss name, card names and their glow
void DrawCutInPictures(PictureWriter& out);       // the three portraits
void DrawBulletPictures(PictureWriter& out);      // every enemy bullet type
void DrawPlayerPictures(PictureWriter& out);      // heroine, ghosts, shots, barrier
void DrawEnemyPictures(PictureWriter& out);       // fuzzball, fairies, magic circle, boss sprite
void DrawEffectPictures(PictureWriter& out);      // ripple, colour balls, petals, ring, target, chain numbers
void DrawSpellBackground(PictureWriter& out);     // the boss's card background
void DrawAchievementIcons(PictureWriter& out);
void DrawHowToPlayPictures(PictureWriter& out);  // the rules page's three pictures
void DrawEndingPictures(PictureWriter& out);  // ending illustrations
void DrawEndingTexts(PictureWriter& out);     // ending text sheets
void DrawWindowIcon(PictureWriter& out);      // icon.png beside the pictures
// The icon at every size a desktop or Windows asks for: icon-SIZE.png in `folder`.
constexpr int kDesktopIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
bool WriteDesktopIcons(const std::filesystem::path& folder);

}  // namespace assets::pictures
