/*
 * Draws a named picture as a grid of three by three cells, cut down to the part that the fill
 * amount leaves. ShownArea decides whether and where anything shows; SliceArea and SliceUv lay
 * matching grid lines over that area and over the picture's place in the atlas. Prepare requests
 * the picture at the density that Paint later looks up, so both must derive it from the same area
 * and slices. The SpriteInfo found by SetSpriteName may be null, and the drawing path checks that
 * first.
 */
#include "Engine/ui/Sprite.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>

#include "Engine/core/Json.h"
#include "Engine/core/System.h"
#include "Engine/ui/draw/Canvas.h"
#include "Engine/ui/draw/SpriteLibrary.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The lines of a nine-slice grid, from the bottom left to the top right.
using Slices = std::array<Vec2, 4>;

/// Borders keep their size unless they would overlap. A picture sliced in one direction only is scaled as a whole in
/// the other, and its borders with it, so that the ends of a bar stay round.
Slices SliceArea(const Rect& area, const SpriteInfo& info) {
    const Vec2 size = area.Size();
    const Vec2 borders = info.lowBorder + info.highBorder;
    Vec2 scale(1);
    // Sliced left and right only: a 40 by 20 picture with borders of 10, in a box 200 by 40, is
    // doubled in height, so its ends become 20 wide.
    if (borders.y == 0) scale.x = size.y / info.size.y;
    if (borders.x == 0) scale.y = size.x / info.size.x;
    // Shrinks borders that would overlap: in a box 30 wide, borders of 10 and 10 scale by at most
    // 1.5 and meet in the middle. The floor of 1 prevents a division by zero where there is no
    // border.
    scale = glm::min(scale, size / glm::max(borders, Vec2(1)));
    // One scale for both directions keeps the corners in shape.
    if (borders.x > 0 && borders.y > 0) scale = Vec2(std::min(scale.x, scale.y));
    return {area.min, area.min + info.lowBorder * scale, area.max - info.highBorder * scale, area.max};
}

Slices SliceUv(const Rect& uv, const SpriteInfo& info) {
    const Vec2 perUnit = uv.Size() / info.size;
    return {uv.min, uv.min + info.lowBorder * perUnit, uv.max - info.highBorder * perUnit, uv.max};
}

Rect Cell(const Slices& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// How much the picture is enlarged where it holds its detail: in a corner, if it is sliced.
float Enlargement(const Slices& lines, const SpriteInfo& info) {
    // The first axis with a low border decides: a border of 10 drawn 20 wide gives 2.
    for (int axis : {0, 1}) {
        if (info.lowBorder[axis] > 0) return (lines[1][axis] - lines[0][axis]) / info.lowBorder[axis];
    }
    const Vec2 scale = (lines[3] - lines[0]) / info.size;
    return std::max(scale.x, scale.y);
}

/// The density at which the picture is wanted.
float PixelsPerUnit(const Canvas& canvas, const Slices& lines, const SpriteInfo& info) {
    return canvas.PixelsPerUnit() * Enlargement(lines, info);
}

}  // namespace

Sprite::Settings Sprite::Settings::Read(const Json& json) {
    Settings settings;
    if (json.IsString()) return {.name = json.As<std::string>()};
    json.Read("name", settings.name);
    json.Read("color", settings.color);
    json.Read("alpha", settings.alpha);
    json.Read("fill", settings.fill,
              {{"grow", Fill::Grow},
               {"right", Fill::Right},
               {"left", Fill::Left},
               {"up", Fill::Up},
               {"down", Fill::Down},
               {"clockwise", Fill::Clockwise},
               {"counterClockwise", Fill::CounterClockwise}});
    json.Read("amount", settings.amount);
    json.Read("additive", settings.additive);
    return settings;
}

Sprite::Sprite(const Settings& settings)
    : fill(settings.fill), fillAmount(settings.amount), m_additive(settings.additive) {
    color = settings.color;
    alpha = settings.alpha;
    SetSpriteName(settings.name);
}

void Sprite::SetSpriteName(std::string_view name) {
    if (name == m_name) return;
    m_name = name;
    m_info = System<SpriteLibrary>().Find(m_name);
}

void Sprite::ResizeToNative() {
    if (m_info) SetSize(m_info->size);
}

Rect Sprite::NaturalArea() const {
    return m_info ? Rect::Around(Vec2(0), m_info->size) : Rect{};
}

std::optional<Rect> Sprite::ShownArea() const {
    // Has to come before PaintedArea, which reads m_info without a check.
    if (!m_info || fillAmount <= 0) return std::nullopt;
    const Rect area = PaintedArea();
    if (area.Size().x <= 0 || area.Size().y <= 0) return std::nullopt;
    return area;
}

Rect Sprite::PaintedArea() const {
    Rect area = Area();
    if (!m_info->stretches) {
        // The smaller ratio fits the whole picture in: 100 by 50 in a 200 by 200 box becomes 200
        // by 100, centred.
        const Vec2 room = area.Size() / m_info->size;
        area = Rect::Around(area.Center(), m_info->size * std::min(room.x, room.y));
    }
    // Grow narrows the area before it is sliced, so the right border keeps its form at the new
    // end. CutToFill therefore passes its patches on whole.
    if (fill == Fill::Grow && fillAmount < 1) area.max.x = glm::mix(area.min.x, area.max.x, fillAmount);
    return area;
}

template <class PaintPatch>
void Sprite::CutToFill(const Patch& patch, const Rect& area, PaintPatch paint) const {
    if (fillAmount >= 1) return paint(patch);
    // Cut lines are taken from the whole area, not from the cell, so they run straight through all
    // cells. For an area from 0 to 200 at 0.25, Right keeps what is left of 50 and Left what is
    // right of 150.
    const Vec2 fromMin = glm::mix(area.min, area.max, fillAmount);
    const Vec2 fromMax = glm::mix(area.max, area.min, fillAmount);
    switch (fill) {
        case Fill::Grow: return paint(patch);
        case Fill::Right: return paint(patch.Cut(fromMin, {-1, 0}));
        case Fill::Left: return paint(patch.Cut(fromMax, {1, 0}));
        case Fill::Up: return paint(patch.Cut(fromMin, {0, -1}));
        case Fill::Down: return paint(patch.Cut(fromMax, {0, 1}));
        case Fill::Clockwise:
        case Fill::CounterClockwise: break;
    }
    // A sector of more than half a turn is not convex: the two halves are cut one by one.
    const Vec2 center = area.Center();
    const Vec2 firstHalf(fill == Fill::Clockwise ? 1 : -1, 0);
    // Points from the hand back into the part already swept. Clockwise at 0.25 it is (0, 1), which
    // leaves the upper right quarter; at 0.75 it is (0, -1), which adds the lower left quarter to
    // the full right half.
    const Vec2 behindHand(-firstHalf.x * std::cos(fillAmount * kFullTurn), std::sin(fillAmount * kFullTurn));
    if (fillAmount <= 0.5F) return paint(patch.Cut(center, firstHalf).Cut(center, behindHand));
    paint(patch.Cut(center, firstHalf));
    paint(patch.Cut(center, -firstHalf).Cut(center, behindHand));
}

void Sprite::Prepare(const Canvas& canvas) const {
    const auto area = ShownArea();
    if (area) System<SpriteLibrary>().Request(*m_info, PixelsPerUnit(canvas, SliceArea(*area, *m_info), *m_info));
}

void Sprite::Paint(Canvas& canvas) const {
    const auto shown = ShownArea();
    if (!shown) return;
    const Rect area = *shown;
    const Slices lines = SliceArea(area, *m_info);
    const AtlasEntry picture = System<SpriteLibrary>().Picture(*m_info, PixelsPerUnit(canvas, lines, *m_info));
    if (!picture.page) return;

    const Slices uv = SliceUv(picture.uv, *m_info);
    const Brush brush{.texture = picture.isPlainWhite ? nullptr : picture.page, .color = color, .additive = m_additive};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Cell(lines, column, row);
            // A missing border gives cells of no width or height. An unsliced picture is thus
            // drawn by its middle cell alone.
            if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
            CutToFill(Patch(cell, Cell(uv, column, row)), area, [&](const Patch& patch) { canvas.Fill(patch, brush); });
        }
    }
}

}  // namespace Engine
