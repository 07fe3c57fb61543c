/*
 * Finds the clip and the volume scale for an audio id. Two tables, indexed by the value of the id,
 * hold pointers to string fields of AudioCode, so a clip is read from the catalogue object that is
 * asked, not from a constant. An effect's scale comes from its table row, or, when the row has
 * none, from keyword rules run over its clip's path. The loaded catalogue is shared through a
 * singleton.
 */
#include "game/startup/audio/AudioCode.h"

#include <optional>

#include "engine/core/Strings.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout {
namespace {

using ClipField = std::string AudioCode::*;

struct Effect {
  ClipField Clip;
  // Without one, the clip's path decides.
  std::optional<float> Scale;
};

// One matching keyword is enough for the scale to apply. Places left over in the array are empty
// views.
struct PathRule {
  std::string_view Keywords[5];
  float Scale;
};

// These two are in the order of their enumerations.
constexpr ClipField Tunes[] = {nullptr,
                               &AudioCode::LobbyBgm,
                               &AudioCode::WorkBgm,
                               &AudioCode::PlayBgm,
                               &AudioCode::ExpoBgm,
                               &AudioCode::LotteryBgm,
                               &AudioCode::RoamingBgm};
// The extra row is the null one for None. A mismatch in number stops the build, but rows in the
// wrong order do not.
static_assert(std::size(Tunes) == size_t(BgmCount) + 1);

// A row's position is its id, so a new row goes where its id stands in the enumeration; anywhere
// else it shifts the sounds of the rows after it. Row 0 answers for None with the clip of row 1.
constexpr Effect Effects[] = {
    {&AudioCode::SE_Btn_Click},
    {&AudioCode::SE_Btn_Click},
    {&AudioCode::SE_Btn_Click2},
    {&AudioCode::SE_Btn_Eat},
    {&AudioCode::SE_Btn_Back},
    {&AudioCode::SE_Btn_Close},
    {&AudioCode::SE_Btn_Confirm},
    {&AudioCode::SE_Btn_Warning},
    {&AudioCode::SE_Complete},
    {&AudioCode::SE_Complete2},
    {&AudioCode::SE_CompleteTip},
    {&AudioCode::SE_Gaming_Combo1},
    {&AudioCode::SE_Gaming_Combo2},
    {&AudioCode::SE_Gaming_Combo3},
    {&AudioCode::SE_Gaming_Combo4},
    {&AudioCode::SE_Gaming_Combo5},
    {&AudioCode::SE_Gaming_GetCoin},
    {&AudioCode::SE_Loading_Whoosh01},
    {&AudioCode::SE_Loading_Whoosh02},
    {&AudioCode::SE_OverGame_History},
    {&AudioCode::SE_OverGame_Prefect},
    {&AudioCode::SE_PanelPop_Pop01},
    {&AudioCode::SE_PanelPop_Pop02},
    {&AudioCode::SE_PanelPop_Pop03},
    {&AudioCode::SE_Feed_Shank},
    {&AudioCode::SE_Feed_DoorOpen},
    {&AudioCode::SE_Play_OverGameSuccess},
    {&AudioCode::SE_Btn_Click3},
    {&AudioCode::SE_Evolve},
    {&AudioCode::SE_PropTip},
    {&AudioCode::SE_RaffleSR},
    {&AudioCode::SE_RaffleSSR},
    {&AudioCode::SE_Play_OverGameFail},
    {&AudioCode::SE_AD_Complete},
    {&AudioCode::SE_Gameplay_MechBtn_01, 0.58f},
    {&AudioCode::SE_Gameplay_MechBtn_02, 0.58f},
    {&AudioCode::SE_Gameplay_ShortBtn_01, 0.58f},
    {&AudioCode::SE_Gameplay_ShortBtn_02, 0.58f},
    {&AudioCode::SE_Gameplay_ShortBtn_03, 0.58f},
    {&AudioCode::SE_Gameplay_InvalidWarning, 0.62f},
    {&AudioCode::SE_Gameplay_RewardExtra, 0.72f},
    {&AudioCode::SE_Gameplay_CommonWin, 0.72f},
    {&AudioCode::SE_Gameplay_CommonFail, 0.72f},
    {&AudioCode::SE_Gameplay_Deal_01, 0.58f},
    {&AudioCode::SE_Gameplay_Deal_02, 0.58f},
    {&AudioCode::SE_Gameplay_Shuffle_01, 0.52f},
    {&AudioCode::SE_Gameplay_Shuffle_Cross, 0.52f},
    {&AudioCode::SE_Gameplay_Flip_01, 0.58f},
    {&AudioCode::SE_Gameplay_Flip_02, 0.58f},
    {&AudioCode::SE_Gameplay_Flip_03, 0.58f},
    {&AudioCode::SE_Gameplay_Flip_04, 0.58f},
    {&AudioCode::SE_Gameplay_Draw_02, 0.58f},
    {&AudioCode::SE_Gameplay_Draw_03, 0.58f},
    {&AudioCode::SE_Gameplay_Draw_04, 0.58f},
    {&AudioCode::SE_Gameplay_Wheel_Ratchet_01, 0.45f},
    {&AudioCode::SE_Gameplay_Wheel_Ratchet_02, 0.45f},
    {&AudioCode::SE_Gameplay_Wheel_Result_01, 0.7f},
    {&AudioCode::SE_Gameplay_Wheel_Result_02, 0.7f},
    {&AudioCode::SE_Gameplay_Slot_Lever, 0.68f},
    {&AudioCode::SE_Gameplay_Slot_Start_01, 0.45f},
    {&AudioCode::SE_Gameplay_Slot_Start_02, 0.45f},
    {&AudioCode::SE_Gameplay_ChipThrow_01, 0.58f},
    {&AudioCode::SE_Gameplay_ChipThrow_02, 0.58f},
    {&AudioCode::SE_Gameplay_Cheer_01, 0.68f},
    {&AudioCode::SE_Gameplay_Cheer_02, 0.68f},
    {&AudioCode::SE_Gameplay_Cheer_03, 0.68f},
    {&AudioCode::SE_Gameplay_Win_A, 0.72f},
    {&AudioCode::SE_Gameplay_Win_S, 0.72f},
    {&AudioCode::SE_Get_Reward},
    {&AudioCode::SE_Plant_S},
    {&AudioCode::SE_Plant_A},
    {&AudioCode::SE_Plant_B},
    {&AudioCode::SE_Plant_C},
    {&AudioCode::SE_Plant_D},
    {&AudioCode::SE_Gaming_SkillUp, 0.74f},
    {&AudioCode::SE_Gameplay_PlantGrowth_Change_01, 0.64f},
    {&AudioCode::SE_Gameplay_Card_GuessCorrect_01, 0.76f},
    {&AudioCode::SE_Gameplay_Rank_Upgrade_02, 0.82f},
    {&AudioCode::SE_Gameplay_Achievement_Unlock_02, 0.72f},
    {&AudioCode::SE_Gameplay_BoardGame_ScoreSettlement_01, 0.76f},
    {&AudioCode::SE_Gameplay_PlantGrowth_GrowBigger_01, 0.78f},
    {&AudioCode::SE_Gameplay_PlantGrowth_GrowSmaller_01, 0.64f},
    {&AudioCode::SE_Gameplay_Table_Rise_BoardGame_01, 0.4f},
    {&AudioCode::SE_Gameplay_Table_Retract_01, 0.4f},
    {&AudioCode::SE_Gameplay_CardGame_Victory_01, 0.76f},
    {&AudioCode::SE_Gameplay_PlantGrowth_Negative_01, 0.64f},
    {&AudioCode::SE_Gameplay_PlantGrowth_Negative_02, 0.64f},
    {&AudioCode::SE_Gameplay_PlantGrowth_Positive_01, 0.64f},
    {&AudioCode::SE_Gameplay_PlantGrowth_Positive_02, 0.64f},
    {&AudioCode::SE_Gameplay_PlantEvolution_01, 0.76f},
    {&AudioCode::SE_Gameplay_PlantEvolution_02, 0.76f},
    {&AudioCode::SE_Gameplay_BeanBatch_Arrive_01, 0.46f},
    {&AudioCode::SE_Gameplay_MultiplierTag_Increase_01, 0.62f},
    {&AudioCode::SE_Gameplay_Settlement_JumpText_01, 0.46f},
    {&AudioCode::SE_Gameplay_Settlement_FinalScore_Reveal_01, 0.76f},
    {&AudioCode::SE_Gameplay_ResearchInstitute_Level_Upgrade_01, 0.82f},
    {&AudioCode::SE_Gameplay_Protocol_Level_Upgrade_01, 0.82f},
};
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(Effects) == size_t(SeCount) + 1);

// The first that fits decides.
constexpr PathRule PathRules[] = {
    {{"beanbatch_arrive"}, 0.46f},
    {{"v3button", "/button/", "短按钮"}, 0.58f},
    {{"/loading/", "whoosh", "/panelpop/"}, 0.6f},
    {{"achievement", "completelevel", "ad_complete", "getcoin", "proptip"}, 0.68f},
    {{"table_"}, 0.48f},
    {{"wheel_ratchet", "摇奖棘轮", "老虎机转轮启动"}, 0.45f},
    {{"老虎机摇杆落下", "摇奖结果"}, 0.68f},
    {{"settlement_jumptext"}, 0.46f},
    {{"growbigger"}, 0.78f},
    {{"plant", "growth", "evolution"}, 0.68f},
};
// For a path that fits no rule, such as UI/Evolved, which contains neither "evolution" nor any
// other keyword.
constexpr float OtherPathScale = 0.66f;

// A type of its own, under which the singleton store can keep the catalogue pointer.
struct LoadedCatalogue {
  std::shared_ptr<AudioCode> Catalogue;
};

// As size_t, a negative value becomes a huge one, so a single comparison rejects both ends of the
// range.
const Effect* FindEffect(SeAudio seAudio) {
  return size_t(seAudio) < std::size(Effects) ? &Effects[size_t(seAudio)] : nullptr;
}

}  // namespace

std::shared_ptr<AudioCode> AudioCode::Instance() {
  std::shared_ptr<AudioCode>& catalogue = Singletons::Get<LoadedCatalogue>().Catalogue;
  // A null result is not remembered as an answer: the next call tries the load again.
  if (!catalogue) catalogue = AssetManager::Instance()->LoadAsset<AudioCode>(_CONFIG_PATH);
  return catalogue;
}

std::string AudioCode::GetBgmAudio(BgmAudio bgmAudio) const {
  // None and values beyond the table both come out as a null pointer, which the next line turns
  // into an empty string.
  const ClipField clip = size_t(bgmAudio) < std::size(Tunes) ? Tunes[size_t(bgmAudio)] : nullptr;
  return clip ? this->*clip : std::string();
}

std::string AudioCode::GetSeAudio(SeAudio seAudio) const {
  const Effect* effect = FindEffect(seAudio);
  // The arrow binds tighter than ->*, so this reads the field of this object that effect->Clip
  // points to.
  return effect ? this->*effect->Clip : std::string();
}

float AudioCode::GetSeAudioVolumeScale(SeAudio seAudio) const {
  const Effect* effect = FindEffect(seAudio);
  // SE_Btn_Click has no scale in its row, so its path UI/Button/Btn_Click decides: it contains
  // /button/, whatever the case, and gives 0.58. A value that is no effect has an empty path and
  // gives 1.
  return effect && effect->Scale ? *effect->Scale : GetAudioPathVolumeScale(GetSeAudio(seAudio));
}

float AudioCode::GetAudioPathVolumeScale(std::string_view audioPath) {
  if (audioPath.empty()) return 1;
  // Keywords such as /button/ are written with forward slashes, so a path with backslashes has to
  // be converted to match.
  const std::string path = ReplaceAll(audioPath, "\\", "/");
  // The order of the rules matters where a path fits several. GamePlay/Plant_Growth_GrowBigger_01
  // meets "growbigger" before "plant" and gets 0.78, not 0.68.
  for (const PathRule& rule : PathRules) {
    for (const std::string_view keyword : rule.Keywords) {
      // Empty places are skipped because an empty keyword would be found in every path.
      if (!keyword.empty() && ContainsIgnoreCase(path, keyword)) return rule.Scale;
    }
  }
  return OtherPathScale;
}

// The bounds themselves belong to the lower step: 6 gives None, 7 to 10 Combo3, 11 to 15 Combo4,
// and 16 or more Combo5. Callers need to test for None before asking for a clip, since GetSeAudio
// answers None with the click.
SeAudio AudioCode::GetEliminateAudio(int cubeEntitiesCount) {
  if (cubeEntitiesCount > 15) return SeAudio::Gaming_Combo5;
  if (cubeEntitiesCount > 10) return SeAudio::Gaming_Combo4;
  return cubeEntitiesCount > 6 ? SeAudio::Gaming_Combo3 : SeAudio::None;
}

}  // namespace sprout
