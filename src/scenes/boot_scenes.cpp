#include "boot_scenes.h"

#include "app/platform/draw.h"
#include "app/platform/image.h"
#include "app/platform/sound.h"
#include "app/sound.h"
#include "app/system_images.h"

void C_WeakUp::Update() {
    if (counter <= 50 && opacity_ < 250) opacity_ += 5;
    if (counter >= 150 && counter <= 250 && opacity_ > 0) opacity_ -= 5;
    if (counter == 300) {
        changer->ChangeScene(new C_Title(changer), 400, 300, 1.0, 255, 1);
        StopAllMusic();
        PlayMusic(0, plat::kPlayLoop, false);
    }
    ++counter;
}

void C_WeakUp::Draw() {
    plat::SetBlendMode(plat::kBlendAlpha, opacity_);
    plat::DrawImage(0, 0, GetSystemImageHandle(0, 0), false);
}
