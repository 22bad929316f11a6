/*
 * Checks how characters move and slide, which contacts listeners hear of, and what rays and the
 * pointer hit. Scenes are built from JSON parts through Place and Character. Movement tests call
 * Move and compare positions, while contact tests attach a Recorder, run frames and compare the
 * lines it wrote. The order of those lines is part of what is checked.
 */
#include "Engine/core/System.h"
#include "Engine/core/Time.h"
#include "Engine/input/Input.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/physics/CollisionWorld.h"
#include "Engine/physics/ContactListener.h"
#include "Engine/scene/Behaviour.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

// Turns contact callbacks into text such as "enter Zone". It keeps only a reference to the list,
// which must therefore outlive it. The line is written before onEnter runs, so the other's name is
// read before a handler can destroy it.
struct Recorder : ContactListener {
    explicit Recorder(Lines& into) : lines(into) {}

    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("bump", collision.other); }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }
    void OnPointerOver() override { lines.push_back("pointer"); }
    void Note(const char* what, Collider& other) { lines.push_back(std::string(what) + ' ' + other.GetNode().name); }

    Lines& lines;
    std::function<void(Collider&)> onEnter;
};

// Sets the position directly, so nothing stops it on its way. At 40 units a second even a
// hundredth of a second covers 0.4, twenty times the thickness of the fence it has to notice.
struct Flight : Behaviour {
    void FixedUpdate() override { GetNode().SetPosition(GetNode().Position() + kForward * 40.0F * Time::Delta()); }
};

struct Collisions : Testing::EngineTest {
    static Node* Place(const std::string& name, Vec3 at, const std::string& parts) {
        Node* node = Build("{" + parts + "}");
        node->name = name;
        node->SetPosition(at);
        return node;
    }
    static CharacterController& Character(const std::string& name, Vec3 at, const std::string& size = "") {
        return *Place(name, at, R"("characterController": {)" + size + "}")->GetComponent<CharacterController>();
    }
    // The box is 2 high and centred at y = -1, which puts the ground at y = 0.
    static void AddFloor() { Place("Floor", {0, -1, 0}, R"("layer": "Map", "boxCollider": {"size": [40, 2, 40]})"); }
    static void ExpectAt(const Component& part, Vec3 expected, float tolerance = 0.002F) {
        const Vec3 at = part.GetNode().Position();
        EXPECT_LT(glm::distance(at, expected), tolerance) << at.x << ' ' << at.y << ' ' << at.z;
    }

    Lines lines;
};

TEST_F(Collisions, ACharacterLandsOnTheGroundAndSlidesAlongAWallIntoACorner) {
    AddFloor();
    Place("Wall", {2, 1, 0}, R"("boxCollider": {"size": [0.1, 2, 20]})");
    Place("Turned", {0, 1, 5}, R"("rotation": [0, 90, 0], "scale": 2, "boxCollider": {"size": [0.05, 1, 10]})");
    CharacterController& hero = Character("Hero", {0, 3, 0});

    CollisionFlags flags = hero.Move({0, -10, 0});
    ExpectAt(hero, kZero);
    EXPECT_TRUE(flags.below && !flags.sides);

    flags = hero.Move({3, -1, 3});
    // The wall's near face is at 2 - 0.05 = 1.95, and the character's radius of 0.35 stops it at
    // 1.6. Its way along z is not shortened.
    ExpectAt(hero, {1.6F, 0, 3});
    EXPECT_TRUE(flags.below && flags.sides && !flags.above);

    hero.Move({9, 0, 9});
    // Scale 2 and the quarter turn make the second box 20 long across z, with its near face at
    // 4.95, so the corner is at z = 4.95 - 0.35 = 4.6.
    ExpectAt(hero, {1.6F, 0, 4.6F});

    // Half a unit inside the floor: a move of zero must still push the character out.
    hero.GetNode().SetPosition({0, -0.5F, 0});
    hero.Move(kZero);
    ExpectAt(hero, kZero);
}

TEST_F(Collisions, CharactersSlideRoundEachOtherAndNeverClimb) {
    AddFloor();
    // Placed 0.1 off the giant's line, which gives the giant a side to slide past on.
    CharacterController& dwarf = Character("Dwarf", {0.1F, 0, 2}, R"("radius": 0.2, "height": 0.4)");
    CharacterController& giant = Character("Giant", kZero, R"("radius": 0.8, "height": 3)");
    for (int step = 0; step < 120; ++step) {
        giant.Move({0, -0.16F, 0.05F});
        // The radii add up to 0.8 + 0.2 = 1, so a smaller distance would mean overlap. The height
        // check after it catches the giant's round underside riding up over the dwarf.
        ASSERT_GT(glm::distance(giant.GetNode().Position(), dwarf.GetNode().Position()), 0.999F);
        ASSERT_NEAR(giant.GetNode().Position().y, 0, 0.001F);
    }
    EXPECT_GT(giant.GetNode().Position().z, 3);
}

TEST_F(Collisions, CharactersOnOneSpotPartAndAnAnchoredOneStays) {
    CharacterController& tower = Character("Tower", kZero);
    CharacterController& guard = Character("Guard", kZero);
    tower.anchored = true;
    for (int step = 0; step < 30; ++step) {
        tower.Move(kZero);
        guard.Move(kZero);
    }
    ExpectAt(tower, kZero);
    // Two radii of 0.35 apart. Only the distance is checked, because bodies on the same spot give
    // no direction in which to part.
    EXPECT_NEAR(glm::length(guard.GetNode().Position()), 0.7F, 0.002F);
}

TEST_F(Collisions, IgnoredLayersAndSwitchedOffCharactersDoNotBlock) {
    CharacterController& walker = Character("Walker", kZero);
    Character("Bird", {0, 0, 2}).GetNode().layer = LayerNamed("Air");
    CharacterController& ghost = Character("Ghost", {0, 0, 4});
    Character("Guard", {0, 0, 6});
    System<CollisionWorld>().IgnoreContacts(LayerNamed("Air"), 0);
    ghost.SetEnabled(false);

    walker.Move({0, 0, 10});
    ghost.Move(kRight);

    // Bird and Ghost are passed; Guard at z = 6 stops the walker two radii short, at 6 - 0.7 =
    // 5.3.
    ExpectAt(walker, {0, 0, 5.3F});
    ExpectAt(ghost, {0, 0, 4});
}

TEST_F(Collisions, ContactsBeginLastAndEnd) {
    Place("Zone", kZero, R"("sphereCollider": {"radius": 1, "trigger": true})");
    Place("Post", {3, 1, 0}, R"("capsuleCollider": {"radius": 0.2})");
    CharacterController& hero = Character("Hero", {-3, 0, 0});
    hero.GetNode().AddComponent<Recorder>(lines);
    // The steps lead outside, into the zone, nowhere, against the post at x = 2.45, nowhere, and
    // back. Resting against the post adds no line, and leaving the zone is reported before the
    // bump of the same frame.
    for (const float step : {0.0F, 3.0F, 0.0F, 9.0F, 0.0F, -0.5F}) {
        hero.Move(kRight * step);
        host.RunFrames();
    }
    EXPECT_EQ(lines, (Lines{"enter Zone", "stay Zone", "exit Zone", "bump Post", "part Post"}));
}

TEST_F(Collisions, AFastProjectileMeetsEverythingInTheOrderOfItsWay) {
    Place("Fence", {0, 1, 9.1F}, R"("boxCollider": {"size": [8, 2, 0.02]})");
    // Far is created before Near, so reporting by order of creation would fail. Both lie 0.1 off
    // the line and are touched; Beside, at 0.3, leaves a gap of 0.2 to the line and is missed.
    Character("Far", {0.1F, 0, 5.2F}, R"("radius": 0.1)");
    Character("Near", {-0.1F, 0, 4.9F}, R"("radius": 0.1)");
    Character("PointBlank", {0, 0, 0.3F}, R"("radius": 0.1)");
    Character("Beside", {0.3F, 0, 3}, R"("radius": 0.1)");

    // The shapes are left open on purpose: the trigger member and the closing brace are added when
    // the arrow is placed.
    for (const char* shape : {R"("sphereCollider": {"radius": 0.05,)", R"("boxCollider": {"size": 0.1,)",
                              R"("capsuleCollider": {"radius": 0.05, "height": 0.2, "axis": "z",)"}) {
        SCOPED_TRACE(shape);
        lines.clear();
        Node* arrow = Place("Arrow", kUp, shape + std::string(R"("trigger": true})"));
        arrow->AddComponent<Recorder>(lines);
        host.RunFrames();
        arrow->AddComponent<Flight>();
        host.RunFrames(20);
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("enter"); });
        EXPECT_EQ(lines, (Lines{"enter PointBlank", "enter Near", "enter Far", "enter Fence"}));
        Destroy(arrow);
    }
}

TEST_F(Collisions, AHandlerMayDestroyEitherSide) {
    Character("First", kZero);
    Node* second = &Character("Second", kZero).GetNode();
    Character("Third", kZero);
    Character("Fourth", kZero);
    Node* bomb = Place("Bomb", kUp, R"("sphereCollider": {"trigger": true})");
    bomb->AddComponent<Recorder>(lines)->onEnter = [&](Collider& other) {
        // Meeting First also destroys Second, which then gets no line. Meeting Third destroys the
        // bomb that is being called, so Fourth goes unreported; the handler must still be able to
        // finish with the next statement.
        Destroy(other.GetNode().name == "First" ? second : bomb);
        Destroy(&other.GetNode());
    };
    host.RunFrames(3);
    EXPECT_EQ(lines, (Lines{"enter First", "enter Third"}));
}

TEST_F(Collisions, ARayHeedsItsLengthAndMask) {
    AddFloor();
    Character("Hero", kZero);
    CollisionWorld& world = System<CollisionWorld>();
    // The direction has length 2, yet the distance to the ground comes out as 10: it is measured
    // in world units, not in multiples of the direction.
    const Ray down{{0, 10, 0}, {0, -2, 0}};

    EXPECT_NEAR(world.Raycast(down, 50).value().point.y, 1.4F, 0.01F);
    const RayHit ground = world.Raycast(down, 50, MaskOf({"Map"})).value();
    EXPECT_EQ(ground.collider->GetNode().name, "Floor");
    EXPECT_NEAR(ground.distance, 10, 0.01F);
    EXPECT_NEAR(ground.normal.y, 1, 0.01F);
    EXPECT_FALSE(world.Raycast(down, 9.9F, MaskOf({"Map"})));
}

TEST_F(Collisions, ABodyHearsOfThePointerThatRestsOnIt) {
    Character("Hero", kZero).GetNode().AddComponent<Recorder>(lines);
    Place("Camera", {0, 0.7F, -10}, R"("camera": {})");
    // Two frames on the hero give two lines, one for each frame; two frames beside it add none.
    for (const Vec2 pixel : {Vec2(360, 640), Vec2(100, 640)}) {
        System<Input>().QueueMove(Pointer::kMouse, pixel);
        host.RunFrames(2);
    }
    EXPECT_EQ(lines, (Lines{"pointer", "pointer"}));
}

}  // namespace
}  // namespace Engine
