/*
 * Shows a texture cropped, stretched or tiled into the widget's area. Prepare only asks the
 * TextureCache for the file, and Paint draws nothing as long as the cache has no texture for the
 * path. Paint works out how much of the picture the box shows, places that part by the focus and
 * the public uv window, and flips it for the texture's row order.
 */
#include "Engine/ui/Picture.h"

#include <algorithm>

#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Engine/core/System.h"
#include "Engine/ui/draw/Canvas.h"
#include "Engine/ui/draw/TextureCache.h"
#include "Engine/ui/layout/Attachment.h"

namespace Engine {

Picture::Settings Picture::Settings::Read(const Json& json) {
    Settings settings;
    if (json.IsString()) return {.path = json.As<std::string>()};
    json.Read("path", settings.path);
    json.Read("color", settings.color);
    json.Read("alpha", settings.alpha);
    if (json.Get("stretch", false)) settings.fit = Fit::Stretch;
    // Read after "stretch", so a tile width wins when both are given.
    if (json.Read("tile", settings.tile)) settings.fit = Fit::Tile;
    if (const auto side = json.Find("focus")) settings.focus = Anchor::ReadSide(*side);
    return settings;
}

Picture::Picture(const Settings& settings)
    : m_path(settings.path), m_fit(settings.fit), m_tile(settings.tile), m_focus(settings.focus) {
    color = settings.color;
    alpha = settings.alpha;
}

void Picture::SetTexturePath(std::string_view path) {
    m_path = path;
}

bool Picture::IsMissing() const {
    return !m_path.empty() && !Resources::Exists(m_path, ".png");
}

void Picture::Prepare(const Canvas& /*canvas*/) const {
    System<TextureCache>().Request(m_path);
}

void Picture::Paint(Canvas& canvas) const {
    const LoadedTexture* loaded = System<TextureCache>().Find(m_path);
    if (!loaded) return;

    const Rect area = Area();
    const Vec2 texels(loaded->texture->Size());
    Vec2 shown(1);
    if (m_fit == Fit::Tile) {
        // In whole pictures: a 200 by 100 texture with tile 100 repeats every 100 by 50 units, so
        // a 300 by 100 area shows 3 by 2.
        shown = area.Size() / (texels * (m_tile / texels.x));
    } else if (m_fit == Fit::Cover) {
        shown = area.Size() / texels;
        // The larger ratio becomes 1 and the other side is cropped: a square texture in a 300 by
        // 100 area shows its full width and a third of its height.
        shown /= std::max(shown.x, shown.y);
    }
    // With a third of the height shown, focus.y -1 puts the centre at 1/6, which keeps the bottom
    // third.
    const Rect part = Rect::Around(uvOffset + uvSize * (1.0F + m_focus * (1.0F - shown)) / 2.0F, uvSize * shown);
    // Here min.y lies above max.y on purpose, so IsEmpty would call this rectangle empty.
    const Rect topRowFirst{{part.min.x, 1 - part.min.y}, {part.max.x, 1 - part.max.y}};
    const bool wraps = m_fit == Fit::Tile || uvOffset != Vec2(0) || uvSize != Vec2(1);
    canvas.Fill(Patch(area, topRowFirst),
                {.texture = loaded->texture.get(), .color = color, .wraps = wraps, .isOpaque = loaded->isOpaque});
}

}  // namespace Engine
