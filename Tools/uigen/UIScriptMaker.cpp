/*
 * Turns a template's node tree into the text of a C++ class and saves it as a header. The
 * constructor walks the tree once, and `Examine` gathers the bindings and the highest panel depth;
 * after that nothing changes, so `Source` can be called repeatedly with the same result. `Source`
 * fills one large format string with the pieces that the other methods build, and `CreateUIFile`
 * writes it out. A name that cannot stand in C++ stops the work with an exception during the walk,
 * before any file is touched.
 */
#include "Tools/uigen/UIScriptMaker.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "Engine/ui/Panel.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/controls/PopupList.h"
#include "Engine/ui/controls/Slider.h"
#include "Engine/ui/controls/TextInput.h"
#include "Engine/ui/controls/Toggle.h"
#include "Script/UI/ControlWalk.h"

namespace UIGen {

using namespace Engine;

namespace {

enum class CallbackType { none, click, change, submit, finished };

struct Event {
    const char* widget;
    const char* member;
};

// A scroll bar is a `Slider` too, but it gets no handler on that account.
bool HasValueSlider(const Node& obj) {
    const auto* slider = obj.GetComponent<Slider>();
    return slider && !slider->IsScrollBar();
}

// The order is a priority, as a node gets one binding at most: one with both a `Toggle` and a
// `Button` is bound to the toggle's `onChange`.
std::optional<Event> GetEventType(const Node& obj) {
    if (obj.GetComponent<TextInput>()) return Event{"TextInput", "onSubmit"};
    if (obj.GetComponent<PopupList>()) return Event{"PopupList", "onChange"};
    if (HasValueSlider(obj)) return Event{"Slider", "onChange"};
    if (obj.GetComponent<Toggle>()) return Event{"Toggle", "onChange"};
    if (obj.GetComponent<Button>()) return Event{"Button", "onClick"};
    return std::nullopt;
}

CallbackType GetCallbackType(const Node& obj) {
    if (obj.GetComponent<Button>()) return CallbackType::click;
    if (obj.GetComponent<Toggle>() || HasValueSlider(obj) || obj.GetComponent<PopupList>()) return CallbackType::change;
    return obj.GetComponent<TextInput>() ? CallbackType::submit : CallbackType::none;
}

const char* GetCallbackTypeToString(CallbackType eType) {
    // Indexed by the value of `CallbackType`, so both lists must keep the same order: `click` is 1
    // and gives "_onClick".
    constexpr std::array kSuffixes{"", "_onClick", "_onChange", "_onSubmit", "_onFinished"};
    return kSuffixes[static_cast<std::size_t>(eType)];
}

/// A name ends up in source text and in a file's path, so it must be one that C++ allows.
const std::string& Identifier(const Node& obj) {
    // Takes `unsigned char` because `std::isalnum` is undefined for negative values, which a plain
    // `char` can have. "btn_Ok" passes; "btn Ok" and "2nd" throw.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (obj.name.empty() || std::isdigit(static_cast<unsigned char>(obj.name[0])) ||
        !std::ranges::all_of(obj.name, allowed)) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be a name in C++", obj.Path()));
    }
    return obj.name;
}

}  // namespace

UIScriptMaker::UIScriptMaker(Node& createPrefab) : _className(Identifier(createPrefab)) {
    VOzizevode::WalkControls(createPrefab, [this](const Node& obj, bool /*isLeaf*/) {
        Examine(obj);
        return true;
    });
}

// The text may stand anywhere in the name. The answer decides the base class, its include and the
// folder, which must agree.
bool UIScriptMaker::IsPopup() const {
    return _className.find("UIPopup") != std::string::npos;
}

void UIScriptMaker::Examine(const Node& obj) {
    // Starting from 0, panels at depths 3, 7 and 5 leave 7, in whatever order they are visited.
    // With no panel it stays 0.
    if (const auto* panel = obj.GetComponent<Panel>()) _lastDepth = std::max(_lastDepth, panel->depth);
    const auto event = GetEventType(obj);
    if (!event) return;
    // Names are checked only from here on, so a node without an event may be called anything.
    const std::string handler = Identifier(obj) + GetCallbackTypeToString(GetCallbackType(obj));
    m_bindings.push_back({obj.name, event->widget, event->member, handler});
}

std::string UIScriptMaker::RegisterControls() const {
    std::string text;
    for (const Binding& binding : m_bindings) {
        // Only the first binding declares `control`; the later ones assign to it, since they all
        // land in one function body. The generated null check lets a control be absent.
        text += fmt::format(
            "        {}control = FindControl(\"{}\");\n"
            "        if (control) control->GetComponent<{}>()->{}.Add(this, &{}::{});\n",
            text.empty() ? "Node* " : "", binding.control, binding.widget, binding.event, _className, binding.handler);
    }
    return text;
}

std::string UIScriptMaker::RegisterEventCallback() const {
    std::string text;
    std::set<std::string> declared;
    for (const Binding& binding : m_bindings) {
        // Controls that share a name and a suffix share one handler, because a second definition
        // would not compile. `RegisterControls` still writes a binding for each.
        if (declared.insert(binding.handler).second) text += fmt::format("    void {}() {{}}\n", binding.handler);
    }
    return text;
}

std::string UIScriptMaker::Source() const {
    // The set gives each header once and in sorted order, so the output does not depend on how
    // often a widget occurs.
    std::set<std::string> widgets;
    for (const Binding& binding : m_bindings) widgets.insert(binding.widget);
    std::string includes;
    for (const std::string& widget : widgets) includes += fmt::format("#include \"Engine/ui/controls/{}.h\"\n", widget);

    // Doubled braces come out as single ones. The includes and bindings end in their own line
    // breaks, so their placeholders stand right before the next text and leave no gap when empty.
    return fmt::format(R"(#pragma once

{includes}#include "Script/UI/{base}.h"
#include "Script/framework/scenes/SceneMgr.h"

namespace VOzizevode {{

/// Its `UIID` is "VOzizevode.UI.{name}" once it is listed in UIClasses.cpp.
class {name} final : public {base} {{
public:
    {name}() : {base}(kDepthStep) {{}}

    bool Initialize(std::string_view path, Node* parent) override {{
        if (!{base}::Initialize(path, parent)) return false;
        return true;
    }}
    void Terminate() override {{ {base}::Terminate(); }}
    void OnUpdate() override {{}}
    bool OnEnter() override {{ return {base}::OnEnter(); }}
    void OnLeave() override {{ {base}::OnLeave(); }}

private:
    bool RegisterControls() override {{
{bindings}        return true;
    }}

    // UI Event Callback
{handlers}
    /// What each read of `LASTDEPTH` adds: the highest depth of the template's panels.
    static constexpr int kDepthStep = {depth};
}};

}}  // namespace VOzizevode
)",
                       fmt::arg("includes", includes), fmt::arg("name", _className),
                       fmt::arg("base", IsPopup() ? "UIPopupBase" : "UIBase"), fmt::arg("bindings", RegisterControls()),
                       fmt::arg("handlers", RegisterEventCallback()), fmt::arg("depth", _lastDepth));
}

std::filesystem::path UIScriptMaker::CreateUIFile(const std::filesystem::path& project) const {
    const auto folder = project / (IsPopup() ? "Script/UI/Popup" : "Script/UI");
    std::filesystem::create_directories(folder);
    auto file = folder / (_className + ".h");
    std::ofstream out(file);
    // Flushing here brings out a write error while it can still be thrown; the stream's destructor
    // would drop it. A file that could not be opened fails the same test.
    if (!(out << Source()).flush()) throw std::runtime_error("cannot write " + file.string());
    return file;
}

}  // namespace UIGen
