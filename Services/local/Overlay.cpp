/*
 * Builds a service screen from a template, gives access to its named parts and ties its closing to
 * a button. Open attaches the Overlay to the new root node, so destroying that node in CloseOn
 * ends both. Keys are blocked from OnCreate to OnRemove.
 */
#include "Services/local/Overlay.h"

#include "Engine/core/Json.h"
#include "Engine/core/Log.h"
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/controls/Button.h"

namespace Services {

using namespace Engine;

Overlay* Overlay::Open(std::string_view name) {
    const UiCamera* camera = UiCamera::Main();
    Node* root = Instantiate(fmt::format("Prefabs/Services/{}", name), camera ? &camera->GetNode() : nullptr);
    if (!root) {
        Log::Error("Overlay - cannot show {}", name);
        return nullptr;
    }
    return root->AddComponent<Overlay>();
}

Node& Overlay::Part(std::string_view name) const {
    Node* part = GetNode().FindDescendant(name);
    if (!part) throw ContentError(fmt::format("{} has no {}", GetNode().name, name));
    return *part;
}

void Overlay::SetText(std::string_view label, std::string_view text) const {
    Part(label).GetComponent<Label>()->SetText(text);
}

void Overlay::CloseOn(std::string_view button, std::function<void()> then) {
    Part(button).GetComponent<Button>()->onClick.Add(this, [this, then = std::move(then)] {
        Destroy(&GetNode());
        then();
    });
}

void Overlay::OnCreate() {
    // A count instead of a flag lets several blockers overlap; each increment needs its decrement
    // in OnRemove, or keys stay blocked.
    ++System<Input>().keyBlockers;
}

void Overlay::OnRemove() {
    --System<Input>().keyBlockers;
}

}  // namespace Services
