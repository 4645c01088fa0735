// CPU time of the interface per frame: layout, widget animation and drawing into the overlay batch.
#include "engine/render/Batch2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPainter.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {
std::string Numbered(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

// 40 visible widgets that each show text: 30 buttons of a shop grid and 10 need rows with a label and a bar.
void BuildScreen(UiCanvas& canvas) {
    // The card fills the screen but for 20 units at each edge and holds the grid and the need rows
    // as its children.
    auto& card = canvas.Root().Add<Panel>("card");
    card.Card(Color(1, 1, 1, 1), 40);
    card.transform = RectTransform::Stretch(20, 20, 20, 20);
    auto& grid = card.Add<GridLayout>("grid");
    grid.transform = RectTransform::StretchWidth(0, 20, 1100, 20, 20);
    grid.cellSize = {320, 160};
    grid.spacing = {20, 20};
    for (int i = 0; i < 30; ++i) grid.Add<Button>(Numbered("b", i), Numbered("Item ", i + 1));
    for (int i = 0; i < 10; ++i) {
        // Row 3 reads "Need 30%" with the first word in a colour tag, and its bar stands at 0.3.
        // The labels therefore also cost tag handling, except row 0, whose text the benchmark
        // replaces with plain text.
        std::string text = "<color=#FF8040FF>Need</color> ";
        text += std::to_string(i * 10);
        text += '%';
        auto& label = card.Add<Label>(Numbered("l", i), text, 36);
        label.transform = RectTransform::At({0, 0}, {40, 1180 + 64.0f * float(i)}, {400, 60});
        auto& bar = card.Add<FillBar>(Numbered("f", i));
        bar.value = float(i) / 10.0f;
        bar.transform = RectTransform::At({0, 0}, {460, 1186 + 64.0f * float(i)}, {520, 44});
    }
}
} // namespace

// Building the screen stays outside the timed loop, so an iteration covers only one text change,
// the update, the drawing and the atlas sync.
static void BM_UiFrame40TextWidgets(benchmark::State& state) {
    UiCanvas canvas;
    canvas.SetScreenSize(1080, 2340);
    BuildScreen(canvas);
    Batch2D batch;
    TextRenderer* text = TextRenderer::Shared();
    int frame = 0;
    for (auto _ : state) {
        // One label changes every frame, as a counting number would.
        if (auto* l = canvas.Root().FindAs<Label>("l0")) {
            std::string shown = "Need ";
            // The number wraps after 99, so the text stays between "Need 0%" and "Need 99%"
            // however many iterations run.
            shown += std::to_string(frame++ % 100);
            shown += '%';
            l->SetText(std::move(shown));
        }
        // Update comes after the text change and before Draw, so the new text is part of the same
        // frame's work.
        canvas.Update(1.0f / 60.0f);
        batch.Begin(canvas.Size().x, canvas.Size().y);
        UiPainter painter(batch, canvas.Scale(), text);
        canvas.Draw(painter);
        if (text) text->Atlas().Sync();
        // Using the vertex data here keeps the compiler from discarding the drawing as unused.
        benchmark::DoNotOptimize(batch.Vertices().data());
    }
    state.counters["vertices"] = double(batch.Vertices().size());
    state.counters["draw_calls"] = double(batch.Commands().size());
}
BENCHMARK(BM_UiFrame40TextWidgets)->Unit(benchmark::kMicrosecond);
