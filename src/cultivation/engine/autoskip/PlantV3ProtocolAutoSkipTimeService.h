#pragma once

namespace sprout {

class PlantV3ProtocolAutoSkipConfig;

// The account's window of real time in which protocols may be passed. A pass uses none of it up.
class PlantV3ProtocolAutoSkipTimeService {
 public:
  float RemainingSeconds() const;
  float TotalSeconds() const;
  bool HasActiveTime() const { return RemainingSeconds() > 0; }
  // Once for each local day.
  bool IsDailyFreeGrantAvailable() const;
  // At the institute's new day: offers the free grant again once its own day has turned, dated by its own clock.
  void RenewDailyFreeGrant() const;

  // Both give the seconds that were really added. No configuration grants none.
  float GrantAdTime(const PlantV3ProtocolAutoSkipConfig* config) const;
  float GrantDailyFreeTime(const PlantV3ProtocolAutoSkipConfig* config) const;
};

}  // namespace sprout
