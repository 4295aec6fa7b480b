#pragma once
// What the boss's own enemies (its familiars, decoys and flowers) need to
// know of the boss: the one in boss pool slot 0, or null while it is empty.
// The boss framework fills it when it starts up.
class C_ZakoObj;

struct BossLink {
    const C_ZakoObj* (*bossInSlot0)() = nullptr;
};
extern BossLink bossLink;
