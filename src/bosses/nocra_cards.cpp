// Cards 0, 1 and 2: what each fires at its ages. Not built yet: for now the
// cards run their frames without firing.
#include "nocra.h"

void C_NocraObj::Card0Actions() {}
void C_NocraObj::Card1Actions() {}
void C_NocraObj::Card2Actions() {}
