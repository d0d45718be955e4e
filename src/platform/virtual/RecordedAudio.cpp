/*
 * Turns play requests into lists of names and, for effects, into end times on the virtual clock.
 */
#include "platform/virtual/RecordedAudio.h"

#include <limits>

namespace platform {

bool RecordedAudio::PlayMusic(const std::filesystem::path& file, bool loop) {
    // A missing file changes nothing, so the present music stays.
    if (!std::filesystem::exists(file)) return false;
    music = file.stem();
    musicLoops = loop;
    playedMusic.push_back(music);
    return true;
}

bool RecordedAudio::PlayEffect(const std::filesystem::path& file, float, bool loop) {
    if (!std::filesystem::exists(file)) return false;
    // Playing an effect again replaces its end time; a looping one lasts until it is stopped.
    mEffectEnds[file] = loop ? std::numeric_limits<double>::infinity() : mClock.Elapsed() + effectSeconds;
    playedEffects.push_back(file.stem());
    return true;
}

bool RecordedAudio::IsEffectPlaying(const std::filesystem::path& file) const {
    const auto end = mEffectEnds.find(file);
    return end != mEffectEnds.end() && mClock.Elapsed() < end->second;
}

void RecordedAudio::StopAll() {
    StopMusic();
    // The lists of what was played are kept.
    mEffectEnds.clear();
    musicVolume = 1;
    musicMuted = paused = false;
}

}  // namespace platform
