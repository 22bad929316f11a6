/*
 * Gives a UI class its prefab and access to the widgets in it. Initialize spawns the prefab and
 * walks it once to fill _dicControlList, which the named getters, setters and click handlers then
 * search; NodeAt looks through the tree by path instead. Marks in the node names decide what is
 * registered, so a widget without one cannot be found by name. A missing control is logged and
 * yields null or false, while a missing path throws. Terminate drops the tree together with the
 * map, whose plain pointers lead into it.
 */
#include "Script/UI/UIBase.h"

#include "Engine/ui/Label.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/Sprite.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/controls/TextInput.h"
#include "Script/UI/ControlWalk.h"
#include "Script/framework/resources/ResourceMgr.h"
#include "Script/framework/sound/SoundMgr.h"
#include "Script/player/CommonData.h"

namespace VOzizevode {
namespace {

bool IsNamed(const Node& node, std::string_view mark) {
    // The mark may stand anywhere in the name, not only at its start.
    return node.name.find(mark) != std::string::npos;
}

template <class Widget>
bool IsControl(const Node& node, std::string_view mark) {
    return IsNamed(node, mark) && node.GetComponent<Widget>();
}

}  // namespace

bool UIBase::Initialize(std::string_view path, Node* parent) {
    // Tested before anything is cleared, so a refused call leaves the present state alone.
    if (path.empty() || !parent) return false;
    // Cleared before loading, because emplace does not overwrite: an entry left from an earlier
    // prefab would win over the new node of that name.
    _dicControlList.clear();
    _lastDepth = 0;
    return LoadUI(path, parent);
}

void UIBase::Terminate() {
    UnLoadUI();
    _dicControlList.clear();
}

bool UIBase::LoadUI(std::string_view path, Node* parent) {
    _objRoot = ResourceMgr::Instance().SpawnGameObject(path, parent);
    // After a failure the root is null and the map empty. StartRoutine then returns an empty
    // handle, and NodeAt throws.
    if (!_objRoot) {
        Log::Error("LoadUI - ({}) load fail!!", path);
        return false;
    }
    _objRoot->SetLocalPosition(kZero);
    InitUIControls(*_objRoot);
    return true;
}

void UIBase::UnLoadUI() {
    // The member is already null when Destroy runs, so nothing called from there can reach the old
    // root through it.
    Destroy(std::exchange(_objRoot, nullptr));
}

void UIBase::InitUIControls(Node& obj) {
    WalkControls(obj, [this](Node& node, bool isLeaf) {
        // An effect is registered by its name alone, without a check for a component, and a second
        // one of the same name is dropped without a log.
        if (IsNamed(node, "eff_")) {
            _dicControlList.emplace(node.name, &node);
            return false;
        }
        // emplace reports false for a name already taken, and the first node keeps it. Whether the
        // node is a leaf changes only the message.
        if (!IsComponent(node) || _dicControlList.emplace(node.name, &node).second) return true;
        if (isLeaf) {
            Log::Error("UI Prefab has same Control ({})", node.name);
        } else {
            Log::Error("InitUIControls {} is already exists", node.name);
        }
        return true;
    });
}

bool UIBase::IsComponent(const Node& obj) {
    // Name and component must agree: a node called "btn_Close" without a Button is not registered.
    return IsControl<Button>(obj, "btn_") || IsControl<Label>(obj, "txt_") || IsControl<Sprite>(obj, "img_") ||
           IsControl<TextInput>(obj, "inp_") || IsControl<Picture>(obj, "tex_");
}

RoutineHandle UIBase::StartRoutine(Routine routine) {
    // Routines are tied to both this object and its root, so without a root none is started.
    if (!_objRoot) return {};
    return Engine::StartRoutine(this, std::move(routine), _objRoot);
}

Node* UIBase::FindControl(std::string_view name) const {
    const auto found = _dicControlList.find(name);
    if (found != _dicControlList.end()) return found->second;
    Log::Error("_dicControlList do not have GameObject!! - {}", name);
    return nullptr;
}

template <class Widget>
Widget* UIBase::WidgetOf(const Node* control, std::string_view kind) const {
    // Silent on null, because FindControl has already logged the missing name.
    if (!control) return nullptr;
    Widget* widget = control->GetComponent<Widget>();
    // The kind serves only the message; the template argument is what selects the component.
    if (!widget) Log::Error("{} OBJ do not have Component '{}'", control->name, kind);
    return widget;
}

template <class Widget>
Widget* UIBase::GetWidget(std::string_view controlName, std::string_view kind) const {
    const Node* control = FindControl(controlName);
    if (!control) Log::Error("{} OBJ is null", controlName);
    return WidgetOf<Widget>(control, kind);
}

Label* UIBase::GetLabelTxt(std::string_view controlName) const {
    return GetWidget<Label>(controlName, "UILabel");
}

Picture* UIBase::GetUItexture(std::string_view controlName) const {
    return GetWidget<Picture>(controlName, "UITexture");
}

Sprite* UIBase::GetSpriteImg(std::string_view controlName) const {
    return GetWidget<Sprite>(controlName, "UISprite");
}

Button* UIBase::GetButton(std::string_view controlName) const {
    return GetWidget<Button>(controlName, "UIButton");
}

// The result tells whether the label was found, not whether its text changed.
bool UIBase::SetLabelTxt(std::string_view controlName, std::string_view txt) const {
    return SetLabelTxt(WidgetOf<Label>(FindControl(controlName), "UILabel"), txt);
}

bool UIBase::SetLabelTxt(Label* component, std::string_view txt) {
    // Null is accepted, so the result of a lookup can be passed in unchecked.
    if (component) component->SetText(txt);
    return component != nullptr;
}

bool UIBase::SetSpriteImg(std::string_view controlName, std::string_view spriteName) const {
    auto* sprite = WidgetOf<Sprite>(FindControl(controlName), "UISprite");
    if (sprite) sprite->SetSpriteName(spriteName);
    return sprite != nullptr;
}

bool UIBase::SetButtonImg(std::string_view controlName, std::string_view spriteName) const {
    auto* button = WidgetOf<Button>(FindControl(controlName), "UIButton");
    if (button) button->SetNormalSprite(spriteName);
    return button != nullptr;
}

bool UIBase::UIObjectOnOff(std::string_view controlName, bool onOff) const {
    Node* control = FindControl(controlName);
    if (control) control->SetActive(onOff);
    return control != nullptr;
}

bool UIBase::BtnOnOff(std::string_view controlName, bool onOff) const {
    auto* button = WidgetOf<Button>(FindControl(controlName), "UIButton");
    // Only the Button is switched and its node stays active, whereas UIObjectOnOff switches the
    // whole node.
    if (button) button->SetEnabled(onOff);
    return button != nullptr;
}

std::string_view UIBase::GetGradeImgName(int _grade) {
    // Grades 2 to 5 have frames of their own; 1 and any number outside the range share the
    // default. The names must match the sprites letter for letter, and as literals they outlive
    // any caller.
    switch (_grade) {
        case 2: return "Summon_Rare_line";
        case 3: return "Summon_Special_line";
        case 4: return "Summon_Special_Rare_line";
        case 5: return "Summon_Super_Special_Rare_line";
        default: return "Summon_nomal_line";
    }
}

void UIBase::GradeImgSetting(Sprite* com, int grade) {
    if (com) com->SetSpriteName(GetGradeImgName(grade));
}

void UIBase::GradeImgSetting(Button* com, int grade) {
    if (com) com->SetNormalSprite(GetGradeImgName(grade));
}

void UIBase::OnClick(std::string_view controlName, std::function<void()> handler) {
    // If the button is missing, the handler is dropped and the log is the only sign of it.
    if (auto* button = WidgetOf<Button>(FindControl(controlName), "UIButton")) {
        button->onClick.Add(this, std::move(handler));
    }
}

void UIBase::OnTap(std::string_view controlName, std::function<void()> handler) {
    OnClick(controlName, [action = std::move(handler)] {
        // The sound comes before the action, since the action may close this very UI.
        SoundMgr::Instance().PlaySFXUI(Sfx::Click);
        action();
    });
}

void UIBase::LowerOnTallScreen(std::string_view path) const {
    // On other devices the path is not even looked up, so a wrong one throws only on a tall
    // screen.
    if (!CommonData::Instance().GetIsIPhoneX()) return;
    Node& node = NodeAt(path);
    // The shift is relative to the present position, so a second call on the same node lowers it
    // again.
    node.SetLocalPosition(node.LocalPosition() - kUp * kTallScreenShift);
}

Node& UIBase::NodeAt(std::string_view path) const {
    Node* node = _objRoot ? _objRoot->Find(path) : nullptr;
    // A UI that is not loaded counts as a missing path too. ThrowMissing does not return, which
    // makes the dereference below valid.
    if (!node) ThrowMissing(path, typeid(Node));
    return *node;
}

void UIBase::ThrowMissing(std::string_view path, const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {} at {}", m_id, TypeName(type), path));
}

}  // namespace VOzizevode
