#pragma once

#include <string>
#include <string_view>

#include "cultivation/engine/chips/PlantV3ProtocolChipArgs.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipContext.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"

namespace sprout {

// What a chip does. One is made for each trigger, so it remembers nothing.
class IPlantV3ProtocolChipEffect {
 public:
  virtual ~IPlantV3ProtocolChipEffect() = default;

  virtual std::string_view ChipId() const = 0;
  // The definition must outlive the effect.
  virtual void Init(const PlantV3ProtocolChipDefinition& definition, PlantV3ProtocolChipArgs args) = 0;
  virtual bool CanTrigger(PlantV3ProtocolChipTriggerType trigger, const PlantV3ProtocolChipContext& context) const = 0;
  // Only after CanTrigger has agreed. It marks the context if it acts.
  virtual void Trigger(PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolChipContext& context) const = 0;
};

// Stands in for an effect that cannot be made, and never acts.
class NoneProtocolChipEffect : public IPlantV3ProtocolChipEffect {
 public:
  std::string_view ChipId() const override { return _chipId; }
  void Init(const PlantV3ProtocolChipDefinition& definition, PlantV3ProtocolChipArgs) override {
    _chipId = definition.Id;
  }
  bool CanTrigger(PlantV3ProtocolChipTriggerType, const PlantV3ProtocolChipContext&) const override { return false; }
  void Trigger(PlantV3ProtocolChipTriggerType, PlantV3ProtocolChipContext&) const override {}

 private:
  std::string _chipId;
};

// The base of every real effect.
class ProtocolChipEffectBase : public IPlantV3ProtocolChipEffect {
 public:
  static constexpr std::string_view DefaultTriggerText = "效果触发";

  std::string_view ChipId() const override { return Definition ? Definition->Id : std::string_view(); }
  void Init(const PlantV3ProtocolChipDefinition& definition, PlantV3ProtocolChipArgs args) override;

 protected:
  static bool IsProtocol(const PlantV3ProtocolChipContext& context, ProtocolType protocol) {
    return context.ProtocolType == protocol;
  }
  static void MarkTriggered(PlantV3ProtocolChipContext& context, std::string_view text = DefaultTriggerText);
  // The level of the chip's own protocol.
  int GetProtocolLevel(const PlantV3ProtocolChipContext& context) const;
  // The argument `key`, plus the argument "levelScale" for each level.
  float GetLevelledValue(const PlantV3ProtocolChipContext& context, std::string_view key, float fallback,
                         float fallbackLevelScale) const;

  const PlantV3ProtocolChipDefinition* Definition = nullptr;
  PlantV3ProtocolChipArgs Args;
};

}  // namespace sprout
