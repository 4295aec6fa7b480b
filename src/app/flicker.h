#pragma once
// Random scale of some sprites (lasers), drawn anew every frame by the main
// loop: 0.90..1.10 in steps of 0.01.
extern double flickerFactor;
