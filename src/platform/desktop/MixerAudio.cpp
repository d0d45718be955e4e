#include "platform/desktop/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/graphics/Sdl.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
/// The first channels, which one-shots take in turn.
constexpr int kSpareVoices = 8;

int MixerVolume(float volume) { return std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

}  // namespace

struct MixerAudio::Mixer {
    struct Effect {
        SdlPtr<Mix_Chunk, Mix_FreeChunk> samples;
        int channel;
    };

    ~Mixer() {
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
};

MixerAudio::MixerAudio() : mMixer(std::make_unique<Mixer>()) {
    if (!mMixer->open) mMixer.reset();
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
