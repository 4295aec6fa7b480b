// Sound without a device: handles with a state tests can read and move, and
// a log of every call made on a live handle.
#include <map>
#include <vector>

#include "app/platform/archive.h"
#include "app/platform/sound.h"
#include "headless.h"
#include "sound_log.h"

namespace plat {

namespace headless {

namespace {

struct Sounds {
    // Map entries stay put while others are added or erased, so a pointer from Find holds until
    // its own sound is deleted or ResetSounds runs.
    std::map<int, SoundState> live;
    std::vector<SoundCall> log;
    int nextHandle = kSoundHandleBase;
    bool keepCompressed = false;
};

Sounds& All() {
    static Sounds sounds;
    return sounds;
}

SoundState* Find(int handle) {
    auto it = All().live.find(handle);
    return it == All().live.end() ? nullptr : &it->second;
}

// A quiet run skips only the log; the callers still change the sound's state.
void Record(const char* op, int handle, long value = 0, bool flag = false, std::string path = {}) {
    if (IsQuiet()) return;
    All().log.push_back(SoundCall{op, handle, value, flag, std::move(path)});
}

int Add(SoundState state) {
    // Numbers only count up, so a deleted sound's handle is not given out again.
    const int handle = All().nextHandle++;
    All().live.emplace(handle, std::move(state));
    return handle;
}

}  // namespace

const std::vector<SoundCall>& SoundLog() { return All().log; }

std::vector<SoundCall> SoundCalls(std::string_view op) {
    std::vector<SoundCall> calls;
    for (const SoundCall& call : All().log)
        if (call.op == op) calls.push_back(call);
    return calls;
}

void ClearSoundLog() { All().log.clear(); }
const SoundState* FindSound(int handle) { return Find(handle); }
int LiveSoundCount() { return static_cast<int>(All().live.size()); }

// Ends a sound as if it had played out, since no clock does so here. It is not logged, unlike
// StopSound, so the log holds only the game's calls.
void FinishSound(int handle) {
    if (SoundState* s = Find(handle)) s->playing = false;
}

// Sets the position for a test without logging it; SetSoundPosition is the logged way.
void MoveSoundTo(int handle, long samples) {
    if (SoundState* s = Find(handle)) s->position = samples;
}

void ResetSounds() {
    // Numbering goes on, so a copy the game still queues names no new sound.
    const int next = All().nextHandle;
    // This also turns keepCompressed off, so it has to be set again after a reset.
    All() = Sounds{};
    All().nextHandle = next;
}

void DeleteSoundHandle(int handle) {
    // A second deletion of the same handle erases nothing and is not logged.
    if (All().live.erase(handle) != 0) Record("delete", handle);
}

}  // namespace headless

using headless::Find;
using headless::Record;

// Read when a sound is loaded; sounds already loaded keep what they had.
void SetKeepCompressed(bool on) { headless::All().keepCompressed = on; }

int LoadSound(const char* path, int) {
    std::vector<std::uint8_t> bytes;
    const bool compressed = headless::All().keepCompressed;
    int handle = -1;
    // The bytes only show that the file can be read and are then dropped.
    if (ReadGameFile(path, bytes)) {
        headless::SoundState state;
        state.path = path;
        state.compressed = compressed;
        handle = headless::Add(std::move(state));
    }
    // A failed load is logged too, with handle -1.
    Record("load", handle, 0, compressed, path);
    return handle;
}

int DuplicateSound(int handle, int) {
    const headless::SoundState* source = Find(handle);
    if (!source) return -1;
    // The copy keeps the path, volume, pan and loop point of its source but starts stopped at the
    // beginning. From then on the two change independently.
    headless::SoundState copy = *source;
    copy.playing = false;
    copy.position = 0;
    const int made = headless::Add(std::move(copy));
    // The entry carries the new handle, with the source's handle as its value.
    Record("duplicate", made, handle);
    return made;
}

void SetLoopPointMs(int handle, int ms) {
    if (headless::SoundState* s = Find(handle)) {
        s->loopMs = ms;
        Record("loopPoint", handle, ms);
    }
}

void SetSoundPan(int handle, int pan) {
    if (headless::SoundState* s = Find(handle)) {
        s->pan = pan;
        Record("pan", handle, pan);
    }
}

void SetSoundVolume(int handle, int volume) {
    if (headless::SoundState* s = Find(handle)) {
        s->volume = volume;
        Record("volume", handle, volume);
    }
}

void PlaySound(int handle, int playType, bool fromTop) {
    if (headless::SoundState* s = Find(handle)) {
        // Nothing ever ends without a clock; a quiet run lets a sound played
        // once end at once, so finished effects do not pile up.
        s->playing = playType == kPlayLoop || !headless::IsQuiet();
        s->playType = playType;
        // Without fromTop the sound goes on from its present position, which StopSound leaves as
        // it was.
        if (fromTop) s->position = 0;
        Record("play", handle, playType, fromTop);
    }
}

void StopSound(int handle) {
    if (headless::SoundState* s = Find(handle)) {
        s->playing = false;
        Record("stop", handle);
    }
}

// Stays true until the sound is stopped, finished or deleted, or played once in a quiet run; the
// position plays no part. An unknown handle counts as not playing.
bool IsSoundPlaying(int handle) {
    const headless::SoundState* s = Find(handle);
    return s && s->playing;
}

long GetSoundPosition(int handle) {
    const headless::SoundState* s = Find(handle);
    // An unknown handle gives 0, the same as a sound at its start, and is not logged.
    if (!s) return 0;
    Record("getPosition", handle, s->position);
    return s->position;
}

// Unlike GetSoundPosition, this leaves no entry in the log.
long GetSoundLength(int handle) {
    const headless::SoundState* s = Find(handle);
    return s ? s->length : 0;
}

void SetSoundPosition(int handle, long samples) {
    if (headless::SoundState* s = Find(handle)) {
        // The position is stored as given, without a check against the length.
        s->position = samples;
        Record("setPosition", handle, samples);
    }
}

}  // namespace plat
