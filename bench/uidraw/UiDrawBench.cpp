// Frame cost of the UI at the phone's 1080 × 2340, offscreen: a screen of 200 elements
// and 2,000 glyphs laid out, turned into a draw list and drawn over the frame.
// `bench_uidraw --screenshot=PATH` writes one frame of the UI sample screen instead.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSampleScreen.h"
#include "platform/ui/UiService.h"

namespace bp::bench {
namespace {

constexpr PixelSize kPhone{1080, 2340};
constexpr double kFrame = 1.0 / 60.0;
constexpr int kPanels = 20;
// 90 glyphs of ink; with the button's 10, 100 a panel and 2,000 on the screen.
constexpr const char* kParagraph =
    "Spin the bottle and dodge every shot: the last one standing takes the whole party home, "
    "and the others pay up.";

struct UiRun : OffscreenRun {
  Scene* scene = nullptr;

  bool Start(std::string& error) {
    if (!OffscreenRun::Start(kPhone, 4, error)) return false;
    scene = &engine->Scenes().CreateScene("Ui");
    return true;
  }
};

GameObject& Element(Scene& scene, GameObject& parent, Vec2 min, Vec2 size) {
  return ui::CreateElement(scene, parent, {min, min + size});
}

ui::Text& Label(Scene& scene, GameObject& parent, Vec2 min, Vec2 size, const char* text) {
  ui::Text& label = Element(scene, parent, min, size).AddComponent<ui::Text>();
  label.SetText(text);
  label.SetFontSize(30.0f);
  label.SetColor({0.15f, 0.15f, 0.25f, 1.0f});
  return label;
}

// Ten elements a panel: a card, an icon, a button with its label, a paragraph, five dots.
std::vector<ui::Text*> BuildBusyScreen(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  std::vector<ui::Text*> texts;
  for (int p = 0; p < kPanels; ++p) {
    const Vec2 origin{20.0f + (p % 4) * 275.0f, 20.0f + (p / 4) * 480.0f};
    GameObject& panel = Element(scene, canvas, origin, {260.0f, 460.0f});
    panel.AddComponent<ui::Image>().SetShape(ui::UiShape::RoundedRectangle, 30.0f);
    Element(scene, panel, {20.0f, 340.0f}, {100.0f, 100.0f})
        .AddComponent<ui::Image>()
        .SetShape(ui::UiShape::Circle);
    GameObject& button = Element(scene, panel, {20.0f, 60.0f}, {220.0f, 60.0f});
    button.AddComponent<ui::Image>().SetShape(ui::UiShape::RoundedRectangle, 30.0f);
    texts.push_back(&Label(scene, button, {10.0f, 10.0f}, {200.0f, 40.0f}, "Play round 1"));
    texts.push_back(&Label(scene, panel, {10.0f, 130.0f}, {240.0f, 200.0f}, kParagraph));
    for (int d = 0; d < 5; ++d) {
      Element(scene, panel, {30.0f + d * 40.0f, 20.0f}, {24.0f, 24.0f})
          .AddComponent<ui::Image>()
          .SetShape(ui::UiShape::Circle);
    }
  }
  return texts;
}

int CountGlyphs(const ui::UiDrawList& list) {
  int glyphs = 0;
  for (const ui::UiQuad& quad : list.quads)
    glyphs += quad.texture.kind == ui::UiTextureKind::GlyphAtlas ? 1 : 0;
  return glyphs;
}

// Argument 1 changes the button labels every frame, so their layouts are redone.
void BM_UiScreenFrame(benchmark::State& state) {
  UiRun run;
  std::string error;
  if (!run.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<ui::Text*> texts = BuildBusyScreen(*run.scene);
  run.engine->Step(kFrame);
  int frame = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      const std::string label = "Play round " + std::to_string(++frame % 10);
      for (std::size_t i = 0; i < texts.size(); i += 2) texts[i]->SetText(label);
    }
    run.engine->Step(kFrame);
    glFinish();  // count the rasterising, not just the submission
  }
  const RenderStats& stats = run.service->LastStats();
  state.counters["ui_quads"] = stats.uiQuads;
  state.counters["glyphs"] = CountGlyphs(ui::Ui().DrawList());
  state.counters["draw_calls"] = stats.drawCalls;
}
BENCHMARK(BM_UiScreenFrame)->ArgName("relayout")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int WriteScreenshot(const std::string& path) {
  UiRun run;
  std::string error;
  if (!run.Start(error)) return StartFailed(error);
  ui::BuildUiSampleScreen(*run.scene).nameField->ActivateInputField();
  return run.Screenshot(path, kFrame);
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshot);
}
