// The final card, the defeat, the barrage bloom and the bloom card. Not
// built yet: for now these patterns do nothing.
#include "nocra.h"

void C_NocraObj::FinalCard() {}
void C_NocraObj::Defeat() {}
void C_NocraObj::Bloom() {}
void C_NocraObj::BloomCard() {}
