#pragma once

#include <map>
#include <span>
#include <vector>

#include "Script/UI/UIPopupBase.h"
#include "Script/framework/Singleton.h"
#include "Script/framework/scenes/SceneID.h"

namespace VOzizevode {

class UIJoystick;

/// Owns everything on screen that is not the battlefield: the five screens, the stack of popups and the loading
/// overlay. Each frame it updates the current screen and the top popup. Classes are listed in UIClasses.cpp.
class UIMgr final : public JMonoPersistSingleton<UIMgr>, public ICommonMgr {
public:
    /// What the registered name of every screen and popup class begins with.
    static constexpr std::string_view kNamespace = "VOzizevode.UI.";

    /// The stick of the battle screen while that is shown.
    Ref<UIJoystick> JOY_STICK;

    bool Initialize(Node* refParent) override;
    void Terminate() override;

    // Screens. The current scene drives them.

    bool OnLoadUI(SceneID id);
    bool OnEnter();
    void OnLeave();
    /// Closes every popup first.
    void UnLoadUI();

    /// Null between two scenes.
    UIBase* CurrentUI() const { return _currentUI; }
    /// Null also when the current screen is another.
    template <std::derived_from<UIBase> Screen>
    Screen* CurrentUI() const {
        return _currentUI.As<Screen>();
    }
    UIBase* FindUI(SceneID id) const;
    UIBase* FindUI(std::string_view uiID) const;

    // Popups.

    /// Opens a popup, for the caller to fill at once. Null, with an error line, when its class or template is missing.
    UIPopupBase* AddUIPopup(std::string_view className);
    template <std::derived_from<UIPopupBase> Popup>
    Ref<Popup> AddUIPopup() {
        return static_cast<Popup*>(AddUIPopup(ClassName(typeid(Popup))));
    }

    void PopUIPopup();
    void PopAllUIPopup();
    /// Closes that popup wherever it lies in the stack; nothing when it is null or not open.
    void RemovePopup(UIPopupBase* popup);

    UIPopupBase* PeekCurrentPopup() const;
    /// The topmost popup of that class, or null.
    UIPopupBase* PeekExistPopup(std::string_view PopupName) const;
    template <std::derived_from<UIPopupBase> Popup>
    Popup* PeekExistPopup() const {
        for (auto popup = _stackPopup.rbegin(); popup != _stackPopup.rend(); ++popup) {
            if (Popup* found = popup->template As<Popup>()) return found;
        }
        return nullptr;
    }
    /// The bottom one first.
    std::span<const Ref<UIPopupBase>> Popups() const { return _stackPopup; }

    // The overlay that holds all input while a purchase is pending. It goes by itself after ten seconds.

    void LoadingPopupOpen();
    void LoadingPopupClose();

private:
    void OnCreate() override;
    void Update() override;

    /// "UIPopup_Die".
    static std::string ClassName(const std::type_info& type);
    UIBase* CreateUI(SceneID id, const std::string& classname);

    Ref<UIBase> _currentUI;
    std::vector<Ref<UIPopupBase>> _stackPopup;
    std::map<SceneID, Ref<UIBase>> _dicUIs;
    Ref<Node> _loadingPopup;
};

}  // namespace VOzizevode
