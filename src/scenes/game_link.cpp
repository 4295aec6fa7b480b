/*
 * Holds the one table of game callbacks, each null until filled.
 */
#include "game_link.h"

GameLink gameLink;
