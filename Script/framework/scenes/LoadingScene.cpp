/*
 * Takes the game from the platform's checks to the title. Entering starts the services check; two
 * scene messages then lead through the remote configuration to the version check, which ends in a
 * notice, an update dialog or the `Loading` routine. That routine runs the steps of `kSteps` in
 * order and moves the gauge after each. A step that throws ends the routine for good with a
 * notice, while one that returns false does not hold up the rest.
 */
#include "Script/framework/scenes/LoadingScene.h"

#include <charconv>

#include "Engine/core/System.h"
#include "Engine/scene/Runtime.h"
#include "Engine/ui/UiSpace.h"
#include "Engine/ui/draw/SpriteLibrary.h"
#include "Script/UI/Popup/UIPopup_OneButton.h"
#include "Script/UI/Popup/UIPopup_TwoButton.h"
#include "Script/UI/UIMgr.h"
#include "Script/UI/UI_Loading.h"
#include "Script/framework/GameApp.h"
#include "Script/framework/ManagerStep.h"
#include "Script/framework/camera/CameraMgr.h"
#include "Script/framework/scenes/SceneMgr.h"
#include "Script/framework/scenes/StartupText.h"
#include "Script/player/CommonData.h"
#include "Script/player/GPGSMgr.h"
#include "Script/player/LocalText.h"
#include "Script/stage/InGameMgr.h"
#include "Script/stage/WorldMgr.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/JTableHelper.h"
#include "Script/tables/rows/UnitTables.h"
#include "Script/units/PlayerMgr.h"
#include "Script/units/entity/EntityMgr.h"
#include "Services/Version.h"

namespace VOzizevode {
namespace {

/// In English, because it may be the texts that failed to load.
void ShowFatalNotice(std::string_view what, std::string_view detail) {
    if (const auto notice = UIMgr::Instance().AddUIPopup<UIPopup_OneButton>()) {
        notice->DataSetting(false, "Sorry", fmt::format("{}\n{}", what, detail), "Exit");
    }
}

/// Throws when a table is missing or has a bad row.
bool LoadTables(Node* /*root*/) {
    JDataTableMgr& tables = JDataTableMgr::Instance();
    // The version texts serve the update dialog, and `AppVersionCheck` starts the loading only
    // when it shows none, so they can go before the full load.
    tables.UnLoadVersionTable();
    const int failed = tables.LoadAll();
    // The text reaches the player through `TryStep`: with two bad tables the notice ends in "2 of
    // its tables could not be read."
    if (failed > 0) throw std::runtime_error(fmt::format("{} of its tables could not be read.", failed));
    return true;
}

/// The lobby opens on the deck. Its portraits are drawn with the gauge's last frame, so that the graphics driver
/// compiles the model shaders there and not on the player's tap.
void RequestDeckPortraits() {
    auto& sprites = System<SpriteLibrary>();
    for (const int unitId : CommonData::StoredDeck()) {
        const UnitBaseTable* row = JTableHelper::GetUnitBaseTable(unitId);
        // A unit without a row, or with an icon that the library does not know, is passed over.
        // This only prepares drawing, so a gap here must not stop the start-up.
        const SpriteInfo* portrait = row ? sprites.Find(row->m_szIconResourceName) : nullptr;
        if (portrait) sprites.Request(*portrait, UiSpace::PixelsPerUnit());
    }
}

/// The profile's settings, and then the portraits, which need the tables.
bool InitializeCommonData(Node* root) {
    if (!ManagerStep::Initialize<CommonData>(root)) return false;
    RequestDeckPortraits();
    return true;
}

// Run from top to bottom, so the order counts: `LoadTables` has to stay ahead of
// `InitializeCommonData`, which looks up rows for the portraits. The array's size is also the
// gauge's maximum, so a new step needs a larger count here and nothing in `Loading`.
constexpr std::array<ManagerStep, 7> kSteps{{
    {ManagerStep::Initialize<InGameMgr>, "WorldMgr Init success", "GameApp Awake() - WorldMgr Init fail!!",
     Log::Level::Error},
    {ManagerStep::Initialize<EntityMgr>, "EntityMgr Init Success!!", "GameApp Awake() - EntityMgr Init fail!"},
    {ManagerStep::Initialize<WorldMgr>, "WorldMgr Init Success!!", "GameApp Awake() - WorldMgr Init fail!"},
    {LoadTables, "Table AllLoad Success!!", ""},
    {ManagerStep::Initialize<PlayerMgr>, "PlayerMgr Init Success!!", "GameApp Awake() - PlayerMgr Init fail!"},
    {ManagerStep::Initialize<CameraMgr>, "CameraMgr Init Success!!", "GameApp Awake() - CameraMgr Init fail!"},
    {InitializeCommonData, "CommonData Init Success!!", "GameApp Awake() - CommonData Init fail!"},
}};

/// Nothing, once the player has been told, when the game cannot go on.
std::optional<bool> TryStep(const ManagerStep& step) {
    // Three outcomes leave here: true, false for a step that reports failure, and nothing for one
    // that threw. Only the last makes `Loading` give up.
    try {
        return step.Run(APP::GetApp()->RootTransform());
    } catch (const std::exception& error) {
        Log::Error("LoadingScene - Loading() - {}", error.what());
        ShowFatalNotice("The game's data could not be loaded.", error.what());
        return std::nullopt;
    }
}

/// Of "1.1.0", the 1.1.
double VersionNumber(std::string_view text) {
    // Stays 0 when the text does not begin with a number, and any positive published version then
    // counts as newer.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

bool LoadingScene::OnEnter() {
    if (!Scene::OnEnter()) return false;
    // The callback captures nothing, so it may run at any later time, even when this scene has
    // been left.
    GPGSMgr::Instance().GpgVersionCheck(
        [](const std::string& status) { ShowFatalNotice("The platform's services are not ready.", status); });
    return true;
}

bool LoadingScene::OnEvent(SceneMsgID uID, const std::any& /*param1*/, const std::any& /*param2*/) {
    if (uID == SceneMsgID::LOADING_FIREBASE_VERSION_CHECK_SUCCESS) {
        RemoteCinfigCheck();
    } else if (uID == SceneMsgID::LOADING_APP_VERSION_CHECK) {
        // Must come before the check, which reads `AppIsOpen` and the published version from the
        // same manager.
        GPGSMgr::Instance().SetRemoteData();
        AppVersionCheck();
    }
    return false;
}

void LoadingScene::RemoteCinfigCheck() {
    GPGSMgr::Instance().RemoteConfigInit();
    GPGSMgr::Instance().RemoteConfigFetch();
}

void LoadingScene::AppVersionCheck() {
    const GPGSMgr& gate = GPGSMgr::Instance();
    // Only the exact text "false" closes the game; any other value goes on to the version check.
    if (gate.AppIsOpen == "false") {
        if (const auto notice = UIMgr::Instance().AddUIPopup<UIPopup_OneButton>()) notice->Sorry();
        return;
    }
    const double published = gate.GetVersionInfo();
    Log::Info("Market Version : {}, AppVersion : {}", published, Services::ApplicationVersion());
    // With "1.1.0" installed, a published 1.1 starts the loading and 1.2 brings up the dialog.
    // Written as a negation, so that a published value that is not a number also starts the
    // loading.
    if (!(published > VersionNumber(Services::ApplicationVersion()))) {
        SceneMgr::Instance().StartRoutine(Loading());
    } else if (const auto dialog = UIMgr::Instance().AddUIPopup<UIPopup_TwoButton>()) {
        dialog->Setting(LocalText(Text::UpdateTitle), LocalText(Text::UpdateMessage), LocalText(Text::Update),
                        LocalText(Text::UpdateExit), AppUpdate, AppExit, false, false);
    }
}

Routine LoadingScene::Loading() {
    // Needs `UI_Loading` to be the current screen. The routine is static and run by `SceneMgr`, so
    // it holds the screen itself across the frames.
    const Ref<UI_Loading> ui = UIMgr::Instance().CurrentUI<UI_Loading>();
    constexpr int MaxNum = kSteps.size();
    int CurNum = 0;
    ui->GaugeSetting(CurNum, MaxNum);
    co_await EndOfFrame();
    for (const ManagerStep& step : kSteps) {
        const std::optional<bool> done = TryStep(step);
        if (!done) co_return;
        // A failed step costs one extra frame and still moves the gauge, which thus runs from 0 of
        // 7 to 7 of 7 unless a step throws.
        if (!*done) co_await NextFrame();
        ui->GaugeSetting(++CurNum, MaxNum);
        // Lets the new gauge value be drawn before the next step blocks the frame.
        co_await EndOfFrame();
    }
    SceneMgr::Instance().SetScene(SceneID::INTRO);
}

void LoadingScene::AppUpdate() {
    GPGSMgr::Instance().goMarket();
    Quit();
}

void LoadingScene::AppExit() {
    Quit();
}

}  // namespace VOzizevode
