// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/preset_link.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace heron {
namespace {

// A link sets up the texts exactly as typed; what is no link gives nothing.
TEST(Preset, CarriesTheTextsAsTyped) {
  for (const auto& [radicand, places] : std::vector<std::pair<std::string, std::string>>{
           {"2", "10"}, {"-0,5", "3"}, {" 1E3 ", "x&y=1"}, {"ä%#", ""}}) {
    const std::optional<Preset> back = PresetOf(PresetFragment(radicand, places));
    ASSERT_TRUE(back) << radicand;
    EXPECT_EQ(back->radicand, radicand);
    EXPECT_EQ(back->places, places);
  }
  EXPECT_EQ(PresetFragment("2", "10"), "#radikand=2&stellen=10");
  EXPECT_EQ(PresetOf("#stellen=10&radikand=1%2C5")->radicand, "1,5");
  EXPECT_FALSE(PresetOf("#radikand=2"));
  EXPECT_FALSE(PresetOf("#radikand=%zz&stellen=1"));
  EXPECT_FALSE(PresetOf("#radikand=%2&stellen=1"));
}

// A link with a part missing or malformed gives what it can, and says what
// is wrong; a fragment that names neither part says nothing.
TEST(Preset, SaysWhatIsWrongWithALink) {
  const PresetLink missing = PresetLinkOf("#radikand=2");
  EXPECT_EQ(missing.radicand, "2");
  EXPECT_EQ(missing.places, std::nullopt);
  EXPECT_NE(missing.problem.find("„stellen=…“"), std::string::npos) << missing.problem;
  const PresetLink malformed = PresetLinkOf("#radikand=2%&stellen=3");
  EXPECT_EQ(malformed.radicand, std::nullopt);
  EXPECT_EQ(malformed.places, "3");
  EXPECT_NE(malformed.problem.find("„radikand=…“ nicht lesbar"), std::string::npos)
      << malformed.problem;
  EXPECT_NE(PresetLinkOf("#stellen=3").problem.find("„radikand=…“"), std::string::npos);
  EXPECT_EQ(PresetLinkOf("#radikand=2&stellen=10").problem, "");
  EXPECT_EQ(PresetLinkOf("#oben").problem, "");
  EXPECT_EQ(PresetLinkOf("").problem, "");
}

// A line break in a link would be dropped by the field, which would then
// compute another number: such a part is refused and left out. Bytes that
// are no UTF-8 become U+FFFD, as a browser decodes them.
TEST(Preset, RefusesControlCharactersAndRepairsUndecodableBytes) {
  for (const char* fragment :
       {"#radikand=2%0A3&stellen=2", "#radikand=2%0D%0A3&stellen=2", "#radikand=2%003&stellen=2",
        "#radikand=2%093&stellen=2", "#radikand=2%C2%853&stellen=2", "#radikand=2%E2%80%A83&stellen=2",
        "#radikand=2%E2%80%A93&stellen=2", "#radikand=2%C2%9B3&stellen=2"}) {
    const PresetLink link = PresetLinkOf(fragment);
    EXPECT_EQ(link.radicand, std::nullopt) << fragment;
    EXPECT_EQ(link.places, "2") << fragment;
    EXPECT_NE(link.problem.find("„radikand=…“ ein Zeilenumbruch"), std::string::npos)
        << link.problem;
    EXPECT_FALSE(PresetOf(fragment)) << fragment;
  }
  EXPECT_NE(PresetLinkOf("#radikand=2&stellen=1%7F").problem.find("„stellen=…“"),
            std::string::npos);
  const PresetLink bytes = PresetLinkOf("#radikand=%FF%FE%C0%AF&stellen=2");
  EXPECT_EQ(bytes.radicand, "\uFFFD\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(bytes.problem, "");
  EXPECT_EQ(PresetLinkOf("#radikand=%E2%80%AEabc&stellen=2").radicand, "\u202Eabc");
}

// From a file the fragment alone, which works on any copy of the page.
TEST(Preset, CopiesALinkThatOpensElsewhere) {
  EXPECT_EQ(LinkToCopyOf("https://schule.example/heron.html#radikand=3&stellen=1",
                         "#radikand=2&stellen=10")
                .text,
            "https://schule.example/heron.html#radikand=2&stellen=10");
  const LinkToCopy local = LinkToCopyOf("file:///home/lehrer/heron.html", "#radikand=2&stellen=10");
  EXPECT_EQ(local.text, "#radikand=2&stellen=10");
  EXPECT_NE(local.said.find("nur auf diesem Gerät"), std::string::npos);
}

}  // namespace
}  // namespace heron
