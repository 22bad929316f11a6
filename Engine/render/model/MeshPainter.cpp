/*
 * Draws the gathered meshes in two passes: the lit solids of every item, then their flat parts and
 * outlines. For each item it picks a shader variant from the features needed, compiling it on
 * first use, brings the bones into the eye's space, and sets the material's properties and the
 * blend, depth and winding state. The item list is emptied at the end, so it has to be filled
 * again for each flush.
 */
#include "Engine/render/model/MeshPainter.h"

#include <glm/matrix.hpp>

#include "Engine/render/Drawable.h"
#include "Engine/render/Gl.h"
#include "Engine/render/Material.h"
#include "Engine/render/Texture.h"
#include "Engine/render/model/Mesh.h"

namespace Engine {
namespace {

/// A software renderer starts on the pixels only at a flush; with several in a frame it fills them while this thread
/// is still busy with vertices.
constexpr std::size_t kMeshesPerFlush = 10;

// Bits that combine into the key of a shader variant: lit and boned is 3. Each has a name below
// that is defined in the source.
enum Feature : unsigned { Lit = 1, Boned = 2, Dissolving = 4, Glass = 8, Textured = 16 };

constexpr std::pair<Feature, std::string_view> kFeatureNames[] = {
    {Lit, "LIT"}, {Boned, "BONED"}, {Dissolving, "DISSOLVING"}, {Glass, "GLASS"}, {Textured, "TEXTURED"}};

// Whatever can be done for each vertex is done here. Light is worked out in the eye's space, so that a model looks
// the same in the field, in a portrait and on a panel.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec4 aPositionAndBone;
layout(location = 1) in vec4 aNormalAndGloss;
layout(location = 2) in vec3 aColor;
uniform mat4 uBones[MAX_BONES];  // transposed, so that three rows are fetched and not four columns
uniform mat4 uProjection;
uniform vec4 uColor, uMask;
uniform float uOutline, uFlash, uMaskOffset;
out vec3 vColor;
#ifdef LIT
out vec4 vNormalAndGloss;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef DISSOLVING
out vec2 vSpot;
#endif

void main() {
#ifdef BONED
    int bone = int(aPositionAndBone.w);
#else
    const int bone = 0;
#endif
    mat3x4 toEye = mat3x4(uBones[bone][0], uBones[bone][1], uBones[bone][2]);
    vec3 place = aPositionAndBone.xyz;
    vec3 normal = aNormalAndGloss.xyz;

    float band = abs(fract(place.y * 1.3 - uMaskOffset) * 2.0 - 1.0);
    vec3 color = mix(aColor * uColor.rgb, uMask.rgb, uMask.a * (0.55 + 0.45 * band));
    vColor = mix(color, vec3(1.5, 1.35, 1.25), uFlash * 0.5);
#ifdef TEXTURED
    vUv = 0.5 - place.xy;
#endif
#ifdef LIT
    vNormalAndGloss = vec4(vec4(normal, 0.0) * toEye, aNormalAndGloss.w);
#else
    if (normal != vec3(0.0)) vColor = aColor;
    place += normal * uOutline;
#endif
    gl_Position = uProjection * vec4(vec4(place, 1.0) * toEye, 1.0);
#ifdef DISSOLVING
    // The pattern lies flat on the picture, so its holes go clean through the model.
    vec4 root = uProjection * vec4(uBones[0][0].w, uBones[0][1].w, uBones[0][2].w, 1.0);
    vec2 unit = vec2(uProjection[0][0], uProjection[1][1]) * length(uBones[0][0].xyz);
    vSpot = (gl_Position.xy * (root.w / gl_Position.w) - root.xy) / unit;
#endif
})";

constexpr std::string_view kFragmentSource = R"(
uniform float uAlpha, uDissolve;
uniform vec4 uDissolveColor;
uniform sampler2D uTexture;
in vec3 vColor;
#ifdef LIT
in vec4 vNormalAndGloss;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef DISSOLVING
in vec2 vSpot;
#endif
out vec4 oColor;

const vec3 kToLight = vec3(-0.42, 0.6, -0.68);
const vec3 kShade = vec3(0.69, 0.62, 0.76);
const vec3 kHalfShade = vec3(0.89, 0.85, 0.89);
const vec3 kRim = vec3(0.2, 0.22, 0.26);

float Above(float edge, float value) { return clamp((value - edge) * 18.0 + 0.5, 0.0, 1.0); }

void main() {
    vec3 color = vColor;
    float alpha = uAlpha;
#ifdef TEXTURED
    color *= texture(uTexture, vUv).rgb;
#endif
#ifdef LIT
    vec3 normal = normalize(vNormalAndGloss.xyz);
    float light = dot(normal, kToLight);
    float shine = Above(0.95, light) * vNormalAndGloss.w;
#ifdef GLASS
    float edge = 1.0 - abs(normal.z);
    alpha *= min(0.18 + edge * edge * 1.3 + shine, 1.0);
    color += edge * edge * 0.5 + shine;
#else
    color *= mix(kShade, mix(kHalfShade, vec3(1.0), Above(0.42, light)), Above(-0.05, light));
    color += kRim * Above(0.42, normal.z + 0.62 * normal.x + 0.55 * normal.y + 0.3) + shine * 0.45;
#endif
#endif
#ifdef DISSOLVING
    vec2 wave = sin(vSpot * 17.0 + 1.6 * sin(vSpot.yx * 9.0 + 1.0));
    float left = 0.78 - clamp(vSpot.y, 0.0, 1.5) * 0.36 + (wave.x + wave.y) * 0.105 - uDissolve;
    if (left < 0.0) discard;
    color = mix(uDissolveColor.rgb + 0.75 * (1.0 - Above(0.03, left)) + 0.12, color, Above(0.12, left));
#endif
    oColor = vec4(color, 1.0) * alpha;
})";

void SetProperties(const ShaderProgram& program, const Material& material) {
    const Color mask = material.GetColor(Property::kMaskColor);
    program.Set("uColor", material.GetColor(Property::kColor, kWhite));
    program.Set("uFlash", material.GetFloat(Property::kDamageOnOff));
    // The switch scales the mask's alpha, so at 0 the shader's mix leaves the colour alone.
    program.Set("uMask", Color(Vec3(mask), mask.a * material.GetFloat(Property::kMaskOnOff)));
    program.Set("uMaskOffset", material.GetFloat(Property::kMaskOffset));
    program.Set("uDissolve", material.GetFloat(Property::kDissolve));
    program.Set("uDissolveColor", material.GetColor(Property::kDissolveColor, kWhite));
}

}  // namespace

const ShaderProgram& MeshPainter::ProgramWith(unsigned features) {
    // Looked up first, so that the source strings are put together only for a new variant. Map
    // entries do not move, so the returned reference stays good as others are added.
    if (const auto found = m_programs.find(features); found != m_programs.end()) return found->second;
    std::string defines = "#define MAX_BONES " + std::to_string(kMaxBones) + '\n';
    for (const auto& [feature, name] : kFeatureNames) {
        if (features & feature) defines.append("#define ").append(name).append("\n");
    }
    const std::string vertex = defines + std::string(kVertexSource), fragment = defines + std::string(kFragmentSource);
    return m_programs.try_emplace(features, vertex, fragment).first->second;
}

void MeshPainter::Draw(const Item& item, bool lit, const DrawContext& context) {
    const Material& material = *item.material;
    const bool glass = material.shader == &Shader::kGlass;
    const auto when = [](bool holds, Feature feature) { return holds ? feature : 0U; };
    // Glass and texture count only in the lit pass. The glass code sits inside the lit block, and
    // a texture would otherwise tint the outlines. With a single bone the index stored in the
    // vertices is ignored and bone 0 is used.
    const ShaderProgram& program =
        ProgramWith(when(lit, Lit) | when(item.boneCount > 1, Boned) | when(glass && lit, Glass) |
                    when(material.GetFloat(Property::kDissolve) > 0, Dissolving) | when(item.texture && lit, Textured));
    // The shader takes only the rgb of `uColor`, so the colour's alpha enters here, once.
    const float alpha = context.alpha * material.GetColor(Property::kColor, kWhite).a;

    BoneMatrices bones;
    // Transposing puts the rows of the bone-to-eye matrix where the shader reads columns; it uses
    // the first three and drops the constant fourth.
    for (int i = 0; i < item.boneCount; ++i) bones[i] = glm::transpose(context.view * item.bones[i]);
    program.Use();
    program.Set("uBones", std::span<const Mat4>(bones.data(), item.boneCount));
    program.Set("uProjection", context.projection);
    program.Set("uOutline", item.outlineWidth);
    program.Set("uAlpha", alpha);
    SetProperties(program, material);
    if (item.texture) item.texture->Bind();

    (glass || alpha < 1 ? glEnable : glDisable)(GL_BLEND);
    // Glass is tested against depth but writes none, so what is drawn later behind it still shows
    // through.
    glDepthMask(!glass);
    // A mirroring matrix turns the winding over on screen, and culling would then keep the wrong
    // sides. Only bone 0 is tested, so an item must have at least one bone, and its bones must all
    // mirror or none.
    glFrontFace(glm::determinant(item.bones[0]) < 0 ? GL_CCW : GL_CW);
    using enum Mesh::Section;
    // Flat and outline are neighbouring sections and go out in one call. Glass stops at the flat
    // one and gets no outline.
    item.mesh->Draw(lit ? Mesh::Section::Lit : Flat, lit ? Mesh::Section::Lit : glass ? Flat : Outline);
}

void MeshPainter::Flush(const DrawContext& context) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    // With the solids already in the depth buffer, the outlines' inside-out hulls lose to them and
    // show only around the silhouette.
    for (const bool lit : {true, false}) {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            Draw(m_items[i], lit, context);
            // Counted within each pass: 25 items flush after the 10th and the 20th, then again in
            // the second pass.
            if ((i + 1) % kMeshesPerFlush == 0) glFlush();
        }
    }
    glDisable(GL_CULL_FACE);
    m_items.clear();
}

}  // namespace Engine
