// CPU cost per frame of a busy screen: 200 elements (20 panels of a background, an icon,
// a button with a label and six dots under a canvas group) laid out into a draw list,
// and one hit test.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiService.h"

namespace {

using namespace bp;
using namespace bp::ui;

// The fixture both benchmarks share. Members are initialised in the order written, so the clock
// has to stay above the engine that takes it. The engine is never stepped: the timed loops call
// Ui() directly, and the screen must stay alive while they do.
struct Screen {
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  Engine engine{EngineConfig{clock, 1}};
  int elements = 0;

  // Adds a child whose anchors and pivot are all zero, so its position is an offset from the
  // parent's zero corner and its size delta is its size. The running count both names the object
  // and ends up as the reported total. An Image is already attached on return, so callers fetch it
  // instead of adding one.
  GameObject& Element(Scene& scene, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& object =
        scene.CreateObject("Element" + std::to_string(elements++), &parent.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(Vec2(0.0f), Vec2(0.0f));
    rect.SetPivot(Vec2(0.0f));
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    object.AddComponent<Image>();
    return object;
  }

  Screen() {
    Ui().SetScreen({540, 1170});
    Scene& scene = engine.Scenes().CreateScene("Bench");
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int p = 0; p < 20; ++p) {
      // Four columns and five rows; p / 4 must stay an integer division. Panel 6 is in column 2,
      // row 1, at (560, 480), and a 260 by 460 panel leaves a gap of 20 each way.
      const Vec2 origin{(p % 4) * 280.0f, (p / 4) * 480.0f};
      GameObject& panel = Element(scene, canvas, origin, {260.0f, 460.0f});
      panel.AddComponent<CanvasGroup>().SetAlpha(0.9f);
      Element(scene, panel, {20.0f, 300.0f}, {120.0f, 120.0f})
          .GetComponent<Image>()
          ->SetShape(UiShape::Circle);
      GameObject& button = Element(scene, panel, {20.0f, 100.0f}, {220.0f, 80.0f});
      button.AddComponent<Button>();
      // The label is a plain image, so no text layout enters the measured cost.
      Element(scene, button, {10.0f, 10.0f}, {60.0f, 60.0f});
      // The dots start at x = 20 to 200, the last ending at 230, inside the panel's 260. With them
      // a panel comes to ten elements, and 20 panels to 200.
      for (int d = 0; d < 6; ++d) Element(scene, panel, {20.0f + d * 36.0f, 20.0f}, {30.0f, 30.0f});
    }
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) benchmark::DoNotOptimize(Ui().BuildDrawList().quads.size());
  state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  Screen screen;
  // The same point each time, so the iterations repeat one search and can be compared.
  for (auto _ : state) benchmark::DoNotOptimize(Ui().Raycast({300.0f, 500.0f}));
  state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
