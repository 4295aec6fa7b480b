#pragma once
// What tests see of headless sound: a log of the calls, the state of each
// handle, and the two things a real device would do by itself (finish a sound,
// move its playing position).
#include <string>
#include <string_view>
#include <vector>

namespace plat::headless {

struct SoundCall {
    // "load", "duplicate", "loopPoint", "pan", "volume", "play", "stop",
    // "setPosition", "getPosition", "delete"
    std::string op;
    int handle = -1;  // the handle made (-1 for a failed load) or acted on
    // duplicate: the source handle; loopPoint: ms; pan; volume; play: play
    // type; setPosition / getPosition: samples (getPosition: the answer)
    long value = 0;
    bool flag = false;  // load: kept compressed; play: from the top
    std::string path;   // load
};

struct SoundState {
    std::string path;
    bool compressed = false;
    bool playing = false;
    long position = 0;  // samples at 44 100 Hz
    long length = 0;    // 0: unknown, as for any file the backend has not decoded
    int volume = 255;
    int pan = 0;
    int loopMs = -1;
    int playType = 0;
};

const std::vector<SoundCall>& SoundLog();
// The calls with this op, in order.
std::vector<SoundCall> SoundCalls(std::string_view op);
void ClearSoundLog();

// nullptr when the handle was never made or has been deleted.
const SoundState* FindSound(int handle);
int LiveSoundCount();

void FinishSound(int handle);
void MoveSoundTo(int handle, long samples);

// Forgets every handle and the log.
void ResetSounds();

// DeleteHandle's part for handles at or above kSoundHandleBase.
void DeleteSoundHandle(int handle);

}  // namespace plat::headless
