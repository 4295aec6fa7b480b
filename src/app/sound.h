#pragma once
// Sound effects by id and the music slots. Volumes come from `systemData`.

constexpr int kSoundEffects = 20;
constexpr int kMusicSlots = 14;

// File names (without folder and ".wav") of the effects, by id.
extern const char* const kEffectNames[kSoundEffects];

// Music slots the game uses.
constexpr int kTitleMusic = 0;
constexpr int kChapter1Music = 1;
constexpr int kBoss1Music = 7;
constexpr int kLastSpellMusic = 9;
constexpr int kTitleLoopMs = 10500;

// Effects, then the music kept compressed. A missing file leaves its effect or
// slot silent.
void LoadSounds();
// Start-up and every world reset: music state back to slot 0, the queue emptied.
void ResetSound();
// Every slot and effect to the volumes of `systemData`.
void ApplyVolumes();

// Plays a fresh copy of effect `id`, panned by the screen x of its source
// (400 is the centre). At most one copy of an effect starts per frame.
void PlayEffect(double x, int id);
// Main loop, once per frame: the music fade, then the effect queue.
void SoundStep();
// While set, effect requests are dropped: the frames a fast-forward runs unseen.
void DropEffects(bool drop);

// playType is plat::kPlayBackground (once) or plat::kPlayLoop. A synced track
// is kept in step with the frames counted by SyncMusic.
void PlayMusic(int slot, int playType, bool sync);
void StopAllMusic();
// Continues the current track where it stopped (pause end).
void ResumeMusic();
// Lowers the music by 1 every second frame down to 0; the track keeps running.
void FadeOutMusic();
// Once per game frame, after the stage step.
void SyncMusic();
// The replay viewer holds the playing track still without forgetting it, and
// lets it play on; a track started while held is held too when asked again.
void PauseMusicTrack();
void ResumeMusicTrack();
// After a jump to another frame of the stage: the track that would be playing
// there goes on from where it would be by then.
void PlaceMusicAfterJump();
// While held (a fast-forward) the synced track plays on at its own pace and
// falls behind the frames; the first check after it puts the track back in
// step, a catch-up that does not count against the corrections' limit.
void HoldMusicSync(bool hold);
