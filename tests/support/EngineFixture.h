#pragma once
// A fresh engine per test: manual clock (real-time waits run instantly), fixed seed, one
// empty loaded scene, and the log captured.

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace bp::test {

class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineFixture();
  // Tears the scenes down while the derived fixture's members are still alive, so that
  // OnDestroy callbacks may use them.
  void TearDown() override;

  // Runs `frames` frames of `seconds` each.
  void Step(int frames = 1, double seconds = kFrame) { engine.Run(frames, seconds); }
  GameObject& Create(const std::string& name = "Object") { return scene->CreateObject(name); }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  ScopedLogCapture log;
  Engine engine;
  Scene* scene;
};

}  // namespace bp::test
