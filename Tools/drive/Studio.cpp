/*
 * Sets up a scene for looking at one model or effect, and registers the script commands that turn
 * it, frame it, put templates beside it, recolour it and count its triangles. These commands keep
 * no state of their own: they find the stage by its name in the scene and take its first child as
 * the subject. Arguments are read in order, and a number left out falls back to a default. What is
 * added to the stage goes through Enter, so that the studio's camera sees it.
 */
#include "Tools/drive/Studio.h"

#include "Engine/animation/Animation.h"
#include "Engine/core/Json.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Palette.h"
#include "Engine/render/Portrait.h"
#include "Engine/render/model/ModelData.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Tools/drive/Commands.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr const char* kCameraName = "StudioCamera";
constexpr std::string_view kFieldCamera = "Prefabs/Camera/BaseCamera";
constexpr std::string_view kFloor = R"({"shapes": [{"sheet": 80, "checker": 1, "color": ["#8FCB6E", "#86C366"]}]})";
constexpr float kCloseDistance = 20;
/// Just enough to keep the feet clear of the floor.
constexpr float kCloseLean = 6;
/// What a close view of an effect takes in, across.
constexpr float kEffectWidth = 5;
constexpr int kPortraitPixels = 256;

// Commands that need something on show come through here, so they fail with a message instead of
// using a null stage.
Node& Stage() {
    Node* stage = Node::FindInScene(kStageName);
    if (!stage || !stage->GetComponentInChildren<Renderer>(true)) throw Failure("no model or effect is shown");
    return *stage;
}

// The subject has to stay the first child, since cameras and placed templates become children of
// the stage too.
Node& Subject() {
    return *Stage().Child(0);
}

// A word that is not a number is left for the next reader: after the path, `place` takes "1 2
// idle" as x 1, z 2, the default turn of 180, and the clip "idle".
float NumberOr(Arguments& arguments, float fallback) {
    return arguments.NextIsNumber() ? static_cast<float>(arguments.Number()) : fallback;
}

/// Keeps the studio and whatever the game has on the field out of each other's pictures.
void Enter(Node& node) {
    const int layer = LayerNamed(kStageName);
    for (Renderer* renderer : node.GetComponentsInChildren<Renderer>(true)) renderer->GetNode().layer = layer;
    if (auto* camera = node.GetComponentInChildren<Camera>()) camera->settings.cullingMask = MaskOf(layer);
}

void UseCamera(Node& rig) {
    // The old rig has to go before the new one takes the name, because the new one already hangs
    // under the stage and could be found instead.
    Destroy(Stage().Find(kCameraName));
    rig.name = kCameraName;
    Enter(rig);
}

void PlayClip(Node& node, Arguments& arguments) {
    if (arguments.Empty()) return;
    const std::string clip = arguments.Word();
    auto* animation = node.GetComponentInChildren<Animation>();
    if (!animation || !animation->Play(clip)) throw Failure("no clip \"" + clip + '"');
}

void ViewField(Driver& /*driver*/, Arguments& arguments) {
    Subject().SetRotation(AngleAxis(NumberOr(arguments, 180), kUp));
    Node* rig = Instantiate(kFieldCamera, &Stage());
    rig->SetPosition(kForward * NumberOr(arguments, 0));
    UseCamera(*rig);
}

void ViewClose(Driver& /*driver*/, Arguments& arguments) {
    const auto* model = Subject().GetComponent<Model>();
    float height = 1, width = model ? 1 : kEffectWidth;
    // Only a model widens the view; an effect keeps the starting size. A model 2 high that reaches
    // 1 from its axis gets a width of max(1, 3.2, 2.5) = 3.2.
    for (const Vec3 point : model ? model->Data().RestingPoints() : std::vector<Vec3>()) {
        height = std::max(height, point.y);
        width = std::max({width, height * 1.6F, glm::length(Vec2(point.x, point.z)) * 2.5F});
    }
    Subject().SetRotation(AngleAxis(180 - NumberOr(arguments, 25), kUp));
    Node* rig = Node::Create("", &Stage());
    rig->SetRotation(AngleAxis(NumberOr(arguments, model ? 20 : 55), kRight));
    // Backs away from half the subject's height along the line of sight, so the rotation must be
    // set first. At distance 20, a width of 3.2 gives a field of view of 2 * atan(1.6 / 20), about
    // 9 degrees.
    rig->SetPosition(kUp * height / 2.0F - rig->Forward() * kCloseDistance);
    rig->AddComponent<Camera>(
        Camera::Settings{.fieldOfView = 2 * glm::degrees(std::atan(width / 2 / kCloseDistance)), .lean = kCloseLean});
    UseCamera(*rig);
}

void Place(Driver& /*driver*/, Arguments& arguments) {
    const std::string path = arguments.Word();
    Node* node = Instantiate(path, &Stage());
    if (!node) throw Failure("cannot load the template " + path);
    // The braces fix the order of reading, x before z; as plain call arguments the two reads could
    // happen in either order.
    node->SetPosition({NumberOr(arguments, 0), 0, NumberOr(arguments, 0)});
    node->SetRotation(AngleAxis(NumberOr(arguments, 180), kUp));
    PlayClip(*node, arguments);
    Enter(*node);
}

void SetProperty(Driver& /*driver*/, Arguments& arguments) {
    const std::string name = arguments.Word();
    // A number goes to Color directly; a word is quoted into a JSON string for the palette to
    // read.
    const Color value = arguments.NextIsNumber()
                            ? Color(NumberOr(arguments, 0))
                            : Palette::Shared().Read(Json::Parse('"' + arguments.Word() + '"', name));
    for (Renderer* renderer : Stage().GetComponentsInChildren<Renderer>()) {
        // The floor is a component of the stage node itself, so this test keeps its colours.
        if (&renderer->GetNode() != &Stage()) renderer->material.SetColor(name, value);
    }
}

void SavePortrait(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word(), file = arguments.Rest();
    driver.Host().Draw();  // for the drawing context
    if (!RenderPortrait(path, kPortraitPixels).SavePng(file)) throw Failure("cannot write " + file);
}

void PrintTriangles(Driver& driver, Arguments& /*arguments*/) {
    int count = 0;
    for (const Model* model : Subject().GetComponentsInChildren<Model>(true)) {
        const Mesh& mesh = model->Data().GetMesh(ModelData::Detail::Field);
        count += mesh.TriangleCount(Mesh::Section::Lit) + mesh.TriangleCount(Mesh::Section::Flat);
    }
    driver.Answer(fmt::format("{}: {} triangles", Subject().name, count));
}

}  // namespace

void ShowInStudio(Driver& driver, Node& stage, Node& subject, Arguments& arguments) {
    PlayClip(subject, arguments);
    const bool isArena = std::ranges::any_of(subject.GetComponentsInChildren<Model>(),
                                             [](const Model* model) { return model->Data().IsScenery(); });
    if (!isArena) stage.AddComponent<Model>(Model::Settings::Read(Json::Parse(kFloor, "the studio's floor")));
    Enter(stage);
    // The view gets empty arguments, so it uses its own default angles and cannot take words meant
    // for the clip.
    Arguments defaults("");
    (isArena ? ViewField : ViewClose)(driver, defaults);
}

void AddStudioCommands(Driver& driver) {
    driver.Add("view field", ViewField);
    driver.Add("view close", ViewClose);
    driver.Add("place", Place);
    driver.Add("property", SetProperty);
    driver.Add("portrait", SavePortrait);
    driver.Add("triangles", PrintTriangles);
}

}  // namespace Drive
