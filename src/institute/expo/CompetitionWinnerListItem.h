#pragma once

#include <memory>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "ui/scroll/cells/QCommonScrollCell.h"

namespace sprout {

// A row of the expo's final list of awards: the award, its winner and the winning plant, with the winner's avatar.
// It binds an AwardResultEntry and nothing else.
class CompetitionWinnerListItem : public QScrollCellLogic {
 public:
  void OnInit() override;
  void OnBindData(const ScrollItem& data, int index) override;
  void OnRecycle() override;
  // Shows the default picture, and loads the URL over it when it is a web address.
  void RefreshAvatar(const std::string& avatarUrl);
  static void SetText(Ref<Label> label, const std::string& content);

 protected:
  void OnDestroy() override;

 private:
  Ref<Label> AwardName;
  Ref<Label> WinnerName;
  Ref<Label> PlantName;
  Ref<Image> Avatar;

  std::shared_ptr<WebImgLoader> _imgLoader;
  std::shared_ptr<Sprite> _defaultSprite;

  FIELDS_DERIVED(CompetitionWinnerListItem, QScrollCellLogic, (AwardName, Required), (WinnerName, Required),
                 (PlantName, Required), (Avatar, Required))
};

}  // namespace sprout
