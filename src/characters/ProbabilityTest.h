#pragma once
// Plans an AI shooter's shots before it fires: for every bullet, either straight at its
// target (the zero vector) or one unit to its right or left. How many hits the plan holds
// depends on how many players are alive and on the shooter's probability adjuster; each
// hit lands on a shot chosen by a random share of the course, slowly over the first fifth
// of the shots and fastest in the middle.
//
// One per round scene: a second one removes its own object.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Math.h"

class ProbabilityTest final : public bp::Component {
 public:
  static ProbabilityTest* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;

  // One offset per bullet: zero hits, (±1, 0, 0) passes a unit to that side.
  std::vector<bp::Vec3> GetShootingData(int bulletCount, int aliveCount, float probabilityAdjuster);
  // The chances of the round's possible hits, each reduced by `probabilityAdjuster` percent.
  static std::vector<float> GetProbabilityData(int aliveCount, float probabilityAdjuster);
  // The course share (0 to 100) from which each shot may take a hit.
  static std::vector<float> ShotThresholds(int bulletCount);

  // Working state of the last plan.
  std::vector<float> hittingProbabilities;
  std::vector<bp::Vec3> hitArray;
  // Each possible hit by its drawn key (0 to 99), in drawing order; true until placed.
  std::vector<std::pair<int, bool>> hitData;
  int hitCount = 0;
  std::vector<int> hitShootsIndexes;
  std::vector<float> probabilities;

 private:
  void DrawPossibleHits();
  void PlaceHits();
  bool HasKey(int key) const;
  bool AnyHitLeft() const;

  static inline bp::Ref<ProbabilityTest> instance;
};
