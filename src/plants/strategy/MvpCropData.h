#pragma once

#include <memory>

#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

struct RofCropsRow;

// An early record of a run. 已废弃，请使用 UserCultivateData 替代。保留仅为反序列化兼容。
class MvpCropData {
 public:
  static MvpCropData CreateByCropRow(const RofCropsRow& row);

  // Null for a crop that the table lacks.
  const RofCropsRow* CropRow() const;

  int CropId = 0;
  int StageIndex = 0;
  PlantBaseData CropData;
  std::shared_ptr<PhaseExecutionContext> PhaseContext;

 private:
  mutable const RofCropsRow* _cropRow = nullptr;

  FIELDS(MvpCropData, CropId, StageIndex, CropData, PhaseContext)
};

}  // namespace sprout
