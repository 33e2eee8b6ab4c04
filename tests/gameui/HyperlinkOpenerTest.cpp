// Web addresses in the consent texts become links, long ones shortened.

#include <gtest/gtest.h>

#include "gameui/HyperlinkOpener.h"

#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/RecordingServices.h"

namespace {

TEST(HyperlinkTest, AddressesBecomeLinksShortenedPastTwentyEightCharacters) {
  struct Case {
    const char* text;
    const char* linked;
  };
  for (const Case& c : {
           Case{"see www.example.com now",
                "see <#7f7fe5><u><link=\"www.example.com\">www.example.com</link></u></color> now"},
           Case{"HTTPS://A.BC",
                "<#7f7fe5><u><link=\"HTTPS://A.BC\">HTTPS://A.BC</link></u></color>"},
           Case{"https://policies.example.com/privacy/v2",  // 39 characters
                "<#7f7fe5><u><link=\"https://policies.example.com/privacy/v2\">https://p..."
                "e.com/privacy/v2</link></u></color>"},
           Case{"a http://x.io and http://x.io",
                "a <#7f7fe5><u><link=\"http://x.io\">http://x.io</link></u></color> and "
                "<#7f7fe5><u><link=\"http://x.io\">http://x.io</link></u></color>"},
           Case{"no address: http://nodot or www.a.b", "no address: http://nodot or www.a.b"},
       }) {
    EXPECT_EQ(LinkifyAddresses(c.text), c.linked) << c.text;
  }
  EXPECT_EQ(ShortenedAddress("https://policies.example.com/privacy/v2").size(), 28u);
}

}  // namespace

class OpenOrShowTest : public bp::test::EngineFixture {};

TEST_F(OpenOrShowTest, AnAddressNoBrowserCouldOpenIsShownAsPlainText) {
  auto& fallback = scene->CreateObject("Fallback").AddComponent<bp::ui::Text>();
  // Old text shows that the fallback is really replaced, not just left empty.
  fallback.SetText("stale");
  bp::test::RecordingDevice device;
  // The device still records the address it is given but reports that nothing opened.
  device.opens = false;
  // The angle brackets would be read as a bold tag if the address went into the rich text
  // unescaped.
  const std::string address = "https://bottleparty.example/a<b>";
  OpenOrShow(&device, address, &fallback);
  // The device gets the address exactly as it was given; escaping is only for display.
  EXPECT_EQ(device.opened, std::vector<std::string>{address});
  EXPECT_EQ(fallback.GetText(), UnopenedAddressText(address));
  // Only the opening bracket is escaped, which is enough to stop the tag from being read.
  EXPECT_NE(fallback.GetText().find("a&lt;b>"), std::string::npos)
      << "markup in the address is shown, not read: " << fallback.GetText();
  device.opens = true;
  // A successful opening must also clear the address left by the failed one.
  OpenOrShow(&device, address, &fallback);
  EXPECT_EQ(fallback.GetText(), "") << "a browser took it";
  // A device that may not start a browser (headless) shows the address too.
  bp::sdk::LocalDevice headless(/*launchBrowser=*/false);
  OpenOrShow(&headless, "https://bottleparty.example/privacy", &fallback);
  EXPECT_EQ(fallback.GetText(), UnopenedAddressText("https://bottleparty.example/privacy"));
}
