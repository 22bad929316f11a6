/*
 * Runs small scenes through a test host and checks what a frame does to them. Calls such as
 * Destroy or Input's Queue functions only leave work for later, so the tests run frames before
 * they look for the outcome, and count those frames where timing matters. A behaviour that writes
 * down its callbacks turns their order into a string to compare. The remaining tests need no
 * frame: they compare rotations and picture sizes with values worked out by hand.
 */
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/Behaviour.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

using SceneTree = Testing::EngineTest;

// Appends a word per callback to a string owned by the test, so word order is call order. The
// string must outlive the component; the test destroys the tree and runs a frame before its string
// goes out of scope.
struct Diary : Behaviour {
    explicit Diary(std::string* text) : entries(*text) {}

    void OnCreate() override { entries += "create "; }
    void OnEnable() override { entries += "enable "; }
    void OnDisable() override { entries += "disable "; }
    void OnRemove() override { entries += "remove "; }
    void Start() override { StartRoutine(CoWrite()); }
    void FixedUpdate() override { entries += "fixed "; }
    void Update() override { entries += "update "; }
    void LateUpdate() override { entries += "late "; }

    // The part before the first co_await runs inside Start, so "start" comes before the first
    // fixed step. EndOfFrame resumes after LateUpdate, and NextFrame between the next frame's
    // Update and LateUpdate.
    Routine CoWrite() {
        entries += "start ";
        co_await EndOfFrame();
        entries += "end ";
        co_await NextFrame();
        entries += "routine ";
    }

    std::string& entries;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3F) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST_F(SceneTree, ABehavioursStepsComeInOrder) {
    std::string entries;
    Node* parent = Node::Create("Parent");
    Node::Create("Child", parent)->AddComponent<Diary>(&entries);
    host.RunFrames();
    EXPECT_EQ(std::exchange(entries, ""), "create enable start fixed update late end ");
    // One long frame of 2/60 s is expected to catch up with two fixed steps but a single update.
    host.GetRuntime().RunFrame(2.0 / 60);
    EXPECT_EQ(std::exchange(entries, ""), "fixed fixed update routine late ");
    parent->SetActive(false);
    host.RunFrames();
    parent->SetActive(true);
    Destroy(parent);
    host.RunFrames();
    EXPECT_EQ(entries, "disable enable disable remove ");
}

TEST_F(SceneTree, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    Node* parent = Build(R"({"at": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Node* node = Build(R"({"at": [0, 0, 1], "children": [{"name": "Tip", "at": [0, 0, 1]}]})");
    node->SetParent(parent);
    ExpectNear(node->Find("Tip")->Position(), {0, 0, 2});
    node->SetParent(nullptr);
    node->SetParent(parent, Keep::LocalPose);
    // Unparenting restored the local z of 1. The tip is then 2 along the parent's forward, doubled
    // by its scale to 4, and a yaw of 90 turns forward into +x: 10 + 4 = 14.
    ExpectNear(node->Find("Tip")->Position(), {14, 0, 0});
    EXPECT_THROW(parent->SetParent(node), std::logic_error);
    // Destruction waits for the frame, so the node can still be read here: 10 + 2 * 1 = 12.
    Destroy(node);
    ExpectNear(node->Position(), {12, 0, 0});
}

TEST(Rotations, FollowTheLeftHandedConvention) {
    ExpectNear(Euler({0, 180, 0}) * kForward, -kForward);
    ExpectNear(Euler({90, 0, 0}) * kForward, -kUp);
    ExpectNear(ToEuler(Euler({55, 200, 10})), {55, 200, 10});
    // Straight up and down are the awkward directions, as they are parallel to the usual up
    // reference.
    for (const Vec3 direction : {kRight, kUp, -kUp, Normalized(Vec3(1, -2, -3))}) {
        ExpectNear(LookRotation(direction) * kForward, direction);
    }
}

TEST_F(SceneTree, APressAndItsReleaseFallIntoDifferentFrames) {
    Input& input = System<Input>();
    input.QueuePress(Pointer::kMouse, {1, 1});
    input.QueueRelease(Pointer::kMouse, {4, 1});
    input.QueueKey(Key::Back, true);
    input.QueueKey(Key::Back, false);
    host.RunFrames();
    EXPECT_EQ(input.Pointers()[0].phase, Pointer::Phase::Began);
    host.RunFrames();
    EXPECT_EQ(input.Pointers()[0].phase, Pointer::Phase::Ended);
    EXPECT_TRUE(input.WasPressed(Key::Back));
    host.RunFrames();
    EXPECT_TRUE(input.Pointers().empty() && input.WasReleased(Key::Back));
}

TEST(Picture, GetsBarsOutsideItsRangeOfShapes) {
    // Widths from 9:21 to 9:16 of the height pass unchanged. 1920x1280 is too wide, so 1280 * 9 /
    // 16 = 720; 450x2000 is too tall, so 450 * 21 / 9 = 1050.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {
        {{1080, 2400}, {1080, 2400}}, {{1920, 1280}, {720, 1280}}, {{450, 2000}, {450, 1050}}};
    for (const auto& [window, picture] : cases) {
        Screen screen;
        screen.SetWindowSize(window);
        EXPECT_EQ(screen.Size(), picture);
        EXPECT_EQ(screen.FromWindow(Vec2(window) / 2.0F), Vec2(picture) / 2.0F);
    }
}

}  // namespace
}  // namespace Engine
