/*
 * Shows a single template on an otherwise empty stage. `Show` clears the stage, instantiates the
 * template under it and then picks the studio or the interface as its surroundings.
 */
#include "Tools/drive/Commands.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/UiCamera.h"
#include "Engine/ui/layout/Attachment.h"
#include "Tools/drive/Studio.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr Color kGround{0.21F, 0.31F, 0.48F, 1};

/// Puts out every view, and makes a new root for what is to be shown.
Node* ClearStage() {
    Destroy(Node::FindInScene(kStageName));
    for (const Node* root : Node::Roots()) {
        // Done before the new root exists, so the views that are added to the stage afterwards
        // stay enabled.
        for (View* view : root->GetComponentsInChildren<View>(true)) view->SetEnabled(false);
    }
    return Node::Create(kStageName);
}

void ShowAmongWidgets(Node& stage, Node& subject) {
    stage.AddComponent<UiCamera>();
    Node* ground = Node::Create("Ground", &stage);
    ground->AddComponent<Stretch>(Stretch::Settings{});
    ground->AddComponent<Sprite>(Sprite::Settings{.name = "kit_white", .color = kGround});
    // The ground is created after the subject, and takes over its place among the children so as
    // to come before it and lie behind it.
    ground->SetSiblingIndex(subject.SiblingIndex());
}

void Show(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    Node* stage = ClearStage();
    Node* subject = Instantiate(path, stage);
    // The stage is already cleared here, so a bad path leaves the earlier views off.
    if (!subject) throw Failure("cannot load the template " + path);
    // Only a template with renderers and no widget goes to the studio; one that has both, or
    // neither, is shown among widgets. There the arguments stay unread, so any further word makes
    // `Execute` fail.
    if (subject->GetComponentInChildren<Renderer>(true) && !subject->GetComponentInChildren<Widget>(true)) {
        ShowInStudio(driver, *stage, *subject, arguments);
    } else {
        ShowAmongWidgets(*stage, *subject);
    }
    // Runs a frame with the new stage, so that an error logged in it fails this command and not a
    // later one.
    driver.Step();
}

}  // namespace

void AddShowCommand(Driver& driver) {
    driver.Add("show", Show);
}

}  // namespace Drive
