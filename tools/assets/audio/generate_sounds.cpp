// Synthesizes the twenty sound effects into SE/ as 16-bit mono WAV files.
#include <cstdio>
#include <filesystem>
#include <string>

#include "generators.h"
#include "output_folder.h"
#include "sound_effects.h"
#include "wav_writer.h"

namespace assets {

namespace {

using namespace audio;

struct Effect {
    const char* name;  // the game loads data\SE\<name>.wav by its id, the index here
    Mono (*synthesize)();
    float peak;        // effects heard all the time sit lower
};

constexpr Effect kEffects[] = {
    {"system_se_C_03", sfx::MenuDecide, 0.7f},
    {"power33", sfx::PowerUp, 0.7f},
    {"se_maoudamashii_se_ignition02", sfx::Ignition, 0.22f},
    {"wind08", sfx::Wind, 0.6f},
    {"gun11_r", sfx::Gun, 0.75f},
    {"shoot17", sfx::Shot, 0.28f},
    {"se_maoudamashii_element_water06", sfx::Water, 0.6f},
    {"plodeM", sfx::Explosion, 0.65f},
    {"don04", sfx::BigDrum, 0.95f},
    {"warp01", sfx::Warp, 0.6f},
    {"eco00", sfx::Echo, 0.7f},
    {"myshipdead", sfx::PlayerLoss, 0.95f},
    {"voice034", sfx::VoiceCue, 0.75f},
    {"kaihou", sfx::Release, 0.95f},
    {"alarm00", sfx::Alarm, 0.55f},
    {"crash16_c", sfx::Crash, 0.7f},
    {"puu21", sfx::Pop, 0.6f},
    {"mizu04", sfx::Splash, 0.6f},
    {"impact_A02", sfx::ImpactLight, 0.85f},
    {"impact_A06", sfx::ImpactHeavy, 0.9f},
};

}  // namespace

bool GenerateSounds(const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir / "SE";
    if (!audio::MakeFolder(folder)) return false;
    bool ok = true;
    for (const Effect& effect : kEffects) {
        Mono samples = effect.synthesize();
        NormalizePeak(samples, effect.peak);
        ok = WriteWav(folder / (std::string(effect.name) + ".wav"), samples) && ok;
    }
    return ok;
}

}  // namespace assets
