/*
 * Checks, as a table, how an antialiasing mode is chosen from the requested mode, the renderer's
 * name and an override word. Each row is one call to ChooseAntialiasing: a recognised override
 * decides first, then an explicit request, and only Auto falls through to the renderer's name.
 */
#include "platform/render/Antialiasing.h"

#include <gtest/gtest.h>

namespace bp {
namespace {

using enum Antialiasing;

struct Choice {
  Antialiasing asked;
  const char* renderer;
  // Empty when nothing is overridden, which leaves the choice to asked and renderer.
  const char* override;
  Antialiasing expected;
};

class ChooseAntialiasingTest : public ::testing::TestWithParam<Choice> {};

TEST_P(ChooseAntialiasingTest, FollowsTheRendererUnlessToldOtherwise) {
  const Choice& c = GetParam();
  EXPECT_EQ(ChooseAntialiasing(c.asked, c.renderer, c.override), c.expected)
      << c.renderer << " / " << c.override;
}

// The Radeon row has LLVM in its name yet expects Multisample, so matching on that word alone
// would take a hardware driver for a software one. An empty renderer name gets Multisample too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseAntialiasingTest,
    ::testing::Values(Choice{Auto, "llvmpipe (LLVM 15.0.7, 256 bits)", "", EdgeFilter},
                      Choice{Auto, "softpipe", "", EdgeFilter},
                      Choice{Auto, "Software Rasterizer SWRast", "", EdgeFilter},
                      Choice{Auto,
                             "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) "
                             "(0x0000C0DE)), SwiftShader driver)",
                             "", EdgeFilter},
                      Choice{Auto, "Mali-G52 MC2", "", Multisample},
                      Choice{Auto, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.7)", "",
                             Multisample},
                      Choice{Auto, "", "", Multisample},
                      // The environment wins, in any case; a word it does not know is ignored.
                      Choice{Auto, "llvmpipe", "MSAA", Multisample},
                      Choice{Multisample, "Mali-G52", "fxaa", EdgeFilter},
                      Choice{Auto, "llvmpipe", "smaa", EdgeFilter},
                      // Asked for one way, the renderer does not change it.
                      Choice{Multisample, "llvmpipe", "", Multisample},
                      Choice{EdgeFilter, "Mali-G52", "", EdgeFilter}));

}  // namespace
}  // namespace bp
