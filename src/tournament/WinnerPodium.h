#pragma once
// The end of a tournament: the first three of the final ranking on a podium past the
// finish line, dressed as their players, cheering under confetti.

#include <array>
#include <functional>
#include <vector>

#include "core/ComponentSingleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace bp {
class ParticleSystem;
}
class PodiumCharacter;

class WinnerPodium final : public Core::Utils::tamsel::ComponentSingleton<WinnerPodium> {
 public:
  static constexpr float kConfettiInterval = 0.5f;
  // The names come once the camera has settled on the podium: swept across the screen with
  // the camera they would cross every other text.
  static constexpr float kNamesAfter = 0.7f;
  // Where the podium stands, from the finish line along the course: clear of the runners
  // who stopped past it, and far enough that its camera stands past the finish arch.
  static constexpr float kBeyondTheFinish = 18.0f;

  // Character indexes of the ranking's first three; a place without one (-1) stays empty.
  void Fill(int first, int second, int third);
  // Brings the podium out past the finish line, starts the confetti and turns the camera to it.
  void Show();
  void ShowNames(bool shown);

  std::vector<bp::Ref<bp::ParticleSystem>> confettis;
  // Made by Fill on their spots, in the body of the seat they stand for.
  bp::Ref<PodiumCharacter> firsPlace;
  bp::Ref<PodiumCharacter> secondPlace;
  bp::Ref<PodiumCharacter> thirdPlace;
  // Where the first, second and third stand.
  std::array<bp::Ref<bp::GameObject>, 3> spots;
  // Builds the character of a seat on a spot: the scene knows what bodies look like.
  std::function<PodiumCharacter&(bp::GameObject& spot, int seat)> makeCharacter;
  // Hidden until shown.
  bp::Ref<bp::GameObject> stage;

 private:
  bp::Routine PlayConfetti();
  bp::Routine ShowNamesOnceSettled();
  std::array<PodiumCharacter*, 3> Places() const;

  bp::RoutineHandle namesShown_;
  void PlaceTheStage();
};
