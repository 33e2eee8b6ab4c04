/*
 * Builds up to three characters for the top of the ranking and stages them beyond the finish line.
 * Fill creates them and Show reveals them, so Fill comes first; Show itself only animates the
 * characters it finds. Two routines then run side by side, one starting the confetti and one
 * revealing the names.
 */
#include "tournament/WinnerPodium.h"

#include "core/CameraView.h"
#include "core/ReferencePoints.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "tournament/CameraManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/PodiumCharacter.h"

namespace {

// Far down the course and looking below the blocks, so the whole podium and its confetti
// stand in the screen's top third, above the leaderboard that follows.
const bp::Vec3 kViewFrom{0.0f, 3.0f, -17.0f};
// Both points are offsets from the podium's base. Their difference, (0, -3.9, 17), is the view
// direction, about 13 degrees below level.
const bp::Vec3 kViewAt{0.0f, -0.9f, 0.0f};

}  // namespace

void WinnerPodium::Fill(int first, int second, int third) {
  const std::array<int, 3> seats{first, second, third};
  const std::array<bp::Ref<PodiumCharacter>*, 3> places{&firsPlace, &secondPlace, &thirdPlace};
  const auto* identities = LevelDataManager::Instance();
  for (std::size_t at = 0; at < places.size(); ++at) {
    // Filling again replaces the earlier characters; the reference is cleared too, so a place
    // skipped below ends up empty.
    if (auto* old = places[at]->Get()) bp::Destroy(old->Owner());
    *places[at] = nullptr;
    bp::GameObject* spot = spots[at].Get();
    if (seats[at] < 0 || !spot || !makeCharacter || !identities) continue;
    PodiumCharacter& made = makeCharacter(*spot, seats[at]);
    made.Set(identities->GetIdentity(seats[at]));
    *places[at] = &made;
  }
}

void WinnerPodium::Show() {
  PlaceTheStage();
  if (auto* shown = stage.Get()) shown->SetActive(true);
  for (PodiumCharacter* character : Places()) {
    if (character) character->Animate();
  }
  // Has to come before namesShown_ is assigned: ShowNames stops that routine, so hiding the names
  // afterwards would cancel their reveal.
  ShowNames(false);
  StartRoutine(PlayConfetti());
  namesShown_ = StartRoutine(ShowNamesOnceSettled());
  Core::ActivateRoundCamera(Core::CameraView::WinnerPodium);
}

void WinnerPodium::PlaceTheStage() {
  bp::GameObject* shown = stage.Get();
  if (!shown) return;
  bp::Vec3 at{0.0f};
  if (const bp::GameObject* finish = ReferencePoints::finishLine.Get()) {
    // With the finish line at z = 100, the podium stands at z = 118 and its camera at z = 101, 3
    // units up. Height is reset to 0 whatever the finish object's own, and without a finish line
    // the podium stands at the origin.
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

std::array<PodiumCharacter*, 3> WinnerPodium::Places() const {
  return {firsPlace.Get(), secondPlace.Get(), thirdPlace.Get()};
}

void WinnerPodium::ShowNames(bool shown) {
  // An explicit call replaces a pending reveal, so names hidden by hand do not reappear when the
  // wait ends.
  namesShown_.Stop();
  for (PodiumCharacter* character : Places()) {
    if (character) character->ShowName(shown);
  }
}

bp::Routine WinnerPodium::ShowNamesOnceSettled() {
  co_await bp::WaitRealSeconds(kNamesAfter);
  ShowNames(true);
}

bp::Routine WinnerPodium::PlayConfetti() {
  for (const auto& confetti : confettis) {
    if (auto* live = confetti.Get()) live->Play();
    // A missing particle system still uses up its interval, so the others keep their times of 0,
    // 0.5 and 1 s.
    co_await bp::WaitSeconds(kConfettiInterval);
  }
}
