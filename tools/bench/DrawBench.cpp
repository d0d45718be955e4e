/*
 * Draws one scene, a background with 300 sprites and 40 labels, both through the engine's world
 * and as plain SDL texture copies, and reports the mean time of each and their ratio. Both sides
 * take their places, pictures and texts from the same constants and functions, so a change to
 * those alters both alike. The bare side finds its files through the engine side's device, so the
 * engine side is built first. Each side counts its own frames, and both have drawn before the
 * timed loop begins.
 */
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/graphics/SdlWindow.h"
#include "platform/virtual/VirtualDevice.h"

namespace {

using engine::Vec2;

constexpr int kSprites = 300;
constexpr int kLabels = 40;
constexpr int kFontSize = 26;
constexpr Vec2 kSpriteSize{96, 96};
const std::string kBackground = "Bg/Title/Title_Bg";
const std::vector<std::string> kPictures = {"Sprite/UI/MonsterIcon/Mon_1101", "Sprite/UI/MonsterIcon/Mon_2101",
                                            "Sprite/UI/MonsterIcon/Mon_3101", "Sprite/UI/MonsterIcon/Mon_4101"};

/// Every frame moves the sprites a pixel to one side and back, so that each is really drawn.
Vec2 SpritePlace(int number, int frame) { return Vec2(number % 15 * 44 - 308 + frame % 2, number / 15 * 60 - 570); }
// Two columns 340 apart, centred on zero, in rows 60 apart: label 3 goes to (170, -510).
Vec2 LabelPlace(int number) { return Vec2(number % 2 * 340 - 170, number / 2 * 60 - 570); }
std::string LabelText(int number) { return fmt::format("Quimbo 알 Lv.{} x1,250", number); }

/// The frame as the game would draw it.
class EngineFrame {
public:
    EngineFrame() {
        Add<engine::Sprite>({}).SetSprite(kBackground);
        for (int i = 0; i < kSprites; ++i) {
            auto& sprite = Add<engine::Sprite>(SpritePlace(i, 0));
            sprite.SetSprite(kPictures[i % kPictures.size()]);
            sprite.SetSize(kSpriteSize);
            mSprites.push_back(&sprite.object());
        }
        for (int i = 0; i < kLabels; ++i) {
            auto& label = Add<engine::Label>(LabelPlace(i));
            label.style.fontSize = kFontSize;
            label.SetText(LabelText(i));
        }
    }

    // The count rises before the sprites are placed, so the first call draws frame 1, with the
    // sprites a pixel to the right of where the constructor put them.
    void Draw() {
        ++mFrame;
        for (int i = 0; i < kSprites; ++i) mSprites[i]->position = SpritePlace(i, mFrame);
        world.Step();
        world.Draw();
    }

    // Declared before the world, which is built from it and so has to be destroyed first.
    platform::VirtualDevice device{{.realRenderer = true}};
    engine::World world{device.device()};

private:
    std::vector<engine::GameObject*> mSprites;
    int mFrame = 0;

    template <class Widget>
    Widget& Add(Vec2 place) {
        engine::GameObject& object = world.root().AddChild("Thing");
        object.position = place;
        return object.AddComponent<Widget>();
    }
};

/// The same frame as nothing but copies of ready textures, the labels included.
class BareFrame {
public:
    explicit BareFrame(const platform::Files& files) {
        const auto load = [&](const std::string& picture) {
            return Keep(IMG_LoadTexture(mRenderer, files.Find(picture + ".png").value().c_str()));
        };
        // The copies are drawn in the order of the list, so the background goes in first to lie
        // beneath the rest.
        Place(load(kBackground), {}, engine::kScreenSize);
        // The texture just loaded is the last one kept. It fills the screen with nothing to show
        // through from below, so it needs no blending.
        SDL_SetTextureBlendMode(mTextures.back().get(), SDL_BLENDMODE_NONE);

        std::vector<SDL_Texture*> pictures;
        for (const std::string& picture : kPictures) pictures.push_back(load(picture));
        // The sprites lie together in the list from here on, which lets Draw move them without
        // touching the background or the labels.
        mFirstSprite = mCopies.size();
        for (int i = 0; i < kSprites; ++i) Place(pictures[i % pictures.size()], SpritePlace(i, 0), kSpriteSize);

        TTF_Init();
        TTF_Font* font = TTF_OpenFont(files.Find("Fonts/Body.ttf").value().c_str(), kFontSize);
        for (int i = 0; i < kLabels; ++i) {
            const platform::SurfacePtr text(TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), {255, 255, 255, 255}));
            // The size comes from the surface, which is freed at the end of each turn; the texture
            // lives on in mTextures.
            Place(Keep(SDL_CreateTextureFromSurface(mRenderer, text.get())), LabelPlace(i), Vec2(text->w, text->h));
        }
        TTF_CloseFont(font);
        TTF_Quit();
    }

    void Draw() {
        ++mFrame;
        // Odd frames add a pixel and even ones take it back, which keeps step with the frame % 2
        // in SpritePlace.
        for (int i = 0; i < kSprites; ++i) mCopies[mFirstSprite + i].second.x += mFrame % 2 == 1 ? 1 : -1;
        SDL_RenderClear(mRenderer);
        for (const auto& [texture, area] : mCopies) SDL_RenderCopyF(mRenderer, texture, nullptr, &area);
        // Waits for the drawing to finish, as the engine's off-screen frame does.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(mRenderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    }

private:
    // Takes ownership. The raw pointer stays good when the list grows, because only the owning
    // pointers move, not the textures.
    SDL_Texture* Keep(SDL_Texture* texture) { return mTextures.emplace_back(texture).get(); }

    void Place(SDL_Texture* texture, Vec2 place, Vec2 size) {
        // A place is the centre of a thing, measured from the middle of the screen with y upwards,
        // while SDL wants the top left corner with y downwards. A sprite of 96 by 96 at (-308,
        // -570) gets its corner 356 left of the middle and 522 below it.
        const Vec2 corner = Vec2{place.x, -place.y} + (engine::kScreenSize - size) / 2;
        mCopies.push_back({texture, {corner.x, corner.y, size.x, size.y}});
    }

    // The order of these members matters: the renderer belongs to the window and the textures to
    // the renderer, so the textures, declared later, are destroyed before the window.
    std::unique_ptr<platform::SdlWindow> mWindow = platform::SdlWindow::Offscreen();
    SDL_Renderer* mRenderer = mWindow->renderer();
    std::vector<platform::TexturePtr> mTextures;
    std::vector<std::pair<SDL_Texture*, SDL_FRect>> mCopies;
    std::size_t mFirstSprite = 0;
    int mFrame = 0;
};

double MillisecondsToDraw(auto& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame.Draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The two take turns, so that the machine's other work weighs on both alike.
void FrameAgainstBareSdl(benchmark::State& state) {
    EngineFrame ours;
    ours.Draw();
    // So that no timed frame goes without a picture that is still being read.
    if (ours.device.device().renderer.AwaitPictures()) ours.Draw();
    // Ends with the first of the world's misses as the error, before the bare side is built or any
    // time is taken.
    if (!ours.world.misses().empty()) return state.SkipWithError(ours.world.misses().front().c_str());
    BareFrame bare(ours.device.files);
    // Untimed, so that the work of a first draw stays out of the totals.
    bare.Draw();

    double oursTotal = 0, bareTotal = 0;
    for (auto _ : state) {
        oursTotal += MillisecondsToDraw(ours);
        bareTotal += MillisecondsToDraw(bare);
    }
    state.counters["engine_ms"] = oursTotal / state.iterations();
    state.counters["bare_ms"] = bareTotal / state.iterations();
    // A ratio of the sums, not a mean of each turn's ratio, so a slow frame counts by its length.
    state.counters["ratio"] = oursTotal / bareTotal;
}
BENCHMARK(FrameAgainstBareSdl)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
