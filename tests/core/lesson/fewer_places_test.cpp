// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/fewer_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "math/heron.h"

namespace heron {
namespace {

// The most places that still end, found by halving, as counting down finds
// them.
TEST(FewerPlaces, FindsTheMostPlacesThatEnd) {
  for (const double radicand : {2.0, 0.0, 1E30, 1E17, 12345.678, 5E-324, 1E-300, 1E300}) {
    for (const std::int32_t places : {0, 1, 16, 17, 40, 330, 500}) {
      std::optional<std::int32_t> counted;
      for (std::int32_t fewer = std::min(places, 401) - 1; fewer >= 0 && !counted; --fewer) {
        try {
          HeronRoot(radicand, fewer);
          counted = fewer;
        } catch (const HeronFault&) {
        }
      }
      EXPECT_EQ(FewerPlacesThatEnd(radicand, places), counted) << radicand << " at " << places;
    }
  }
  EXPECT_EQ(FewerPlacesThatEnd(-1E-10, 5), std::nullopt);
}

}  // namespace
}  // namespace heron
