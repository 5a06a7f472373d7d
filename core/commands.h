// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "math/heron.h"

namespace heron {

enum class Field { Edit1, Edit2, Edit3, Edit4 };

// What the commands need of a window: its four field texts and a close
// request.
class Fields {
 public:
  virtual ~Fields() = default;
  virtual std::string text(Field field) const = 0;
  virtual void setText(Field field, std::string_view text) = 0;
  virtual void requestClose() = 0;
};

// Fields without a window.
class FieldTexts : public Fields {
 public:
  std::string text(Field field) const override { return texts_[Index(field)]; }
  void setText(Field field, std::string_view text) override { texts_[Index(field)] = text; }
  void requestClose() override { ++close_requests_; }
  int closeRequests() const { return close_requests_; }

 private:
  static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
  std::array<std::string, 4> texts_;
  int close_requests_ = 0;
};

struct ComputeOptions {
  std::string separator = ",";
  HeronOptions heron;
};

// The two inputs of a compute, converted.
struct ComputeInputs {
  double radicand;
  std::int32_t places;
};

// Reads the radicand from Edit1 and the places from Edit2 and converts them,
// in that order. Raises the radicand's conversion error, the overflow of its
// store as a double, or the places' conversion error.
ComputeInputs ReadInputs(const Fields& fields, std::string_view separator);

// HeronRoot, with its faults raised as the program's errors: EZeroDivide,
// EOverflow, EInvalidOp, ENoConvergence, and EAbort when the progress report
// said stop.
HeronResult ComputeRoot(const ComputeInputs& inputs, const HeronOptions& options);

// The root into Edit3, then the loop count into Edit4.
void WriteResults(Fields& fields, const HeronResult& result, std::string_view separator);

// Reads, computes and writes. Raises the first error on the way and then
// writes no field.
void Compute(Fields& fields, const ComputeOptions& options);

// Edit1 and Edit2 back to "1", Edit3 emptied; Edit4 keeps its text.
void Clear(Fields& fields);

// Asks the window to close.
void End(Fields& fields);

}  // namespace heron
