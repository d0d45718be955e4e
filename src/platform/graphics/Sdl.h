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

/// As Image keeps its pixels.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;

/// Every picture and tint is drawn with premultiplied alpha.
inline SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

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
