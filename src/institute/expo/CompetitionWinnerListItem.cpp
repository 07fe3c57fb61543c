/*
 * Fills a row of the list from its entry and puts the winner's avatar over a default picture.
 * OnInit keeps the sprite the Avatar starts with, and each bind ends in RefreshAvatar, which
 * cancels the load in progress and restores that sprite before it starts another, so a reused row
 * does not keep the face of its previous winner.
 */
#include "institute/expo/CompetitionWinnerListItem.h"

#include "engine/render/Sprite.h"
#include "institute/expo/ExpoRecords.h"

namespace sprout {

void CompetitionWinnerListItem::OnInit() {
  _imgLoader = std::make_shared<WebImgLoader>();
  _defaultSprite = Avatar->GetSprite();
}

void CompetitionWinnerListItem::OnBindData(const ScrollItem& data, int) {
  if (!data.Is<AwardResultEntry>()) return;
  const AwardResultEntry entry = data.Get<AwardResultEntry>();
  SetText(AwardName, entry.AwardName);
  SetText(WinnerName, entry.WinnerDisplayName);
  SetText(PlantName, entry.WinnerPlantName);
  RefreshAvatar(entry.WinnerAvatarUrl);
}

void CompetitionWinnerListItem::OnRecycle() {
  if (_imgLoader) _imgLoader->Cancel();
}

void CompetitionWinnerListItem::OnDestroy() {
  if (_imgLoader) _imgLoader->Cancel();
}

void CompetitionWinnerListItem::RefreshAvatar(const std::string& avatarUrl) {
  // A refresh may come before OnInit, when there is neither a loader nor a default sprite to fall
  // back on.
  if (!_imgLoader) OnInit();
  _imgLoader->Cancel();
  Avatar->SetSprite(_defaultSprite);
  if (avatarUrl.empty() || !avatarUrl.starts_with("http")) return;
  _imgLoader->LoadTexture(avatarUrl, {this, [this](std::shared_ptr<Texture> texture) {
                                        // A null texture leaves the default picture, already set
                                        // above, in place.
                                        if (!texture) return;
                                        std::shared_ptr<Sprite> sprite = Sprite::Create(std::move(texture));
                                        sprite->Pivot = {0.5f, 0.5f};
                                        Avatar->SetSprite(std::move(sprite));
                                      }});
}

void CompetitionWinnerListItem::SetText(Ref<Label> label, const std::string& content) {
  if (label) label->SetText(content);
}

}  // namespace sprout
