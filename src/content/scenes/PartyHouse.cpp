// The party house of the menu: a cut-away room far off the course with every upgradable
// prop in it, one model per level, its camera looking down into it, and the screen of
// upgrade buttons. The room is built when the party house first opens.

#include "content/hud/PartyHouseScreen.h"
#include "content/props/PartyHouseModels.h"
#include "content/scenes/MainMenuCanvas.h"
#include "content/scenes/MainSceneParts.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/VirtualCamera.h"
#include "tournament/CameraManager.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/UpgradableProp.h"

namespace content::scenes {

namespace {

using bp::Vec3;

// Far enough aside that no course view sees it.
constexpr Vec3 kRoomOrigin{400.0f, 0.0f, 0.0f};
constexpr Vec3 kFocusRest{0.0f, 0.6f, 5.0f};
constexpr Vec3 kCameraFrom{0.0f, 10.5f, -5.0f};
constexpr float kFieldOfView = 52.0f;
// Beside play, at the thumb's reach.

struct Placement {
  PropType type;
  Vec3 position;
  float yaw = 0.0f;
};

// Models face the room's front (-Z); a positive yaw turns them clockwise seen from above.
constexpr Placement kPlacements[] = {
    {PropType::House, {0.0f, 0.0f, 0.0f}},
    {PropType::Carpet, {0.0f, 0.0f, 4.6f}},
    {PropType::Sofa, {1.9f, 0.0f, 4.6f}, 90.0f},
    {PropType::TVTable, {-2.8f, 0.0f, 4.6f}, -90.0f},
    {PropType::TV, {-2.8f, 0.62f, 4.6f}, -90.0f},
    {PropType::Bar, {-0.9f, 0.0f, 8.9f}},
    {PropType::BarChair, {-1.5f, 0.0f, 7.9f}},
    {PropType::BarChair, {-0.3f, 0.0f, 7.9f}},
    {PropType::BarTable, {1.0f, 0.0f, 7.4f}},
    {PropType::Lamp, {2.7f, 0.0f, 6.5f}},
    {PropType::Shelf, {1.9f, 0.0f, 9.75f}},
    {PropType::GameMachine, {2.85f, 0.0f, 8.4f}, 90.0f},
    {PropType::SoundSystem, {-2.8f, 0.0f, 9.4f}},
    {PropType::Curtain, {-3.15f, 0.0f, 6.8f}},
    {PropType::Frame, {-0.9f, 2.3f, 9.95f}},
    {PropType::Plant, {-2.7f, 0.0f, 2.6f}},
    {PropType::Plant, {2.7f, 0.0f, 2.6f}},
};

void AddProp(PropKit& kit, bp::GameObject& room, const Placement& placed, int maxLevel) {
  bp::GameObject& holder =
      kit.Group(room.GetTransform(), ToString(placed.type), placed.position, placed.yaw);
  auto& prop = holder.AddComponent<UpgradableProp>();
  prop.type = placed.type;
  for (int level = 0; level <= maxLevel; ++level) {
    prop.versions.emplace_back(&BuildPropModel(kit, holder.GetTransform(), placed.type, level));
  }
  prop.RefreshApearance();
}

void AddLookTarget(bp::GameObject& room, const char* tag, Vec3 at) {
  bp::GameObject& target = room.GetScene().CreateObject(tag, &room.GetTransform());
  target.GetTransform().SetLocalPosition(at);
  target.SetTag(tag);
}

// The camera looks at a focus that the upgrades slide to the prop and back to its rest.
void AimTheCamera(bp::GameObject& room) {
  auto* cameras = Core::CameraManager::Instance();
  bp::VirtualCamera* camera =
      cameras ? cameras->GetCamera(Core::CameraView::PartyHouseCam) : nullptr;
  if (!camera) return;
  bp::Scene& scene = room.GetScene();
  bp::GameObject& rest = scene.CreateObject("FocusRest", &room.GetTransform());
  rest.GetTransform().SetLocalPosition(kFocusRest);
  bp::GameObject& focus = scene.CreateObject("Focus", &rest.GetTransform());
  camera->GetTransform().SetPosition(room.GetTransform().Position() + kCameraFrom);
  camera->fieldOfView = kFieldOfView;
  camera->SetLookAt(&focus.GetTransform());
}

bp::GameObject* BuildRoom(bp::Scene& scene, const PropCosts& costs) {
  bp::GameObject& room = scene.CreateObject("PartyHouseRoom");
  room.GetTransform().SetPosition(kRoomOrigin);
  PropKit kit;
  for (const Placement& placed : kPlacements) {
    const auto levels = static_cast<int>(costs[static_cast<std::size_t>(placed.type)].size());
    AddProp(kit, room, placed, levels);
  }
  AddLookTarget(room, UpgradableProp::kHouseLookTarget, {0.0f, 1.6f, 8.0f});
  AddLookTarget(room, UpgradableProp::kCurtainLookTarget, {-3.0f, 1.6f, 6.8f});
  AimTheCamera(room);
  return &room;
}

}  // namespace

void AddPartyHouse(bp::Scene& scene, const PropCosts& costs) {
  UIManager* ui = RoundUI(scene);
  if (!ui) return;
  bp::GameObject& screen =
      ui->uiGroupController.GetCanvasGroup(UIGroupController::Group::PartyHouse).Owner();
  screens::ScreenBuilder b(scene);
  PartyHouseCanvas& canvas = content::hud::BuildPartyHouseScreen(b, screen, *ui, costs);
  canvas.buildRoom = [&scene, costs] { return BuildRoom(scene, costs); };
  if (MainMenuCanvas* menu = MenuOf(*ui)) {
    menu->showPartyHouse = [house = bp::Ref<PartyHouseCanvas>(&canvas)](bool shown) {
      if (auto* live = house.Get()) live->Show(shown);
    };
  }
}

}  // namespace content::scenes
