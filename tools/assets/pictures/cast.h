#pragma once
// The characters' colours in each attribute, shared by their sprites, their
// portraits and the ending pictures.
#include "pictures/chibi.h"

namespace assets::pictures {

ChibiLook FennikaLook(int attribute);
ChibiLook FairyLook(int attribute, bool large);
ChibiLook NocraLook(int attribute);

}  // namespace assets::pictures
