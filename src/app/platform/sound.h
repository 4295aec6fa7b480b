#pragma once
// Sound effects and music. Handles are ints like pictures; DeleteHandle frees them.
//   pan:    hundredths of a decibel of attenuation of the far channel;
//           negative pans left, +-10000 leaves one side silent, 0 is centred.
//   volume: 0..255 on a decibel curve, 0 silent, 255 full.

namespace plat {

// Sound handles have a number range of their own, so DeleteHandle can tell
// them from pictures.
constexpr int kSoundHandleBase = 1 << 24;
inline bool IsSoundHandle(int handle) { return handle >= kSoundHandleBase; }

enum PlayType : int {
    kPlayBackground = 1,  // once, without waiting
    kPlayLoop = 3,
};

// Later loads keep their data compressed in memory (music) instead of decoding it.
void SetKeepCompressed(bool on);
int LoadSound(const char* path, int buffers);  // -1 when it cannot be loaded
int DuplicateSound(int handle, int buffers);
void SetLoopPointMs(int handle, int ms);
void SetSoundPan(int handle, int pan);
void SetSoundVolume(int handle, int volume);
void PlaySound(int handle, int playType, bool fromTop);
void StopSound(int handle);
bool IsSoundPlaying(int handle);  // false once it has finished
// Playing position in samples at 44 100 Hz.
long GetSoundPosition(int handle);
void SetSoundPosition(int handle, long samples);
// A track's length in samples at 44 100 Hz; 0 when it is not known.
long GetSoundLength(int handle);

}  // namespace plat
