// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace heron {

// The four edit fields: the radicand, the places, the root and the loop
// count.
enum class Field { Edit1, Edit2, Edit3, Edit4 };

// How many characters a window's field lays out: a longer text (a paste of
// megabytes) shows as its first and last characters around the ellipsis,
// as a box shows it, and is held whole until it is changed otherwise.
// Laying out more costs a field's toolkit seconds and hundreds of
// megabytes.
inline constexpr std::size_t kFieldLaidOut = std::size_t{1} << 20;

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

}  // namespace heron
