#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Engine/core/Routine.h"
#include "Engine/core/Signal.h"
#include "Engine/scene/Node.h"
#include "Script/framework/Prelude.h"

namespace Engine {
class Button;
class Label;
class Picture;
class Sprite;
}  // namespace Engine

namespace VOzizevode {

/// The base of screens and popups. It owns one instance of a template while it is shown, and finds the controls in it
/// by name: nodes whose names hold "btn_", "txt_", "img_", "inp_" or "tex_" and that carry that kind of widget, and
/// nodes whose names hold "eff_". A name that is missing is logged as an error, and the operation does nothing.
class UIBase : public Object {
public:
    /// How far the controls on a tall screen's edges move inwards.
    static constexpr float kTallScreenShift = 50;

    /// The name under which its class is registered: "VOzizevode.UI.UI_Lobby".
    const std::string& UIID() const { return m_id; }
    /// The root of the loaded tree, or null.
    Node* UIROOT() const { return _objRoot; }

    /// Loads the template under `parent` and finds its controls.
    virtual bool Initialize(std::string_view path, Node* parent);
    virtual void Terminate();
    virtual bool OnEnter() { return RegisterControls(); }
    virtual void OnLeave() {}
    /// Called each frame on the current screen and on the top popup.
    virtual void OnUpdate() {}

    /// The counter by which popups are stacked over a screen. Each read raises it by the screen's own step.
    int LASTDEPTH() { return _lastDepth += m_depthStep; }
    void SetLASTDEPTH(int depth) { _lastDepth = depth; }

    /// Runs a routine that ends when this tree is destroyed, whatever lies on top and also while the game is paused.
    RoutineHandle StartRoutine(Routine routine);

    // Controls by name.

    Node* FindControl(std::string_view name) const;
    Label* GetLabelTxt(std::string_view controlName) const;
    Picture* GetUItexture(std::string_view controlName) const;
    Sprite* GetSpriteImg(std::string_view controlName) const;
    Button* GetButton(std::string_view controlName) const;

    bool SetLabelTxt(std::string_view controlName, std::string_view txt) const;
    static bool SetLabelTxt(Label* component, std::string_view txt);
    bool SetSpriteImg(std::string_view controlName, std::string_view spriteName) const;
    bool SetButtonImg(std::string_view controlName, std::string_view spriteName) const;
    bool UIObjectOnOff(std::string_view controlName, bool onOff) const;
    /// Enables or disables a button, which stays visible.
    bool BtnOnOff(std::string_view controlName, bool onOff) const;

    /// The sprite of the frame of a unit's table grade, 1 to 5; any other grade has the plainest.
    static std::string_view GetGradeImgName(int _grade);
    /// Shows the frame of a unit's table grade, 1 to 5.
    static void GradeImgSetting(Sprite* com, int grade);
    static void GradeImgSetting(Button* com, int grade);

protected:
    explicit UIBase(int depthStep = 0) : m_depthStep(depthStep) {}

    /// Where a class binds its handlers.
    virtual bool RegisterControls() { return true; }

    /// Adds a click handler to a button: `OnClick("btn_Start", &UI_Lobby::btn_Start_onClick)`, or a callable, which may
    /// capture `this`.
    template <std::derived_from<UIBase> Self>
    void OnClick(std::string_view controlName, void (Self::*handler)()) {
        OnClick(controlName, Bind(static_cast<Self*>(this), handler));
    }
    void OnClick(std::string_view controlName, std::function<void()> handler);
    /// The same for a button that first plays the click sound.
    void OnTap(std::string_view controlName, std::function<void()> handler);

    /// On a tall screen, moves the node at that path down, clear of a camera's notch.
    void LowerOnTallScreen(std::string_view path) const;

    /// A node of the tree by its path from the root. The template must have it: throws when it does not.
    Node& NodeAt(std::string_view path) const;
    template <class T>
    T& ComponentAt(std::string_view path) const {
        T* component = NodeAt(path).template GetComponent<T>();
        if (!component) ThrowMissing(path, typeid(T));
        return *component;
    }

private:
    friend class UIMgr;

    bool LoadUI(std::string_view path, Node* parent);
    void UnLoadUI();
    void InitUIControls(Node& obj);
    static bool IsComponent(const Node& obj);
    template <class Widget>
    Widget* WidgetOf(const Node* control, std::string_view kind) const;
    template <class Widget>
    Widget* GetWidget(std::string_view controlName, std::string_view kind) const;
    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;

    std::string m_id;
    int m_depthStep;
    int _lastDepth = 0;
    Ref<Node> _objRoot;
    std::map<std::string, Ref<Node>, std::less<>> _dicControlList;
};

}  // namespace VOzizevode
