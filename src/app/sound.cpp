/*
 * Plays effects and music through handles of the platform layer. PlayEffect only queues a private
 * copy of a loaded effect; SoundStep starts it, deletes it once it has finished and moves the
 * music's fade along. Music has one current slot, and SyncMusic counts game frames for it and
 * moves a synced track back to where those frames say it should be. LoadSounds has to run before
 * anything can be heard, and the volumes come from systemData.
 */
#include "sound.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/platform/image.h"
#include "app/platform/sound.h"
#include "system_data.h"

const char* const kEffectNames[kSoundEffects] = {
    "system_se_C_03", "power33", "se_maoudamashii_se_ignition02", "wind08", "gun11_r",
    "shoot17", "se_maoudamashii_element_water06", "plodeM", "don04", "warp01",
    "eco00", "myshipdead", "voice034", "kaihou", "alarm00",
    "crash16_c", "puu21", "mizu04", "impact_A02", "impact_A06",
};

namespace {

constexpr int kEffectBuffers = 3;
constexpr int kFadingOut = 2;
constexpr long kSamplesPerFrame = 735;  // 44 100 Hz / 60 frames
constexpr long kSyncTolerance = 4410;   // 0.1 s
constexpr int kSyncInterval = 60;
constexpr int kMaxSyncCorrections = 10;

struct QueuedEffect {
    bool started;
    int handle;  // a private copy, deleted once it has played
};

// A plain array would start with zeros, but the code here marks a sound that is not loaded with
// -1.
template <int N>
std::array<int, N> NoHandles() {
    std::array<int, N> handles;
    handles.fill(-1);
    return handles;
}

struct MusicState {
    std::array<int, kMusicSlots> handles = NoHandles<kMusicSlots>();
    // Stays set while a track is merely stopped, so that ResumeMusic knows which one to play.
    int slot = 0;  // -1 none
    int playType = 0;
    bool sync = false;
    // The sync wish given to PlayMusic; StopAllMusic clears sync but not this, and ResumeMusic
    // copies it back.
    bool savedSync = false;
    // Advances only while sync is on, and gives the position a synced track is measured against.
    int syncFrames = 0;
    int playedFrames = 0;  // game frames since the track started
    bool trackPaused = false;  // stopped by the viewer, to play on
    int syncCorrections = 0;
    bool syncHeld = false;
    bool leftBehind = false;  // held since the last check
    int fadeMode = 0;
    int fadeStep = 0;
    // The volume in force now, which a fade lowers without touching the player's setting.
    int volume = 0;
};

struct EffectState {
    std::array<int, kSoundEffects> handles = NoHandles<kSoundEffects>();
    // Lets each effect be queued once between two SoundSteps, however many objects ask for it.
    bool startedThisFrame[kSoundEffects] = {};
    bool dropped = false;
    std::vector<QueuedEffect> queue;
};

MusicState music;
EffectState effects;

void SetMusicVolume(int volume) {
    for (int handle : music.handles)
        if (handle != -1) plat::SetSoundVolume(handle, volume);
}

// The slot must not be -1 here, as it indexes the array directly; callers check it first.
int CurrentMusicHandle() { return music.handles[music.slot]; }

void LoadMusic(int slot, const char* path) { music.handles[slot] = plat::LoadSound(path, 1); }

}  // namespace

void LoadSounds() {
    for (int id = 0; id < kSoundEffects; ++id) {
        const std::string path = std::string("data\\SE\\") + kEffectNames[id] + ".wav";
        effects.handles[id] = plat::LoadSound(path.c_str(), kEffectBuffers);
    }
    // Switched on only after the effects, which are therefore decoded at load.
    plat::SetKeepCompressed(true);
    LoadMusic(kTitleMusic, "data\\BGM\\title.ogg");
    LoadMusic(kChapter1Music, "data\\BGM\\Chapter1.ogg");
    LoadMusic(kBoss1Music, "data\\BGM\\boss1.ogg");
    LoadMusic(kLastSpellMusic, "data\\BGM\\Last Spell.ogg");
    // Only the music stays compressed; whatever is loaded later is decoded.
    plat::SetKeepCompressed(false);
    if (music.handles[kTitleMusic] != -1) plat::SetLoopPointMs(music.handles[kTitleMusic], kTitleLoopMs);
}

// The queued copies are deleted before the queue is cleared, because their handles are kept
// nowhere else. ApplyVolumes also undoes what a fade had taken off the music.
void ResetSound() {
    music.slot = 0;
    music.playType = 0;
    music.fadeMode = 0;
    music.fadeStep = 0;
    for (const QueuedEffect& entry : effects.queue) plat::DeleteHandle(entry.handle);
    effects.queue.clear();
    ApplyVolumes();
    for (bool& started : effects.startedThisFrame) started = false;
}

void ApplyVolumes() {
    music.volume = systemData->musicVolume;
    SetMusicVolume(music.volume);
    for (int handle : effects.handles)
        if (handle != -1) plat::SetSoundVolume(handle, systemData->effectVolume);
}

void PlayEffect(double x, int id) {
    if (effects.dropped || id < 0 || id >= kSoundEffects || effects.startedThisFrame[id]) return;
    if (effects.handles[id] == -1) return;
    // A copy has its own pan and volume and can overlap an earlier one of the same effect. It
    // stays silent until the next SoundStep.
    const int copy = plat::DuplicateSound(effects.handles[id], kEffectBuffers);
    if (copy == -1) return;
    // Beyond these columns the far side is silent anyway; fmax also catches a NaN.
    const int column = static_cast<int>(std::fmin(std::fmax(std::trunc(x), -600.0), 1400.0));
    // Column 400 gives 0, the centre; the limits -600 and 1400 give -10000 and 10000, the ends of
    // the pan range.
    plat::SetSoundPan(copy, 10 * column - 4000);
    plat::SetSoundVolume(copy, systemData->effectVolume);
    effects.queue.push_back({false, copy});
    effects.startedThisFrame[id] = true;
}

void SoundStep() {
    if (music.fadeMode == kFadingOut) {
        // The volume drops by one on every second call, so a fade from 255 takes 510 calls.
        if (music.fadeStep >= 1) {
            music.volume -= 1;
            music.fadeStep = 0;
        } else {
            music.fadeStep += 1;
        }
        if (music.volume <= 0) music.fadeMode = 0;
        SetMusicVolume(music.volume);
    }

    auto& queue = effects.queue;
    // A copy started in this pass is first asked whether it still plays in the next one. erase
    // returns the following entry, so the iterator is not advanced there.
    for (auto entry = queue.begin(); entry != queue.end();) {
        if (!entry->started) {
            plat::PlaySound(entry->handle, plat::kPlayBackground, true);
            entry->started = true;
            ++entry;
        } else if (plat::IsSoundPlaying(entry->handle)) {
            ++entry;
        } else {
            plat::DeleteHandle(entry->handle);
            entry = queue.erase(entry);
        }
    }

    for (bool& started : effects.startedThisFrame) started = false;
}

void PlayMusic(int slot, int playType, bool sync) {
    if (slot < 0 || slot >= kMusicSlots) return;
    // Has to come before the fields below are set: it judges the old slot and clears sync and
    // trackPaused.
    StopAllMusic();
    const int handle = music.handles[slot];
    plat::SetSoundPosition(handle, 0);
    music.slot = slot;
    music.playType = playType;
    music.sync = music.savedSync = sync;
    music.playedFrames = 0;
    if (sync) {
        music.syncFrames = 0;
        music.syncCorrections = 0;
        // A track that starts while sync is held counts as behind, so its first check after the
        // hold is a catch-up.
        music.leftBehind = music.syncHeld;
    }
    plat::PlaySound(handle, playType, false);
}

void StopAllMusic() {
    // Only a track that had already ended loses its slot. One that is still playing keeps it, and
    // ResumeMusic can start it again.
    if (music.slot >= 0 && !plat::IsSoundPlaying(CurrentMusicHandle())) music.slot = -1;
    for (int handle : music.handles)
        if (handle != -1) plat::StopSound(handle);
    music.sync = false;
    music.trackPaused = false;
}

// Unlike StopAllMusic this leaves slot and sync alone. Only a track that is really playing is
// marked, so ResumeMusicTrack does not revive one that had ended.
void PauseMusicTrack() {
    if (music.slot < 0) return;
    const int handle = CurrentMusicHandle();
    if (handle == -1 || !plat::IsSoundPlaying(handle)) return;
    plat::StopSound(handle);
    music.trackPaused = true;
}

void ResumeMusicTrack() {
    if (!music.trackPaused) return;
    music.trackPaused = false;
    if (music.slot >= 0 && CurrentMusicHandle() != -1) plat::PlaySound(CurrentMusicHandle(), music.playType, false);
}

// Plays on without going to the top, and puts back the sync that StopAllMusic had switched off.
void ResumeMusic() {
    if (music.slot < 0) return;
    plat::PlaySound(CurrentMusicHandle(), music.playType, false);
    music.sync = music.savedSync;
}

void FadeOutMusic() {
    music.fadeMode = kFadingOut;
    music.fadeStep = 0;
    // Starts from the player's setting, so a second call during a fade begins it again at that
    // volume.
    music.volume = systemData->musicVolume;
    SetMusicVolume(music.volume);
}

void SyncMusic() {
    // Counted without sync too, since PlaceMusicAfterJump needs it for tracks that are not synced.
    if (music.slot >= 0) ++music.playedFrames;
    if (!music.sync || music.slot < 0) return;
    const bool catchUp = music.leftBehind;
    // Checks fall on every 60th frame. At most ten ordinary corrections are made per synced start,
    // but a catch-up after a hold is allowed beyond that and not counted.
    if (music.syncFrames % kSyncInterval == 0 && !music.syncHeld &&
        (catchUp || music.syncCorrections < kMaxSyncCorrections)) {
        music.leftBehind = false;
        const int handle = CurrentMusicHandle();
        // At frame 120 the track should be at sample 88200; anything from 83790 to 92610 is left
        // alone.
        const long expected = music.syncFrames * kSamplesPerFrame;
        if (std::labs(plat::GetSoundPosition(handle) - expected) > kSyncTolerance) {
            plat::StopSound(handle);
            plat::SetSoundPosition(handle, expected);
            plat::PlaySound(handle, music.playType, false);
            if (!catchUp) ++music.syncCorrections;
        }
    }
    ++music.syncFrames;
}

// Moves a playing track to where the frame counters put it, for use after they have run ahead of
// the sound. A length of 0 means unknown, and the position is then used as it is.
void PlaceMusicAfterJump() {
    if (music.slot < 0) return;
    const int handle = CurrentMusicHandle();
    if (handle == -1 || !plat::IsSoundPlaying(handle)) return;
    long at = music.sync ? music.syncFrames * kSamplesPerFrame : music.playedFrames * kSamplesPerFrame;
    const long length = plat::GetSoundLength(handle);
    if (length > 0 && at >= length) {
        if (music.playType != plat::kPlayLoop) {
            plat::StopSound(handle);  // it would have ended by now
            return;
        }
        at %= length;
    }
    plat::SetSoundPosition(handle, at);
    // The track is in place now, so the catch-up that a hold had asked for is no longer due.
    music.leftBehind = false;
}

// Releasing the hold leaves leftBehind set on purpose: syncFrames went on counting meanwhile, and
// the next check in SyncMusic brings the track up to it.
void HoldMusicSync(bool hold) {
    music.syncHeld = hold;
    if (hold) music.leftBehind = true;
}

// Affects new requests only; copies already queued are still started and played out by SoundStep.
void DropEffects(bool drop) { effects.dropped = drop; }
