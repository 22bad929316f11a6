/*
 * Checks the camera's conversions and culling, then the drawn picture itself. The fixture's camera
 * looks down at the origin; SeenAt projects a world point, takes a screenshot and reads the pixel
 * there, so projection and drawing have to agree. Tests change a material, queue or node between
 * such readings.
 */
#include "Engine/render/Camera.h"

#include "Engine/core/System.h"
#include "Engine/render/Portrait.h"
#include "Engine/render/Screen.h"
#include "Engine/render/model/Model.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

constexpr Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class Cameras : public Testing::EngineTest {
protected:
    Cameras()
        : camera(Build(R"({"at": [0, 10, -10], "rotation": [45, 0, 0], "camera": {"fieldOfView": 40}})")
                     ->GetComponent<Camera>()) {}

    /// The colour drawn where a point of the world is seen.
    Vec3 SeenAt(Vec3 world) {
        // The point must lie within the view, since the pixel index is not checked. Viewport y
        // grows upwards while image rows run downwards, hence 1 - y; a pixel takes four bytes, of
        // which alpha is left out.
        const Image image = host.Screenshot();
        const Vec3 point = camera->WorldToViewportPoint(world);
        const glm::ivec2 pixel = Vec2(point.x, 1 - point.y) * Vec2(image.size);
        const auto* bytes = &image.pixels[(pixel.y * image.size.x + pixel.x) * 4];
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0F;
    }

    Ref<Camera> camera;
};

TEST_F(Cameras, ConvertBothWaysAndKeepTheirWidthAtAnyShape) {
    const Vec3 world(2, 1, 3);
    const Vec3 viewport = camera->WorldToViewportPoint(world);
    EXPECT_NEAR(glm::distance(camera->ViewportToWorldPoint(viewport), world), 0, 1e-4);
    EXPECT_NEAR(glm::distance(Vec2(camera->WorldToViewportPoint(kZero)), Vec2(0.5)), 0, 1e-5);

    System<Screen>().SetWindowSize({720, 1680});
    EXPECT_FLOAT_EQ(camera->WorldToViewportPoint(world).x, viewport.x);
    // A taller window shows more above and below, so a point over the middle moves down towards it
    // while x stays the same.
    EXPECT_LT(camera->WorldToViewportPoint(world).y, viewport.y);
}

TEST_F(Cameras, CullOnlyWhatIsWhollyOutside) {
    EXPECT_FALSE(camera->Sees({7, 0, 0}, 1));
    EXPECT_TRUE(camera->Sees({7, 0, 0}, 2));
    // About 14 units straight behind the camera, on its own axis.
    EXPECT_FALSE(camera->Sees({0, 20, -20}, 1));
}

TEST_F(Cameras, DrawAModelWhereTheySayItIsWithItsOwnMaterial) {
    const char* ball = R"({"model": {"shapes": [{"sphere": 0.5, "color": "#FF0000", "flat": true}]}})";
    const Vec3 place(2, 1, 3);
    Build(ball);
    Node* node = Build(ball);
    node->SetPosition(place);
    Material& material = node->GetComponent<Model>()->material;
    EXPECT_EQ(SeenAt(place), kRed);

    // The mask colour alone changes nothing until its switch is on. The settings build up from
    // here, and the ball left at the origin must stay red to show that the material is not shared.
    material.SetColor(Property::kMaskColor, {kGreen, 1});
    EXPECT_EQ(SeenAt(place), kRed);
    material.SetFloat(Property::kMaskOnOff, 1);
    EXPECT_GT(SeenAt(place).g, 0.5F);
    material.SetFloat(Property::kDamageOnOff, 1);
    EXPECT_GT(SeenAt(place).b, 0.5F);
    material.SetFloat(Property::kDissolve, 0.99F);
    EXPECT_EQ(SeenAt(place), kZero);
    EXPECT_EQ(SeenAt(kZero), kRed);
}

TEST_F(Cameras, DrawParticlesInTheOrderOfTheirQueues) {
    Node* first = Build(R"({"particles": {"stamp": "disc", "burst": 1, "color": "#00FF00"}})");
    Build(R"({"particles": {"stamp": "disc", "burst": 1, "color": "#0000FF"}})");
    host.RunFrames();
    // With equal queues the system built later covers the earlier one.
    EXPECT_EQ(SeenAt(kZero), kBlue);
    first->GetComponent<Renderer>()->material.renderQueue = kTransparentQueue + 1;
    EXPECT_EQ(SeenAt(kZero), kGreen);
}

TEST_F(Cameras, SeeATrailStayWhereItWasLeftAndFall) {
    Node* source = Build(R"({"at": [0, 2, 0], "particles": {"stamp": "disc", "burst": 1, "life": 2, "size": 0.3,
        "velocity": [1, 0, 0], "gravity": 4, "world": true, "color": "#00FF00"}})");
    // One frame lets the particle be born before its source moves away. After a second it has gone
    // 1 along x and fallen 4 / 2 = 2 from y = 2, which puts it at (1, 0, 0).
    host.RunFrames();
    source->SetPosition({-50, 0, 0});
    host.RunSeconds(1);
    EXPECT_EQ(SeenAt({1, 0, 0}), kGreen);
}

TEST_F(Cameras, APortraitIsFilledByItsModelWhereverThatStands) {
    AddTemplate("Test/Ball",
                R"({"children": [{"name": "Ball", "model": {"shapes": [{"sphere": 3, "at": [4, 9, 0]}]}}]})");
    host.Draw();
    const Image portrait = RenderPortrait("Test/Ball", 64);
    const auto alphaAt = [&](int x, int y) { return portrait.pixels[(y * 64 + x) * 4 + 3]; };
    // The probes lie four pixels in from the middle of each edge, so the ball must nearly fill the
    // picture; the corner at the same inset stays clear.
    for (const auto& [x, y] : {std::pair{32, 4}, {32, 59}, {4, 32}, {59, 32}}) EXPECT_EQ(alphaAt(x, y), 255);
    EXPECT_EQ(alphaAt(4, 4), 0);
    EXPECT_FALSE(HasPortrait("Test/Nothing"));
}

}  // namespace
}  // namespace Engine
