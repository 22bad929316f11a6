#include "Tests/support/EngineTest.h"

#include "Engine/core/Resources.h"
#include "Engine/host/Platform.h"
#include "Engine/scene/Template.h"

namespace Testing {

using namespace Engine;

EngineTest::EngineTest() : host({{FindAssetFolder()}, 1}) {}

void EngineTest::AddTemplate(std::string_view path, std::string json) {
    Resources::AddText(path, ".json", std::move(json));
}

Node* EngineTest::Build(std::string json, Node* parent) {
    AddTemplate("Test", std::move(json));
    return Template::Read("Test")->Instantiate(parent);
}

}  // namespace Testing
