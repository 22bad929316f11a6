/*
 * Runs the game scene with a recorder in the place of its HUD. The constructor registers
 * `BareScene` as the game scene and enters it. Each message that scene then receives is noted in
 * the test before it is acted on, and `CountOf` and `RunUntilSent` read those notes.
 * `ShowInterface` hands later messages to the real scene code.
 */
#include "Tests/support/BattleTest.h"

#include "Engine/core/ClassRegistry.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/stage/GameScene.h"
#include "Script/stage/WorldMgr.h"

namespace Testing {

using namespace VOzizevode;

/// The game scene with the test in the place of its interface.
class BattleTest::BareScene final : public GameScene {
public:
    BattleTest* test = nullptr;

    using GameScene::BeginRun;

    bool OnLoad() override { return true; }
    bool OnEnter() override { return true; }
    void OnLeave() override {}
    void OnUnLoad() override {}
    bool OnEvent(SceneMsgID msg, const std::any& param1, const std::any& param2) override {
        test->sent.emplace_back(msg, param1);
        test->secondParams[msg] = param2;
        if (msg == SceneMsgID::UI_UNIT_DAMAGE) {
            test->m_hits.push_back({Param<Ref<Unit>>(param1), Param<DamageInfo>(param2).damageValue});
        }
        if (test->m_hasInterface) return GameScene::OnEvent(msg, param1, param2);
        // No HUD is there to play the experience animation, so its callback is called at once.
        if (msg == SceneMsgID::UI_INGAME_ANI_EXP_SETTING) Param<InGameMgr::OnExpAni>(param2)(true);
        CarryOut(msg, param1, param2);
        return false;
    }
};

BattleTest::BattleTest() {
    // Registered before the scenes are rebuilt, so that `FindScene` yields a `BareScene` and the
    // cast holds. `test` is set before `SetScene` because `OnEvent` dereferences it.
    System<ClassRegistry<Scene>>().Register<BareScene>("VOzizevode.Scene.GameScene");
    SceneMgr::Instance().Terminate();
    SceneMgr::Instance().Initialize(Node::Create("Scenes"));
    static_cast<BareScene*>(SceneMgr::Instance().FindScene(SceneID::GAME))->test = this;
    SceneMgr::Instance().SetScene(SceneID::GAME, true);
}

void BattleTest::EnterChapter() {
    WorldMgr& world = WorldMgr::Instance();
    world.InitChapterData(kChapter);
    InGame().InitStageData(*world.GameStageData.curStageInfo);
    static_cast<BareScene*>(GameScene::Current())->BeginRun();
}

void BattleTest::ShowInterface() {
    UIMgr& ui = UIMgr::Instance();
    ui.Initialize(ui.GetNode().Parent());
    ui.OnLoadUI(SceneID::GAME);
    ui.OnEnter();
    // Set last: messages sent while the UI loads and enters still take the bare path in `OnEvent`.
    m_hasInterface = true;
    host.RunFrames();
}

void BattleTest::Send(SceneMsgID msg, const std::any& param1, const std::any& param2) {
    SceneMgr::Instance().SendSceneEvent(msg, param1, param2);
}

int BattleTest::CountOf(SceneMsgID msg) const {
    return static_cast<int>(std::ranges::count(sent, msg, &Message::first));
}

bool BattleTest::RunUntilSent(SceneMsgID msg, double seconds) {
    // Only a new message counts: if two were sent before, this waits for a third.
    const int before = CountOf(msg);
    return host.RunUntil([&] { return CountOf(msg) > before; }, seconds);
}

}  // namespace Testing
