// The catalogue's guns side by side, for looking them over:
// `bench_weapons --screenshots=DIR` writes DIR/guns.png (1080 × 2340, offscreen).

#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "content/weapons/GunModels.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sun.h"

namespace content::bench {
namespace {

constexpr bp::PixelSize kPhone{1080, 2340};
constexpr int kColumns = 2;
constexpr float kColumnGap = 2.0f;  // metres
constexpr float kRowGap = 0.7f;

// Fills an empty scene with the guns, a light and a camera. It needs a started engine, since the
// scene belongs to it.
void LayOut(bp::Scene& scene, const WeaponCatalog& catalog) {
  for (std::size_t i = 0; i < catalog.looks.size(); ++i) {
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    // Columns fall at x = -1 and 1, and rows go downwards from y = 0. The sixth gun (i = 5) is in
    // column 1, row 2, at (1, -1.4).
    const bp::Vec3 at{(column - 0.5f) * kColumnGap, -row * kRowGap, 0.0f};
    // Side on, barrel to the right.
    bp::GameObject& gun = bp::InstantiateIn(scene, GunTemplate(catalog.looks[i], true), at,
                                            bp::Euler(0.0f, 90.0f, 0.0f));
    gun.GetTransform().SetLocalScale(bp::Vec3(1.1f));
  }
  bp::GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<bp::Sun>();
  sun.GetTransform().SetEulerAnglesWorld({50.0f, -30.0f, 0.0f});
  bp::GameObject& eye = scene.CreateObject("Camera");
  eye.SetTag(bp::Camera::kMainCameraTag);
  // Half way between the first and last rows: ten guns make five rows from y = 0 to -2.8, so the
  // middle is -1.4. The camera follows it when guns are added, but its distance is fixed, so a
  // much longer catalogue needs it moved back.
  const float middle = -(static_cast<float>(catalog.looks.size() / kColumns) - 1.0f) * kRowGap / 2;
  eye.GetTransform().SetPosition({0.0f, middle + 0.1f, -10.6f});
  auto& camera = eye.AddComponent<bp::Camera>();
  camera.fieldOfView = 50.0f;
  camera.clearFlags = bp::CameraClear::SolidColor;
  camera.backgroundColor = bp::Color::Hex(0xF3EBDD);
}

// The folder is made first so that the picture has somewhere to go; one that already exists is
// fine. A failed start returns before anything is laid out.
int WriteScreenshots(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const WeaponCatalog catalog = LoadWeapons(DataFile::Load(WeaponsFilePath()));
  bp::bench::OffscreenRun run;
  std::string error;
  if (!run.Start(kPhone, 4, error)) return bp::bench::StartFailed(error);
  LayOut(run.engine->Scenes().CreateScene("Guns"), catalog);
  // Runs one frame after the layout, so the new objects have been through the engine before the
  // picture is taken.
  run.engine->Step(1.0 / 60.0);
  return run.Screenshot((folder / "guns.png").string(), 1.0 / 60.0);
}

}  // namespace
}  // namespace content::bench

int main(int argc, char** argv) {
  const auto written =
      bp::bench::RunScreenshotFlag(argc, argv, "--screenshots=", [](const std::string& folder) {
        return content::bench::WriteScreenshots(folder);
      });
  // A result means the flag was given, and its value is the exit code; without one the usage text
  // is printed and the exit code is 2.
  if (written) return *written;
  std::fprintf(stderr, "usage: bench_weapons --screenshots=DIR\n");
  return 2;
}
