/*
 * Checks what stays valid when nodes, routines, signals and child lists are changed or destroyed
 * while their own callbacks run. The tests set up a scene, let the inherited host run frames, then
 * compare what the callbacks recorded in captured locals. Two moments matter: a Ref turns false as
 * soon as Destroy is called, while the object's memory must last until the running callback has
 * returned.
 */
#include <thread>

#include "Engine/core/Signal.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Behaviour.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

using Lifetime = Testing::EngineTest;

struct Scripted : Behaviour {
    void Update() override { onUpdate(); }

    std::function<void()> onUpdate = [] {};
    // Read after Destroy, so the text must exceed the short-string buffer: its characters then sit
    // in a heap block that would be gone had the object been freed early.
    std::string payload = "a text long enough to live on the heap";
};

Scripted* MakeScripted() {
    return Node::Create("Scripted")->AddComponent<Scripted>();
}

Routine CoCount(int* count, RoutineHandle* self, int stopAt) {
    const std::string local(100, 'x');
    while (true) {
        // self is followed only on the pass that reaches stopAt. Counts rise from zero, so -1 is
        // not met and nullptr may go with it. After Stop the body still runs on to co_await, so
        // local must outlive the call.
        if (++*count == stopAt) self->Stop();
        EXPECT_EQ(local.size(), 100U);
        co_await Seconds(0.5F);
    }
}

Routine CoThrow() {
    co_await NextFrame();
    throw std::runtime_error("from a routine");
}

TEST_F(Lifetime, AnObjectDestroyedInItsOwnCallbackFinishesIt) {
    const Ref<Scripted> doomed = MakeScripted();
    std::string seen;
    doomed->onUpdate = [&] {
        Destroy(&doomed->GetNode());
        EXPECT_FALSE(doomed);
        EXPECT_FALSE(Node::FindInScene("Scripted"));
        seen += doomed->payload;
    };
    host.RunFrames(2);
    EXPECT_EQ(seen, "a text long enough to live on the heap");
    EXPECT_EQ(ObjectTable::LiveCount(), 0U);
}

TEST_F(Lifetime, AStaleRefThrowsAndNeverMeansTheSlotsNextObject) {
    const Ref<Node> stale = Node::Create("Old");
    Destroy(stale);
    host.RunFrames();
    // Created only after a frame has run, so that the new node can take over the slot the old one
    // gave up.
    Node::Create("New");
    EXPECT_FALSE(stale);
    EXPECT_FALSE(Ref<Object>(stale));
    EXPECT_THROW(stale->Path(), std::logic_error);
    EXPECT_THROW(Ref<Node>()->Path(), std::logic_error);
}

TEST_F(Lifetime, ARoutineEndsByItsOwnStopOrWithItsHostOrCompanion) {
    Node *owner = Node::Create("Owner"), *doomed = Node::Create("Doomed");
    std::array<int, 3> counts{};
    RoutineHandle self = StartRoutine(owner, CoCount(&counts[0], &self, 3));
    const RoutineHandle hosted = StartRoutine(doomed, CoCount(&counts[1], nullptr, -1));
    // The third argument ties the routine to a companion: it ends with doomed although its host,
    // owner, lives on.
    StartRoutine(owner, CoCount(&counts[2], nullptr, -1), doomed);
    host.RunFrames(29);
    EXPECT_EQ(counts, (std::array{1, 1, 1}));
    host.RunFrames();
    EXPECT_EQ(counts, (std::array{2, 2, 2}));
    Destroy(doomed);
    EXPECT_FALSE(hosted.IsRunning());
    host.RunSeconds(3);
    EXPECT_EQ(counts, (std::array{3, 2, 2}));
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Lifetime, ChildrenMayChangeWhileTheyAreWalked) {
    Node* parent = Build(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})");
    std::string visited;
    // Only "a" and "d" are visited: "b" is destroyed and "c" moved away before their turn, and the
    // fifty nodes added during the walk are left out of it.
    parent->ForEachChild([&](Node& child) {
        visited += child.name;
        if (child.name != "a") return;
        Destroy(&child);
        Destroy(parent->Find("b"));
        parent->Find("c")->SetParent(nullptr);
        for (int i = 0; i < 50; ++i) Node::Create("new", parent);
    });
    EXPECT_EQ(visited, "ad");
}

TEST_F(Lifetime, WhatIsPutUnderADestroyedNodeGoesWithIt) {
    Node* parent = Node::Create("Parent");
    const Ref<Node> moved = Node::Create("Moved");
    Destroy(parent);
    moved->SetParent(parent);
    const Ref<Node> built = Build(R"({"children": [{}]})", parent);
    const Ref<Scripted> added = parent->AddComponent<Scripted>();
    EXPECT_FALSE(moved || built || added);
    host.RunFrames();
    EXPECT_TRUE(Node::Roots().empty());
}

TEST_F(Lifetime, AnExceptionIsLoggedWithItsSourceAndTheFrameGoesOn) {
    Scripted* thrower = MakeScripted();
    thrower->onUpdate = [] { throw std::runtime_error("from a step"); };
    thrower->StartRoutine(CoThrow());
    int steps = 0;
    MakeScripted()->onUpdate = [&] { ++steps; };
    Post([] { throw std::runtime_error("from a post"); });
    host.RunFrames();
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(log.TakeError("Scripted: from a step"));
    EXPECT_TRUE(log.TakeError("Scripted: from a routine"));
    EXPECT_TRUE(log.TakeError("from a post"));
}

TEST_F(Lifetime, HandlersMayChangeTheirSignalAndEndWithTheirOwner) {
    Signal<> signal;
    Node* owner = Node::Create("Owner");
    std::string calls;
    Signal<>::Id second = 0;
    signal.AddOnce([&] {
        calls += 'a';
        // second is captured by reference, so the id assigned after AddOnce is seen here. The
        // first Emit gives only "a", since the removed handler loses its turn and the added one
        // waits for the second Emit.
        signal.Remove(second);
        signal.Add(owner, [&] { calls += 'c'; });
    });
    second = signal.Add([&] { calls += 'b'; });
    signal.Emit();
    signal.Emit();
    Destroy(owner);
    signal.Emit();
    EXPECT_EQ(calls, "ac");
}

TEST_F(Lifetime, ACallbackPostedByAnotherThreadRunsOnTheMainLoop) {
    std::thread::id ranOn;
    // Joining first guarantees that the callback is queued before the frame runs.
    std::thread([&] { Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    host.RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Engine
