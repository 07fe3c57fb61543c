/*
 * Declares the asset that names the clip of each tune and effect, with lookups from id to clip and
 * to volume scale. Each clip is a string field with a default. The ids reach the fields through
 * tables of member pointers in the source file, so the order of the fields here does not affect
 * the lookup. A new sound therefore needs a field, its name in FIELDS, an id, and a table row at
 * that id's position. Scales are not fields of the asset: they come from the effect table or from
 * keywords in the clip's path.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "ui/view/AudioIds.h"

namespace sprout {

// The sound catalogue: the clip behind each id, named from its channel's folder, and how loudly each effect plays.
class AudioCode : public Asset {
 public:
  // Where Instance loads the catalogue from.
  static constexpr std::string_view _CONFIG_PATH = "Config/Audio/AudioCode.asset";

  // Loaded on first use. Null when the package has none.
  static std::shared_ptr<AudioCode> Instance();

  // Empty for None and for a value that is no tune.
  std::string GetBgmAudio(BgmAudio bgmAudio) const;
  // Empty for a value that is no effect. None gives the clip of Btn_Click.
  std::string GetSeAudio(SeAudio seAudio) const;
  // A scale in the effect's table row wins over the path, so this can differ from
  // GetAudioPathVolumeScale for the same clip: SE_Gameplay_RewardExtra gets 0.72 here, while its
  // path alone gives 0.66.
  float GetSeAudioVolumeScale(SeAudio seAudio) const;
  // Goes by keywords in the path, so renaming a clip can change its loudness.
  static float GetAudioPathVolumeScale(std::string_view audioPath);
  // Chooses among the three highest combo sounds by count; 6 or fewer, negative numbers included,
  // gives None.
  static SeAudio GetEliminateAudio(int cubeEntitiesCount);

  // The first three tunes share a file name prefix, 大厅bgm, with the numbers 1 to 3, so the field
  // name and not the file name tells which of them is for work or play.
  std::string LobbyBgm = "大厅bgm1-无聊的宇宙时光";
  std::string WorkBgm = "大厅bgm2-研究所的午后";
  std::string PlayBgm = "大厅bgm3-宇宙温室";
  std::string ExpoBgm = "博览会";
  std::string LotteryBgm = "抽奖";
  std::string RoamingBgm = "宇宙漫游";

  // Serves two rows of the effect table, None and the click itself. This and the other clips under
  // UI/Button have no scale of their own and get 0.58 through the keyword /button/.
  std::string SE_Btn_Click = "UI/Button/Btn_Click";
  std::string SE_Btn_Click2 = "UI/Button/Btn_Click2";
  std::string SE_Btn_Eat = "UI/Button/Btn_Eat";
  std::string SE_Btn_Back = "UI/Button/Btn_Back";
  std::string SE_Btn_Close = "UI/Button/Btn_Close";
  std::string SE_Btn_Confirm = "UI/Button/Btn_Confirm";
  std::string SE_Btn_Warning = "UI/Button/Btn_Warning";
  // The folder name CompleteLevel is itself a keyword, so these three get 0.68; moving them to
  // another folder could change that.
  std::string SE_Complete = "UI/CompleteLevel/Complete_Level_01";
  std::string SE_Complete2 = "UI/CompleteLevel/Complete_Level_02";
  std::string SE_CompleteTip = "UI/CompleteLevel/Complete_Level_Tip";
  // No keyword fits the combo paths, so all five play at the general 0.66. GetEliminateAudio uses
  // only the third to the fifth.
  std::string SE_Gaming_Combo1 = "UI/Gaming/StarCombo/Combo_01";
  std::string SE_Gaming_Combo2 = "UI/Gaming/StarCombo/Combo_02";
  std::string SE_Gaming_Combo3 = "UI/Gaming/StarCombo/Combo_03";
  std::string SE_Gaming_Combo4 = "UI/Gaming/StarCombo/Combo_04";
  std::string SE_Gaming_Combo5 = "UI/Gaming/StarCombo/Combo_05";
  // Gets 0.68 by "getcoin", unlike the combos in the same folder.
  std::string SE_Gaming_GetCoin = "UI/Gaming/GetCoin";
  // Fits both /loading/ and "whoosh" of one rule, so either the folder or the file name is enough
  // for 0.6.
  std::string SE_Loading_Whoosh01 = "UI/Loading/Whoosh01";
  std::string SE_Loading_Whoosh02 = "UI/Loading/Whoosh02";
  // No keyword fits OverGame, so this clip gets 0.66; the plant clips in the same folder fit
  // "plant" and differ.
  std::string SE_OverGame_History = "UI/OverGame/HistoryEffect";
  std::string SE_OverGame_Prefect = "UI/OverGame/PerfectEffect";
  // The folder /panelpop/ gives these three 0.6.
  std::string SE_PanelPop_Pop01 = "UI/PanelPop/Pop01";
  std::string SE_PanelPop_Pop02 = "UI/PanelPop/Pop02";
  std::string SE_PanelPop_Pop03 = "UI/PanelPop/Pop03";
  std::string SE_Feed_Shank = "UI/Feed/Shank";
  std::string SE_Feed_DoorOpen = "UI/Feed/DoorOpen";
  std::string SE_Play_OverGameSuccess = "UI/OverGame/OverGameSuccess";
  // Stands apart from the other clicks, as its row does in the effect table, but gets the same
  // 0.58 from its folder.
  std::string SE_Btn_Click3 = "UI/Button/Btn_Click3";
  std::string SE_Evolve = "UI/Evolved";
  // Gets 0.68 from the keyword "proptip" in its file name.
  std::string SE_PropTip = "UI/PropTip";
  std::string SE_RaffleSR = "UI/Raffle/OpenSR";
  std::string SE_RaffleSSR = "UI/Raffle/OpenSSR";
  std::string SE_Play_OverGameFail = "UI/OverGame/OverGameFail";
  // Gets 0.68 through "ad_complete"; the path does not contain "completelevel".
  std::string SE_AD_Complete = "UI/AD_Complete";
  // From here to SE_Gameplay_Win_S each effect has a scale in its table row, so renaming these
  // clips does not change how loudly they play by id. Asked by path alone, GamePlay/机械按钮1 fits no
  // keyword and gives 0.66 instead of its 0.58.
  std::string SE_Gameplay_MechBtn_01 = "GamePlay/机械按钮1";
  std::string SE_Gameplay_MechBtn_02 = "GamePlay/机械按钮2";
  // For these three the row and the keyword 短按钮 agree on 0.58.
  std::string SE_Gameplay_ShortBtn_01 = "GamePlay/短按钮";
  std::string SE_Gameplay_ShortBtn_02 = "GamePlay/短按钮2";
  std::string SE_Gameplay_ShortBtn_03 = "GamePlay/短按钮3";
  std::string SE_Gameplay_InvalidWarning = "GamePlay/无效警告";
  std::string SE_Gameplay_RewardExtra = "GamePlay/额外奖励";
  std::string SE_Gameplay_CommonWin = "GamePlay/通用胜利";
  std::string SE_Gameplay_CommonFail = "GamePlay/通用失败";
  std::string SE_Gameplay_Deal_01 = "GamePlay/发牌音效1";
  std::string SE_Gameplay_Deal_02 = "GamePlay/发牌音效2";
  std::string SE_Gameplay_Shuffle_01 = "GamePlay/洗牌";
  std::string SE_Gameplay_Shuffle_Cross = "GamePlay/连续交叉洗牌";
  std::string SE_Gameplay_Flip_01 = "GamePlay/翻牌";
  std::string SE_Gameplay_Flip_02 = "GamePlay/翻牌2";
  std::string SE_Gameplay_Flip_03 = "GamePlay/翻牌3";
  std::string SE_Gameplay_Flip_04 = "GamePlay/翻牌4";
  std::string SE_Gameplay_Draw_02 = "GamePlay/补牌2";
  std::string SE_Gameplay_Draw_03 = "GamePlay/补牌3";
  std::string SE_Gameplay_Draw_04 = "GamePlay/补牌4";
  // Both ratchet clips get 0.45 from their rows, and the keyword 摇奖棘轮 gives the same by path.
  std::string SE_Gameplay_Wheel_Ratchet_01 = "GamePlay/摇奖棘轮";
  std::string SE_Gameplay_Wheel_Ratchet_02 = "GamePlay/摇奖棘轮2";
  // By id these two play at 0.7, but by path the keyword 摇奖结果 gives 0.68.
  std::string SE_Gameplay_Wheel_Result_01 = "GamePlay/摇奖结果1";
  std::string SE_Gameplay_Wheel_Result_02 = "GamePlay/摇奖结果2";
  std::string SE_Gameplay_Slot_Lever = "GamePlay/老虎机摇杆落下";
  std::string SE_Gameplay_Slot_Start_01 = "GamePlay/老虎机转轮启动";
  std::string SE_Gameplay_Slot_Start_02 = "GamePlay/老虎机转轮启动2";
  std::string SE_Gameplay_ChipThrow_01 = "GamePlay/筹码扔出";
  std::string SE_Gameplay_ChipThrow_02 = "GamePlay/筹码扔出2";
  std::string SE_Gameplay_Cheer_01 = "GamePlay/喝彩1";
  std::string SE_Gameplay_Cheer_02 = "GamePlay/喝彩2";
  std::string SE_Gameplay_Cheer_03 = "GamePlay/喝彩3";
  std::string SE_Gameplay_Win_A = "GamePlay/中奖音效a";
  std::string SE_Gameplay_Win_S = "GamePlay/中奖音效s";
  // Has no scale in its row; "achievement" in the path gives 0.68.
  std::string SE_Get_Reward = "UI/achievement";
  // The five quality clips have no scale of their own and share 0.68 through "plant" in their file
  // names.
  std::string SE_Plant_S = "UI/OverGame/PlantQuality_S";
  std::string SE_Plant_A = "UI/OverGame/PlantQuality_A";
  std::string SE_Plant_B = "UI/OverGame/PlantQuality_B";
  std::string SE_Plant_C = "UI/OverGame/PlantQuality_C";
  std::string SE_Plant_D = "UI/OverGame/PlantQuality_D";
  // From here on every effect again has a scale in its row.
  std::string SE_Gaming_SkillUp = "UI/Gaming/SkillUp";
  std::string SE_Gameplay_PlantGrowth_Change_01 = "GamePlay/Plant_Growth_Change_01";
  std::string SE_Gameplay_Card_GuessCorrect_01 = "GamePlay/UI_Card_GuessCorrect_01";
  std::string SE_Gameplay_Rank_Upgrade_02 = "GamePlay/UI_Rank_Upgrade_02";
  // The row's 0.72 overrides the 0.68 that "achievement" would give.
  std::string SE_Gameplay_Achievement_Unlock_02 = "GamePlay/UI_Achievement_Unlock_02";
  std::string SE_Gameplay_BoardGame_ScoreSettlement_01 = "GamePlay/UI_BoardGame_ScoreSettlement_01";
  // The row and the path rule agree on 0.78 here. The clip for growing smaller differs: 0.64 by
  // id, 0.68 by path through "plant".
  std::string SE_Gameplay_PlantGrowth_GrowBigger_01 = "GamePlay/Plant_Growth_GrowBigger_01";
  std::string SE_Gameplay_PlantGrowth_GrowSmaller_01 = "GamePlay/Plant_Growth_GrowSmaller_01";
  // Both table clips play at 0.4 by id, below the 0.48 that "table_" gives by path.
  std::string SE_Gameplay_Table_Rise_BoardGame_01 = "GamePlay/Table_Rise_BoardGame_01";
  std::string SE_Gameplay_Table_Retract_01 = "GamePlay/Table_Retract_01";
  std::string SE_Gameplay_CardGame_Victory_01 = "GamePlay/UI_CardGame_Victory_01";
  std::string SE_Gameplay_PlantGrowth_Negative_01 = "GamePlay/PlantGrowth_Negative_01";
  std::string SE_Gameplay_PlantGrowth_Negative_02 = "GamePlay/PlantGrowth_Negative_02";
  std::string SE_Gameplay_PlantGrowth_Positive_01 = "GamePlay/PlantGrowth_Positive_01";
  std::string SE_Gameplay_PlantGrowth_Positive_02 = "GamePlay/PlantGrowth_Positive_02";
  std::string SE_Gameplay_PlantEvolution_01 = "GamePlay/PlantEvolution_01";
  std::string SE_Gameplay_PlantEvolution_02 = "GamePlay/PlantEvolution_02";
  // The row and the first path rule both say 0.46, so a change to one needs the other if id and
  // path are to agree.
  std::string SE_Gameplay_BeanBatch_Arrive_01 = "GamePlay/BeanBatch_Arrive_01";
  std::string SE_Gameplay_MultiplierTag_Increase_01 = "GamePlay/MultiplierTag_Increase_01";
  // Also 0.46 both by id and by path, whereas the next clip gets 0.76 by id and only 0.66 by path.
  std::string SE_Gameplay_Settlement_JumpText_01 = "GamePlay/Settlement_JumpText_01";
  std::string SE_Gameplay_Settlement_FinalScore_Reveal_01 = "GamePlay/Settlement_FinalScore_Reveal_01";
  std::string SE_Gameplay_ResearchInstitute_Level_Upgrade_01 = "GamePlay/ResearchInstitute_Level_Upgrade_01";
  std::string SE_Gameplay_Protocol_Level_Upgrade_01 = "GamePlay/Protocol_Level_Upgrade_01";

  // Lists the same fields as above, in the same order. A clip added above needs its name here too.
  FIELDS(AudioCode, LobbyBgm, WorkBgm, PlayBgm, ExpoBgm, LotteryBgm, RoamingBgm, SE_Btn_Click, SE_Btn_Click2,
         SE_Btn_Eat, SE_Btn_Back, SE_Btn_Close, SE_Btn_Confirm, SE_Btn_Warning, SE_Complete, SE_Complete2,
         SE_CompleteTip, SE_Gaming_Combo1, SE_Gaming_Combo2, SE_Gaming_Combo3, SE_Gaming_Combo4, SE_Gaming_Combo5,
         SE_Gaming_GetCoin, SE_Loading_Whoosh01, SE_Loading_Whoosh02, SE_OverGame_History, SE_OverGame_Prefect,
         SE_PanelPop_Pop01, SE_PanelPop_Pop02, SE_PanelPop_Pop03, SE_Feed_Shank, SE_Feed_DoorOpen,
         SE_Play_OverGameSuccess, SE_Btn_Click3, SE_Evolve, SE_PropTip, SE_RaffleSR, SE_RaffleSSR, SE_Play_OverGameFail,
         SE_AD_Complete, SE_Gameplay_MechBtn_01, SE_Gameplay_MechBtn_02, SE_Gameplay_ShortBtn_01,
         SE_Gameplay_ShortBtn_02, SE_Gameplay_ShortBtn_03, SE_Gameplay_InvalidWarning, SE_Gameplay_RewardExtra,
         SE_Gameplay_CommonWin, SE_Gameplay_CommonFail, SE_Gameplay_Deal_01, SE_Gameplay_Deal_02,
         SE_Gameplay_Shuffle_01, SE_Gameplay_Shuffle_Cross, SE_Gameplay_Flip_01, SE_Gameplay_Flip_02,
         SE_Gameplay_Flip_03, SE_Gameplay_Flip_04, SE_Gameplay_Draw_02, SE_Gameplay_Draw_03, SE_Gameplay_Draw_04,
         SE_Gameplay_Wheel_Ratchet_01, SE_Gameplay_Wheel_Ratchet_02, SE_Gameplay_Wheel_Result_01,
         SE_Gameplay_Wheel_Result_02, SE_Gameplay_Slot_Lever, SE_Gameplay_Slot_Start_01, SE_Gameplay_Slot_Start_02,
         SE_Gameplay_ChipThrow_01, SE_Gameplay_ChipThrow_02, SE_Gameplay_Cheer_01, SE_Gameplay_Cheer_02,
         SE_Gameplay_Cheer_03, SE_Gameplay_Win_A, SE_Gameplay_Win_S, SE_Get_Reward, SE_Plant_S, SE_Plant_A, SE_Plant_B,
         SE_Plant_C, SE_Plant_D, SE_Gaming_SkillUp, SE_Gameplay_PlantGrowth_Change_01, SE_Gameplay_Card_GuessCorrect_01,
         SE_Gameplay_Rank_Upgrade_02, SE_Gameplay_Achievement_Unlock_02, SE_Gameplay_BoardGame_ScoreSettlement_01,
         SE_Gameplay_PlantGrowth_GrowBigger_01, SE_Gameplay_PlantGrowth_GrowSmaller_01,
         SE_Gameplay_Table_Rise_BoardGame_01, SE_Gameplay_Table_Retract_01, SE_Gameplay_CardGame_Victory_01,
         SE_Gameplay_PlantGrowth_Negative_01, SE_Gameplay_PlantGrowth_Negative_02, SE_Gameplay_PlantGrowth_Positive_01,
         SE_Gameplay_PlantGrowth_Positive_02, SE_Gameplay_PlantEvolution_01, SE_Gameplay_PlantEvolution_02,
         SE_Gameplay_BeanBatch_Arrive_01, SE_Gameplay_MultiplierTag_Increase_01, SE_Gameplay_Settlement_JumpText_01,
         SE_Gameplay_Settlement_FinalScore_Reveal_01, SE_Gameplay_ResearchInstitute_Level_Upgrade_01,
         SE_Gameplay_Protocol_Level_Upgrade_01)
};

}  // namespace sprout
