/*
 * Plays music and effects through SDL's mixer, whose library is loaded when Open first runs.
 * Before that, music is kept waiting and effects are dropped; if the library or the sound device
 * cannot be had, mMixer stays null and the calls do nothing. A loaded file gets a channel of its
 * own for PlayEffect, while one-shots rotate through the spare voices below those. Voices are
 * mixed at a reduced level, and Limit restores it on the finished mix.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/desktop/LateLibrary.h"
#include "platform/desktop/Limiter.h"
#include "platform/graphics/Sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
// About 23 ms of sound at 44100 frames a second.
constexpr int kBufferSamples = 1024;
// Serves both as an endless loop count and as "no time limit" for a channel.
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
/// The first channels, which one-shots take in turn.
constexpr int kSpareVoices = 8;
/// The mixer adds its voices in 16 bits and clips each sum, so everything goes in at a quarter of
/// its level and the limiter restores it: music and a few doubled effects at their peaks fit.
constexpr float kMixLevel = 0.25f;
/// Half a decibel below full scale.
constexpr float kCeiling = 0.944f;

constexpr auto kLibrary = "libSDL2_mixer-2.0.so.0";

/// SDL's mixer, opened with the sound: it brings a dozen decoders and synthesisers of its own, which would slow
/// every start while the program is loaded.
struct Mix {
    // The types come from SDL_mixer's header, so calls through the table are checked like direct
    // ones, yet the program need not link to the library.
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_SetPostMix) SetPostMix;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;

    /// Null when the library or one of its functions is missing: the game then plays in silence.
    static const Mix* Library() { return LoadLibraryTable<Mix>(kLibrary, Find); }

private:
    // A pointer added above needs its line here too: without one it stays null, and the table
    // still counts as complete.
    static void Find(LateLibrary& library, Mix& mix) {
        library.Find(mix.OpenAudio, "Mix_OpenAudio");
        library.Find(mix.CloseAudio, "Mix_CloseAudio");
        library.Find(mix.QuerySpec, "Mix_QuerySpec");
        library.Find(mix.SetPostMix, "Mix_SetPostMix");
        library.Find(mix.AllocateChannels, "Mix_AllocateChannels");
        library.Find(mix.LoadWAV_RW, "Mix_LoadWAV_RW");
        library.Find(mix.FreeChunk, "Mix_FreeChunk");
        library.Find(mix.LoadMUS, "Mix_LoadMUS");
        library.Find(mix.FreeMusic, "Mix_FreeMusic");
        library.Find(mix.PlayMusic, "Mix_PlayMusic");
        library.Find(mix.PlayingMusic, "Mix_PlayingMusic");
        library.Find(mix.VolumeMusic, "Mix_VolumeMusic");
        library.Find(mix.PauseMusic, "Mix_PauseMusic");
        library.Find(mix.ResumeMusic, "Mix_ResumeMusic");
        library.Find(mix.PlayChannelTimed, "Mix_PlayChannelTimed");
        library.Find(mix.Volume, "Mix_Volume");
        library.Find(mix.HaltChannel, "Mix_HaltChannel");
        library.Find(mix.Playing, "Mix_Playing");
        library.Find(mix.Pause, "Mix_Pause");
        library.Find(mix.Resume, "Mix_Resume");
    }
};

struct FreeChunk {
    // The table cannot be null here: unique_ptr skips the deleter for a null pointer, and a chunk
    // can only have come from a loaded library.
    void operator()(Mix_Chunk* chunk) const { Mix::Library()->FreeChunk(chunk); }
};
struct FreeMusic {
    void operator()(Mix_Music* music) const { Mix::Library()->FreeMusic(music); }
};

// Full volume gives 128 * 0.25 = 32 and half gives 16. The clamp also keeps negative values out,
// which the mixer would take as a question about the volume rather than a setting.
int MixerVolume(float volume) { return std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME * kMixLevel); }

// The mixer calls this on the audio thread with each finished buffer. 4096 bytes of stereo are
// 2048 samples, or 1024 frames, and the gain of 4 undoes kMixLevel. The cast relies on 16-bit
// samples, which Open checks for the device as well.
void SDLCALL Limit(void* limiter, Uint8* stream, int bytes) {
    static_assert(MIX_DEFAULT_FORMAT == AUDIO_S16SYS);
    auto& self = *static_cast<Limiter*>(limiter);
    self.Process(reinterpret_cast<int16_t*>(stream), bytes / int(sizeof(int16_t)) / self.Channels(), 1 / kMixLevel);
}

}  // namespace

struct MixerAudio::Mixer {
    struct Effect {
        std::unique_ptr<Mix_Chunk, FreeChunk> samples;
        int channel;
    };

    // The order matters: the limiter is unhooked before it is destroyed, and chunks and music are
    // freed while the mixer is still open. The audio subsystem, being a member, shuts down after
    // this body.
    ~Mixer() {
        if (open) mix.SetPostMix(nullptr, nullptr);
        effects.clear();
        music.reset();
        if (open) mix.CloseAudio();
    }

    // Does not load anything, so stopping or asking about a file that was not played costs no
    // reading.
    const Effect* Find(const std::filesystem::path& file) const {
        const auto effect = effects.find(file);
        return effect == effects.end() ? nullptr : &effect->second;
    }

    const Effect* Load(const std::filesystem::path& file) {
        if (const Effect* known = Find(file)) return known;
        // The first file loaded gets channel 8, the next 9, and the mixer is grown to fit. A file
        // that fails to load is not stored, so it takes no channel and is tried again at the next
        // call. The 1 makes the mixer close the file.
        Effect effect{{mix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1), {}}, kSpareVoices + int(effects.size())};
        if (!effect.samples) return nullptr;
        mix.AllocateChannels(effect.channel + 1);
        // Map entries stay where they are when others are added, so the pointer holds for the
        // Mixer's life.
        return &effects.emplace(file, std::move(effect)).first->second;
    }

    explicit Mixer(const Mix& mix) : mix(mix) {}

    const Mix& mix;
    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    // Depends on being declared after subsystem, which must be running before the device is
    // opened.
    bool open = subsystem.running() && mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    std::unique_ptr<Mix_Music, FreeMusic> music;
    std::map<std::filesystem::path, Effect> effects;
    int lastSpareVoice = 0;
    std::optional<Limiter> limiter;
};

MixerAudio::MixerAudio(Start start) {
    if (start == Start::Now) Open();
}

void MixerAudio::Open() {
    // Set before the attempt, so a failure is not retried. DesktopDevice::PollEvents calls this
    // again and again once a frame has shown.
    if (std::exchange(mOpened, true)) return;
    const Mix* mix = Mix::Library();
    if (!mix) return;
    mMixer = std::make_unique<Mixer>(*mix);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count than asked for, so the limiter is built
    // from the real ones. Another sample format is refused, since Limit could not read it.
    if (!mMixer->open || !mix->QuerySpec(&rate, &format, &channels) || format != MIX_DEFAULT_FORMAT) {
        mMixer.reset();
        return;
    }
    mix->SetPostMix(Limit, &mMixer->limiter.emplace(rate, channels, kCeiling));
    // Goes through PlayMusic, which also applies a volume or mute that was set before the sound
    // opened.
    if (const auto music = std::exchange(mWaitingMusic, std::nullopt)) PlayMusic(music->first, music->second);
}

MixerAudio::~MixerAudio() = default;

bool MixerAudio::PlayMusic(const std::filesystem::path& file, bool loop) {
    // Before opening, the latest request replaces an earlier one. The result is then true although
    // nothing plays yet, and it is true as well when there is no sound at all.
    if (!mOpened) mWaitingMusic.emplace(file, loop);
    if (!mMixer) return true;
    // The new file is loaded before the old music is freed, which stops it. If loading fails, the
    // old music is gone too and the result is false.
    mMixer->music.reset(mMixer->mix.LoadMUS(file.c_str()));
    ApplyMusicVolume();
    // Music counts plays, so 1 means once; for effects the number counts repeats, so there once is
    // 0.
    return mMixer->music && mMixer->mix.PlayMusic(mMixer->music.get(), loop ? kForever : 1) == 0;
}

void MixerAudio::StopMusic() {
    // Otherwise music stopped before the sound opens would start when it does.
    mWaitingMusic.reset();
    if (mMixer) mMixer->music.reset();
}

// Music still waiting for Open does not count; paused music does.
bool MixerAudio::IsMusicPlaying() const { return mMixer && mMixer->mix.PlayingMusic(); }

void MixerAudio::SetMusicVolume(float volume) {
    mMusicVolume = volume;
    ApplyMusicVolume();
}

void MixerAudio::SetMusicMuted(bool muted) {
    mMusicMuted = muted;
    ApplyMusicVolume();
}

// Volume and mute are kept apart, so unmuting brings back the last volume, even one set while
// muted.
void MixerAudio::ApplyMusicVolume() {
    if (mMixer) mMixer->mix.VolumeMusic(mMusicMuted ? 0 : MixerVolume(mMusicVolume));
}

bool MixerAudio::PlayEffect(const std::filesystem::path& file, float volume, bool loop) {
    if (!mMixer) return true;
    const auto* effect = mMixer->Load(file);
    if (!effect) return false;
    // The file's own channel carries its volume. Playing the file again restarts it on that
    // channel instead of layering a second copy.
    mMixer->mix.Volume(effect->channel, MixerVolume(volume));
    return mMixer->mix.PlayChannelTimed(effect->channel, effect->samples.get(), loop ? kForever : 0, kForever) >= 0;
}

void MixerAudio::PlayOneShot(const std::filesystem::path& file) {
    const auto* effect = mMixer ? mMixer->Load(file) : nullptr;
    if (!effect) return;
    // Counting starts from 0, so the first one-shot takes voice 1, the seventh 7 and the eighth 0.
    // A ninth takes voice 1 again and cuts off whatever still plays there.
    mMixer->lastSpareVoice = (mMixer->lastSpareVoice + 1) % kSpareVoices;
    mMixer->mix.Volume(mMixer->lastSpareVoice, MixerVolume(1));
    mMixer->mix.PlayChannelTimed(mMixer->lastSpareVoice, effect->samples.get(), 0, kForever);
}

void MixerAudio::StopEffect(const std::filesystem::path& file) {
    // Reaches the file's own channel alone; one-shots of the same file play on to their end.
    if (const auto* effect = mMixer ? mMixer->Find(file) : nullptr) mMixer->mix.HaltChannel(effect->channel);
}

bool MixerAudio::IsEffectPlaying(const std::filesystem::path& file) const {
    const auto* effect = mMixer ? mMixer->Find(file) : nullptr;
    return effect && mMixer->mix.Playing(effect->channel);
}

// Music and channels are paused separately in the mixer, so both need the call; kAllChannels takes
// in the spare voices.
void MixerAudio::SetPaused(bool paused) {
    if (!mMixer) return;
    if (paused) {
        mMixer->mix.PauseMusic();
        mMixer->mix.Pause(kAllChannels);
    } else {
        mMixer->mix.ResumeMusic();
        mMixer->mix.Resume(kAllChannels);
    }
}

}  // namespace platform
