// Sound through SDL_mixer. Effects are decoded chunks played on mixer
// channels; a handle plays on one channel at a time, and overlapping plays use
// DuplicateSound, which shares the decoded data. Music stays compressed as the
// file's bytes and is decoded while it plays; SDL_mixer plays one track at a
// time, and so does the game.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/archive.h"
#include "app/platform/log.h"
#include "app/platform/sound.h"
#include "sdl_backend.h"
#include "app/platform/ogg_loop_tags.h"

namespace plat {

namespace {

constexpr int kInitialChannels = 64;
constexpr double kPositionRate = 44100.0;  // positions are counted in samples at this rate

using FileBytes = std::vector<std::uint8_t>;

struct Sound {
    std::string path;                      // for log lines
    std::shared_ptr<Mix_Chunk> chunk;      // an effect, shared with its duplicates
    std::shared_ptr<const FileBytes> file; // a track's compressed bytes, shared likewise
    Mix_Music* music = nullptr;            // this handle's own decoder over `file`
    int channel = -1;                      // where the effect last started
    int pan = 0;
    int volume = 255;
    int playType = kPlayBackground;
    double resumeAt = 0;  // seconds: where a stopped track goes on
};

struct Mixer {
    bool open = false;
    bool keepCompressed = false;
    std::map<int, Sound> sounds;
    int nextHandle = kSoundHandleBase;
    std::vector<int> channelOwner;  // the handle that last started each channel
    int currentMusic = 0;           // the handle whose track SDL_mixer has, 0 for none
};

Mixer& Audio() {
    static Mixer mixer;
    return mixer;
}

Sound* Find(int handle) {
    auto it = Audio().sounds.find(handle);
    return it == Audio().sounds.end() ? nullptr : &it->second;
}

// The gain is (volume / 255)^2, that is 40 log10(volume / 255) dB: 128 is
// about -12 dB, 64 about -24 dB. Only 0 is silent.
int MixerVolume(int volume) {
    volume = std::clamp(volume, 0, 255);
    if (volume == 0) return 0;
    const double gain = (volume / 255.0) * (volume / 255.0);
    return std::max(1, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

// The far side is attenuated by |pan| / 100 dB; the near side stays full.
void ApplyPan(int channel, int pan) {
    pan = std::clamp(pan, -10000, 10000);
    const auto far = static_cast<Uint8>(std::lround(255 * std::pow(10.0, -std::abs(pan) / 2000.0)));
    Mix_SetPanning(channel, pan > 0 ? far : 255, pan < 0 ? far : 255);
}

bool OnItsChannel(int handle, const Sound& s) {
    const auto& owners = Audio().channelOwner;
    return s.channel >= 0 && s.channel < static_cast<int>(owners.size()) &&
           owners[s.channel] == handle && Mix_Playing(s.channel);
}

int FreeChannel() {
    auto& owners = Audio().channelOwner;
    const int count = static_cast<int>(owners.size());
    for (int c = 0; c < count; ++c)
        if (!Mix_Playing(c)) return c;
    const int grown = Mix_AllocateChannels(count * 2);
    owners.resize(static_cast<size_t>(grown), 0);
    return grown > count ? count : -1;
}

Mix_Music* OpenTrack(const FileBytes& file) {
    return Mix_LoadMUS_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
}

double TrackSeconds(const Sound& s) { return std::max(0.0, Mix_GetMusicPosition(s.music)); }

void HaltMusic() {
    Mixer& m = Audio();
    if (!m.currentMusic) return;
    // A track that ended by itself keeps the position it was last given.
    Sound* track = Find(m.currentMusic);
    if (track && Mix_PlayingMusic()) track->resumeAt = TrackSeconds(*track);
    Mix_HaltMusic();
    m.currentMusic = 0;
}

void PlayEffectOf(int handle, Sound& s, int playType) {
    if (OnItsChannel(handle, s)) Mix_HaltChannel(s.channel);
    const int channel = FreeChannel();
    if (channel < 0) return;
    Audio().channelOwner[channel] = handle;
    s.channel = channel;
    // Volume and pan before the start, so no sample is mixed without them.
    Mix_Volume(channel, MixerVolume(s.volume));
    ApplyPan(channel, s.pan);
    Mix_PlayChannel(channel, s.chunk.get(), playType == kPlayLoop ? -1 : 0);
}

void PlayTrack(int handle, Sound& s, int playType, bool fromTop) {
    HaltMusic();
    Mix_VolumeMusic(MixerVolume(s.volume));
    const double at = fromTop ? 0.0 : s.resumeAt;
    if (Mix_FadeInMusicPos(s.music, playType == kPlayLoop ? -1 : 1, 0, at) == 0) {
        Audio().currentMusic = handle;
        s.playType = playType;
    }
}

int Add(Sound sound) {
    const int handle = Audio().nextHandle++;
    Audio().sounds.emplace(handle, std::move(sound));
    return handle;
}

void Release(Sound& s) {
    if (s.music) Mix_FreeMusic(s.music);
    s.music = nullptr;
}

}  // namespace

namespace sdl {

bool OpenAudio() {
    Mixer& m = Audio();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log("no audio device: playing without sound (SDL: %s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log("no Ogg support: music stays silent (SDL_mixer: %s)", Mix_GetError());
    m.channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    m.open = true;
    return true;
}

void CloseAudio() {
    Mixer& m = Audio();
    if (!m.open) return;
    HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [handle, sound] : m.sounds) Release(sound);
    m.sounds.clear();  // frees the chunks
    m.channelOwner.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m.open = false;
}

void DeleteSoundHandle(int handle) {
    Sound* s = Find(handle);
    if (!s) return;
    StopSound(handle);
    Release(*s);
    Audio().sounds.erase(handle);
}

}  // namespace sdl

void SetKeepCompressed(bool on) { Audio().keepCompressed = on; }

// Without a device every load fails quietly: OpenAudio has said why.
int LoadSound(const char* path, int) {
    if (!Audio().open) return -1;
    FileBytes bytes;
    if (!ReadGameFile(path, bytes)) {
        Log("%s: no such sound file; it stays silent", path);
        return -1;
    }
    Sound sound;
    sound.path = path;
    if (Audio().keepCompressed) {
        auto file = std::make_shared<const FileBytes>(std::move(bytes));
        sound.music = OpenTrack(*file);
        sound.file = std::move(file);
    } else {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (chunk) sound.chunk.reset(chunk, Mix_FreeChunk);
    }
    if (!sound.music && !sound.chunk) {
        Log("%s: cannot decode this sound (SDL_mixer: %s); it stays silent", path, Mix_GetError());
        return -1;
    }
    return Add(std::move(sound));
}

int DuplicateSound(int handle, int) {
    const Sound* source = Find(handle);
    if (!source) return -1;
    Sound copy;
    copy.path = source->path;
    copy.chunk = source->chunk;
    copy.file = source->file;
    copy.pan = source->pan;
    copy.volume = source->volume;
    if (copy.file) {
        copy.music = OpenTrack(*copy.file);
        if (!copy.music) return -1;
    }
    return Add(std::move(copy));
}

void SetLoopPointMs(int handle, int ms) {
    Sound* s = Find(handle);
    if (!s || !s->file) return;  // effects have no loop point
    std::optional<FileBytes> tagged = WithLoopTags(*s->file, ms);
    Mix_Music* rebuilt = tagged ? OpenTrack(*tagged) : nullptr;
    if (!rebuilt) {
        Log("%s: loop point %d ms ignored (not Ogg Vorbis, or past the end); it loops from the start",
            s->path.c_str(), ms);
        return;
    }
    const bool wasPlaying = Audio().currentMusic == handle && Mix_PlayingMusic();
    if (Audio().currentMusic == handle) HaltMusic();
    Release(*s);
    s->music = rebuilt;
    s->file = std::make_shared<const FileBytes>(std::move(*tagged));
    if (wasPlaying) PlayTrack(handle, *s, s->playType, false);
}

void SetSoundPan(int handle, int pan) {
    Sound* s = Find(handle);
    if (!s) return;
    s->pan = pan;  // tracks are not panned: SDL_mixer would pan every channel with them
    if (s->chunk && OnItsChannel(handle, *s)) ApplyPan(s->channel, pan);
}

void SetSoundVolume(int handle, int volume) {
    Sound* s = Find(handle);
    if (!s) return;
    s->volume = volume;
    if (s->music && Audio().currentMusic == handle) Mix_VolumeMusic(MixerVolume(volume));
    if (s->chunk && OnItsChannel(handle, *s)) Mix_Volume(s->channel, MixerVolume(volume));
}

// Effects always start from the top; tracks go on from where they stopped
// unless `fromTop`.
void PlaySound(int handle, int playType, bool fromTop) {
    Sound* s = Find(handle);
    if (!s) return;
    if (s->music)
        PlayTrack(handle, *s, playType, fromTop);
    else
        PlayEffectOf(handle, *s, playType);
}

void StopSound(int handle) {
    Sound* s = Find(handle);
    if (!s) return;
    if (s->music && Audio().currentMusic == handle) HaltMusic();
    if (s->chunk && OnItsChannel(handle, *s)) Mix_HaltChannel(s->channel);
}

bool IsSoundPlaying(int handle) {
    const Sound* s = Find(handle);
    if (!s) return false;
    if (s->music) return Audio().currentMusic == handle && Mix_PlayingMusic();
    return OnItsChannel(handle, *s);
}

// Effects report no position.
long GetSoundPosition(int handle) {
    const Sound* s = Find(handle);
    if (!s || !s->music) return 0;
    const double seconds = Audio().currentMusic == handle ? TrackSeconds(*s) : s->resumeAt;
    return std::lround(seconds * kPositionRate);
}

long GetSoundLength(int handle) {
    const Sound* s = Find(handle);
    if (!s || !s->music) return 0;
    return std::max(0L, std::lround(Mix_MusicDuration(s->music) * kPositionRate));
}

void SetSoundPosition(int handle, long samples) {
    Sound* s = Find(handle);
    if (!s || !s->music) return;
    s->resumeAt = std::max(0L, samples) / kPositionRate;
    if (Audio().currentMusic == handle && Mix_PlayingMusic()) Mix_SetMusicPosition(s->resumeAt);
}

}  // namespace plat
