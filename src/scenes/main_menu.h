#pragma once
// The main menu: nine items arranged as a diamond.
#include "task.h"

// The item last chosen with decide; scenes that come back open the menu on it.
extern int lastMenuItem;

class C_Menu : public C_BaseScene {
public:
    C_Menu(ISceneChanger* changer, int item);
    void Update() override;
    void Draw() override;

private:
    void MoveOnDiamond();
    void Decide();
};

// Requests the menu on the remembered item, the background centred at
// `scale` (-1.0 keeps the scale).
void ReturnToMenu(ISceneChanger* changer, double scale);
