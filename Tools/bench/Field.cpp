// What models, clips and particles cost, drawn and not.

#include <benchmark/benchmark.h>

#include "Engine/animation/Animation.h"
#include "Engine/core/Json.h"
#include "Engine/host/HeadlessHost.h"
#include "Engine/host/Platform.h"
#include "Engine/particles/ParticleSystem.h"
#include "Engine/physics/CharacterController.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"

namespace {

using namespace Engine;

constexpr int kColumns = 5;

/// Walking figures in rows, in front of the field's camera, and a hit effect for every fourth.
class Field {
public:
    // The host is made first, since the nodes created here need a running engine.
    explicit Field(int figures) : host({{FindAssetFolder("")}}) {
        Instantiate("Prefabs/Camera/BaseCamera");
        const Json ground =
            Json::Parse(R"({"shapes": [{"sheet": 50, "checker": 1, "color": ["leaf", "leaf-5"]}]})", "");
        Node::Create("Ground")->AddComponent<Model>(Model::Settings::Read(ground));
        for (int i = 0; i < figures; ++i) {
            Node* figure = Instantiate("Prefabs/Player/Avatar");
            // Figures keep their model and clip but lose their controller, so that character
            // collision does not weigh on the figures measured.
            Destroy(figure->GetComponent<CharacterController>());
            // The columns are centred on x = 0. Figure 7 is in column 2 and row 1, which gives (0,
            // 0, -2) * 1.5 = (0, 0, -3).
            figure->SetPosition(Vec3(i % kColumns - 2, 0, i / kColumns - 3) * 1.5F);
            figure->GetComponent<Model>()->SetTeamColor(kWhite);
            figure->GetComponent<Animation>()->Play("move");
            // Figures 0, 4, 8 and so on carry an effect, so 40 figures have 10.
            if (i % 4 != 0) continue;
            for (auto* system :
                 Instantiate("Prefabs/Effect/FX_HitSQ", figure)->GetComponentsInChildren<ParticleSystem>()) {
                m_effects.emplace_back(system);
            }
        }
    }

    void Step() {
        for (ParticleSystem* effect : m_effects) {
            // An effect that has run out starts again, so the load stays even however many frames
            // are measured.
            if (!effect->IsPlaying()) effect->Play();
        }
        host.RunFrames();
    }

    // Declared before the effects, the host is destroyed after the references to them.
    HeadlessHost host;

private:
    std::vector<Ref<ParticleSystem>> m_effects;
};

void Animate(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto frame : state) field.Step();
}

void DrawField(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    // The first frame and draw are left untimed, because they bear one-time costs such as uploads
    // to the GPU.
    field.Step();
    field.host.Draw();
    for ([[maybe_unused]] auto frame : state) {
        field.Step();
        field.host.Draw();
    }
}

BENCHMARK(Animate)->Arg(300)->Unit(benchmark::kMillisecond);
// With 0 figures only the ground is drawn, which gives a base to subtract from the run with 40.
BENCHMARK(DrawField)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
