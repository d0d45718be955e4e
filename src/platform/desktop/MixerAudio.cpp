#include "platform/desktop/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/desktop/Limiter.h"
#include "platform/graphics/Sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
/// The first channels, which one-shots take in turn.
constexpr int kSpareVoices = 8;
/// The mixer adds its voices in 16 bits and clips each sum, so everything goes in at a quarter of
/// its level and the limiter restores it: music and a few doubled effects at their peaks fit.
constexpr float kMixLevel = 0.25f;
/// Half a decibel below full scale.
constexpr float kCeiling = 0.944f;

int MixerVolume(float volume) { return std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME * kMixLevel); }

void SDLCALL Limit(void* limiter, Uint8* stream, int bytes) {
    static_assert(MIX_DEFAULT_FORMAT == AUDIO_S16SYS);
    auto& self = *static_cast<Limiter*>(limiter);
    self.Process(reinterpret_cast<int16_t*>(stream), bytes / int(sizeof(int16_t)) / self.Channels(), 1 / kMixLevel);
}

}  // namespace

struct MixerAudio::Mixer {
    struct Effect {
        SdlPtr<Mix_Chunk, Mix_FreeChunk> samples;
        int channel;
    };

    ~Mixer() {
        if (open) Mix_SetPostMix(nullptr, nullptr);
        effects.clear();
        music.reset();
        if (open) Mix_CloseAudio();
    }

    const Effect* Find(const std::filesystem::path& file) const {
        const auto effect = effects.find(file);
        return effect == effects.end() ? nullptr : &effect->second;
    }

    const Effect* Load(const std::filesystem::path& file) {
        if (const Effect* known = Find(file)) return known;
        Effect effect{{Mix_LoadWAV(file.c_str()), {}}, kSpareVoices + int(effects.size())};
        if (!effect.samples) return nullptr;
        Mix_AllocateChannels(effect.channel + 1);
        return &effects.emplace(file, std::move(effect)).first->second;
    }

    SdlSubsystem subsystem{SDL_INIT_AUDIO};
    bool open = subsystem.running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    SdlPtr<Mix_Music, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Effect> effects;
    int lastSpareVoice = 0;
    std::optional<Limiter> limiter;
};

MixerAudio::MixerAudio() : mMixer(std::make_unique<Mixer>()) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!mMixer->open || !Mix_QuerySpec(&rate, &format, &channels) || format != MIX_DEFAULT_FORMAT) {
        mMixer.reset();
        return;
    }
    Mix_SetPostMix(Limit, &mMixer->limiter.emplace(rate, channels, kCeiling));
}

MixerAudio::~MixerAudio() = default;

bool MixerAudio::PlayMusic(const std::filesystem::path& file, bool loop) {
    if (!mMixer) return true;
    mMixer->music.reset(Mix_LoadMUS(file.c_str()));
    ApplyMusicVolume();
    return mMixer->music && Mix_PlayMusic(mMixer->music.get(), loop ? kForever : 1) == 0;
}

void MixerAudio::StopMusic() {
    if (mMixer) mMixer->music.reset();
}

bool MixerAudio::IsMusicPlaying() const { return mMixer && Mix_PlayingMusic(); }

void MixerAudio::SetMusicVolume(float volume) {
    mMusicVolume = volume;
    ApplyMusicVolume();
}

void MixerAudio::SetMusicMuted(bool muted) {
    mMusicMuted = muted;
    ApplyMusicVolume();
}

void MixerAudio::ApplyMusicVolume() {
    if (mMixer) Mix_VolumeMusic(mMusicMuted ? 0 : MixerVolume(mMusicVolume));
}

bool MixerAudio::PlayEffect(const std::filesystem::path& file, float volume, bool loop) {
    if (!mMixer) return true;
    const auto* effect = mMixer->Load(file);
    if (!effect) return false;
    Mix_Volume(effect->channel, MixerVolume(volume));
    return Mix_PlayChannel(effect->channel, effect->samples.get(), loop ? kForever : 0) >= 0;
}

void MixerAudio::PlayOneShot(const std::filesystem::path& file) {
    const auto* effect = mMixer ? mMixer->Load(file) : nullptr;
    if (!effect) return;
    mMixer->lastSpareVoice = (mMixer->lastSpareVoice + 1) % kSpareVoices;
    Mix_Volume(mMixer->lastSpareVoice, MixerVolume(1));
    Mix_PlayChannel(mMixer->lastSpareVoice, effect->samples.get(), 0);
}

void MixerAudio::StopEffect(const std::filesystem::path& file) {
    if (const auto* effect = mMixer ? mMixer->Find(file) : nullptr) Mix_HaltChannel(effect->channel);
}

bool MixerAudio::IsEffectPlaying(const std::filesystem::path& file) const {
    const auto* effect = mMixer ? mMixer->Find(file) : nullptr;
    return effect && Mix_Playing(effect->channel);
}

void MixerAudio::SetPaused(bool paused) {
    if (!mMixer) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(kAllChannels);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(kAllChannels);
    }
}

}  // namespace platform
