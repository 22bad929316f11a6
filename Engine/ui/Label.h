#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/text/TextLayout.h"
#include "Engine/ui/Widget.h"

namespace Engine {

class Json;

/// Shows a text, wrapped and shrunk to fit its node's box. `[RRGGBB]` or `[RRGGBBAA]` ... `[-]` colours a part of it.
/// The text is shaped when it is first drawn or measured, and again only after a change.
class Label final : public Widget {
public:
    struct Style {
        float fontSize = 28;
        float minFontSize = 14;
        int maxLines = 0;  ///< 0: as many as the box holds.
        float lineSpacing = 1;
        Vec2 align{0};         ///< (-1, 1) is the top left, (0, 0) the centre.
        Color shade = kWhite;  ///< Multiplies the foot of each letter, for a gradient.
        float outline = 0;
        Vec2 shadow{0};
        Color outlineColor = kBlack;  ///< Also the shadow's.
    };

    struct Settings {
        std::string text;
        Color color = kWhite;
        float alpha = 1;
        Style style;
        static Settings Read(const Json& json);
    };
    explicit Label(const Settings& settings);

    /// How one letter departs from its place in the line.
    struct LetterPose {
        Vec2 offset{0};
        float scale = 1;
        float alpha = 1;
    };

    Style style;
    /// One for each letter while a LetterTween has them in hand; otherwise empty.
    std::vector<LetterPose> letterPoses;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text);

    const TextLayout& Layout() const;
    /// What the text itself covers, in the node's space.
    Rect TextArea() const;

    void Paint(Canvas& canvas) const override;

private:
    struct Layer;

    Rect NaturalArea() const override { return TextArea(); }
    Vec2 BoxSize() const;
    void PaintLayer(Canvas& canvas, const Layer& layer) const;

    std::string m_text;
    mutable std::optional<TextLayout> m_layout;
    mutable TextFrame m_layoutFrame;
    mutable std::string m_layoutLanguage;
};

}  // namespace Engine
