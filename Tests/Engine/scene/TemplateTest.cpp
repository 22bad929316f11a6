/*
 * Builds nodes from JSON templates and checks how an including node changes what it includes, and
 * what is logged when a template is faulty. A small component keeps the settings it was given, so
 * the tests can read back the merged JSON. Templates are added by name first and looked up when
 * something is built, which lets them refer to one another in a circle.
 */
#include "Engine/scene/Template.h"

#include "Engine/core/System.h"
#include "Engine/scene/ComponentTypes.h"
#include "Engine/scene/Layer.h"
#include "Tests/support/EngineTest.h"

namespace Engine {
namespace {

struct Probe : Component {
    struct Settings {
        int count = 0;
        std::vector<int> list;

        // Absent keys fall back to 0 and an empty list, so "probe": {} is valid.
        static Settings Read(const Json& json) { return {json.Get("count", 0), json.Get("list", std::vector<int>())}; }
    };

    explicit Probe(Settings read) : settings(std::move(read)) {}

    Settings settings;
};

struct Templates : Testing::EngineTest {
    // The key has to be registered before a template that uses "probe" is built.
    Templates() { System<ComponentTypes>().Register<Probe>("probe"); }
};

TEST_F(Templates, IncludesTakeOverridesParametersAndRepeats) {
    AddTemplate("Parts/Box", R"({"params": {"n": 1}, "layer": "Map", "probe": {"count": "$n", "list": [1]},
        "children": [{"name": "Lid", "probe": {}, "children": [{"name": "Knob", "at": [1, 2]}]}]})");
    const Node* root = Build(R"({"children": [
        {"use": "parts/BOX", "name": "Box${i}", "repeat": [{"i": 5}, {"i": 6}], "with": {"n": "$i"},
         "probe": {"+list": [2]},
         "children": [{"name": "Lid", "probe": null}, {"name": "Lid/Knob", "active": false}, {"name": "Extra"}]}]})");

    ASSERT_EQ(root->ChildCount(), 2);
    const Node* box = root->Find("Box6");
    // The value passes through two stages: the second repeat sets i to 6, "with" hands it on as n,
    // and n replaces the default 1 in "$n".
    EXPECT_EQ(box->GetComponent<Probe>()->settings.count, 6);
    // The plus sign in "+list" appends to the template's [1] instead of replacing it.
    EXPECT_EQ(box->GetComponent<Probe>()->settings.list, (std::vector{1, 2}));
    EXPECT_EQ(box->ChildCount(), 2);
    // A null removes the component, while the node and its other content stay.
    EXPECT_FALSE(box->Find("Lid")->GetComponent<Probe>());
    EXPECT_FALSE(box->Find("Lid/Knob")->IsActiveSelf());
    // Overriding "active" by path leaves the knob's position alone; the omitted z is 0.
    EXPECT_EQ(box->Find("Lid/Knob")->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(box->Find("Extra")->layer, LayerNamed("Map"));
}

TEST_F(Templates, AFaultIsAnErrorThatNamesTheFile) {
    AddTemplate("Loop", R"({"children": [{"use": "faulty"}]})");
    AddTemplate("Plain", "{}");
    // The prefixes follow the chain of includes from the outside in, then comes the node path,
    // with the component and key where they apply.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": )", "Faulty.json: [json.exception.parse_error"},
        {R"({"children": [{"name": "A", "colour": 1}]})", R"(Faulty.json, at /A: unknown key "colour")"},
        {R"({"children": [{"name": "A", "probe": {"cont": 1}}]})", R"(Faulty.json, at /A/probe: unknown key "cont")"},
        {R"({"probe": {"count": "many"}})", "Faulty.json, at /probe/count: expected a whole number"},
        {R"({"use": "Loop"})", "Faulty.json: Loop.json: faulty.json: it includes itself"},
        {R"({"use": "Prefabs/../Prefabs/GameApp"})", "Faulty.json: Prefabs/../Prefabs/GameApp.json: no such resource"},
        {R"({"use": "Plain", "with": {"x": 1}})", R"(Faulty.json: Plain.json: unknown parameter "x")"},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(json);
        // Adding under the same name replaces the previous case, and "Loop" finds the new text
        // too.
        AddTemplate("Faulty", json);
        EXPECT_FALSE(Instantiate("Faulty"));
        EXPECT_TRUE(log.TakeError(error));
    }
    EXPECT_FALSE(Instantiate("Missing"));
}

}  // namespace
}  // namespace Engine
