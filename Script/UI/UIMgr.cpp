/*
 * Makes the screens once by class name, then loads and drops the template of one at a time, with
 * popups stacked over it. OnLoadUI chooses _currentUI, on which OnEnter, OnLeave and UnLoadUI then
 * act. Popups are made afresh at each opening and destroyed at closing. They join _stackPopup
 * after their OnEnter and leave it before their OnLeave, so the stack holds only popups that are
 * fully open.
 */
#include "Script/UI/UIMgr.h"

#include "Engine/core/ClassRegistry.h"
#include "Engine/ui/UiCamera.h"
#include "Script/framework/resources/ResourceMgr.h"

namespace VOzizevode {
namespace {

constexpr float kOverlayTimeout = 10;

// Each name must match one registered by RegisterUIClasses; a screen that cannot be made is logged
// and left out, and Initialize still succeeds.
constexpr std::pair<SceneID, const char*> kScreens[] = {{SceneID::CI, "VOzizevode.UI.UI_CI"},
                                                        {SceneID::LOADING, "VOzizevode.UI.UI_Loading"},
                                                        {SceneID::INTRO, "VOzizevode.UI.UI_Intro"},
                                                        {SceneID::LOBBY, "VOzizevode.UI.UI_Lobby"},
                                                        {SceneID::GAME, "VOzizevode.UI.UI_InGame"}};

std::string Joined(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

}  // namespace

void UIMgr::OnCreate() {
    JMonoPersistSingleton::OnCreate();
    GetNode().AddComponent<UiCamera>();
}

bool UIMgr::Initialize(Node* refParent) {
    if (!Validate(refParent)) return false;
    for (const auto& [id, classname] : kScreens) CreateUI(id, classname);
    SetHideFlags(HideFlags::None);
    return true;
}

void UIMgr::Terminate() {
    UnLoadUI();
    for (const auto& [id, screen] : std::exchange(_dicUIs, {})) Destroy(screen);
    Release();
}

void UIMgr::Update() {
    if (_currentUI) _currentUI->OnUpdate();
    // Asked for after the screen's update, so a popup opened there is updated in the same frame.
    if (UIPopupBase* top = PeekCurrentPopup()) top->OnUpdate();
}

std::string UIMgr::ClassName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Takes what follows the last colon: "VOzizevode::UIPopup_Die" gives "UIPopup_Die". Without a
    // colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

UIBase* UIMgr::CreateUI(SceneID id, const std::string& classname) {
    UIBase* screen = System<ClassRegistry<UIBase>>().Create(classname);
    if (!screen) {
        Log::Error("{} type is null", classname);
        return nullptr;
    }
    screen->m_id = classname;
    _dicUIs.emplace(id, screen);
    return screen;
}

UIBase* UIMgr::FindUI(SceneID id) const {
    const auto found = _dicUIs.find(id);
    if (found != _dicUIs.end()) return found->second;
    Log::Error("UIMgr - FindUI - id = {}", ToString(id));
    return nullptr;
}

UIBase* UIMgr::FindUI(std::string_view uiID) const {
    for (const auto& [id, screen] : _dicUIs) {
        if (screen->UIID() == uiID) return screen;
    }
    return nullptr;
}

bool UIMgr::OnLoadUI(SceneID id) {
    // The screen becomes current before its load and stays so if that fails, so UnLoadUI still
    // terminates it.
    _currentUI = FindUI(id);
    if (!_currentUI) {
        Log::Error("UIMgr OnLoadUI {} not found", ToString(id));
        return false;
    }
    return _currentUI->Initialize(Joined("Prefabs/UI/", _currentUI->UIID().substr(kNamespace.size())), &GetNode());
}

bool UIMgr::OnEnter() {
    return _currentUI && _currentUI->OnEnter();
}

void UIMgr::OnLeave() {
    if (_currentUI) _currentUI->OnLeave();
}

void UIMgr::UnLoadUI() {
    if (!_currentUI) return;
    PopAllUIPopup();
    _currentUI->Terminate();
    _currentUI = nullptr;
}

UIPopupBase* UIMgr::AddUIPopup(std::string_view className) {
    const std::string id = Joined(kNamespace, className);
    UIPopupBase* popup = System<ClassRegistry<UIPopupBase>>().Create(id);
    if (!popup) {
        Log::Error("{} type is null", className);
        return nullptr;
    }
    popup->m_id = id;
    if (!popup->Initialize(Joined("Prefabs/UI/Popup/", className), &GetNode())) {
        // The qualified call skips a popup's own Terminate, which may rely on a setup that did not
        // finish.
        popup->UIBase::Terminate();
        Destroy(popup);
        return nullptr;
    }
    // A popup that is on screen must be on the stack, or nothing could close it.
    Guarded(*popup, "OnEnter", [popup] { popup->OnEnter(); });
    // Until this line the popup is not in the stack, so RemovePopup called from within its OnEnter
    // has no effect.
    return _stackPopup.emplace_back(popup);
}

void UIMgr::PopUIPopup() {
    RemovePopup(PeekCurrentPopup());
}

void UIMgr::PopAllUIPopup() {
    // The number of turns is fixed beforehand, so a popup opened by an OnLeave cannot keep the
    // loop going for ever.
    for (std::size_t open = _stackPopup.size(); open > 0; --open) PopUIPopup();
}

void UIMgr::RemovePopup(UIPopupBase* popup) {
    // Erasing first makes a second call from within OnLeave or Terminate return here.
    if (!popup || std::erase(_stackPopup, popup) == 0) return;
    popup->OnLeave();
    popup->Terminate();
    Destroy(popup);
}

UIPopupBase* UIMgr::PeekCurrentPopup() const {
    return _stackPopup.empty() ? nullptr : _stackPopup.back().Get();
}

UIPopupBase* UIMgr::PeekExistPopup(std::string_view PopupName) const {
    const std::string id = Joined(kNamespace, PopupName);
    for (auto popup = _stackPopup.rbegin(); popup != _stackPopup.rend(); ++popup) {
        if ((*popup)->UIID() == id) return *popup;
    }
    return nullptr;
}

void UIMgr::LoadingPopupOpen() {
    // A call while the overlay is up does not restart its ten seconds.
    if (_loadingPopup) return;
    _loadingPopup = ResourceMgr::Instance().SpawnGameObject("Prefabs/UI/ETC/UIPopup_Loading", &GetNode());
    if (!_loadingPopup) return;
    _loadingPopup->SetLocalScale(kOne);
    _loadingPopup->SetLocalPosition(kZero);
    DestroyAfter(_loadingPopup, kOverlayTimeout);
}

void UIMgr::LoadingPopupClose() {
    Destroy(_loadingPopup);
}

}  // namespace VOzizevode
