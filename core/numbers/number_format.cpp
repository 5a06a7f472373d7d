// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/number_format.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/numbers/conversions.h"
#include "core/numbers/separator.h"

namespace heron {

NumberFormat NumberFormatFromSamples(std::string_view decimal, std::string_view grouped_integer) {
  NumberFormat format{SeparatorFromSetting(decimal), {}, {}};
  // The groups, from the right, and the separator between them.
  std::vector<int> sizes;
  std::size_t end = grouped_integer.size();
  while (end > 0) {
    std::size_t begin = end;
    while (begin > 0 && IsDigit(grouped_integer[begin - 1])) --begin;
    if (begin == end) return {format.decimal_separator, {}, {}};  // not a grouped integer
    sizes.push_back(static_cast<int>(end - begin));
    if (begin == 0) break;
    std::size_t gap = begin;
    while (gap > 0 && !IsDigit(grouped_integer[gap - 1])) --gap;
    const std::string_view separator = grouped_integer.substr(gap, begin - gap);
    if (gap == 0 || (!format.group_separator.empty() && separator != format.group_separator)) {
      return {format.decimal_separator, {}, {}};
    }
    format.group_separator = separator;
    end = gap;
  }
  if (sizes.size() < 2) return {format.decimal_separator, {}, {}};
  sizes.pop_back();  // the leftmost group is what is left over
  // The last size repeats: drop the copies of it at the end.
  while (sizes.size() > 1 && sizes.back() == sizes[sizes.size() - 2]) sizes.pop_back();
  for (int size : sizes) format.group_sizes.push_back(static_cast<char>(std::min(size, CHAR_MAX)));
  return format;
}

}  // namespace heron
