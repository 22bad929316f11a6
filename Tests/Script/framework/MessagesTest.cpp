/*
 * Covers the priority queue, scene switches and delayed scene messages. Each DiaryScene is
 * registered under a class name for SceneMgr to create, and appends its calls to one shared Diary.
 * Read hands out that text and empties it, so a check sees only what happened since the last one.
 * The fixture leaves the lobby loaded and entered.
 */
#include "Engine/core/ClassRegistry.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Tests/support/EngineTest.h"

namespace VOzizevode {
namespace {

using Queue = PriorityQueue<float, char>;

// The queue is taken by value, so draining it leaves the caller's own intact for further checks.
std::string Drain(Queue queue) {
    std::string values;
    while (!queue.IsEmpty()) values += queue.DequeueValue();
    return values;
}

TEST(PriorityQueues, YieldTheLeastFirstAndTiesInHeapOrder) {
    const Queue mixed({{3, 'c'}, {1, 'a'}, {5, 'e'}, {2, 'b'}, {4, 'd'}});
    EXPECT_EQ(Drain(mixed), "abcde");
    EXPECT_EQ(Drain(Queue::MergeQueues(mixed, Queue({{2.5F, 'x'}, {0, 'y'}}))), "yabxcde");
    Queue fewer = mixed;
    // An item is matched by priority and value together; the second call finds it gone and returns
    // false.
    EXPECT_TRUE(fewer.Remove({2, 'b'}));
    EXPECT_FALSE(fewer.Remove({2, 'b'}));
    EXPECT_EQ(Drain(fewer), "acde");

    Queue ties(Queue::MakeComparer(MsgComparer()));
    EXPECT_THROW(ties.Dequeue(), std::logic_error);
    // Taking A moves the last item, C, to the top of the heap. C ties with B and so is not swapped
    // down, which gives A, C, B rather than the order of entry.
    for (const char value : {'A', 'B', 'C'}) ties.Enqueue(1, value);
    EXPECT_EQ(Drain(ties), "ACB");
    // A queue with a comparer of its own cannot be merged with one that uses the default.
    EXPECT_THROW(Queue::MergeQueues(ties, mixed), std::logic_error);
}

struct Diary {
    std::string text;
    bool gameLoads = true;
};

template <SceneID id>
struct DiaryScene : Scene {
    static bool Write(std::string_view what) {
        System<Diary>().text += fmt::format("{}:{} ", ToString(id), what);
        return true;
    }

    SceneID GetSceneID() const override { return id; }
    // The entry is written before the result is decided, so a load that fails still shows in the
    // diary.
    bool OnLoad() override { return Write("load") && (id != SceneID::GAME || System<Diary>().gameLoads); }
    bool OnEnter() override { return Write("enter"); }
    void OnLeave() override { Write("leave"); }
    void OnUnLoad() override { Write("unload"); }
    bool OnEvent(SceneMsgID, const std::any& param1, const std::any&) override {
        return Write(Param<const char*>(param1));
    }
};

struct Scenes : Testing::EngineTest {
    Scenes() {
        auto& classes = System<ClassRegistry<Scene>>();
        classes.Register<DiaryScene<SceneID::CI>>("VOzizevode.Scene.CIScene");
        classes.Register<DiaryScene<SceneID::LOADING>>("VOzizevode.Scene.LoadingScene");
        classes.Register<DiaryScene<SceneID::INTRO>>("VOzizevode.Scene.IntroScene");
        classes.Register<DiaryScene<SceneID::LOBBY>>("VOzizevode.Scene.LobbyScene");
        classes.Register<DiaryScene<SceneID::GAME>>("VOzizevode.Scene.GameScene");
        scenes.Initialize(Node::Create("Root"));
        scenes.SetScene(SceneID::LOBBY);
        // This first request is carried out within the call; later ones without the second
        // argument wait for a frame.
        EXPECT_EQ(Read(), "LOBBY:load LOBBY:enter ");
    }

    static std::string Read() { return std::exchange(System<Diary>().text, ""); }

    SceneMgr& scenes = SceneMgr::Instance();
};

TEST_F(Scenes, OnlyTheLastRequestOfAFrameIsCarriedOut) {
    // INTRO is replaced before a frame runs, so it is never even loaded.
    scenes.SetScene(SceneID::INTRO);
    scenes.SetScene(SceneID::GAME);
    EXPECT_EQ(Read(), "");
    host.RunFrames(2);
    EXPECT_EQ(Read(), "LOBBY:leave LOBBY:unload GAME:load GAME:enter ");
    // Asking for the current scene succeeds, but only logs and does not reload it.
    EXPECT_TRUE(scenes.SetScene(SceneID::GAME, true));
    EXPECT_EQ(log.Count("VOzizevode.Scene.GameScenealready set"), 1);
    EXPECT_FALSE(scenes.SetScene(SceneID::NONE));
    EXPECT_TRUE(log.TakeError("Couldn't found next Scene"));
    EXPECT_EQ(Read(), "");
}

TEST_F(Scenes, ASwitchWhoseLoadFailsSaysSoAndQuits) {
    System<Diary>().gameLoads = false;
    EXPECT_FALSE(scenes.SetScene(SceneID::GAME, true));
    // The lobby is already unloaded when the load fails. GAME is unloaded without having been
    // entered, and no scene is left to go back to.
    EXPECT_EQ(Read(), "LOBBY:leave LOBBY:unload GAME:load GAME:unload ");
    EXPECT_EQ(scenes.CurrentScene()->GetSceneID(), SceneID::NONE);
    EXPECT_TRUE(host.GetRuntime().IsQuitRequested());
}

TEST_F(Scenes, ADelayedMessageArrivesAfterItsTimeAtWhicheverSceneIsCurrent) {
    constexpr auto kAny = SceneMsgID::TIMER_DATA_RESET;
    scenes.SendDelaySceneEvent(0.5F, kAny, "late");
    // The int does not fit the text that OnEvent asks for. It costs a logged error and no diary
    // entry, and the message after it still arrives.
    scenes.SendDelaySceneEvent(0.1F, kAny, 7);
    scenes.SendDelaySceneEvent(0.1F, kAny, "early");
    scenes.SendDelaySceneEvent(0, kAny, "now");
    EXPECT_EQ(Read(), "LOBBY:now ");
    // Thirty frames take in the 0.1 second messages but not the one due at 0.5.
    host.RunFrames(30);
    EXPECT_EQ(Read(), "LOBBY:early ");
    EXPECT_TRUE(log.TakeError("parameter is int, not char const*"));
    scenes.SetScene(SceneID::GAME, true);
    // Throws away the entries of the switch itself.
    Read();
    host.RunFrames();
    EXPECT_EQ(Read(), "GAME:late ");
}

}  // namespace
}  // namespace VOzizevode
