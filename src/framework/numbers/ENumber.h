#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Numbers.h"
#include "engine/fields/Fields.h"

// Saved amounts. Add stops at zero and at the type's limit; Write stores whatever it is given.
namespace sprout {

// A saved 32-bit amount.
class ENumber {
 public:
  static constexpr bool QSerializeBaseClass = true;

  ENumber() = default;
  explicit ENumber(int value) : _value(value) {}

  int Read() const { return _value; }
  void Write(int value) { _value = value; }
  void Add(int value) { _value = std::max(SaturatingAdd(_value, value), 0); }

 private:
  int _value = 0;

  FIELDS(ENumber, _value)
};

// A saved 64-bit amount.
class ENumber64 {
 public:
  static constexpr bool QSerializeBaseClass = true;

  ENumber64() = default;
  explicit ENumber64(int64_t value) : _value(value) {}

  int64_t Read() const { return _value; }
  void Write(int64_t value) { _value = value; }
  void Add(int64_t value) { _value = std::max<int64_t>(SaturatingAdd(_value, value), 0); }

 private:
  int64_t _value = 0;

  FIELDS(ENumber64, _value)
};

// A saved amount with a fraction.
class ESingeNumber {
 public:
  static constexpr bool QSerializeBaseClass = true;

  ESingeNumber() = default;
  explicit ESingeNumber(float value) : _value(value) {}

  float Read() const { return _value; }
  void Write(float value) { _value = value; }
  void Add(float value) { _value = std::min(std::max(0.0f, _value + value), std::numeric_limits<float>::max()); }

 private:
  float _value = 0;

  FIELDS(ESingeNumber, _value)
};

}  // namespace sprout
