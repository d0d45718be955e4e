#pragma once

#include <filesystem>

namespace platform {

/// One music channel, and one voice for each sound effect file.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts from the beginning in place of the current music; false when the file cannot be read.
    virtual bool PlayMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    /// From 0 to 1.
    virtual void SetMusicVolume(float volume) = 0;
    /// Muted music plays on unheard and keeps its volume.
    virtual void SetMusicMuted(bool muted) = 0;

    /// Starts the effect, from the beginning if it is playing; false when the file cannot be read.
    virtual bool PlayEffect(const std::filesystem::path& file, float volume = 1, bool loop = false) = 0;
    /// Plays the effect once more on a spare voice, beside its own.
    virtual void PlayOneShot(const std::filesystem::path& file) = 0;
    virtual void StopEffect(const std::filesystem::path& file) = 0;
    virtual bool IsEffectPlaying(const std::filesystem::path& file) const = 0;

    /// Holds all sound while the game is in the background.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace platform
