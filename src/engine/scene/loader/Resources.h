#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/scene/loader/Document.h"
#include "platform/Renderer.h"

namespace platform {
struct Device;
}

namespace engine {

/// The borders of a picture that keep their size when it is stretched.
struct Borders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A baked picture. Its size is known from the index; its pixels are loaded only when it is drawn.
struct Picture {
    /// Each a step of √2 smaller than the one before: full, half, quarter and an eighth size, and those between.
    static constexpr int kLevels = 7;

    std::string path;
    Vec2 size;
    Borders slice;
    /// An icon is baked large for where it is shown large, and copied at the size at which it is drawn elsewhere.
    bool icon = false;
    mutable std::array<platform::TextureId, kLevels> textures{};
    mutable std::array<int, kLevels> lastDrawn{};
};

/// Finds assets by resource path, and keeps what it has read.
class Resources {
public:
    explicit Resources(platform::Device& device) : device_(device) {}
    ~Resources();

    bool HasDocument(const std::string& path) const;
    /// The XML file at a resource path; a `LoadError` when it is missing or malformed.
    const Node& Document(const std::string& path);
    /// A scene or prefab, ready to be built.
    const Node& Prefab(const std::string& path);
    /// Drops the documents and prefabs read so far, which nothing built keeps: each scene reads what it needs.
    void ForgetDocuments() {
        documents_.clear();
        prefabs_.clear();
    }

    /// A name without a slash is one of the interface kit. Null when there is no such picture.
    const Picture* FindPicture(std::string_view name);
    /// The picture's texture for drawing at `magnification` device pixels to one of its own. While the copy of the
    /// right size is loading, another that is ready stands in.
    platform::TextureId Texture(const Picture& picture, float magnification);
    /// The size, as a share of the picture's own, of the copy that Texture draws at `magnification` once loaded.
    static float TextureScale(const Picture& picture, float magnification);
    /// Frees the textures that have not been drawn for a while; call it after each drawn frame.
    void AgeTextures();
    void FreeTextures() { FreeTexturesDrawnBefore(drawnFrames_ + 1); }

    /// `T::Load(resources, path)`, made once for each path.
    template <class T>
    std::shared_ptr<const T> Shared(const std::string& path) {
        const std::string key = typeid(T).name() + path;
        if (!shared_.contains(key)) shared_.emplace(key, std::make_shared<T>(T::Load(*this, path)));
        return std::static_pointer_cast<const T>(shared_.at(key));
    }

private:
    void LoadPictureIndex();
    void FreeTexturesDrawnBefore(int frame);

    platform::Device& device_;
    std::map<std::string, Node> documents_;
    std::map<std::string, Node> prefabs_;
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::string, const Picture*, std::less<>> kit_;
    std::map<std::string, std::shared_ptr<const void>> shared_;
    bool indexed_ = false;
    int drawnFrames_ = 0;
};

}  // namespace engine
