/*
 * Reads documents, prefabs and the picture index on first request and keeps them in maps, whose
 * entries stay in place as others are added, so references and pointers to them can be handed out.
 * Textures are loaded per picture and level when drawn, stamped with the frame counter, and freed
 * by a periodic sweep once their stamp is old. AgeTextures advances that counter, so nothing ages
 * unless it is called.
 */
#include "engine/scene/loader/Resources.h"

#include <cmath>
#include <utility>

#include "engine/scene/Attributes.h"
#include "engine/scene/loader/Prefab.h"
#include "platform/Device.h"

namespace engine {
namespace {

constexpr std::string_view kKitFolder = "Sprite/UI/Kit/";
const std::string kPictureIndex = "sprites";
constexpr int kFramesBetweenSweeps = 120;
constexpr int kFramesATextureIsKept = 600;
/// Icons come in every level, other pictures in full, half and quarter size.
constexpr std::size_t kLastIconLevel = 6, kLastPlainLevel = 4;

bool IsIcon(std::string_view path) {
    const std::size_t folderEnd = path.rfind('/');
    return folderEnd != std::string_view::npos && path.substr(0, folderEnd).ends_with("Icon");
}

// Two levels make a halving: 0 gives 1, 1 about 0.71, 2 exactly 0.5, 3 about 0.35 and 6 gives
// 0.125.
float LevelScale(std::size_t level) {
    const float scale = std::ldexp(1.0f, -int(level / 2));
    return level % 2 == 0 ? scale : scale * std::sqrt(0.5f);
}

/// The smallest copy that is still as large as it is drawn, for linear filtering skips pixels below half size.
std::size_t Level(const Picture& picture, float magnification) {
    const std::size_t step = picture.icon ? 1 : 2, last = picture.icon ? kLastIconLevel : kLastPlainLevel;
    // At magnification 0.6 an icon gets level 1 (0.71), as level 2 (0.5) would be too small, while
    // another picture stays at level 0. Magnifications above 1 also give level 0.
    std::size_t level = 0;
    while (level + step <= last && LevelScale(level + step) >= magnification) level += step;
    return level;
}

}  // namespace

Resources::~Resources() { FreeTextures(); }

bool Resources::HasDocument(const std::string& path) const {
    return documents_.contains(path) || device_.files.Find(path + ".xml");
}

const Node& Resources::Document(const std::string& path) {
    if (const auto known = documents_.find(path); known != documents_.end()) return known->second;
    const std::string file = path + ".xml";
    const std::optional<std::string> text = device_.files.Read(file);
    if (!text) throw LoadError(file + ": there is no such file");
    // Parsing comes first, so a malformed file throws without leaving an entry. The reference
    // holds until ForgetDocuments.
    return documents_.emplace(path, ParseDocument(*text, file)).first->second;
}

const Node& Resources::Prefab(const std::string& path) {
    if (const auto known = prefabs_.find(path); known != prefabs_.end()) return known->second;
    return prefabs_.emplace(path, ExpandPrefab(*this, path)).first->second;
}

void Resources::LoadPictureIndex() {
    // Set before reading, so that a missing index is not looked for again; every name then gives
    // null.
    indexed_ = true;
    if (!HasDocument(kPictureIndex)) return;
    Attributes(Document(kPictureIndex)).ForEach("Sprite", [this](const Attributes& entry) {
        const auto path = entry.Get<std::string>("path");
        Picture& picture = pictures_[path] = {path, entry.Get<Vec2>("size")};
        picture.icon = IsIcon(path);
        if (const auto slice = entry.Get<std::vector<float>>("slice"); slice.size() == 4) {
            picture.slice = {slice[0], slice[1], slice[2], slice[3]};
        }
        // The pointer stays good because map entries do not move, and a repeated path only assigns
        // to the same entry.
        if (path.starts_with(kKitFolder)) kit_[path.substr(kKitFolder.size())] = &picture;
    });
    documents_.erase(kPictureIndex);
}

const Picture* Resources::FindPicture(std::string_view name) {
    if (!indexed_) LoadPictureIndex();
    if (const auto inKit = kit_.find(name); inKit != kit_.end()) return inKit->second;
    const auto match = pictures_.find(name);
    return match == pictures_.end() ? nullptr : &match->second;
}

float Resources::TextureScale(const Picture& picture, float magnification) {
    return LevelScale(Level(picture, magnification));
}

platform::TextureId Resources::Texture(const Picture& picture, float magnification) {
    const std::size_t wanted = Level(picture, magnification);
    platform::TextureId& texture = picture.textures[wanted];
    if (texture == platform::kNoTexture) {
        const auto file = device_.files.Find(picture.path + ".png");
        if (file) texture = device_.renderer.LoadTexture(*file, LevelScale(wanted));
    }
    // Stamped even while it is still loading, so that the sweep does not free it before it was
    // shown.
    picture.lastDrawn[wanted] = drawnFrames_;
    if (device_.renderer.IsReady(texture)) return texture;
    // The nearest copy that is ready, the sharper first, so that a picture that grows on screen never blinks.
    for (std::size_t distance = 1; distance < Picture::kLevels; ++distance) {
        // Below level 0 the unsigned subtraction wraps to a huge number, which the range check
        // skips along with levels past the end.
        for (const std::size_t level : {wanted - distance, wanted + distance}) {
            if (level >= Picture::kLevels) continue;
            const platform::TextureId other = picture.textures[level];
            if (other == platform::kNoTexture || !device_.renderer.IsReady(other)) continue;
            picture.lastDrawn[level] = drawnFrames_;
            return other;
        }
    }
    return texture;
}

void Resources::AgeTextures() {
    // At frame 720 this frees what was last drawn before frame 120. A texture therefore goes 601
    // to 720 frames after its last use, depending on where the sweep falls.
    if (++drawnFrames_ % kFramesBetweenSweeps == 0) FreeTexturesDrawnBefore(drawnFrames_ - kFramesATextureIsKept);
}

void Resources::FreeTexturesDrawnBefore(int frame) {
    for (auto& [path, picture] : pictures_) {
        for (std::size_t level = 0; level < Picture::kLevels; ++level) {
            if (picture.textures[level] == platform::kNoTexture || picture.lastDrawn[level] >= frame) continue;
            // Resetting the id makes the next Texture call load the level again.
            device_.renderer.FreeTexture(std::exchange(picture.textures[level], platform::kNoTexture));
        }
    }
}

}  // namespace engine
