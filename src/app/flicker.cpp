/*
 * Holds the shared scale, 1.0 until something else writes it.
 */
#include "flicker.h"

double flickerFactor = 1.0;
