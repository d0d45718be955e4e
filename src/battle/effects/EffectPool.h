#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

/// A fixed stock of effects, handed out from the front and taken back at the end.
template <class T>
class EffectPool {
public:
    void Fill(std::vector<engine::Ref<T>> effects) {
        mQueue = std::move(effects);
        mIdle = std::ssize(mQueue);
    }

    /// The first idle effect; when none is idle, the one that has been showing the longest.
    T& Take() {
        if (mQueue.empty()) engine::ThrowEmptyRef(typeid(T*));
        std::rotate(mQueue.begin(), mQueue.begin() + 1, mQueue.end());
        if (mIdle > 0) --mIdle;
        return *mQueue.back();
    }

    /// An effect that is not out is left where it is.
    void Return(T& effect) {
        const auto firstOut = mQueue.begin() + mIdle;
        const auto found = std::find_if(firstOut, mQueue.end(), [&](const auto& out) { return out.get() == &effect; });
        if (found == mQueue.end()) return;
        std::rotate(firstOut, found, found + 1);
        ++mIdle;
    }

    int idleCount() const { return static_cast<int>(mIdle); }

private:
    std::vector<engine::Ref<T>> mQueue;  ///< The idle effects in order, then those that are out, oldest first.
    std::ptrdiff_t mIdle = 0;
};
