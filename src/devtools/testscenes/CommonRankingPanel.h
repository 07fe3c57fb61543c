#pragma once

#include <memory>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/scroll/kit/ScrollCellLogic.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// One row of a ranking list.
struct RankingNode {
  std::string Name;
  // The address of the avatar picture.
  std::string Avatar;
  std::string Score;
  int Rank = 0;
  // Kept for callers that hang their own record on a row; nothing reads it.
  std::shared_ptr<void> _data;
};

// A row of the ranking list, and the player's own row below it. Its avatar comes from the web; a late picture is
// dropped once the cell is disabled.
class CommonRankingNode : public ScrollCellLogic {
 public:
  void OnInit(const std::shared_ptr<IScrollContext>& context) override;
  void OnUpdateData(const ScrollItem& data, int index) override;
  void OnRefresh(const ScrollItem&) override {}
  // What the row shows, also for the own row, which is outside the list.
  void Show(const RankingNode& row);

 protected:
  void OnDisable() override;

 private:
  void OnAvatarLoaded(const std::shared_ptr<Texture>& texture);

  Ref<Image> Avatar;
  Ref<Label> Name;
  Ref<Label> Score;
  Ref<Label> Rank;
  std::shared_ptr<WebImgLoader> _avatarLoader;

  FIELDS_DERIVED(CommonRankingNode, ScrollCellLogic, (Avatar, Required), (Name, Required), (Score, Required),
                 (Rank, Required))
};

// A sample of the common list view and its cell: ten made-up rows and the player's own. Only the developer scene
// `ranking` opens it.
class CommonRankingPanel : public SW_AbstractModule {
 public:
  static constexpr int DummyRows = 10;
  // Where every row's avatar is fetched from. Nothing in a build serves it, so the rows keep their blank avatar
  // unless a developer runs a server there.
  static constexpr std::string_view DefaultAvatarUrl = "http://127.0.0.1:8080/avatar.png";

  // Read at each opening.
  std::string AvatarUrl{DefaultAvatarUrl};

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData&) override;
  void OnCloseView() override {}

 private:
  Ref<Button> _closeBtn;
  Ref<CommonScrollView> _commonScrollView;
  Ref<CommonRankingNode> _myNode;

  FIELDS_DERIVED(CommonRankingPanel, SW_AbstractModule, (_closeBtn, Required), (_commonScrollView, Required),
                 (_myNode, Required))
};

// The developer scene `ranking`: opens the sample as it starts, and again with its button.
class RankingSampleScene : public Component {
 protected:
  void Start() override;

 private:
  Ref<Button> _open;

  FIELDS_DERIVED(RankingSampleScene, Component, (_open, Required))
};

}  // namespace sprout
