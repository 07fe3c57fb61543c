#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// A set of flags: the parts of the hub that show.
enum class EHubAttr {
  None = 0,
  Money = 1,
  Point = 2,
  RightButtons = 4,
  UserAccount = 8,
  DownHub = 16,
  Heat = 32,
  LeftButton = 64,
  FullNormal = 127,
  FullCurrency = 51,
  OnlyDown = 16,
  OnlyTop = 43,
  TopButtonsInteractive = 4,
};
ENUM_NAMES(EHubAttr, None, Money, Point, RightButtons, UserAccount, DownHub, Heat, LeftButton, FullNormal, FullCurrency,
           OnlyTop)

constexpr EHubAttr operator|(EHubAttr left, EHubAttr right) {
  return EHubAttr(int(left) | int(right));
}
constexpr EHubAttr operator&(EHubAttr left, EHubAttr right) {
  return EHubAttr(int(left) & int(right));
}
constexpr EHubAttr operator~(EHubAttr attr) {
  return EHubAttr(~int(attr) & int(EHubAttr::FullNormal));
}
// Whether the two share a bit.
constexpr bool HasAnyAttr(EHubAttr mask, EHubAttr attr) {
  return (int(mask) & int(attr)) != 0;
}

}  // namespace sprout
