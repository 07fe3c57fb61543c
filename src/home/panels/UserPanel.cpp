/*
 * Fills the player's profile from the account and the research institute. Opening sets the texts
 * and the rank at once and then starts the entrance animation, whose callback, OnEntered, fills
 * the two bars and plays the chart. Figures are read anew from the managers on each pass, so the
 * panel keeps only its tweens and the avatar loader between calls. Parts of a locked feature are
 * hidden together with their block, and closing cancels the avatar load and kills the tweens.
 */
#include "home/panels/UserPanel.h"

#include "game/startup/account/Account.h"
#include "game/startup/account/AccountSystemData.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "institute/expo/StarExpoConfig.h"
#include "institute/research/ResearchInstituteConfig.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/view/UIManager.h"

namespace sprout {

namespace {

constexpr int FansPerStar = 1000;
// The highest rank wears the badge of the one below it.
constexpr int LastRankPicture = 6;

// An empty path or a sprite that is not found leaves the image with what it showed before, and
// returns false.
bool ShowSprite(Ref<Image> image, const std::string& path) {
  const std::shared_ptr<Sprite> sprite = path.empty() ? nullptr : SpriteCacheManager::Instance()->Get(path);
  if (sprite) image->SetSprite(sprite);
  return bool(sprite);
}

// A feature's texts stand on a block of their own, which goes with them rather than stand empty.
void ShowBlockOf(const Node& part, bool shown) {
  if (const Ref<Node> block = part.Parent()) block->SetActive(shown);
}

// 250 of 1000 gives 0.25. A whole of zero or less gives a full bar instead of a division by zero.
float Fraction(double part, double whole) {
  return whole > 0 ? float(part / whole) : 1.0f;
}

}  // namespace

std::string UserPanel::DayText(int createTotalDays) {
  // The first day already counts as one; no count is shown below zero.
  return "研究所已运行<size=125%>" + std::to_string(std::max(0, createTotalDays)) + "</size>天";
}

std::string UserPanel::ExpoText(const std::string& expoName, int daysToExpo) {
  // A due expo that waits to be entered counts the days below zero; the profile says no less than none.
  const int days = std::max(0, daysToExpo);
  return "距离下次" + expoName + "开始还有<size=125%>" + std::to_string(days) + "</size>天";
}

// Whole thousands above the threshold add stars to a first one. With minFans 5000, 5999 fans give
// 1 star, 6000 give 2 and 7300 give 3; below the threshold the answer is still 1.
int UserPanel::StarNumberOf(int prestige, int minFans) {
  return prestige < minFans ? 1 : (prestige - minFans) / FansPerStar + 1;
}

void UserPanel::OnInitView() {
  // Made once and kept across openings; OnCloseView uses it without a null check.
  imgLoader = std::make_shared<WebImgLoader>();
  BindUIButton(QuitBtn, [] { UIManager::Instance()->CloseView(UIPanel::UserPanel); }, SeAudio::Gameplay_ShortBtn_02);
}

void UserPanel::OnOpenView(const SW_ViewData&) {
  ShowData();
  UpdateRankDisplay();
  Amin->StartAnim({this, &UserPanel::OnEntered});
}

void UserPanel::OnEntered() {
  UpDateProgress();
  // The chart is optional, unlike the animator that leads here.
  if (ChartAnimController) ChartAnimController->PlayChartAnimation();
}

void UserPanel::ShowData() {
  ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
  const InstituteDisplayInfo info = institute.GetInfo();
  const RankDisplayInfo rank = institute.GetRankDisplayInfo();
  const Account& account = *Account::Instance();

  Name->SetText(account.UserName);
  ID->SetText(std::to_string(account.AccountSystemData->UserNumber));
  Day->SetText(DayText(account.AccountSystemData->CreateTotalDays()));
  // With no avatar address, or when the load brings no texture, the picture stays as it was.
  if (!account.UserAvatar.empty()) {
    imgLoader->LoadTexture(account.UserAvatar, {this, [this](std::shared_ptr<Texture> texture) {
                                                  if (texture) Avatar->SetTexture(std::move(texture));
                                                }});
  }
  Level->SetText(std::to_string(info.DisplayLevel));
  RankInfo->SetText(std::to_string(rank.CurrentPrestige) + "/" + std::to_string(rank.NextRankThreshold));
  // UpDateProgress makes the same test to fill the bar; the two must agree, or "MAX" would stand
  // beside a partly filled bar.
  const bool atCap = info.TrueLevel >= ResearchInstituteMgr::Config().LEVEL_CAP;
  LevelInfo->SetText(atCap ? std::string("MAX")
                           : std::to_string(info.CurrentExp) + "/" + std::to_string(info.ExpToNext));

  const bool expo = ResearchInstituteMgr::IsExpoUnlocked();
  ExpoInfo->GetNode().SetActive(expo);
  ExpoTypeImage->GetNode().SetActive(expo);
  ShowBlockOf(ExpoInfo->GetNode(), expo);
  if (expo) RefreshExpoInfo();
}

void UserPanel::RefreshExpoInfo() {
  const ResearchInstituteData& data = ResearchInstituteMgr::Data();
  // While a valid ticket snapshot is pending, the rank stored with it decides which expo is named;
  // otherwise the rank stored for the cycle does.
  const EResearchRank rank =
      data.HasValidPendingExpoTicketSnapshot() ? data.PendingExpoRankSnapshot : data.GetExpoCycleRankSnapshot();
  const ExpoTypeDisplayDefine display = ResearchInstituteMgr::Instance()->ExpoConfig().GetExpoTypeDisplay(rank);
  ExpoInfo->SetText(ExpoText(display.displayName, data.DaysToExpo));
  ExpoTypeImage->GetNode().SetActive(true);
  ShowSprite(ExpoTypeImage, display.spritePath);
}

// Hides the star first and shows it again only at the end, so that both early returns leave it
// hidden.
void UserPanel::UpdateRankDisplay() {
  const bool unlocked = ResearchInstituteMgr::IsRankUnlocked();
  RankIcon->GetNode().SetActive(unlocked);
  RankInfo->GetNode().SetActive(unlocked);
  FanProgress->GetNode().SetActive(unlocked);
  Star->SetActive(false);
  StarNumber->GetNode().SetActive(false);
  ShowBlockOf(RankIcon->GetNode(), unlocked);
  if (!unlocked) return;

  const RankDisplayInfo rank = ResearchInstituteMgr::Instance()->GetRankDisplayInfo();
  // Caps the picture number: rank value 3 loads picture 3, and 7 loads picture 6.
  const int picture = std::min(int(rank.CurrentRank), LastRankPicture);
  ShowSprite(RankIcon, "AutoSource/UI/Rank/" + std::to_string(picture));
  if (rank.CurrentRank != EResearchRank::UniverseKing) return;

  const std::vector<RankDefine>& ranks = ResearchInstituteMgr::Instance()->ExpoConfig().RankDefines;
  const size_t highest = size_t(EResearchRank::UniverseKing);
  // The table is indexed by the rank's value. If it is too short, the threshold falls to 0 and the
  // stars count from the first fan.
  const int minFans = ranks.size() > highest ? ranks[highest].minFans : 0;
  Star->SetActive(true);
  StarNumber->GetNode().SetActive(true);
  StarNumber->SetText(std::to_string(StarNumberOf(rank.CurrentPrestige, minFans)));
}

// Empties both bars and kills earlier tweens before making new ones, so that a repeated call never
// has two tweens writing to one bar.
void UserPanel::UpDateProgress() {
  FanProgress->SetFillAmount(0);
  ExpProgress->SetFillAmount(0);
  if (_fanTween) _fanTween->Kill();
  if (_expTween) _expTween->Kill();

  const InstituteDisplayInfo info = ResearchInstituteMgr::Instance()->GetInfo();
  const RankDisplayInfo rank = ResearchInstituteMgr::Instance()->GetRankDisplayInfo();
  const bool atCap = info.TrueLevel >= ResearchInstituteMgr::Config().LEVEL_CAP;
  _fanTween = FillTween(FanProgress, Fraction(rank.CurrentPrestige, rank.NextRankThreshold));
  // At the cap the bar is full whatever the experience figures say.
  _expTween = FillTween(ExpProgress, atCap ? 1.0f : Fraction(double(info.CurrentExp), double(info.ExpToNext)));
}

// The tween is already started when it is returned; the caller keeps it so that it can be killed
// on closing or on the next refresh.
std::shared_ptr<BasilTween> UserPanel::FillTween(Ref<Image> fill, float target) {
  auto tween = BasilTween::Create(Callback<float>(this, [fill](float amount) { fill->SetFillAmount(amount); }), 0.0f,
                                  target, BasilTweenOptions::Create(TweenType::Game, progressTime, Ease::OutCubic));
  tween->Start(0);
  return tween;
}

void UserPanel::OnCloseView() {
  imgLoader->Cancel();
  if (_fanTween) _fanTween->Kill();
  if (_expTween) _expTween->Kill();
}

}  // namespace sprout
