#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/virtual/VirtualClock.h"

namespace platform {

/// Makes no sound but notes what was played, by file name without folder or extension.
class RecordedAudio final : public Audio {
public:
    explicit RecordedAudio(const VirtualClock& clock) : mClock(clock) {}

    bool PlayMusic(const std::filesystem::path& file, bool loop) override;
    void StopMusic() override { music.clear(); }
    bool IsMusicPlaying() const override { return !music.empty(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetMusicMuted(bool muted) override { musicMuted = muted; }
    bool PlayEffect(const std::filesystem::path& file, float volume = 1, bool loop = false) override;
    void PlayOneShot(const std::filesystem::path& file) override { playedOneShots.push_back(file.stem()); }
    void StopEffect(const std::filesystem::path& file) override { mEffectEnds.erase(file); }
    bool IsEffectPlaying(const std::filesystem::path& file) const override;
    void SetPaused(bool isPaused) override { paused = isPaused; }

    void StopAll();

    /// The music now playing, or nothing.
    std::string music;
    bool musicLoops = false;
    float musicVolume = 1;
    bool musicMuted = false;
    bool paused = false;
    std::vector<std::string> playedMusic;
    std::vector<std::string> playedEffects;
    std::vector<std::string> playedOneShots;
    /// How long every effect counts as playing.
    double effectSeconds = 0.5;

private:
    const VirtualClock& mClock;
    std::map<std::filesystem::path, double> mEffectEnds;
};

}  // namespace platform
