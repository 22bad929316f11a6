/*
 * Builds a signed-in profile on a small set of hand-made table rows, with recording scenes in
 * place of working ones. The constructor goes from rows to interface, scenes and sign-in, because
 * each later part is started on top of the earlier ones. A scene message reaches the current
 * NotingScene, which appends it through Notebook to the fixture's `sent` list, and TakeMessages
 * empties that list. Restart is both the last step of the setup and the way for a test to load the
 * profile again.
 */
#include "Tests/support/ProfileTest.h"

#include "Engine/core/ClassRegistry.h"
#include "Script/UI/UIMgr.h"
#include "Script/framework/Launch.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/tables/rows/AllTables.h"

namespace Testing {

using namespace VOzizevode;

namespace {

using Notes = std::vector<std::pair<SceneMsgID, std::any>>;

// The scenes are registered by class and get no reference to the fixture, so they find its list
// through this system.
struct Notebook {
    Notes* notes = nullptr;
};

template <SceneID Id>
class NotingScene final : public Scene {
public:
    static void Register(std::string_view className) {
        // The registered name is the prefix plus the class name: "LobbyScene" becomes
        // "VOzizevode.Scene.LobbyScene".
        System<ClassRegistry<Scene>>().Register<NotingScene>(fmt::format("VOzizevode.Scene.{}", className));
    }

    SceneID GetSceneID() const override { return Id; }
    bool OnLoad() override { return true; }
    bool OnEnter() override { return true; }
    void OnLeave() override {}
    void OnUnLoad() override {}
    bool OnEvent(SceneMsgID id, const std::any& param1, const std::any& /*param2*/) override {
        System<Notebook>().notes->emplace_back(id, param1);
        return true;
    }
};

}  // namespace

ProfileTest::ProfileTest() : m_managers(Node::Create("Managers")) {
    constexpr int kStarterDeck = 1;
    constexpr int kLevels = 10;
    LoadShippedRows<LocalStringTable, SoundTable>();
    GiveRow(AccountTable{.m_nindex = ToInt(TABLE_IDX::ACCOUNT_TABLE),
                         .m_nEnergyChargeSec = kRefillSeconds,
                         .m_nEnergyChargeValue = 1,
                         .m_nDefaultDeckIdx = kStarterDeck,
                         .m_nMaxLevel = kLevels});
    for (int level = 1; level <= kLevels; ++level) {
        // Level 1 needs 100 experience and holds 20 stamina; level 10 needs 1000 and holds 20 + 10
        // - 1 = 29.
        GiveRow(AccountLevelTable{.m_nindex = AccountLevelId(level),
                                  .m_nNeedAccountExp = 100 * level,
                                  .m_nLevelMaxEnergy = kStaminaCap + level - 1});
    }
    for (const int id : kVarur) GiveRow(UnitBaseTable{.m_nindex = id, .m_nCharacterType = CHARACTER_TYPE::VARUR});
    // The deck takes the first kDeckSize ids of kVarur, which therefore must hold at least that
    // many.
    std::copy_n(kVarur.begin(), UserInfo::kDeckSize, GiveRow<DeckTable>(kStarterDeck).m_nUnitIdx.begin());
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        GiveRow(ChapterTable{.m_nindex = kFirstChapterIds[difficulty],
                             .m_nStageCount = kChapterFloors,
                             .m_nModType = static_cast<STAGE_DIFFICULTY>(difficulty)});
    }

    // The interface's root is the game's own, so that popups can be opened and tapped.
    Destroy(std::exchange(root, &UIMgr::Instance().GetNode()));
    UIMgr::Instance().Validate(m_managers);
    RegisterClasses();

    // Must come before a scene can get a message, since OnEvent writes through this pointer
    // without a null check.
    System<Notebook>().notes = &sent;
    NotingScene<SceneID::CI>::Register("CIScene");
    NotingScene<SceneID::LOADING>::Register("LoadingScene");
    NotingScene<SceneID::INTRO>::Register("IntroScene");
    NotingScene<SceneID::LOBBY>::Register("LobbyScene");
    NotingScene<SceneID::GAME>::Register("GameScene");
    SceneMgr::Instance().Initialize(m_managers);
    SceneMgr::Instance().SetScene(SceneID::LOBBY);

    Gate().Initialize(m_managers);
    Gate().SignIn();
    host.RunFrames();
    Restart();
    // Drops the messages of the setup, so a test sees only those that it causes itself.
    sent.clear();
}

void ProfileTest::Restart() {
    Profile().Terminate();
    Profile().Initialize(m_managers);
    Profile().LoginDataSetting();
    Profile().StaminaInit();
}

std::string ProfileTest::Stored(const std::string& key) {
    // A key that was never saved and one saved as an empty text look the same here.
    return Services::GetPlatform().store->GetString(key).value_or("");
}

void ProfileTest::Store(const std::string& key, std::string value) {
    Services::GetPlatform().store->SetString(key, std::move(value));
}

std::vector<SceneMsgID> ProfileTest::TakeMessages() {
    std::vector<SceneMsgID> ids;
    // The exchange leaves `sent` empty, so a message is returned by one call only.
    for (const Message& message : std::exchange(sent, {})) ids.push_back(message.first);
    return ids;
}

}  // namespace Testing
