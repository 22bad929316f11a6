/*
 * Renders the first model of a template into an offscreen target and returns its pixels with
 * straight alpha. FindModel picks the model's settings, and Frame fits a square orthographic view
 * around its resting points. A render pass then draws it, and Unpremultiply converts what was read
 * back.
 */
#include "Engine/render/Portrait.h"

#include <fmt/core.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "Engine/core/Resources.h"
#include "Engine/render/Gl.h"
#include "Engine/render/RenderPass.h"
#include "Engine/render/RenderTarget.h"
#include "Engine/render/model/Model.h"
#include "Engine/render/model/ModelData.h"
#include "Engine/scene/TemplateSource.h"

namespace Engine {
namespace {

constexpr int kSamples = 4;
/// Leaves room for the outline.
constexpr float kMargin = 1.07F;
// Reaches this far to either side of the origin along the line of sight; what lies beyond is
// clipped.
constexpr float kDepthRange = 50;

// Searches depth first: a node's own model comes before those of its children, and the children go
// in their order.
std::optional<Json> FindModel(const Json& node) {
    if (node.Has("model")) return node["model"];
    if (!node.Has("children")) return std::nullopt;
    for (const Json& child : node["children"].Items()) {
        if (auto model = FindModel(child)) return model;
    }
    return std::nullopt;
}

DrawContext Frame(const ModelData& model) {
    const ModelData::Framing& framing = model.portrait;
    // The right-hand factor acts first: the model turns about its upright axis, and the tilt then
    // goes about the view's horizontal one.
    const Quat turn = AngleAxis(-framing.pitch, kRight) * AngleAxis(180 - framing.yaw, kUp);
    const Mat4 view = ComposeMatrix(kZero, turn, kOne);
    // The bounds start inside out, so the first point sets both.
    Vec2 least(std::numeric_limits<float>::max()), most = -least;
    for (const Vec3 point : model.RestingPoints()) {
        const Vec2 seen = view * Vec4(point, 1);
        least = glm::min(least, seen);
        most = glm::max(most, seen);
    }
    // Half the longer side, so that the square holds both. A model 2 wide and 3 high gives 1.605;
    // a zoom of 2 then shows 0.8025 to each side of the centre, and a focus of 1 shifts the centre
    // by the full 1.605.
    const float half = std::max(most.x - least.x, most.y - least.y) / 2 * kMargin;
    const Vec2 center = (least + most) / 2.0F + framing.focus * half;
    const Vec2 from = center - half / framing.zoom, to = center + half / framing.zoom;
    return {.view = view,
            .projection = glm::orthoLH_NO(from.x, to.x, from.y, to.y, -kDepthRange, kDepthRange),
            .amongWidgets = true};
}

/// Light that was added beside the model has colour but no alpha yet.
void Unpremultiply(Image& image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        // With alpha raised to the brightest of the four bytes, no quotient can pass 255: (100,
        // 50, 0) with alpha 0 becomes (255, 127, 0) with alpha 100. A pixel of zeros skips the
        // division.
        const int alpha = pixel[3] = *std::max_element(pixel, pixel + 4);
        for (int channel = 0; channel < 3 && alpha > 0; ++channel) pixel[channel] = pixel[channel] * 255 / alpha;
    }
}

}  // namespace

bool HasPortrait(std::string_view templatePath) {
    return Resources::Exists(templatePath, ".json") && FindModel(LoadWithIncludes(templatePath));
}

Image RenderPortrait(std::string_view templatePath, int pixels) {
    const auto json = FindModel(LoadWithIncludes(templatePath));
    if (!json) throw ContentError(fmt::format("{}.json: no model to make a portrait of", templatePath));
    const auto model = Model::Settings::Read(*json);

    const RenderTarget target(glm::ivec2(pixels), kSamples);
    // Declared after the target, so it ends first and the old framebuffer is bound again before
    // the target is deleted.
    const RenderTarget::Scope scope(target);
    // glClear obeys the depth mask, so with the mask off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderPass pass(Frame(*model.data));
    model.data->Submit(pass, Mat4(1), model.data->skeleton.Solve({}, 0), model.material);
    pass.Flush();

    Image image = target.ReadPixels();
    Unpremultiply(image);
    return image;
}

}  // namespace Engine
