/*
 * Builds the rows anew each time the list opens and destroys them when it closes. A row's click
 * closes the list and hands its text to SetValue, which stores it, shows it and raises onChange if
 * it differs from the old one.
 */
#include "Engine/ui/controls/PopupList.h"

#include "Engine/core/Json.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/Panel.h"
#include "Engine/ui/controls/Button.h"
#include "Engine/ui/layout/Bounds.h"
#include "Engine/ui/layout/TableLayout.h"

namespace Engine {
namespace {

constexpr int kListDepth = 1000;

void ShowText(Node& node, const std::string& text) {
    if (Label* label = node.GetComponentInChildren<Label>()) label->SetText(text);
}

}  // namespace

PopupList::Settings PopupList::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("items", settings.items);
    json.Read("row", settings.row);
    return settings;
}

void PopupList::OnCreate() {
    // Goes through SetValue, so a first item that is not empty raises onChange on creation.
    if (!m_settings.items.empty()) SetValue(m_settings.items.front());
}

void PopupList::SetValue(const std::string& value) {
    if (value == m_value) return;
    m_value = value;
    ShowText(GetNode(), m_value);
    onChange.Emit();
}

void PopupList::OnClick() {
    // Close leaves m_list as it is, so this relies on the Ref testing false once its node is gone.
    m_list ? Close() : Open();
}

void PopupList::Open() {
    m_list = Node::Create("List", &GetNode());
    m_list->SetLocalPosition({0, FrameOf(GetNode()).min.y, 0});
    m_list->AddComponent<Panel>(Panel::Settings{.depth = kListDepth});
    for (const std::string& item : m_settings.items) {
        Node* row = Instantiate(m_settings.row, m_list);
        if (!row) break;
        ShowText(*row, item);
        row->GetComponent<Button>()->onClick.Add(this, [this, item] {
            Close();
            SetValue(item);
        });
    }
    // Comes last, so that Reposition finds the rows in place.
    m_list->AddComponent<TableLayout>(TableLayout::Settings{})->Reposition();
}

void PopupList::Close() {
    Destroy(m_list);
}

}  // namespace Engine
