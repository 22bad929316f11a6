#pragma once

#include <string>
#include <string_view>

#include "Engine/ui/Widget.h"

namespace Engine {

class Json;

/// The texture widget: shows a large picture of Assets/Textures, or a part of it that may scroll and wrap round.
class Picture final : public Widget {
public:
    /// How the picture meets a box of another shape.
    enum class Fit {
        Cover,  ///< Keeps its shape and is cropped.
        Stretch,
        Tile,  ///< Repeats.
    };

    struct Settings {
        std::string path;
        Color color = kWhite;
        float alpha = 1;
        Fit fit = Fit::Cover;
        float tile = 0;
        Vec2 focus{0};
        static Settings Read(const Json& json);
    };
    explicit Picture(const Settings& settings);

    /// The rectangle of the picture that shows, in whole pictures; beyond 0..1 the picture repeats.
    Vec2 uvOffset{0};
    Vec2 uvSize{1};

    const std::string& TexturePath() const { return m_path; }
    /// A resource path. The empty one shows nothing; so does an unknown one, which IsMissing reports.
    void SetTexturePath(std::string_view path);
    bool IsMissing() const;

    void Prepare(const Canvas& canvas) const override;
    void Paint(Canvas& canvas) const override;

private:
    Rect NaturalArea() const override { return {}; }

    std::string m_path;
    Fit m_fit;
    float m_tile;  ///< The width of one repeat.
    Vec2 m_focus;  ///< What cropping keeps: (0, -1) the bottom, (0, 0) the middle.
};

}  // namespace Engine
