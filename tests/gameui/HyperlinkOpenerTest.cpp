// Web addresses in the consent texts become links, long ones shortened.

#include <gtest/gtest.h>

#include "gameui/HyperlinkOpener.h"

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
