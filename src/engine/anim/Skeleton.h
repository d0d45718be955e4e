#pragma once

#include <array>

#include "engine/anim/Clip.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Picture;

/// A drawing cut into parts that hang on one another, with the clips that pose it. Lengths are pixels, y up, from
/// the figure's feet.
struct SkeletonData {
    struct Part {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 pivot;
        Rect rect;
        Rect area;  ///< Of the picture.
        float alpha = 1;
        std::string skin;  ///< Empty for a part of every skin.
    };

    const Picture* picture = nullptr;
    std::vector<Part> parts;
    Rect bounds;
    std::shared_ptr<const ClipSet> clips;

    static SkeletonData Load(Resources& resources, const std::string& path);
};

/// A cut-out figure, standing on its object's origin. At an object scale of 100 it has the size of its drawing.
/// The clips of its tracks add up, and one that doesn't loop stops counting at its end. `color` tints it.
///
/// Attributes, besides a widget's: data, skin, play (looped on track 0).
class Skeleton : public Widget {
public:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr int kTrackCount = 2;

    std::string skin;

    /// Shows the skeleton at a resource path, at rest; "" shows none. One that cannot be read is a miss.
    void SetData(const std::string& path);
    /// Null while it shows none.
    const SkeletonData* data() const { return data_.get(); }
    void SetAnimation(int track, std::string_view name, bool loop);
    /// The name of the clip that was set last on a track.
    const std::string& animation(int track) const { return tracks_.at(static_cast<std::size_t>(track)).name; }
    void ClearTracks() { tracks_ = {}; }
    /// Where each part is now, in pixels.
    std::vector<Transform> PartTransforms() const;

    void Load(const Attributes& attributes) override;
    void Draw(Canvas& canvas) override;

private:
    struct Track {
        std::string name;
        const Clip* clip = nullptr;
        double start = 0;
        bool loop = false;
    };

    Pose PoseOf(std::string_view name, float restAlpha) const;

    std::shared_ptr<const SkeletonData> data_;
    std::array<Track, kTrackCount> tracks_;
};

}  // namespace engine
