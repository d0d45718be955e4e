#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an SDL object that `Free` releases.
template <class T, auto Free>
using SdlPtr = std::unique_ptr<T, SdlDeleter<Free>>;

using SurfacePtr = SdlPtr<SDL_Surface, SDL_FreeSurface>;
using TexturePtr = SdlPtr<SDL_Texture, SDL_DestroyTexture>;

/// Keeps one of SDL's subsystems running, if it could be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : mFlag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~SdlSubsystem() { SDL_QuitSubSystem(mFlag); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool running() const { return mFlag != 0; }

private:
    Uint32 mFlag;
};

}  // namespace platform
