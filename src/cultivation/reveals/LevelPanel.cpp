/*
 * Plays a level-up as a chain of animations that starts on the old level and swaps in the new one
 * once the number has swelled. Opening fills in the texts and art, then a coroutine awaits one
 * animation after another and at last enables the close button. Opening and closing both raise a
 * version number; each step compares its own copy with it, so a sequence from an earlier opening
 * stops at its next check. The wording is resolved from the active configuration and the player's
 * levels.
 */
#include "cultivation/reveals/LevelPanel.h"

#include <array>

#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"
#include "cultivation/reveals/RevealArt.h"
#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {

namespace {

// Used for a protocol type other than the three in ProtocolCap. A key that resolves to no protocol
// at all does not get that far: its level is shown unclamped.
constexpr int OutsideProtocolCap = 10;
constexpr Vec3 SwellScale{1.8f, 1.8f, 1};
constexpr float SwellSeconds = 0.3f;

struct KeyLook {
  std::string_view Key;
  std::string_view SubtitleColor;
};

// Compared exactly: only these keys change the art and colour the subtitle.
constexpr std::array<KeyLook, 4> Looks{{
    {"GREEN", "#6FCF60"},
    {"BLUE", "#60C4CF"},
    {"RED", "#CF6060"},
    {"Lab", "#FFD37A"},
}};

const KeyLook* FindLook(std::string_view key) {
  for (const KeyLook& look : Looks) {
    if (look.Key == key) return &look;
  }
  return nullptr;
}

// Ignores case, unlike FindLook: "lab" gets the laboratory's cap, wording and sound, but leaves
// the art as it was and its subtitle uncoloured.
bool IsLab(std::string_view key) {
  return key.size() == 3 && std::tolower(key[0]) == 'l' && std::tolower(key[1]) == 'a' && std::tolower(key[2]) == 'b';
}

// One cost is paid per level, so the number of costs is the highest level: five costs allow levels
// 0 to 5.
int ProtocolCap(const PlantV3ConfigData& config, ProtocolType protocol) {
  const ProgressionConfig& progression = config.progression;
  if (protocol == ProtocolType::Natural) return int(progression.natural.upgradeCosts.size());
  if (protocol == ProtocolType::Precision) return int(progression.precision.upgradeCosts.size());
  if (protocol == ProtocolType::Extreme) return int(progression.extreme.upgradeCosts.size());
  return OutsideProtocolCap;
}

// Zero stands both for an account that is not loaded yet and for a colour without an entry.
int SavedProtocolLevel(std::string_view colour) {
  if (!Account::IsLoaded()) return 0;
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const auto found = levels.find(colour);
  return found == levels.end() ? 0 : found->second;
}

}  // namespace

void LevelPanel::OnInitView() {
  if (!levelImage) BindUIPath(levelImage, "Badge", "levelImage");
  CreateLevelTween();
  UIManagerExtend::AddListener(QuitBtn->Clicked, {this, [] { UIManager::Instance()->CloseView(UIPanel::LevelPanel); }},
                               SeAudio::Gameplay_ShortBtn_02);
}

// Does nothing while a tween exists. OnCloseView drops the tween, so each reopening builds a new
// one that starts from the label's scale at that moment.
void LevelPanel::CreateLevelTween() {
  if (LevelUpTween) return;
  const Vec3 start = levelText->GetNode().LocalScale();
  auto options = BasilTweenOptions::Create(TweenType::Game, SwellSeconds, Ease::OutQuad);
  options->IsBack = true;
  LevelUpTween =
      BasilTween::Create(Callback<Vec3>(this, [this](Vec3 scale) { levelText->GetNode().SetLocalScale(scale); }), start,
                         SwellScale, options);
}

void LevelPanel::OnOpenView(const SW_ViewData& msgData) {
  CreateLevelTween();
  // The sequence carries this number along; the next opening or closing makes it stale.
  const int version = ++_openViewVersion;
  QuitBtn->SetInteractable(false);
  LightBg->GetNode().SetActive(false);
  ArrowEmitter->Stop();

  const int previousLevel = msgData.GetNumber<int>(0);
  const int newLevel = msgData.GetNumber<int>(1);
  const std::string key = msgData.GetValueOr<std::string>(2);
  const int shownPrevious = ResolveDisplayLevel(key, previousLevel);
  const int shownNew = ResolveDisplayLevel(key, newLevel);
  Log::Info("PreLevel:{} CurLevel:{} StrategyName:{}", previousLevel, newLevel, key);

  levelText->SetText(std::to_string(shownPrevious));
  ApplyArt(key);
  Tip->SetText(BuildTip(key, shownPrevious, shownNew));
  PlayOpenSequenceAsync(version, shownNew, key);
}

// With a laboratory cap of 10, level 0 shows as 1 and level 12 as 10. The same 0 stays 0 for a
// protocol, which can be shown before its first upgrade.
int LevelPanel::ResolveDisplayLevel(std::string_view key, int level) {
  if (IsLab(key)) {
    const int cap = _configProvider->GetActiveConfig()->progression.lab.levelCap;
    return level < 1 ? 1 : std::min(level, cap);
  }
  const std::optional<ProtocolType> protocol = PlantV3ProgressionResolver::TryResolveProtocolType(key);
  if (!protocol) return level;
  return std::clamp(level, 0, ProtocolCap(*_configProvider->GetActiveConfig(), *protocol));
}

void LevelPanel::ApplyArt(std::string_view key) {
  if (!FindLook(key)) return;
  RevealArt::ShowWithPivot(LevelImage, RevealArt::UpPath(key, "Level"));
  RevealArt::ShowWithPivot(LevelBg, RevealArt::UpPath(key, "Bg"));
}

// The resolver takes all four levels at once, so the other tracks come from the player's data and
// only the key's own is replaced by the new level. That level arrives already capped, because
// OnOpenView passes the shown one on through BuildTip.
UpgradePopupCopyConfig LevelPanel::ResolveCopy(std::string_view key, int newLevel) {
  const std::shared_ptr<const PlantV3ConfigData> config = _configProvider->GetActiveConfig();
  const int instituteLevel = ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
  int labLevel = instituteLevel < 2 ? 1 : instituteLevel;
  int natural = SavedProtocolLevel("GREEN");
  int precision = SavedProtocolLevel("BLUE");
  int extreme = SavedProtocolLevel("RED");

  if (IsLab(key)) {
    // std::clamp needs its upper bound not to be below the lower one; the inner max ensures that
    // even for a cap of 0.
    labLevel = std::clamp(newLevel, 1, std::max(1, config->progression.lab.levelCap));
    return PlantV3ProgressionResolver::Resolve(*config, labLevel, natural, precision, extreme).GetLabUpgradePopup();
  }
  const std::optional<ProtocolType> protocol = PlantV3ProgressionResolver::TryResolveProtocolType(key);
  if (!protocol || *protocol == ProtocolType::None) return {};
  if (*protocol == ProtocolType::Natural) natural = newLevel;
  if (*protocol == ProtocolType::Precision) precision = newLevel;
  if (*protocol == ProtocolType::Extreme) extreme = newLevel;
  return PlantV3ProgressionResolver::Resolve(*config, labLevel, natural, precision, extreme)
      .GetProtocolUpgradePopup(*protocol);
}

// A title "Up" with levels 2 and 3 gives "Up：Lv.2 → Lv.3"; without a title the line is just the
// levels. An empty subtitle or detail adds no line break.
std::string LevelPanel::BuildTip(std::string_view key, int previousLevel, int newLevel) {
  const UpgradePopupCopyConfig copy = ResolveCopy(key, newLevel);
  const std::string levels = "Lv." + std::to_string(previousLevel) + " → Lv." + std::to_string(newLevel);
  std::string tip = copy.title.empty() ? levels : copy.title + "：" + levels;

  if (!copy.subtitle.empty()) {
    const KeyLook* look = FindLook(key);
    tip += "\n";
    tip += look ? "<color=" + std::string(look->SubtitleColor) + ">" + copy.subtitle + "</color>" : copy.subtitle;
  }
  if (!copy.detail.empty()) tip += "\n" + copy.detail;
  return tip;
}

void LevelPanel::PlayLevelSound(std::string_view key) {
  if (IsLab(key)) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_ResearchInstitute_Level_Upgrade_01);
  } else if (PlantV3ProgressionResolver::TryResolveProtocolType(key)) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Protocol_Level_Upgrade_01);
  }
}

// Each step answers false once this opening is over, and the sequence then ends without starting
// the next one.
Task<> LevelPanel::PlayOpenSequenceAsync(int version, int newLevel, std::string key) {
  if (!co_await PlayBasilAnimationAsync(levelImage, version)) co_return;
  if (!co_await PlayLevelTweenAsync(version)) co_return;
  if (!IsCurrent(version)) co_return;
  levelText->SetText(std::to_string(newLevel));
  PlayLevelSound(key);
  if (!co_await PlayBasilAnimationAsync(levelAnim, version)) co_return;
  if (!co_await PlayBasilAnimationAsync(TipBg, version)) co_return;
  // OnOpenView hid this node, so it has to be active again before its own animation starts.
  LightBg->GetNode().SetActive(true);
  if (!co_await PlayBasilAnimationAsync(LightBg, version)) co_return;
  // Not awaited: the sequence ends here, and the delay before closing runs on its own.
  EnableCloseLaterAsync(version);
}

Task<> LevelPanel::EnableCloseLaterAsync(int version) {
  co_await DelayUnscaled(MinCloseDelaySeconds);
  // The panel may have been closed and opened again during the delay; without this check the old
  // wait would enable the new opening's button too early.
  if (!IsCurrent(version)) co_return;
  QuitBtn->SetInteractable(true);
  ArrowEmitter->Init();
  ArrowEmitter->Play();
}

Task<bool> LevelPanel::PlayBasilAnimationAsync(Ref<BasilAnimBase> anim, int version) {
  // Shared with the callback, which may outlive this coroutine: when the version changes, the loop
  // ends while the animation still holds its copy of the flag.
  auto done = std::make_shared<bool>(false);
  anim->StartAnim(Callback<>(this, [done] { *done = true; }));
  while (!*done && version == _openViewVersion)
    co_await NextFrame();
  co_return *done&& IsCurrent(version);
}

Task<bool> LevelPanel::PlayLevelTweenAsync(int version) {
  auto done = std::make_shared<bool>(false);
  LevelUpTween->SetOnComplete(Callback<>(this, [done] { *done = true; })).Start(0);
  // The version raised in OnCloseView ends this wait even if the killed tween does not report
  // completion.
  while (!*done && version == _openViewVersion)
    co_await NextFrame();
  co_return *done&& IsCurrent(version);
}

// The version goes up first, so that waiting steps see themselves as stale. The kill can leave the
// number half swollen, and the next CreateLevelTween takes the label's scale as its start, so the
// scale has to be back at 1 by then.
void LevelPanel::OnCloseView() {
  ++_openViewVersion;
  if (LevelUpTween) LevelUpTween->Kill();
  LevelUpTween.reset();
  levelText->GetNode().SetLocalScale(Vec3(1));
  QuitBtn->SetInteractable(false);
  ArrowEmitter->Stop();
}

}  // namespace sprout
