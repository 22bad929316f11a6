// Pictures of models for the interface, made from the models themselves so that the two always match.
#pragma once

#include <string_view>

#include "Engine/render/Image.h"

namespace Engine {

/// Whether the template at that resource path exists and holds a model. Needs no drawing.
bool HasPortrait(std::string_view templatePath);

/// A square picture of the template's first model at rest, framed by the model's "portrait" settings, with smooth
/// edges on a clear background; not premultiplied. Nothing is instanced. Call it only while drawing; it restores the
/// framebuffer, the viewport and the scissor test. Throws a `ContentError` for a faulty template or one without a
/// model.
Image RenderPortrait(std::string_view templatePath, int pixels);

}  // namespace Engine
