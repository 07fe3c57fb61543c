/*
 * Builds a crop's record from its table row, and finds that row again by CropId when asked.
 */
#include "plants/strategy/MvpCropData.h"

#include "framework/tables/RofManagerConfig.h"

namespace sprout {

MvpCropData MvpCropData::CreateByCropRow(const RofCropsRow& row) {
  MvpCropData data;
  data.CropId = row.ID;
  data.CropData = PlantBaseData::FromRofCrop(row);
  // Starts from CropData, which must therefore be filled first.
  data.PhaseContext = std::make_shared<PhaseExecutionContext>(data.CropData);
  return data;
}

const RofCropsRow* MvpCropData::CropRow() const {
  // Only a row that was found is kept, so a failed lookup is repeated on the next call. Once
  // found, the row no longer follows changes to CropId.
  if (!_cropRow) _cropRow = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(CropId);
  return _cropRow;
}

}  // namespace sprout
