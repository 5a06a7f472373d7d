// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "core/texts/texts.h"

namespace heron {

// Every error report carries a German message for the error box.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EExternal : public Exception {
  using Exception::Exception;
};

class EMathError : public EExternal {
  using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError(std::string(texts::kZeroDivide)) {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError(std::string(texts::kOverflow)) {}
};

// A radicand read within the 80-bit range but beyond a double's.
class EBeyondDoubles : public EOverflow {
 public:
  explicit EBeyondDoubles(bool negative) : negative_(negative) {}
  bool negative() const { return negative_; }

 private:
  bool negative_;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError(std::string(texts::kInvalidOp)) {}
};

// A field text that a conversion does not accept.
class EConvertError : public Exception {
  using Exception::Exception;
};

// A number in the accepted form that the reading cannot hold: its magnitude
// beyond the 80-bit range, or its exponent of 5000 or more.
class EBeyondReading : public EConvertError {
 public:
  enum class Limit { kMagnitude, kExponent };
  EBeyondReading(std::string message, Limit limit, bool negative)
      : EConvertError(std::move(message)), limit_(limit), negative_(negative) {}
  Limit limit() const { return limit_; }
  bool negative() const { return negative_; }

 private:
  Limit limit_;
  bool negative_;
};

// The stopping test can never succeed: the sides came back to an earlier
// pair, or the loop count reached its limit.
class ENoConvergence : public Exception {
 public:
  explicit ENoConvergence(bool negative_radicand)
      : Exception(
            std::string(negative_radicand ? texts::kNoRealRoot : texts::kPrecisionUnreachable)) {}
};

// What computes the runs failed: `reason` says how, in German.
class EApplication : public Exception {
 public:
  explicit EApplication(std::string_view reason)
      : Exception(std::string(texts::kApplicationError) + ": " + std::string(reason)) {}
};

// The user cancelled a long run. It is never shown.
class EAbort : public Exception {
 public:
  EAbort() : Exception(std::string(texts::kAborted)) {}
};

}  // namespace heron
