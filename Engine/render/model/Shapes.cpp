/*
 * Flattens the nested description of a model into plain lists of parts and decals, each with a
 * bone and a transform. ReadList goes down through the groups, handing look and palette inwards,
 * and on the way back up Append multiplies in the places of each level. Shapes::Read calls it for
 * each bone's list and puts the result on that bone, or on both bones of a mirrored pair.
 */
#include "Engine/render/model/Shapes.h"

#include "Engine/core/Json.h"
#include "Engine/render/Palette.h"
#include "Engine/render/Stamp.h"
#include "Engine/render/model/Skeleton.h"

namespace Engine {
namespace {

constexpr float kGlowAlpha = 0.7F;
constexpr float kShadowAlpha = 0.28F;

// The outer look comes in by value and only the keys that are present change it, so a group's
// settings reach the shapes within. A list of one colour makes both ends the same.
Part::Look ReadLook(const Json& json, Part::Look look, const Palette& palette) {
    if (const auto color = json.Find("color")) {
        const std::vector<Color> colors = palette.ReadList(*color);
        look.from = colors.front();
        look.to = colors.back();
    }
    json.Read("outline", look.outline);
    json.Read("flat", look.flat);
    json.Read("gloss", look.gloss);
    json.Read("faceted", look.faceted);
    return look;
}

// The first of "glow", "shadow" and "stamp" decides the kind. A shadow takes the palette's ink
// instead of the colour passed in.
std::optional<Decal> ReadDecal(const Json& json, Color color, const Palette& palette) {
    Decal decal;
    decal.color = color;
    Vec2 radii(1);
    if (json.Read("glow", radii)) {
        decal.stamp = Stamp::Find("soft");
        decal.color.a = kGlowAlpha;
        decal.additive = 0.7F;
    } else if (json.Read("shadow", radii)) {
        decal.stamp = Stamp::Find("shadow");
        decal.color = {Vec3(palette.Ink()), kShadowAlpha};
        decal.lying = true;
    } else if (const auto name = json.Find("stamp")) {
        decal.stamp = &Stamp::Named(*name);
        json.Read("radius", radii);
        json.Read("lying", decal.lying);
    } else {
        return std::nullopt;
    }
    // Read after the branches so that the file can override the alpha and additive that a kind
    // starts with.
    json.Read("alpha", decal.color.a);
    json.Read("additive", decal.additive);
    // The second radius goes into both y and z, because a lying decal spans x and z while an
    // upright one spans x and y.
    decal.transform = ComposeMatrix(kZero, kNoRotation, {radii.x, radii.y, radii.y});
    return decal;
}

Shapes ReadList(const Json& list, const Part::Look& outerLook, const Palette& outerPalette) {
    Shapes shapes;
    for (const Json& json : list.Items()) {
        const Palette palette = outerPalette.With(json);
        const Part::Look look = ReadLook(json, outerLook, palette);
        Shapes item;
        // "shapes" is tested first, so a group that also names a solid is still read as a group.
        if (const auto group = json.Find("shapes")) {
            item = ReadList(*group, look, palette);
        } else if (auto part = ReadSolid(json, look)) {
            item.parts.push_back(std::move(*part));
        } else if (const auto decal = ReadDecal(json, look.from, palette)) {
            item.decals.push_back(*decal);
        } else {
            json.Fail("expected a shape or a group of \"shapes\"");
        }
        // The item is complete in its own space before it is copied: a group of two parts in a
        // ring of 3 adds six parts.
        for (const Mat4& place : ReadPlaces(json)) shapes.Append(item, place);
    }
    return shapes;
}

}  // namespace

Shapes Shapes::Read(const Json& json, const Skeleton& skeleton, const Palette& palette) {
    // Nothing sets a bone here, so the items keep bone 0, the root.
    if (json.IsArray()) return ReadList(json, {}, palette);
    Shapes shapes;
    for (const auto& [key, list] : json.Members()) {
        const Shapes onBone = ReadList(list, {}, palette);
        // What follows a dot in the key is ignored, so "arm*" and "arm*.more" can both add shapes
        // to the same two bones.
        for (const BoneSide& side : BoneSide::Of(key.substr(0, key.find('.')))) {
            const auto bone = skeleton.Find(side.name);
            if (!bone) list.Fail("there is no bone \"" + side.name + '"');
            // The list is read once and appended for each side, with x negated on the mirrored
            // one.
            shapes.Append(onBone, ComposeMatrix(kZero, kNoRotation, {side.mirrored ? -1 : 1, 1, 1}), bone);
        }
    }
    return shapes;
}

// The new transform goes on the left, outside the one that the item has. Without a bone the item
// keeps its own. `other` must not be this object, as growing the lists would upset the loops over
// them.
void Shapes::Append(const Shapes& other, const Mat4& transform, std::optional<int> bone) {
    const auto place = [&](Placed& item) {
        item.transform = transform * item.transform;
        item.bone = bone.value_or(item.bone);
    };
    for (const Part& part : other.parts) place(parts.emplace_back(part));
    for (const Decal& decal : other.decals) place(decals.emplace_back(decal));
}

}  // namespace Engine
