#include "platform/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kReleaseSeconds = 0.15f;

/// std::lround for the samples' range, without the call: halves go away from zero.
int RoundedSample(float value) {
    int whole = int(value);
    // Exact, as both are of the same size or the difference is a fraction with fewer bits.
    const float rest = value - float(whole);
    if (rest >= 0.5f) ++whole;
    if (rest <= -0.5f) --whole;
    return whole;
}

}  // namespace

Limiter::Limiter(int sampleRate, int channels, float ceiling)
    : mChannels(channels),
      mCeiling(ceiling),
      mRelease(std::exp(-1.0f / (kReleaseSeconds * float(sampleRate)))),
      mNeeded(kLookahead + 1, 1.0f),
      mEnvelopes(kLookahead + 1, 1.0f),
      mDelayed(std::size_t(kLookahead) * std::size_t(channels), 0.0f) {}

// Every frame asks for a gain of at most ceiling / peak. The envelope never exceeds the lowest
// request of the frames inside the look-ahead, and the gain is the envelope's average over that
// span; so at each frame the gain is at or below what the frame asked for, and it moves smoothly.
void Limiter::Process(int16_t* samples, int frames, float gain) {
    constexpr float kScale = 32768.0f;
    constexpr int kSpan = kLookahead + 1;
    const auto channels = std::size_t(mChannels);
    for (int16_t* frame = samples; frame < samples + std::size_t(frames) * channels; frame += channels) {
        float peak = 0;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            peak = std::max(peak, std::abs(float(frame[channel]) * gain));
        }
        peak /= kScale;
        const float needed = peak > mCeiling ? mCeiling / peak : 1.0f;
        mNeeded[mSlot] = needed;
        if (needed <= mLowest) {
            mLowest = needed;
            mLowestAt = mAt;
        } else if (mAt - mLowestAt > kLookahead) {
            // The lowest has left the look-ahead: find the next, the latest of equals.
            mLowest = 2;
            for (uint64_t at = mAt - kLookahead; at <= mAt; ++at) {
                if (mNeeded[std::size_t(at % kSpan)] <= mLowest) {
                    mLowest = mNeeded[std::size_t(at % kSpan)];
                    mLowestAt = at;
                }
            }
        }
        mEnvelope = std::min(mLowest, 1 - (1 - mEnvelope) * mRelease);
        float& oldest = mEnvelopes[mSlot];
        mEnvelopeSum += mEnvelope - oldest;
        oldest = mEnvelope;
        const float applied = float(mEnvelopeSum / kSpan);

        float* delayed = mDelayed.data() + std::size_t(mAt % kLookahead) * channels;
        for (std::size_t channel = 0; channel < channels; ++channel) {
            const float out = std::clamp(delayed[channel] * applied, -mCeiling, mCeiling);
            delayed[channel] = float(frame[channel]) * gain / kScale;
            frame[channel] = int16_t(RoundedSample(out * kScale));
        }
        ++mAt;
        mSlot = mSlot + 1 == std::size_t(kSpan) ? 0 : mSlot + 1;
    }
}

}  // namespace platform
