#pragma once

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

}  // namespace sprout
