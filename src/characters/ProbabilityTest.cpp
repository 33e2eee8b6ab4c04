/*
 * Builds a plan in stages that share the member vectors: possible hits are drawn with keys, every
 * shot starts as a miss, then thresholds turn the keys into shot indexes. GetShootingData runs
 * these stages in order after clearing the last plan, so the members describe only the newest
 * call.
 */
#include "characters/ProbabilityTest.h"

#include <algorithm>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

void ProbabilityTest::OnCreate() {
  if (instance) {
    bp::Destroy(Owner());
    return;
  }
  instance = this;
}

void ProbabilityTest::OnDestroy() {
  // A duplicate being removed must leave the reference to the first one alone.
  if (instance.Get() == this) instance.Reset();
}

std::vector<float> ProbabilityTest::GetProbabilityData(int aliveCount, float probabilityAdjuster) {
  // With an adjuster of 25, q is 0.75, so four alive give 0.6 and 0.15.
  const float q = (100.0f - probabilityAdjuster) / 100.0f;
  switch (aliveCount) {
    case 2:
      return {0.5f * q};
    case 3:
      return {0.5f * q, 0.05f * q};
    case 4:
      return {0.8f * q, 0.2f * q};
    default:
      return {0.8f * q, 0.4f * q, 0.2f * q};
  }
}

std::vector<float> ProbabilityTest::ShotThresholds(int bulletCount) {
  const int n = std::max(bulletCount, 0);
  std::vector<float> thresholds(static_cast<std::size_t>(n), 0.0f);
  const float fifth = static_cast<float>(n) / 5.0f;
  // Ten bullets make a fifth two shots long and give 0, 5, 10, 20, 30, 42.5, 55, 67.5, 80, 90.
  // With no bullets the loop is skipped, so nothing is divided by zero.
  for (int s = 1; s < n; ++s) {
    float climb = 20.0f;
    if (s <= n / 5) {
      climb = 10.0f;
    } else if (s <= 2 * n / 5) {
      climb = 20.0f;
    } else if (s <= 4 * n / 5) {
      climb = 25.0f;
    }
    thresholds[static_cast<std::size_t>(s)] =
        thresholds[static_cast<std::size_t>(s - 1)] + climb / fifth;
  }
  return thresholds;
}

std::vector<bp::Vec3> ProbabilityTest::GetShootingData(int bulletCount, int aliveCount,
                                                       float probabilityAdjuster) {
  hitData.clear();
  hitShootsIndexes.clear();
  hitCount = 0;
  probabilities = GetProbabilityData(aliveCount, probabilityAdjuster);
  DrawPossibleHits();
  const std::size_t n = static_cast<std::size_t>(std::max(bulletCount, 0));
  hitArray.assign(n, bp::Vec3(0.0f));
  for (bp::Vec3& shot : hitArray) {
    shot = bp::axis::Right * (bp::Random::Value() < 0.5f ? 1.0f : -1.0f);
  }
  hittingProbabilities = ShotThresholds(bulletCount);
  PlaceHits();
  return hitArray;
}

void ProbabilityTest::DrawPossibleHits() {
  for (const float p : probabilities) {
    int key = bp::Random::Range(0, 100);
    const bool hit = bp::Random::Value() < p;
    while (HasKey(key)) key = bp::Random::Range(0, 100);
    hitData.emplace_back(key, hit);
    hitCount += hit ? 1 : 0;
  }
}

void ProbabilityTest::PlaceHits() {
  // Going backwards gives a hit the last shot whose threshold lies below its key: of ten bullets,
  // key 50 takes shot 5 (42.5), since shot 6 starts at 55. One shot can take several hits, and its
  // index is then recorded as often.
  for (int k = static_cast<int>(hitArray.size()) - 1; k >= 0 && AnyHitLeft(); --k) {
    const auto shot = static_cast<std::size_t>(k);
    for (auto& [key, hit] : hitData) {
      if (!hit || static_cast<float>(key) <= hittingProbabilities[shot]) continue;
      hitArray[shot] = bp::Vec3(0.0f);
      hitShootsIndexes.push_back(k);
      hit = false;
    }
  }
}

bool ProbabilityTest::HasKey(int key) const {
  return std::any_of(hitData.begin(), hitData.end(),
                     [key](const auto& e) { return e.first == key; });
}

bool ProbabilityTest::AnyHitLeft() const {
  return std::any_of(hitData.begin(), hitData.end(), [](const auto& e) { return e.second; });
}
