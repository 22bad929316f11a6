#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace UIGen {

/// Writes the skeleton of the class for a new screen or popup: one empty handler for each interactive widget of its
/// template, bound in `RegisterControls`.
class UIScriptMaker {
public:
    /// Reads the template's tree. The class is named after its root.
    explicit UIScriptMaker(Engine::Node& createPrefab);

    /// The skeleton, as one header.
    std::string Source() const;
    /// Writes it into Script/UI/ or Script/UI/Popup/ of `project`, replacing a file of that name. Returns its path;
    /// throws when it cannot be written.
    std::filesystem::path CreateUIFile(const std::filesystem::path& project) const;

private:
    struct Binding {
        std::string control;
        std::string widget;
        std::string event;
        std::string handler;
    };

    bool IsPopup() const;
    void Examine(const Engine::Node& obj);
    std::string RegisterControls() const;
    std::string RegisterEventCallback() const;

    std::string _className;
    int _lastDepth = 0;
    std::vector<Binding> m_bindings;
};

}  // namespace UIGen
