/*
 * Checks how ResourceMgr pools spawned nodes and how long EffectMgr keeps an effect before
 * releasing it. The fixture adds templates with known durations and delays, so that the expected
 * lifetimes can be worked out by hand.
 */
#include "Engine/particles/ParticleSystem.h"
#include "Script/framework/resources/EffectMgr.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

struct Pools : Testing::EngineTest {
    Pools() {
        AddTemplate("Prefabs/Effect/Plain", "{}");
        AddTemplate("Prefabs/Effect/Late", R"({"particles": {"duration": 1, "delay": 0.5}})");
        AddTemplate("Prefabs/Effect/Looping", R"({"particles": {"duration": 1, "loop": true}})");
    }

    Node* Spawn() { return resources.SpawnGameObject("Prefabs/Effect/Plain"); }

    ResourceMgr& resources = ResourceMgr::Instance();
    EffectMgr& effects = EffectMgr::Instance();
};

TEST_F(Pools, GiveBackTheLastOneFirstAndEachOnlyOnce) {
    const Ref<Node> first = Spawn(), second = Spawn();
    second->SetPosition({1, 2, 3});
    // The second node is returned twice. Were it pooled twice, the next two spawns would both hand
    // it out, instead of second and then first.
    for (Node* returned : {first, second, second}) resources.DestroyGameObject(returned);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(Spawn(), second);
    // A node comes back without a parent but with its old position, so whoever spawns it has to
    // place it.
    EXPECT_TRUE(second->IsActiveSelf() && !second->Parent() && second->Position() == Vec3(1, 2, 3));
    EXPECT_EQ(Spawn(), first);

    resources.DestroyGameObject(first);
    resources.Clear();
    // Clear destroys the pooled first, which its Ref shows as null, and leaves second, which is
    // still in use.
    EXPECT_TRUE(!first && second);
    EXPECT_FALSE(resources.SpawnGameObject("Prefabs/Effect/Missing"));
}

TEST_F(Pools, AnEffectIsReleasedAfterItsGivenOrMeasuredLife) {
    struct Case {
        const char* name;
        float lifeTime;
        EffectLoopType loop;
        double expected;
    };
    using enum EffectLoopType;
    // A life of -1 means measured: 0.5 delay + 1 duration = 1.5, while an effect without particles
    // gets 2. A looping one lasts a single duration as ONESHOT and 999 otherwise. A given life,
    // such as 0.7, wins over the measured one.
    for (const Case& c : {Case{"Plain", -1, NONE, 2},
                          {"Late", -1, NONE, 1.5},
                          {"Late", 0.7F, NONE, 0.7},
                          {"Looping", -1, ONESHOT, 1},
                          {"Looping", -1, NONE, 999}}) {
        SCOPED_TRACE(c.expected);
        bool released = false;
        effects.LoadEffect(c.name, kZero, true, c.lifeTime, c.loop, [&] { released = true; });
        host.RunSeconds(c.expected - 0.05);
        EXPECT_FALSE(released);
        host.RunSeconds(0.1);
        EXPECT_TRUE(released);
        EXPECT_EQ(effects.GetNode().ChildCount(), 0);
    }
}

TEST_F(Pools, AnOldTimerDoesNotTakeAnEffectFromItsNextUser) {
    Node* parent = Node::Create("Parent");
    EXPECT_FALSE(effects.LoadEffect("0", parent, true, 1, EffectLoopType::NONE));
    Node* effect = effects.LoadEffect("Late", parent, true, 1, EffectLoopType::NONE);
    effects.Release(effect);
    // The same node is handed out again while the one second of its first use is still running.
    // That old timer must not release it, and LOOP keeps it past its own given life of 1.
    ASSERT_EQ(effects.LoadEffect(EFFECT_RENDERQUEUETYPE::TOP, "Late", parent, true, 1, EffectLoopType::LOOP), effect);
    host.RunSeconds(2);
    EXPECT_EQ(effect->Parent(), parent);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->material.renderQueue, 3005);
}

}  // namespace
}  // namespace VOzizevode
