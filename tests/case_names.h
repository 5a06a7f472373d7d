// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the cases of parameterised suites, so that a failure names its
// case: the words of a description joined by "_".

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace heron::testing_cases {

inline std::string TestName(const std::string& description) {
  std::string name;
  for (char c : description) {
    const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (word) {
      name += c;
    } else if (c == '-' && (name.empty() || name.back() == '_')) {
      name += "minus_";
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// The case as its PrintTo describes it, after its number, which keeps the
// names apart where two descriptions agree.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    std::ostringstream description;
    PrintTo(info.param, &description);
    return std::to_string(info.index) + "_" + TestName(description.str());
  }
};

}  // namespace heron::testing_cases
