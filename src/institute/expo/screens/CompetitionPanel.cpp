/*
 * Runs the award ceremony as a chain of routines, from the opening of the screen to the result
 * screen. Opening it resets the display, prepares `_ceremony` and loads the opponents' faces in
 * the background while stories play. If the player won an award, the awards are presented one by
 * one; otherwise they appear together in one list. Both paths wait for the faces, fill the record,
 * finalize it and then open the result screen. The routines share `_ceremony`, the face pools and
 * the used lab names, so preparation comes first. Closing the screen stops routines and downloads.
 */
#include "institute/expo/screens/CompetitionPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/render/Texture.h"
#include "engine/system/Random.h"
#include "engine/text/RichText.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/expo/ExpoRankingFaceProvider.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/RenderSystem.h"
#include "story/dialogue/StoryManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

constexpr float WinnerRevealWait = 1;
constexpr float PlantShowWait = 1;
constexpr float WinnerShakeSeconds = 0.15f;
constexpr float WinnerShakeStrength = 0.3f;
constexpr float PlantSnapshotScale = 0.4f;
constexpr int RadarDimensions = 5;

// Takes a node or a component, whose node is then switched. An empty reference is skipped, so
// callers need no check of their own.
template <class T>
void Show(const Ref<T>& item, bool active) {
  if (!item) return;
  if constexpr (std::same_as<T, Node>) {
    item->SetActive(active);
  } else {
    item->GetNode().SetActive(active);
  }
}

std::shared_ptr<StoryCommonData> OrDefault(std::shared_ptr<StoryCommonData> values,
                                           const std::shared_ptr<StoryCommonData>& fallback) {
  return values ? std::move(values) : fallback;
}

}  // namespace

// The faces.

std::string CompetitionPanel::GetFaceKey(const RankingFaceData* face) {
  // The id identifies a face; without one, name and avatar together do, so two players without ids
  // who share a name but not a picture stay apart.
  if (!face) return {};
  if (!face->PlayerId.empty()) return face->PlayerId;
  return face->PlayerName + "|" + face->AvatarUrl;
}

std::string CompetitionPanel::GetFaceDisplayName(const RankingFaceData* face) {
  return face && !face->PlayerName.empty() ? face->PlayerName : std::string(FallbackOpponentName);
}

// A match of either id or name is enough, and empty account values match nobody. No face at all
// counts as the player's own.
bool CompetitionPanel::IsSelfFace(const RankingFaceData* face) {
  if (!face) return true;
  const Ref<Account> account = Account::Instance();
  const std::string& userId = account->UserID();
  if (!userId.empty() && userId == face->PlayerId) return true;
  return !account->UserName.empty() && account->UserName == face->PlayerName;
}

RankingFaceData CompetitionPanel::CreateSelfFaceData() {
  const Ref<Account> account = Account::Instance();
  RankingFaceData face;
  face.PlayerId = account->UserID();
  face.PlayerName = account->UserName.empty() ? std::string(SelfFallbackName) : account->UserName;
  face.AvatarUrl = account->UserAvatar;
  face.RankTier = ResearchInstituteMgr::Data().CurrentRank;
  return face;
}

RankingFaceData CompetitionPanel::CreateFallbackFaceData() {
  RankingFaceData face;
  face.PlayerName = FallbackOpponentName;
  return face;
}

void CompetitionPanel::ShuffleFacePool(std::vector<RankingFaceData>& pool) {
  // Swaps each slot from the back with a random one at or before it; `Range` leaves out its upper
  // bound. With 3 faces, slot 2 swaps with one of 0 to 2, then slot 1 with 0 or 1.
  for (int i = int(pool.size()); i >= 2; --i) {
    const int j = Random::Range(0, i);
    std::swap(pool[size_t(i - 1)], pool[size_t(j)]);
  }
}

// Turns the loaded faces into the opponents of the ceremony: without the player, without
// duplicates, each with a name to show, in random order. The result is never empty.
std::vector<RankingFaceData> CompetitionPanel::BuildCeremonyFacePool(const std::vector<RankingFaceData>& loadedPool) {
  std::vector<RankingFaceData> pool;
  std::set<std::string> seen;
  for (const RankingFaceData& loaded : loadedPool) {
    if (IsSelfFace(&loaded)) continue;
    RankingFaceData face;
    face.PlayerId = loaded.PlayerId;
    face.AvatarUrl = loaded.AvatarUrl;
    face.RankTier = loaded.RankTier;
    face.PlayerName = GetFaceDisplayName(&loaded);
    // The key is taken after the fallback name is filled in, so nameless faces without an id and
    // with the same avatar collapse into one.
    if (!seen.insert(GetFaceKey(&face)).second) continue;
    pool.push_back(std::move(face));
  }
  // Shuffled before the cut, so that the limit keeps a random choice and not simply the first
  // faces loaded.
  ShuffleFacePool(pool);
  if (pool.size() > size_t(CeremonyFacePoolLimit)) pool.resize(size_t(CeremonyFacePoolLimit));
  if (pool.empty()) pool.push_back(CreateFallbackFaceData());
  return pool;
}

// The faces that flicker past in the slot: the opponents and the player. The fallback face joins
// when there would be fewer than two, so that the slot has something to change to.
std::vector<RankingFaceData> CompetitionPanel::BuildSlotShuffleFacePool(const std::vector<RankingFaceData>& opponents) {
  std::vector<RankingFaceData> pool;
  std::set<std::string> seen;
  const auto add = [&](const RankingFaceData& face) {
    if (seen.insert(GetFaceKey(&face)).second) pool.push_back(face);
  };
  for (const RankingFaceData& face : opponents) {
    add(face);
  }
  add(CreateSelfFaceData());
  if (pool.size() <= 1) add(CreateFallbackFaceData());
  return pool;
}

RankingFaceData CompetitionPanel::GetRandomSlotShuffleFace(const std::string& lastFaceKey) const {
  if (_slotShuffleFacePool.empty()) return CreateFallbackFaceData();
  const int count = int(_slotShuffleFacePool.size());
  const RankingFaceData* face = &_slotShuffleFacePool[size_t(Random::Range(0, count))];
  // Draws again when the last face comes up, so that the slot visibly changes. The limit bounds
  // the loop, so a repeat is still possible after several unlucky draws; with one face no redraw
  // is tried.
  for (int repick = 0; count > 1 && repick < ShuffleRepickLimit && GetFaceKey(face) == lastFaceKey; ++repick) {
    face = &_slotShuffleFacePool[size_t(Random::Range(0, count))];
  }
  return *face;
}

// Gives the pause before the next face, growing from the fast to the slow interval. For example,
// with intervals of 0.05 and 0.25 and a power of 2, half the duration gives k = 0.25 and a pause
// of 0.1. `duration` must be above 0, which the caller ensures.
float CompetitionPanel::ShuffleInterval(float elapsed, float duration, float fastInterval, float slowInterval,
                                        float power) {
  const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
  const float k = std::clamp(std::pow(t, std::max(power, 0.1f)), 0.0f, 1.0f);
  return fastInterval + (slowInterval - fastInterval) * k;
}

// The prefix covers https as well. Any other address is never downloaded and shows the default
// picture.
bool CompetitionPanel::IsRemoteAvatarUrl(const std::string& url) {
  return !url.empty() && url.starts_with("http");
}

// The flag alone does not decide: a player whose history already holds an earlier expo does not
// get the introduction, even if the flag was never set.
bool CompetitionPanel::ShouldPlayFirstExpoStory(const ResearchInstituteData& data, int edition) {
  return !data.HasPlayedFirstExpoStory && !data.HasCompletedAnyExpoBefore(edition);
}

bool CompetitionPanel::ShouldPlayFirstExpoRankStory(const ResearchInstituteData& data, EResearchRank rank,
                                                    int edition) {
  return !data.HasPlayedExpoResultStory(rank) && !data.HasCompletedExpoAtRankBefore(rank, edition);
}

// The life of the screen.

void CompetitionPanel::OnInitView() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  // Without a config asset the screen runs on the built-in values of a fresh `StarExpoConfig`, so
  // `_config` is never null afterwards.
  _config = constants && constants->StarExpoConfig ? std::shared_ptr<const StarExpoConfig>(constants->StarExpoConfig)
                                                   : std::make_shared<StarExpoConfig>();
  Shake->RefreshStartPos();
  if (!FinalAwardScrollView->IsInitialized()) FinalAwardScrollView->Initialize();
  // Kept before any avatar replaces them, because later resets and failed downloads go back to
  // these pictures.
  _defaultSlotAvatarSprite = SlotAvatarImage->GetSprite();
  _defaultSummaryAvatarSprite = SummaryAvatarImage->GetSprite();
}

void CompetitionPanel::OnOpenView(const SW_ViewData&) {
  AudioManagerExpend::PlayBGM(BgmAudio::ExpoBgm, 1, 0.5f, true);
  // Ends whatever an earlier opening left running, so that two ceremonies never drive the same
  // widgets.
  StopAllRoutines();
  StartRoutine(StartCompetitionFlow());
}

void CompetitionPanel::FinalizeHoldingToasts() {
  // The achievements that the settlement counts wait for the result screen to have shown its rewards.
  AchievementMgr::Instance()->HoldToasts();
  // Remembers the hold for `OnCloseView`, which must release it if the player leaves before the
  // result screen is open.
  _holdsToasts = true;
  _ceremony.FinalizeCompetitionData();
}

void CompetitionPanel::OnCloseView() {
  // Left before the result screen took them over.
  if (_holdsToasts && !UIManager::Instance()->IsOpenedView(UIPanel::CompetitionResltPanel)) {
    AchievementMgr::Instance()->ReleaseToasts(false);
  }
  _holdsToasts = false;
  _rankingFacePoolRoutine.Stop();
  _rankingFacePoolRoutine = {};
  StopAllRoutines();
  // Stopping the routines does not end the downloads, which run on their own loaders, so they are
  // cancelled separately.
  CancelAvatarLoaders();
  ResetWinnerRadarChart();
  PlantPointAnim->StopAnim();
  RadarBGAnim->StopAnim();
}

Routine CompetitionPanel::StartCompetitionFlow() {
  PrepareCompetitionData();
  // Started beside the stories, so that loading uses the time they take. It must follow the
  // preparation, which clears the ready flag and would otherwise overwrite the loaded pools.
  _rankingFacePoolRoutine = StartRoutine(PrepareRankingFacePool());
  Show(ActiveBtn, false);
  SetSummaryActive(false);
  Show(AwardName, false);
  SetSlotFrameActive(false);
  ResetWinnerRadarChart();
  Show(RadarBGRoot, false);
  // The stories open their panel over this one once its own opening is over.
  co_await NextFrame();
  co_await PlayFirstExpoStoryIfNeeded();

  std::vector<ExpoAwardEvaluationResult> awardsToPresent =
      CompetitionCeremony::BuildAwardList(_ceremony.AwardResults());
  const EResearchRank rank = _ceremony.Record() ? _ceremony.Record()->ExpoRankSnapshot : EResearchRank::Bronze;
  // Done while the list is still whole, since both branches below move it away.
  _ceremony.CachePaidFanAwardIndexes(awardsToPresent, rank);
  if (CompetitionCeremony::HasPlayerWonAward(awardsToPresent)) {
    co_await PlayQualifiedCompetitionFlow(std::move(awardsToPresent));
  } else {
    co_await PlayUnqualifiedCompetitionFlow(std::move(awardsToPresent));
  }
}

void CompetitionPanel::PrepareCompetitionData() {
  _usedLabNames.clear();
  _rankingFacePoolReady = false;
  // An empty input gives a pool of just the fallback opponent, so both pools are usable before the
  // real faces arrive, or if they never do.
  _rankingFacePool = BuildCeremonyFacePool({});
  _slotShuffleFacePool = BuildSlotShuffleFacePool(_rankingFacePool);

  // Shown again here because `HideCompetitionDisplayObjects` switches both off at the end of a
  // ceremony.
  Show(PlantPoint, true);
  Show(SlotAvatarImage, true);
  Show(FinalAwardListRoot, false);
  FinalAwardScrollView->Clear();
  ResetCeremonyAvatars();
  SetSummaryActive(false);
  ResetWinnerRadarChart();
  Show(RadarBGRoot, false);

  _ceremony.Prepare(ResearchInstituteMgr::Data(), _config);
  RefreshExpoTypeImage(_ceremony.TypeDisplay());
  RefreshExpoTitle(_ceremony.TypeDisplay());
  ResetWinnerRadarChart();
}

// Presents the awards in sequence, each waiting for the player's click before the next begins. The
// settlement follows the loop, because each pass records an award and its winner in `_ceremony`.
Routine CompetitionPanel::PlayQualifiedCompetitionFlow(std::vector<ExpoAwardEvaluationResult> awardsToPresent) {
  co_await PlayStoryAndContinue(QualifiedStoryId, nullptr);
  co_await PlayStoryAndContinue(AwardOpeningStoryId, nullptr);
  Show(FinalAwardListRoot, false);
  co_await WaitRankingFacePoolReady();
  for (ExpoAwardEvaluationResult& award : awardsToPresent) {
    co_await ProcessSingleAward(std::move(award));
  }
  co_await PlayStoryAndContinue(AwardEndStoryId, nullptr);
  FinalizeHoldingToasts();
  co_await PlayResultStoryBeforeOpenPanel();
  OpenCompetitionResultPanel();
}

Routine CompetitionPanel::PlayUnqualifiedCompetitionFlow(std::vector<ExpoAwardEvaluationResult> awardsToPresent) {
  co_await PlayStoryAndContinue(UnqualifiedStoryId, nullptr);
  co_await WaitRankingFacePoolReady();
  // Fills the record's final entries, which the list reads right after, so the order of these
  // lines matters. It needs the loaded faces, hence the wait above.
  _ceremony.BuildUnqualifiedFinalAwardList(awardsToPresent, &_usedLabNames, &_rankingFacePool);
  const std::vector<AwardResultEntry>& entries = _ceremony.Record()->FinalAwardEntries;
  FinalAwardScrollView->SetData(entries);
  Show(FinalAwardListRoot, true);
  co_await WaitForContinueButton();
  Show(FinalAwardListRoot, false);
  FinalizeHoldingToasts();
  co_await PlayResultStoryBeforeOpenPanel();
  OpenCompetitionResultPanel();
}

// Replaces the fallback pools with loaded faces. A failed load is logged and treated as an empty
// list, so the ceremony goes on with the fallback opponent.
Routine CompetitionPanel::PrepareRankingFacePool() {
  CancelAvatarLoaders();
  std::vector<RankingFaceData> loaded;
  try {
    loaded = co_await ExpoRankingFaceProvider::LoadFacePoolAsync(CeremonyFacePoolLimit);
  } catch (const std::exception& error) {
    Log::Warning("[CompetitionPanel] 排行榜对手池加载失败，使用默认对手池：{}", error.what());
    loaded.clear();
  }
  _rankingFacePool = BuildCeremonyFacePool(loaded);
  _slotShuffleFacePool = BuildSlotShuffleFacePool(_rankingFacePool);
  PreloadCeremonyAvatars();
  // Set last, so that a waiting routine never sees half-built pools, and set after a failed load
  // too, since `WaitRankingFacePoolReady` has no time limit. The avatars may still be downloading
  // at this point.
  _rankingFacePoolReady = true;
  _rankingFacePoolRoutine = {};
}

Routine CompetitionPanel::WaitRankingFacePoolReady() {
  while (!_rankingFacePoolReady) {
    co_await NextFrame();
  }
}

// Settles one award before showing it: the result is recorded, the winner chosen, and the winner
// recorded. The award comes by value, so that it lives in the routine across its waits.
Routine CompetitionPanel::ProcessSingleAward(ExpoAwardEvaluationResult awardResult) {
  _ceremony.RecordAwardTrackResult(awardResult);
  ExpoEntry winner;
  if (awardResult.PlayerWon) {
    winner = _ceremony.CreatePlayerWinner(awardResult.Award);
  } else {
    // The used names and the face pool are handed to every call of one ceremony, so the generator
    // can take earlier winners into account.
    winner = ExpoCompetitorGenerator::GenerateWinnerForAward(
        awardResult.Award, CompetitionCeremony::EntryPlant(ResearchInstituteMgr::Data()), EPlantMutationTier::Normal,
        _ceremony.Record()->ExpoRankSnapshot, &_usedLabNames, &_rankingFacePool);
  }
  PlayAwardSound(awardResult.Award);
  // Must come before the presentation, which takes the winner by move.
  _ceremony.RecordAwardWinner(awardResult.Award, winner, awardResult.PlayerWon);
  Show(FinalAwardListRoot, false);
  co_await PlayAwardPresentation(awardResult.Award, std::move(winner));
}

// Shows one winner in steps: the slot, the plant, then the summary with the radar. After the click
// it undoes them, so that the next award starts from the same screen.
Routine CompetitionPanel::PlayAwardPresentation(ExpoAwardItem award, ExpoEntry winner) {
  Show(AwardName, true);
  SetSlotFrameActive(true);
  AwardName->SetText(award.awardName + "的获得者：");
  co_await ShuffleLabNameAnimation(winner);
  co_await Delay(WinnerRevealWait);

  Show(AwardName, false);
  SetSlotFrameActive(false);
  // A winner without skin data gets no picture of the plant; the rest of the presentation runs as
  // usual.
  if (winner.SkinData) {
    RenderSystem::Instance()->RenderSnapshotToUI(*winner.SkinData, winner.CropId, PlantPoint, winner.Quality,
                                                 PlantSnapshotScale, winner.Scale, winner.TrunkScale, winner.LeafScale,
                                                 winner.FlowerFruitScale);
  }
  PlantScale->StartAnim();
  co_await Delay(PlantShowWait);

  PlantPointAnim->BasilAnimation().TweenOptions->IsBack = false;
  co_await PlayBasilAnim(PlantPointAnim);

  RefreshCeremonyAvatar(SummaryAvatarImage, _defaultSummaryAvatarSprite, winner.AvatarUrl);
  SetSummaryActive(true);
  // Names come from other players: the label shows them as written, never as tags.
  Summary->SetText("恭喜<b>" + EscapeTags(winner.LabName) + "</b>的" + EscapeTags(winner.PlantName) + "获得了<b>" +
                   EscapeTags(award.awardName) + "</b>！");
  Show(RadarBGRoot, true);
  // Cleared without animation, so that the values of the previous winner are gone before the
  // background opens and the new ones grow in.
  ResetWinnerRadarChart();
  co_await PlayBasilAnim(RadarBGAnim);

  RefreshWinnerRadar(winner.Attributes);
  // As long as the radar's own animation, so that the button appears once the chart has settled.
  co_await Delay(RadarAnimDuration);
  co_await WaitForContinueButton();

  SetSummaryActive(false);
  SummaryAvatarImage->SetSprite(_defaultSummaryAvatarSprite);
  ResetWinnerRadarChart();
  Show(RadarBGRoot, false);
  RenderSystem::ClearUI(PlantPoint);
  // Runs the same animation flipped for the way out and then takes the flip back, or the next
  // plant would enter the wrong way round.
  PlantPointAnim->BasilAnimation().TweenOptions->IsFlip = true;
  co_await PlayBasilAnim(PlantPointAnim);
  PlantPointAnim->BasilAnimation().TweenOptions->IsFlip = false;
}

Routine CompetitionPanel::ShuffleLabNameAnimation(ExpoEntry winner) {
  // The lower bound also keeps the division in `ShuffleInterval` away from zero.
  const float duration = std::max(ShuffDuration, 0.1f);
  float elapsed = 0;
  std::string lastKey;
  while (elapsed < duration) {
    const RankingFaceData face = GetRandomSlotShuffleFace(lastKey);
    LabName->SetText(EscapeTags(GetFaceDisplayName(&face)));
    RefreshCeremonyAvatar(SlotAvatarImage, _defaultSlotAvatarSprite, face.AvatarUrl);
    lastKey = GetFaceKey(&face);
    const float delay =
        ShuffleInterval(elapsed, duration, ShuffleFastInterval, ShuffleSlowInterval, ShuffleSlowdownPower);
    co_await Delay(delay);
    // Adds up the requested pauses, not measured time. The last pause may pass the end: at 1.9 of
    // 2 seconds, a pause of 0.3 ends the loop at 2.2.
    elapsed += delay;
  }
  // The random faces have no bearing on the result; the winner was fixed before the animation and
  // simply takes the slot at the end.
  LabName->SetText(EscapeTags(winner.LabName));
  RefreshCeremonyAvatar(SlotAvatarImage, _defaultSlotAvatarSprite, winner.AvatarUrl);
  Shake->ShakeFor(WinnerShakeSeconds, WinnerShakeStrength);
  co_await Delay(ShuffleWinnerSettleDelay);
}

Routine CompetitionPanel::WaitForContinueButton() {
  // Shared with the callback, so that the flag stays valid for it even if this routine is stopped
  // and its frame is gone.
  auto clicked = std::make_shared<bool>(false);
  // Removes a listener left by a wait that was stopped midway, which never reached the removal at
  // the end.
  ActiveBtn->Clicked.RemoveOwnedBy(this);
  UIManagerExtend::AddListener(ActiveBtn->Clicked, *this, Callback<>(this, [clicked] { *clicked = true; }),
                               SeAudio::Gameplay_ShortBtn_02);
  Show(ActiveBtn, true);
  while (!*clicked) {
    co_await NextFrame();
  }
  Show(ActiveBtn, false);
  ActiveBtn->Clicked.RemoveOwnedBy(this);
}

// Turns the animation's callback into something a routine can wait for. It waits as long as the
// callback takes, so the animation must run to its end.
Routine CompetitionPanel::PlayBasilAnim(Ref<BasilAnimBase> anim) {
  auto done = std::make_shared<bool>(false);
  anim->StartAnim(Callback<>(this, [done] { *done = true; }));
  while (!*done) {
    co_await NextFrame();
  }
}

// The stories.

Task<> CompetitionPanel::PlayStoryAndMarkFinishedAsync(int storyId, std::shared_ptr<StoryCommonData> commonData,
                                                       Callback<> onFinished) {
  try {
    co_await StoryManager::Instance()->PlayStory(storyId, nullptr, std::move(commonData), StoryPlayMode::Override, 0,
                                                 nullptr);
  } catch (const std::exception& error) {
    Log::Warning("[CompetitionPanel] 剧情 {} 播放失败，典礼继续：{}", storyId, error.what());
  }
  // Reached after an error as well; otherwise `WaitStoryFinished` would poll for ever and the
  // ceremony would hang.
  onFinished();
}

Task<> CompetitionPanel::PlayStoryAndMarkFinishedAsync(std::string storyTable,
                                                       std::shared_ptr<StoryCommonData> commonData,
                                                       Callback<> onFinished) {
  try {
    co_await StoryManager::Instance()->PlayStory(storyTable, std::move(commonData));
  } catch (const std::exception& error) {
    Log::Warning("[CompetitionPanel] 剧情 {} 播放失败，典礼继续：{}", storyTable, error.what());
  }
  onFinished();
}

Routine CompetitionPanel::WaitStoryFinished(std::shared_ptr<bool> finished) {
  // The end of the call is not enough: the story manager must be idle and the story panel closed
  // too, so that the ceremony does not go on beneath it.
  const auto ended = [&] {
    return *finished && !StoryManager::Instance()->IsPlaying() &&
           !UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel);
  };
  while (!ended()) {
    co_await NextFrame();
  }
}

Routine CompetitionPanel::PlayStoryAndContinue(int storyId, std::shared_ptr<StoryCommonData> commonData) {
  auto finished = std::make_shared<bool>(false);
  // The task is started and not awaited; the flag tells the routine when it ends. Null values are
  // replaced by those of the ceremony.
  PlayStoryAndMarkFinishedAsync(storyId, OrDefault(std::move(commonData), _ceremony.StoryValues()),
                                Callback<>(this, [finished] { *finished = true; }));
  co_await WaitStoryFinished(finished);
}

Routine CompetitionPanel::PlayStoryAndContinue(std::string storyTable, std::shared_ptr<StoryCommonData> commonData) {
  auto finished = std::make_shared<bool>(false);
  PlayStoryAndMarkFinishedAsync(std::move(storyTable), OrDefault(std::move(commonData), _ceremony.StoryValues()),
                                Callback<>(this, [finished] { *finished = true; }));
  co_await WaitStoryFinished(finished);
}

Routine CompetitionPanel::PlayFirstExpoStoryIfNeeded() {
  const std::shared_ptr<ExpoHistoryRecord> record = _ceremony.Record();
  if (!record) co_return;
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  if (!ShouldPlayFirstExpoStory(data, record->ExpoEdition)) co_return;
  co_await PlayStoryAndContinue(std::string(FirstExpoStoryTable), _ceremony.StoryValues());
  // Marked and saved after the story, so leaving the screen midway lets it play again at the next
  // chance. The data is fetched anew and not held across the wait.
  ResearchInstituteMgr::Data().MarkFirstExpoStoryPlayed();
  Account::Instance()->Save(SaveData::Game);
}

Routine CompetitionPanel::PlayResultStoryBeforeOpenPanel() {
  const std::shared_ptr<ExpoHistoryRecord> record = _ceremony.Record();
  if (!record) co_return;
  const EResearchRank rank = record->ExpoRankSnapshot;
  const std::string table = _config->GetExpoResultStoryTable(rank);
  if (!ShouldPlayFirstExpoRankStory(ResearchInstituteMgr::Data(), rank, record->ExpoEdition)) co_return;
  // A table name that is empty or all blanks means that the rank has no story. Nothing is marked
  // then, so a story added to the config later can still play.
  if (table.find_first_not_of(" \t\r\n") == std::string::npos) co_return;
  co_await PlayStoryAndContinue(table, CompetitionCeremony::BuildExpoResultStoryCommonData(*_config, *record));
  ResearchInstituteMgr::Data().MarkExpoResultStoryPlayed(rank);
  Account::Instance()->Save(SaveData::Game);
}

// The avatars.

void CompetitionPanel::PreloadCeremonyAvatars() {
  for (const RankingFaceData& face : _rankingFacePool) {
    PreloadAvatar(face.AvatarUrl);
  }
  // Adds the player's own avatar, which the ceremony pool leaves out. Addresses found in both
  // pools are loaded once.
  for (const RankingFaceData& face : _slotShuffleFacePool) {
    PreloadAvatar(face.AvatarUrl);
  }
}

void CompetitionPanel::PreloadAvatar(const std::string& url) {
  if (!IsRemoteAvatarUrl(url) || _avatarSpriteCache.contains(url) || _avatarUrlsLoading.contains(url)) return;
  // Entered before the request starts, so that a callback that comes at once finds the entry to
  // erase.
  _avatarUrlsLoading.insert(url);
  auto loader = std::make_shared<WebImgLoader>();
  // Keeps the loader where `CancelAvatarLoaders` can reach it.
  _avatarLoaders.push_back(loader);
  loader->LoadTexture(url,
                      WebImgLoader::TextureCallback(this,
                                                    [this, url](std::shared_ptr<Texture> texture) {
                                                      _avatarUrlsLoading.erase(url);
                                                      // A failed download stores nothing, but the address
                                                      // has left the loading set, so a later preload may
                                                      // try it again.
                                                      if (texture)
                                                        _avatarSpriteCache[url] = Sprite::Create(std::move(texture));
                                                    }),
                      true);
}

void CompetitionPanel::RefreshCeremonyAvatar(Ref<Image> image, const std::shared_ptr<Sprite>& defaultSprite,
                                             const std::string& url) {
  if (!image) return;
  // Never waits for a download: a picture that has not arrived yet shows as the default, and a
  // later refresh picks it up.
  const auto cached = IsRemoteAvatarUrl(url) ? _avatarSpriteCache.find(url) : _avatarSpriteCache.end();
  image->SetSprite(cached != _avatarSpriteCache.end() ? cached->second : defaultSprite);
}

void CompetitionPanel::ResetCeremonyAvatars() {
  SlotAvatarImage->SetSprite(_defaultSlotAvatarSprite);
  SummaryAvatarImage->SetSprite(_defaultSummaryAvatarSprite);
}

void CompetitionPanel::CancelAvatarLoaders() {
  for (const std::shared_ptr<WebImgLoader>& loader : _avatarLoaders) {
    loader->Cancel();
  }
  _avatarLoaders.clear();
  // Emptied along with the loaders, or cancelled addresses would count as loading and never be
  // requested again. Finished pictures stay in the cache.
  _avatarUrlsLoading.clear();
}

// What the screen shows.

void CompetitionPanel::SetSummaryActive(bool active) {
  Show(Summary, active);
  Show(SummaryAvatarImage, active);
}

void CompetitionPanel::SetSlotFrameActive(bool active) {
  // The frame is the parent of the name label, so switching it takes along everything placed under
  // it.
  if (LabName && LabName->GetNode().Parent()) LabName->GetNode().Parent()->SetActive(active);
}

void CompetitionPanel::SetRadarValue(Ref<RadarChartGraphic> chart, int index, float value, bool animated) {
  if (animated) {
    chart->SetValueAnimated(index, value, RadarAnimDuration, BasilEaseMethod::OutQuad);
  } else {
    chart->SetValue(index, value);
  }
}

void CompetitionPanel::RefreshRadarChart(Ref<RadarChartGraphic> chart, const PlantBaseData& stats, bool animated) {
  if (!chart) return;
  for (int index = 0; index < RadarDimensions; ++index) {
    // Rounded down to whole points, so 87.9 shows as 87.
    SetRadarValue(chart, index, std::floor(stats.GetValueByIndex(index)), animated);
  }
}

void CompetitionPanel::ResetWinnerRadarChart() {
  RefreshRadarChart(WinnerRadarChart, PlantBaseData(), false);
}

void CompetitionPanel::RefreshWinnerRadar(const PlantBaseData& stats) {
  RefreshRadarChart(WinnerRadarChart, stats, true);
}

void CompetitionPanel::RefreshExpoTypeImage(const ExpoTypeDisplayDefine& display) {
  SpriteCacheManager& sprites = *SpriteCacheManager::Instance();
  ExpoTypeImage->SetSprite(sprites.Get(display.spritePath, true));
  ExpoTypeContentImage->SetSprite(sprites.Get(display.boardPath, true));
  ExpoTypeTitleImage->SetSprite(sprites.Get(display.titlePath, true));
}

void CompetitionPanel::RefreshExpoTitle(const ExpoTypeDisplayDefine& display) {
  TitleName->SetText(display.displayName);
}

void CompetitionPanel::PlayAwardSound(const ExpoAwardItem& award) {
  switch (award.conditionType) {
    case EAwardConditionType::HighestTotal:
      AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Cheer_02, 1);
      break;
    case EAwardConditionType::HighestSpecificSum:
      AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Cheer_01, 1);
      break;
    // The award for the lowest total is presented without a cheer.
    case EAwardConditionType::LowestTotal:
      break;
  }
}

// Clears the stage before the result screen opens. The expo's title and type pictures are left as
// they are.
void CompetitionPanel::HideCompetitionDisplayObjects() {
  Show(ActiveBtn, false);
  Show(AwardName, false);
  SetSlotFrameActive(false);
  SetSummaryActive(false);
  ResetCeremonyAvatars();
  Show(SlotAvatarImage, false);
  RenderSystem::ClearUI(PlantPoint);
  Show(PlantPoint, false);
  ResetWinnerRadarChart();
  Show(RadarBGRoot, false);
  Show(FinalAwardListRoot, false);
}

void CompetitionPanel::OpenCompetitionResultPanel() {
  HideCompetitionDisplayObjects();
  UIManager::Instance()->OpenView(UIPanel::CompetitionResltPanel, SW_ViewData());
}

}  // namespace sprout
