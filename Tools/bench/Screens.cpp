/*
 * Times one screen of widgets in two ways: drawing the same settled sheet over and over, and
 * running its frames without drawing. Each benchmark builds a sheet of its own before its timed
 * loop, so the set-up is not measured.
 */
#include <benchmark/benchmark.h>

#include "Engine/host/HeadlessHost.h"
#include "Engine/host/Platform.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Template.h"
#include "Engine/ui/UiCamera.h"

namespace {

using namespace Engine;

/// The kit's sample sheet, a screenful of widgets and text.
struct SampleSheet {
    SampleSheet() {
        Node* root = Node::Create("Interface");
        root->AddComponent<UiCamera>();
        Instantiate("Kit/Sample", root);
        host.RunSeconds(1);
    }

    // As a member with an initialiser, the host is ready before the constructor's body creates
    // nodes.
    HeadlessHost host{{{FindAssetFolder("")}, 0}};
};

void DrawAScreenOfWidgets(benchmark::State& state) {
    SampleSheet sheet;
    // One untimed draw takes the costs that only a first draw has.
    sheet.host.Draw();
    for ([[maybe_unused]] auto round : state) sheet.host.Draw();
}
BENCHMARK(DrawAScreenOfWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

void RunAScreenOfWidgetsUndrawn(benchmark::State& state) {
    SampleSheet sheet;
    for ([[maybe_unused]] auto round : state) sheet.host.RunFrames();
}
BENCHMARK(RunAScreenOfWidgetsUndrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
