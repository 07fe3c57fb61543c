#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "devtools/console/GMConsole.h"
#include "engine/core/Math.h"
#include "home/heat/HeatEngineManager.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

class DateTime;
struct UserCultivateData;

// The console's commands, stateless. Each takes the words after its keyword and answers with the text the console
// logs: usage texts in yellow, refusals in red, and changes nothing unless its arguments and preconditions hold.
class GMCommands {
 public:
  // Every command in the order `help` lists them.
  static std::span<const GMCommandAttribute> Table();

  // The console.
  static std::string Help(CommandArgs args);
  static std::string Clear(CommandArgs args);
  static std::string Echo(CommandArgs args);
  static std::string GmFont(CommandArgs args);
  static std::string Fps(CommandArgs args);
  static std::string Scene(CommandArgs args);
  static std::string Save(CommandArgs args);
  static std::string TimeScale(CommandArgs args);

  // Currencies and their fly-ins.
  static std::string AddGold(CommandArgs args);
  static std::string AddPoint(CommandArgs args);
  static std::string FlyGold(CommandArgs args);
  static std::string FlyRp(CommandArgs args);

  // The heat gauge and the lottery.
  static std::string AddStar(CommandArgs args);
  static std::string FlyStar(CommandArgs args);
  static std::string FlyHeat(CommandArgs args);
  static std::string SetHeat(CommandArgs args);
  static std::string setOverheat(CommandArgs args);
  static std::string LotteryPrize(CommandArgs args);
  static std::string LotteryRepeat(CommandArgs args);

  // The clock.
  static std::string TimeFetch(CommandArgs args);

  // Story and comics.
  static std::string PlayCg(CommandArgs args);
  static std::string PlayStory(CommandArgs args);

  // Screens.
  static std::string OpenCompetitionPanel(CommandArgs args);
  static std::string OpenSurveyPanel(CommandArgs args);
  static std::string EnterCardGuidePanel(CommandArgs args);
  static std::string OpenStrategyPanel(CommandArgs args);

  // Protocol levels.
  static std::string SetGreenLevel(CommandArgs args);
  static std::string SetRedLevel(CommandArgs args);
  static std::string SetBlueLevel(CommandArgs args);

  // The research institute.
  static std::string ModifyDaysToExpo(CommandArgs args);
  static std::string SetRank(CommandArgs args);
  static std::string UnlockSeed(CommandArgs args);
  static std::string AddLabExp(CommandArgs args);
  static std::string SetTotalPlay(CommandArgs args);
  static std::string ClearExpoHistory(CommandArgs args);

  // Sign-in.
  static std::string SetSignInDay(CommandArgs args);

  // Protocol guides.
  static std::string ReplayProtocolGuide(CommandArgs args);
  static std::string ReplayNaturalGuide(CommandArgs args);
  static std::string ReplayPrecisionGuide(CommandArgs args);
  static std::string ReplayNaturalProtocolGuide();
  static std::string ReplayExtremeProtocolGuide();
  static std::string ReplayPrecisionProtocolGuide();

  // The run in progress (CultivateCommands.cpp) and its simulation (RunSimulator.cpp).
  static std::string SimulateCultivateFlow(CommandArgs args);
  static std::string ClearPlant(CommandArgs args);
  static std::string PlantSet(CommandArgs args);
  static std::string ForceProtocolChip(CommandArgs args);

  // What a simulated cultivation compares, and what one changed (RunSimulator.h).
  struct SimSnapshot;
  struct SimRoundResult;
  static SimSnapshot CaptureSimSnapshot();
  // Plays one whole cultivation by strategies on the live account, with no screen.
  static SimRoundResult SimulateSingleCultivateRound();
  static int PickRandomSimCropId();
  static std::string PickRandomSimStrategy();
  static EQualityLevel PickRandomSimQuality();
  static void ApplySimRunStartProgress();
  // Pays, confirms and commits one stage; the refusal when the gold does not suffice.
  static std::optional<std::string> ExecuteSimStage(UserCultivateData& record, std::string_view strategy);
  static void CalculateAndApplyBaseTechPointSim(UserCultivateData& record, std::string_view strategy);
  static void ExecuteSimSpecialSkill(UserCultivateData& record, std::string_view strategy, int phaseIndex,
                                     int strategyLevel);
  // Pays the gold and research points of "GOLD|n|…" and "RP|n|…" tips.
  static void ApplyTriggeredRewardTips(std::span<const std::string> tips);
  static void ApplySimStageProgress(std::string_view strategy, const UserCultivateData& record);
  static void OverrideSimFinalQuality(UserCultivateData& record, EQualityLevel quality);
  static void ApplySimSettlementProgress(const UserCultivateData& record, EQualityLevel finalQuality, int sellGold);
  static void ApplySimHeatResult(const HeatEngineManager::CultivationResult& result);
  static std::string BuildSimFinalPlantName(const UserCultivateData& record);
  static void RecordSimExpoCandidate(const UserCultivateData& record, const std::string& finalName);

  // The stats, chances and chip of the plant being grown (CultivateCommands.cpp).
  // The stats with which a plant grades as `quality`; C for a value that is no grade.
  static PlantBaseData BuildQualityPreset(EQualityLevel quality);
  // Five whole stats that share the total, the larger ones first.
  static PlantBaseData BuildBalancedPlantData(float totalScore);
  static void ApplyCultivatePlantData(UserCultivateData& record, const PlantBaseData& stats);
  // Each chance is kept within 0 and 1.
  static void ApplyCultivateEvolution(UserCultivateData& record, float globalChance, float partialChance);
  static std::string BuildPlantSetStatus();
  // Draws the plant again when the home shows it.
  static void RefreshCultivatePreview();
  static PlantV3Rank ConvertToPlantV3Rank(EQualityLevel quality);
  // "无" for none.
  static std::string FormatProtocolChip(const PlantV3ProtocolChipDefinition* definition);
  static TraitType ResolveProtocolChipTrait(const PlantV3ProtocolChipDefinition* definition);
  // False when either text is empty.
  static bool ContainsIgnoreCase(std::string_view source, std::string_view value);
  static bool EqualsIgnoreCase(std::string_view left, std::string_view right);

  // Shared steps.
  // The whole word as a decimal integer with an optional sign; nothing when it is not one or does not fit.
  static std::optional<int32_t> ParseInt32(std::string_view word);
  static std::optional<int64_t> ParseInt64(std::string_view word);
  // A finite number; NaN and infinities are not.
  static std::optional<float> ParseFloat(std::string_view word);
  // The argument at `index`, if there is one.
  static std::optional<std::string_view> Arg(CommandArgs args, size_t index);
  // Two fractions of the screen from its top left (0.5 when missing or bad), as a screen point.
  static Vec2 ParseScreenPos(CommandArgs args, size_t startIndex);
  // "+5" for 0 and above, "-5" below.
  static std::string FormatSignedValue(int64_t value);

  static bool TryParseTimeFetchArgs(CommandArgs args, int64_t& timestamp, std::string& error);
  static bool TryApplyDebugTime(int64_t timestamp, std::string& error);
  static int GetTimeFetchDayKey(const DateTime& date);
  static std::string GetTimeFetchUsage();

  static bool TryResolveStoryCommand(CommandArgs args, int& storyId, std::string& displayText, std::string& error);
  static void RunPlayStoryCommandAsync(int storyId);
};

}  // namespace sprout
