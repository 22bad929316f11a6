/*
 * Edits a UTF-8 string frame by frame. A press wakes it; Advance then appends what was typed,
 * applies Backspace and stops after Return or once another node is selected. Typing and outside
 * calls both go through SetValue, which cuts to the limit and updates the label.
 */
#include "Engine/ui/controls/TextInput.h"

#include "Engine/core/Json.h"
#include "Engine/core/System.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Label.h"
#include "Engine/ui/UiCamera.h"

namespace Engine {
namespace {

bool StartsCharacter(char byte) {
    // The later bytes of a UTF-8 character have the form 10xxxxxx.
    return (byte & 0xC0) != 0x80;
}

std::string_view FirstCharacters(std::string_view utf8, int count) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Stops at the start of the first unwanted character, so none is split; a negative count
        // keeps the whole text.
        if (StartsCharacter(utf8[i]) && count-- == 0) return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

TextInput::Settings TextInput::Settings::Read(const Json& json) {
    Settings settings;
    json.Read("value", settings.value);
    json.Read("limit", settings.limit);
    return settings;
}

void TextInput::SetValue(std::string_view value) {
    m_value = std::string(m_limit > 0 ? FirstCharacters(value, m_limit) : value);
    Show();
}

void TextInput::OnPress(bool pressed) {
    if (!pressed) return;
    m_isEditing = true;
    Wake();
}

bool TextInput::Advance(float) {
    const Input& input = System<Input>();
    const bool submits = input.WasPressed(Key::Return);
    // Set before SetValue, so that the last Show leaves out the caret.
    m_isEditing = !submits && UiCamera::Selected() == &GetNode();
    std::string value = m_value + input.TypedText();
    if (input.WasPressed(Key::Backspace)) {
        const auto characters = std::ranges::count_if(value, StartsCharacter);
        // Takes off a whole character: "aé" has 3 bytes but 2 characters, so 1 is kept and both
        // bytes of é go.
        value.resize(FirstCharacters(value, static_cast<int>(characters) - 1).size());
    }
    SetValue(value);
    if (submits) onSubmit.Emit();
    return m_isEditing;
}

void TextInput::Show() {
    if (auto* label = GetNode().GetComponentInChildren<Label>()) label->SetText(m_isEditing ? m_value + '|' : m_value);
}

}  // namespace Engine
