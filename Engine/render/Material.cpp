/*
 * Applies a renderer's JSON settings on top of a material's current state and keeps its named
 * properties in a list that is searched from the front. Colours in the settings go through the
 * shared palette. A float is stored as a colour too, so one list and one lookup serve both kinds.
 */
#include "Engine/render/Material.h"

#include "Engine/core/Json.h"
#include "Engine/core/Resources.h"
#include "Engine/render/Palette.h"

namespace Engine {

const Shader Shader::kToon{"Toon", kOpaqueQueue};
const Shader Shader::kGlass{"Glass", kTransparentQueue};
const Shader Shader::kParticle{"Particle", kTransparentQueue};

const Shader* Shader::Find(std::string_view name) {
    for (const Shader* shader : {&kToon, &kGlass, &kParticle}) {
        if (shader->name == name) return shader;
    }
    return nullptr;
}

void Material::ReadOverrides(const Json& json) {
    if (const auto name = json.Find("shader")) {
        shader = Shader::Find(name->As<std::string>());
        // The next line follows the pointer, so this relies on Fail not returning.
        if (!shader) name->Fail("no such shader");
        renderQueue = shader->renderQueue;
    }
    // Read after the shader's own queue, so that an explicit one wins: "Glass" alone gives 3000,
    // with a "queue" of 2500 it gives 2500.
    json.Read("queue", renderQueue);
    if (json.Read("texture", mainTexture) && !Resources::Exists(mainTexture, ".png")) json.Fail("no such texture");
    if (const auto properties = json.Find("properties")) {
        for (const auto& [name, value] : properties->Members()) SetColor(name, Palette::Shared().Read(value));
    }
}

void Material::SetColor(std::string_view name, Color value) {
    // Replacing the value in place keeps each name in the list once.
    const auto found = std::ranges::find(m_properties, name, &Entry::name);
    if (found != m_properties.end()) {
        found->value = value;
    } else {
        m_properties.push_back({std::string(name), value});
    }
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = std::ranges::find(m_properties, name, &Entry::name);
    return found != m_properties.end() ? found->value : fallback;
}

}  // namespace Engine
