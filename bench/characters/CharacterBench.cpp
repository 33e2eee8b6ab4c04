// The cost of building one character, and screenshots of the looks and the poses.
// `bench_characters --screenshot=PATH` writes the ten looks side by side (top) and one
// character posed by each main clip (bottom) at the phone's 1080 × 2340.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "characters/AnimatorConstants.h"
#include "content/characters/CharacterAnimation.h"
#include "content/characters/CharacterBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sun.h"

namespace bp::bench {
namespace {

constexpr PixelSize kPhone{1080, 2340};
constexpr double kFrame = 1.0 / 60.0;

// The view owns no text, so the state names it refers to must outlive the table.
struct Pose {
  std::string_view state;
  float at;  // normalised time
};
// An entry's index also picks its cell in the line-up and the look its character wears, so
// reordering the table moves the poses and changes who performs them.
constexpr std::array<Pose, 9> kPoses = {{{content::states::Idle, 0.3f},
                                         {content::states::Run, 0.25f},
                                         {content::states::Aim, 0.0f},
                                         {content::states::Fire, 0.15f},
                                         {content::states::Kick, 0.45f},
                                         {content::states::Throw, 0.35f},
                                         {content::states::Golf, 0.4f},
                                         {content::states::Cheer, 0.3f},
                                         {content::states::DodgeRoll, 0.4f}}};

// The yaw is in degrees about the vertical axis and replaces the root's rotation after the build,
// so 180 turns a character right round from its unrotated facing.
GameObject& Place(Scene& scene, int look, Vec3 at, float yaw) {
  GameObject& root = scene.CreateObject("Character");
  content::BuildCharacter(root, content::PartyLook(look));
  root.GetTransform().SetPosition(at);
  root.GetTransform().SetRotation(Euler(0.0f, yaw, 0.0f));
  return root;
}

void BuildLineUp(Scene& scene) {
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetTag(Camera::kMainCameraTag);
  eye.AddComponent<Camera>().fieldOfView = 50.0f;
  eye.GetTransform().SetPosition({0.0f, 3.6f, -22.0f});
  eye.GetTransform().LookAt({0.0f, 3.1f, 0.0f});
  GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<Sun>();
  sun.GetTransform().SetRotation(Euler(50.0f, -30.0f, 0.0f));
  // Rows of four looks facing the camera (-Z), above three rows of three poses.
  for (int i = 0; i < 10; ++i) {
    // Ten looks fall into rows of 4, 4 and 2. Taking off half of inRow - 1 centres each row on x =
    // 0: look 8 is the first of two, so it stands at (0 - 0.5) * 1.5 = -0.75, and look 9 at 0.75.
    const int row = i / 4;
    const int inRow = row < 2 ? 4 : 2;
    const float x = (static_cast<float>(i % 4) - static_cast<float>(inRow - 1) / 2.0f) * 1.5f;
    Place(scene, i, {x, 9.6f - static_cast<float>(row) * 2.7f, 0.0f}, 180.0f);
  }
  for (std::size_t i = 0; i < kPoses.size(); ++i) {
    // Columns stand at x = -2, 0 and 2, rows at y = 0.9, -2.0 and -4.9. Pose 7 has 7 % 3 = 1 and 7
    // / 3 = 2, which puts it in the middle of the lowest row.
    const float x = (static_cast<float>(i % 3) - 1.0f) * 2.0f;
    const float y = 0.9f - static_cast<float>(i / 3) * 2.9f;
    GameObject& posed = Place(scene, static_cast<int>(i), {x, y, 0.0f}, 150.0f);
    auto& animator = *posed.GetComponent<Animator>();
    animator.SetInteger(AnimatorConstants::AnimationType, 2);
    animator.SetEnabled(false);  // held at the pose
    // With the component disabled, the pose is applied by hand: Play selects the state and its
    // time, and the zero-length Update evaluates it without moving that time on.
    animator.Play(kPoses[i].state, kPoses[i].at);
    animator.Update(0.0f);
  }
}

void BM_BuildCharacter(benchmark::State& state) {
  Engine engine(EngineConfig{std::make_shared<ManualClock>(), 7});
  Scene& scene = engine.Scenes().CreateScene("Bench");
  for (auto _ : state) {
    GameObject& root = scene.CreateObject("Character");
    content::BuildCharacter(root, content::PartyLook(static_cast<int>(state.iterations() % 10)));
    // Removing the character and stepping the engine happen with the timer paused. Only creation
    // and BuildCharacter are measured, and characters do not pile up in the scene from one
    // iteration to the next.
    state.PauseTiming();
    Destroy(root);
    engine.Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCharacter)->Unit(benchmark::kMicrosecond);

int WriteScreenshot(const std::string& path) {
  OffscreenRun run;
  std::string error;
  if (!run.Start(kPhone, 4, error)) return StartFailed(error);
  BuildLineUp(run.engine->Scenes().CreateScene("LineUp"));
  run.engine->Step(kFrame);
  return run.Screenshot(path, kFrame);
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshot);
}
