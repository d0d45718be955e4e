#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/Audio.h"

namespace platform {

/// The speakers, through SDL's mixer; without a sound device every call succeeds in silence.
class MixerAudio final : public Audio {
public:
    enum class Start { Now, Later };

    /// Started later, it opens the device only when Open is called: until then it is silent, and the music last
    /// asked for starts with it.
    explicit MixerAudio(Start start = Start::Now);
    ~MixerAudio() override;

    void Open();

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

    /// Null without a sound device, and until it is opened.
    std::unique_ptr<Mixer> mMixer;
    bool mOpened = false;
    float mMusicVolume = 1;
    bool mMusicMuted = false;
    /// What to play once the device opens.
    std::optional<std::pair<std::filesystem::path, bool>> mWaitingMusic;
};

}  // namespace platform
