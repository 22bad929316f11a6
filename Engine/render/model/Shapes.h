// What a model's "shapes" describe, with every group, copy and mirror resolved. docs/models.md gives the format.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/render/shapes/Solids.h"

namespace Engine {

class Json;
class Palette;
class Skeleton;
struct Stamp;

/// What every item of a model has.
struct Placed {
    int bone = 0;
    Mat4 transform{1};
};

/// A coloured solid. Its triangles are made only when the model is first drawn.
struct Part : Placed {
    using Maker = std::function<Surface(Solids::Fineness)>;
    /// How the two colours are spread.
    enum class Pattern { Gradient, Mottle, Checker };

    struct Look {
        Color from = kWhite, to = kWhite;
        /// Times the usual width.
        float outline = 1;
        /// Takes no light or shade.
        bool flat = false;
        bool gloss = false;
        bool faceted = false;
    };

    std::shared_ptr<const Maker> make;
    Look look;
    Pattern pattern = Pattern::Gradient;
    float patternSize = 1;
    int sides = 0;
    float roughness = 0;
};

/// A stamp that is part of a model: a glow, a shadow, a mark on the ground. It spans -1 to 1 in its own space.
struct Decal : Placed {
    const Stamp* stamp = nullptr;
    Color color = kWhite;
    float additive = 0;
    /// Lies in its own xz plane; otherwise it faces the eye.
    bool lying = false;
};

struct Shapes {
    std::vector<Part> parts;
    std::vector<Decal> decals;

    /// `json` is an array of shapes on the root, or an object of such arrays by bone.
    static Shapes Read(const Json& json, const Skeleton& skeleton, const Palette& palette);

    /// Adds a moved copy of `other`; with `bone`, the copy is put on that bone.
    void Append(const Shapes& other, const Mat4& transform, std::optional<int> bone = std::nullopt);
};

/// The solid that `json` names, without its place and colours, if it names one.
std::optional<Part> ReadSolid(const Json& json, const Part::Look& look);
/// Where the shape or group `json` goes in its parent's space: one transform for each copy.
std::vector<Mat4> ReadPlaces(const Json& json);

}  // namespace Engine
