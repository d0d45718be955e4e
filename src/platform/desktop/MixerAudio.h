#pragma once

#include <memory>

#include "platform/Audio.h"

namespace platform {

/// The speakers, through SDL's mixer; without a sound device every call succeeds in silence.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    bool PlayMusic(const std::filesystem::path& file, bool loop) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    void SetMusicMuted(bool muted) override;
    bool PlayEffect(const std::filesystem::path& file, float volume = 1, bool loop = false) override;
    void PlayOneShot(const std::filesystem::path& file) override;
    void StopEffect(const std::filesystem::path& file) override;
    bool IsEffectPlaying(const std::filesystem::path& file) const override;
    void SetPaused(bool paused) override;

private:
    struct Mixer;
    void ApplyMusicVolume();

    /// Null without a sound device.
    std::unique_ptr<Mixer> mMixer;
    float mMusicVolume = 1;
    bool mMusicMuted = false;
};

}  // namespace platform
