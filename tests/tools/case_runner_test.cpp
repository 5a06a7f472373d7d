// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/case_runner.h"

#include <gtest/gtest.h>

namespace heron {
namespace {

// Checks RunCase's whole answer lines for cases that compute and cases that fail, and that a bad
// separator column throws instead.
TEST(CaseRunner, ReadsAndWritesEscapedColumns) {
  EXPECT_EQ(RunCase("\\t4\t1"), "error\t'\\t4' ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(RunCase("2,25\t1"), "ok\t1,5\t2");
  EXPECT_EQ(RunCase("2.25\t1\t."), "ok\t1.5\t2");
  EXPECT_EQ(RunCase("2"), "error\t'' ist kein gültiger Integerwert.");
  EXPECT_EQ(RunCase("-2\t0", 1000), "error\tEine negative Zahl hat keine reelle Wurzel.");
}

TEST(CaseRunner, RefusesASeparatorThatIsNotOneCharacter) {
  EXPECT_THROW(RunCase("2\t2\t"), BadCase);
  EXPECT_THROW(RunCase("2\t2\t,,"), BadCase);
  // The expected text is split because a hex escape takes in every hex digit after it, so 41 would
  // join the AB.
  EXPECT_EQ(RunCase("2\t2\t\xD9\xAB"),
            "ok\t1\xD9\xAB"
            "41\t3");
}

}  // namespace
}  // namespace heron
