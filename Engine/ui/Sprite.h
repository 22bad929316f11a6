#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/ui/Widget.h"

namespace Engine {

class Json;
class Patch;
struct SpriteInfo;

/// Shows a named picture: a file of Assets/Sprites by its bare name, or the portrait of a model by its template path.
/// A sprite that declares borders is stretched between them; any other keeps its shape inside the box.
class Sprite final : public Widget {
public:
    /// Which part shows while `fillAmount` is below 1.
    enum class Fill {
        Grow,   ///< The whole picture, narrowed towards its left end: a bar with a round tip.
        Right,  ///< Uncovered from the left edge rightwards; likewise the next three.
        Left,
        Up,
        Down,
        Clockwise,  ///< A sector from twelve o'clock.
        CounterClockwise,
    };

    struct Settings {
        std::string name;
        Color color = kWhite;
        float alpha = 1;
        Fill fill = Fill::Grow;
        float amount = 1;
        bool additive = false;
        static Settings Read(const Json& json);
    };
    explicit Sprite(const Settings& settings);

    Fill fill;
    float fillAmount;

    const std::string& SpriteName() const { return m_name; }
    /// The empty name shows nothing; so does an unknown one, which IsMissing reports.
    void SetSpriteName(std::string_view name);
    bool IsMissing() const { return !m_name.empty() && !m_info; }

    /// Gives the node the size at which the picture was drawn.
    void ResizeToNative();

    void Prepare(const Canvas& canvas) const override;
    void Paint(Canvas& canvas) const override;

private:
    Rect NaturalArea() const override;
    /// Where the picture goes, unless nothing of it shows.
    std::optional<Rect> ShownArea() const;
    Rect PaintedArea() const;
    /// Hands `paint` what the fill leaves of a patch.
    template <class PaintPatch>
    void CutToFill(const Patch& patch, const Rect& area, PaintPatch paint) const;

    std::string m_name;
    const SpriteInfo* m_info = nullptr;
    bool m_additive;
};

}  // namespace Engine
