#include "tournament/WinnerPodium.h"

#include "core/CameraView.h"
#include "core/ReferencePoints.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "tournament/CameraManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/PodiumCharacter.h"

namespace {

// The camera stands on the course before the podium, a little above the winner's eyes.
const bp::Vec3 kViewFrom{0.0f, 3.0f, -7.5f};
const bp::Vec3 kViewAt{0.0f, 1.9f, 0.0f};

void Place(const bp::Ref<PodiumCharacter>& place, int index) {
  auto* character = place.Get();
  if (!character) return;
  const auto* identities = LevelDataManager::Instance();
  character->Owner().SetActive(index >= 0 && identities);
  if (index < 0 || !identities) return;
  character->Set(identities->GetIdentity(index));
}

}  // namespace

void WinnerPodium::Fill(int first, int second, int third) {
  Place(firsPlace, first);
  Place(secondPlace, second);
  Place(thirdPlace, third);
}

void WinnerPodium::Show() {
  PlaceTheStage();
  if (auto* shown = stage.Get()) shown->SetActive(true);
  for (const auto& place : {firsPlace, secondPlace, thirdPlace}) {
    if (auto* character = place.Get(); character && character->Owner().ActiveInHierarchy()) {
      character->Animate();
    }
  }
  StartRoutine(PlayConfetti());
  Core::ActivateRoundCamera(Core::CameraView::WinnerPodium);
}

void WinnerPodium::PlaceTheStage() {
  bp::GameObject* shown = stage.Get();
  if (!shown) return;
  bp::Vec3 at{0.0f};
  if (const bp::GameObject* finish = ReferencePoints::finishLine.Get()) {
    at = finish->GetTransform().Position() + bp::Vec3(0.0f, 0.0f, kBeyondTheFinish);
    at.y = 0.0f;
  }
  shown->GetTransform().SetPosition(at);
  auto* cameras = Core::CameraManager::Instance();
  auto* view = cameras ? cameras->GetCamera(Core::CameraView::WinnerPodium) : nullptr;
  if (!view) return;
  view->GetTransform().SetPositionAndRotation(at + kViewFrom,
                                              bp::LookRotation(kViewAt - kViewFrom));
}

bp::Routine WinnerPodium::PlayConfetti() {
  for (const auto& confetti : confettis) {
    if (auto* live = confetti.Get()) live->Play();
    co_await bp::WaitSeconds(kConfettiInterval);
  }
}
