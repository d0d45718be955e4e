#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// Keeps the mixed output below full scale, so that music and several effects at their loudest
/// never clip. It looks a little ahead: the gain eases down before a peak arrives and eases back
/// up after it, and what stays below the ceiling passes through untouched.
class Limiter {
public:
    Limiter(int sampleRate, int channels, float ceiling);

    /// Interleaved 16-bit samples, in place; `gain` is applied before limiting.
    void Process(int16_t* samples, int frames, float gain);
    /// Frames by which the output lags the input.
    int Delay() const { return kLookahead; }
    int Channels() const { return mChannels; }

private:
    static constexpr int kLookahead = 64;

    int mChannels;
    float mCeiling;
    float mRelease;
    /// The envelope: the lowest gain needed ahead, recovering slowly towards 1.
    float mEnvelope = 1;
    /// The last kLookahead + 1 of: each frame's own gain limit, and the envelope.
    std::vector<float> mNeeded, mEnvelopes;
    double mEnvelopeSum = kLookahead + 1;
    /// The last kLookahead input frames, which are still to come out.
    std::vector<float> mDelayed;
    /// Frames so far, and where the latest one goes in the rings of kLookahead + 1.
    uint64_t mAt = kLookahead;
    std::size_t mSlot = kLookahead;
    /// The lowest of mNeeded, and the frame that asked for it.
    float mLowest = 1;
    uint64_t mLowestAt = 0;
};

}  // namespace platform
