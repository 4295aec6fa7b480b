/*
 * Shows the boot picture, then the title, which waits for the decide button. C_WeakUp runs on its
 * frame counter and chooses the next scene by the saved progress.
 */
#include "boot_scenes.h"

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/sound.h"
#include "app/sound.h"
#include "app/system_data.h"
#include "app/system_images.h"
#include "main_menu.h"
#include "menu_input.h"
#include "name_scenes.h"

void C_WeakUp::Update() {
    // Fifty steps of 5 reach 250, the picture's highest opacity; fifty more from frame 150 bring
    // it back to 0.
    if (counter <= 50 && opacity_ < 250) opacity_ += kFadeStep;
    if (counter >= 150 && counter <= 250 && opacity_ > 0) opacity_ -= kFadeStep;
    // An exact match, so the change is requested once even if further updates follow.
    if (counter == 300) {
        if (systemData->progress != 0)
            changer->ChangeScene(new C_Title(changer), 400, 300, 1.0, 255, 1);
        else
            changer->ChangeScene(new C_NameAsk(changer), -1, -1, -1.0, -1, 1);
        StopAllMusic();
        PlayMusic(kTitleMusic, plat::kPlayLoop, false);
    }
    ++counter;
}

void C_WeakUp::Draw() { DrawAt(opacity_); }

void C_WeakUp::DrawFirstLook() { DrawAt(kFadeStep); }

void C_WeakUp::DrawAt(int opacity) {
    plat::SetBlendMode(plat::kBlendAlpha, opacity);
    plat::DrawImage(0, 0, GetSystemImageHandle(0, 0), false);
}

void C_Title::Update() {
    if (Pressed(Action::decide)) changer->ChangeScene(new C_Menu(changer, 4), 400, 300, 1.5, 50, 1);
}
