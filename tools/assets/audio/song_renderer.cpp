#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <numbers>
#include <utility>

#include "oscillators.h"
#include "random.h"
#include "song.h"
#include "stereo_delay.h"

namespace assets::audio {

namespace {

constexpr double kHallTailSeconds = 5.0;
constexpr double kSeamBlendSeconds = 0.2;
constexpr double kBeatsPerBar = 4.0;
// The notes are mixed in this many slices of the timeline at once. A fixed
// count, not the machine's core count, so the sums and the bytes never change.
constexpr std::size_t kSlices = 8;

struct Buses {
    Stereo dry;
    Mono reverb;
    Stereo delay;
    explicit Buses(std::size_t frames) : dry(frames), reverb(frames), delay(frames) {}
};

// Drums sound the same on every hit of a pitch: render once, scale by velocity.
bool IsOneShot(const Voice& voice) { return std::holds_alternative<DrumVoice>(voice); }

std::size_t LengthOf(const Voice& voice, const NoteRender& note) {
    return std::visit([&](const auto& v) { return v.LengthFrames(note); }, voice);
}

void RenderInto(const Voice& voice, const NoteRender& note, Stereo& out) {
    out.left.assign(LengthOf(voice, note), 0.0f);
    out.right.assign(out.left.size(), 0.0f);
    std::visit([&](const auto& v) { v.Render(note, out.left.data(), out.right.data()); }, voice);
}

// Where a note falls inside its bar: identical bars give identical notes
// (same noise, same looseness), which keeps repeated bars interchangeable at
// a loop point.
std::uint64_t NoteHash(std::size_t track, const Note& note) {
    const auto tick = static_cast<std::uint64_t>(std::llround(std::fmod(note.beat, kBeatsPerBar) * 96.0));
    return HashMix(HashMix(track + 1, std::uint64_t(note.pitch)), tick);
}

struct Placed {
    std::size_t track;
    int pitch;
    long long start;  // may fall before the song's start when humanized
    std::size_t length;
    NoteRender render;
};

Placed Place(const Song& song, std::size_t trackIndex, const Note& note) {
    const Track& track = song.tracks[trackIndex];
    const std::uint64_t hash = NoteHash(trackIndex, note);
    Rng rng(hash);
    const double loose = track.humanizeMs * 0.001 * kSampleRate;
    const long long jitter = std::llround(loose * rng.Bipolar());
    const float velocity = std::clamp(note.velocity * (1.0f + (loose > 0 ? 0.07f * rng.Bipolar() : 0.0f)), 0.0f, 1.0f);
    const long long start = static_cast<long long>(song.FrameAt(note.beat)) + jitter;
    const NoteRender render{MidiToHz(note.pitch), velocity,
                            std::max<std::size_t>(1, song.FrameAt(note.beat + std::max(note.length, 0.0)) -
                                                         song.FrameAt(note.beat)),
                            hash};
    return {trackIndex, note.pitch, start, LengthOf(track.voice, render), render};
}

struct Routing {
    float toLeft, toRight, reverb, delay;
};

Routing RoutingOf(const Track& track) {
    const double angle = (std::clamp(track.pan, -1.0f, 1.0f) + 1.0) * 0.25 * std::numbers::pi;
    return {float(track.gain * std::cos(angle) * std::numbers::sqrt2),
            float(track.gain * std::sin(angle) * std::numbers::sqrt2), track.reverb, track.delay};
}

// Mixes the notes that start within one slice of the timeline into buses of
// its own, which begin at `origin`.
class Slice {
public:
    Slice(const Song& song, std::size_t origin, std::size_t frames) : song_(song), origin_(origin), buses_(frames) {}

    void Mix(const std::vector<Placed>& notes, const std::vector<Routing>& routing) {
        for (const Placed& note : notes) {
            const Voice& voice = song_.tracks[note.track].voice;
            if (IsOneShot(voice)) {
                auto [it, fresh] = oneShots_.try_emplace({note.track, note.pitch});
                if (fresh) {
                    NoteRender unit = note.render;
                    unit.velocity = 1.0f;
                    unit.seed = HashMix(note.track + 1, std::uint64_t(note.pitch));
                    RenderInto(voice, unit, it->second);
                }
                Add(it->second, std::size_t(note.start) - origin_, note.render.velocity, routing[note.track]);
            } else {
                RenderInto(voice, note.render, scratch_);
                Add(scratch_, std::size_t(note.start) - origin_, 1.0f, routing[note.track]);
            }
        }
    }

    // Adds this slice into the song's buses.
    void AddTo(Buses& total) const {
        const std::size_t frames = std::min(buses_.reverb.size(), total.reverb.size() - origin_);
        for (std::size_t i = 0; i < frames; ++i) {
            total.dry.left[origin_ + i] += buses_.dry.left[i];
            total.dry.right[origin_ + i] += buses_.dry.right[i];
            total.reverb[origin_ + i] += buses_.reverb[i];
            total.delay.left[origin_ + i] += buses_.delay.left[i];
            total.delay.right[origin_ + i] += buses_.delay.right[i];
        }
    }

private:
    void Add(const Stereo& sound, std::size_t at, float scale, const Routing& r) {
        const std::size_t frames = std::min(sound.Frames(), buses_.reverb.size() - std::min(at, buses_.reverb.size()));
        const float l = r.toLeft * scale, rr = r.toRight * scale;
        for (std::size_t i = 0; i < frames; ++i) {
            const float sl = sound.left[i] * l;
            const float sr = sound.right[i] * rr;
            const std::size_t n = at + i;
            buses_.dry.left[n] += sl;
            buses_.dry.right[n] += sr;
            buses_.reverb[n] += 0.5f * r.reverb * (sl + sr);
            buses_.delay.left[n] += r.delay * sl;
            buses_.delay.right[n] += r.delay * sr;
        }
    }

    const Song& song_;
    std::size_t origin_;
    Buses buses_;
    Stereo scratch_;
    std::map<std::pair<std::size_t, int>, Stereo> oneShots_;
};

// Trailing near-silence is cut, with a short fade so the cut never clicks.
void TrimTail(Stereo& mix) {
    std::size_t end = mix.Frames();
    while (end > 0 && std::fabs(mix.left[end - 1]) < 1e-5f && std::fabs(mix.right[end - 1]) < 1e-5f) --end;
    mix.Resize(end);
    const std::size_t fade = std::min<std::size_t>(end, SecondsToFrames(0.05));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        mix.left[end - 1 - i] *= g;
        mix.right[end - 1 - i] *= g;
    }
}

// Makes the end lead into `loopFrame`: the hall and echoes that ring at the
// end differ from those after the intro, so the end fades over to what the
// file holds just before the loop point, and the jump continues it exactly.
void BlendSeam(Stereo& mix, std::size_t loopFrame) {
    const std::size_t blend = std::min(SecondsToFrames(kSeamBlendSeconds), loopFrame);
    const std::size_t end = mix.Frames();
    for (std::size_t k = 1; k <= blend; ++k) {
        const float w = float(blend - k + 1) / float(blend);  // 1 at the last frame
        mix.left[end - k] += w * (mix.left[loopFrame - k] - mix.left[end - k]);
        mix.right[end - k] += w * (mix.right[loopFrame - k] - mix.right[end - k]);
    }
}

Buses MixNotes(const Song& song, std::size_t body) {
    std::vector<Routing> routing;
    std::vector<std::vector<Placed>> slices(kSlices);
    std::vector<std::size_t> sliceEnd(kSlices, 0);
    std::size_t end = body;
    const std::size_t sliceFrames = body / kSlices + 1;
    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        routing.push_back(RoutingOf(song.tracks[t]));
        for (const Note& note : song.tracks[t].notes) {
            Placed placed = Place(song, t, note);
            // A note pulled ahead of the downbeat belongs to the end of a
            // loop; anywhere else it starts with the song.
            if (placed.start < 0) {
                const bool loops = song.ending == SongEnding::FoldIntoStart;
                placed.start = loops ? placed.start + static_cast<long long>(body) : 0;
            }
            const auto start = std::size_t(placed.start);
            const std::size_t s = std::min(kSlices - 1, start / sliceFrames);
            slices[s].push_back(placed);
            sliceEnd[s] = std::max(sliceEnd[s], start + placed.length);
            end = std::max(end, start + placed.length);
        }
    }
    Buses total(end + SecondsToFrames(kHallTailSeconds));
    std::vector<Slice> mixers;
    mixers.reserve(kSlices);
    for (std::size_t s = 0; s < kSlices; ++s) {
        const std::size_t origin = std::min(s * sliceFrames, total.reverb.size());
        mixers.emplace_back(song, origin, std::max(sliceEnd[s], origin) - origin);
    }
    std::vector<std::future<void>> done;
    for (std::size_t s = 0; s < kSlices; ++s) {
        done.push_back(std::async(std::launch::async, [&, s] { mixers[s].Mix(slices[s], routing); }));
    }
    for (std::size_t s = 0; s < kSlices; ++s) {
        done[s].get();
        mixers[s].AddTo(total);
    }
    return total;
}

}  // namespace

double Song::FramesPerBeat() const { return SecondsPerBeat() * kSampleRate; }

std::size_t Song::FrameAt(double beat) const {
    return static_cast<std::size_t>(std::max(0LL, std::llround(beat * FramesPerBeat())));
}

Stereo RenderSong(const Song& song) {
    const std::size_t body = song.FrameAt(song.lengthBeats);
    Buses buses = MixNotes(song, body);

    // The hall and the echoes are independent of each other: run them side by side.
    Stereo hall(buses.dry.Frames()), echoes(buses.dry.Frames());
    auto hallDone = std::async(std::launch::async, [&] { AddReverb(song.reverb, buses.reverb, hall); });
    AddStereoDelay({song.delayBeats * song.SecondsPerBeat(), song.delayFeedback, 4000.0}, buses.delay, echoes);
    hallDone.get();
    Stereo mix = std::move(buses.dry);
    for (std::size_t n = 0; n < mix.Frames(); ++n) {
        mix.left[n] += hall.left[n] + echoes.left[n];
        mix.right[n] += hall.right[n] + echoes.right[n];
    }

    switch (song.ending) {
    case SongEnding::RingOut:
        TrimTail(mix);
        break;
    case SongEnding::LoopToBeat:
        mix.Resize(body);
        BlendSeam(mix, std::min(song.FrameAt(song.loopBeat), body));
        break;
    case SongEnding::FoldIntoStart:
        if (body == 0) break;
        for (std::size_t n = body; n < mix.Frames(); ++n) {
            mix.left[n % body] += mix.left[n];
            mix.right[n % body] += mix.right[n];
        }
        mix.Resize(body);
        break;
    }
    return mix;
}

}  // namespace assets::audio
