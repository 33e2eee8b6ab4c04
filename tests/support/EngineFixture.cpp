/*
 * Starts each test's engine on the manual clock and unloads its scenes afterwards.
 */
#include "support/EngineFixture.h"

namespace bp::test {

EngineFixture::EngineFixture()
    : engine(EngineConfig{clock, 12345}), scene(&engine.Scenes().CreateScene("Test")) {}

void EngineFixture::TearDown() {
  engine.Scenes().UnloadAll();
}

}  // namespace bp::test
