/*
 * Pays out the amount keywords and the seed unlock, and writes their display texts. DeclareRewards
 * puts the handlers in the reward registry; an amount then goes from its keyword's unit through
 * the critical roll in GrantAmount to a currency event. A seed already received is swapped for its
 * nested reward, which goes back through the registry. The sign-in has its own entry, which shares
 * GrantAmount but supplies a screen position.
 */
#include "home/economy/GameRewardExtensions.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/random/RandomUtils.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestsPackage.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

constexpr int SystemQuestType = 1;

enum class Currency { Gold, Rp, Exp };

// One keyword of an amount: its unit, what it grants and its texts.
struct AmountKeyword {
  std::string_view Name;
  int Unit;
  Currency Grants;
  std::string_view Text;
};

// Each row drives the text, the unit and the currency of one keyword. A new row gets its display
// text in DeclareRewards by itself, but its registry grant needs an Execute line there too.
constexpr AmountKeyword AmountKeywords[] = {
    {"bigGold", GameRewardExtensions::BigGoldUnit, Currency::Gold, "大量<sprite name=gold>"},
    {"smallGold", GameRewardExtensions::SmallGoldUnit, Currency::Gold, "少量<sprite name=gold>"},
    {"smallRP", GameRewardExtensions::SmallRpUnit, Currency::Rp, "少量<sprite name=point>"},
    {"bigRP", GameRewardExtensions::BigRpUnit, Currency::Rp, "大量<sprite name=point>"},
    {"smallExp", GameRewardExtensions::SmallExpUnit, Currency::Exp, "少量<sprite name=exp>"},
    {"bigExp", GameRewardExtensions::BigExpUnit, Currency::Exp, "大量<sprite name=exp>"},
};

const AmountKeyword* FindAmountKeyword(std::string_view name) {
  // Both sides are lowered, so the mixed case of the table's names does not matter.
  const std::string lower = ToLowerAscii(name);
  const auto found = std::ranges::find_if(
      AmountKeywords, [&](const AmountKeyword& keyword) { return ToLowerAscii(keyword.Name) == lower; });
  return found == std::end(AmountKeywords) ? nullptr : found;
}

std::string AmountText(const AmountKeyword& keyword, const ActionParser& parser) {
  // A count below 2 shows the bare text; a count of 3 for smallGold adds \" x3\".
  const int count = GameRewardExtensions::GetRewardCount(parser);
  return count < 2 ? fmt::format("{}\n", keyword.Text) : fmt::format("{} x{}\n", keyword.Text, count);
}

// Where the coins fly from, and whether they do.
struct GrantPlace {
  std::optional<Vec2> Position;
  bool ShowEffect = false;
};

// Rolls once for the whole reward, not once per unit, then sends one event. For smallGold with a
// count of 3 the amount is 3 * 1050 = 3150, and a critical hit makes it 4725.
void GrantAmount(const AmountKeyword& keyword, int count, float criticalRate, GrantPlace place,
                 const std::string& source) {
  // The product is formed in 64 bits because a large count would overflow an int: 2,000,000 units
  // of bigGold come to 4,200,000,000.
  int amount = SaturatingCast<int>(int64_t(count) * keyword.Unit);
  if (RandomUtils::HasRandom(criticalRate)) {
    // The critical text is shown even for a reward without a position, and then uses the origin.
    const Vec2 at = place.Position.value_or(Vec2(0, 0));
    EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud, TextHudData(TextHudType::Critical, "暴击!!", at));
    amount = RoundToInt(double(float(amount) * GameRewardExtensions::CriticalMultiplier));
  }
  // Both the wish for the effect and a position are needed; testing the position here is what
  // makes the dereferences below valid.
  const bool flies = place.ShowEffect && place.Position.has_value();
  switch (keyword.Grants) {
    case Currency::Gold:
      if (flies) {
        EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, amount, *place.Position);
      } else {
        EventManager::Instance()->SendEvent(GameEventCode::AddGold, amount);
      }
      Log::Info(">> {0} 发放奖励：金币 {1}", source, amount);
      break;
    case Currency::Rp:
      if (flies) {
        EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, amount, *place.Position);
      } else {
        EventManager::Instance()->SendEvent(GameEventCode::AddRP, amount);
      }
      Log::Info(">> {0} 发放奖励：科技点 {1}", source, amount);
      break;
    case Currency::Exp:
      // Experience has no flying form, so the place affects only the critical text.
      EventManager::Instance()->SendEvent(GameEventCode::AddExp, amount);
      Log::Info(">> {0} 发放奖励：经验 {1}", source, amount);
      break;
  }
}

std::string SourceOf(const QuestRuntimeData* runtime) {
  return runtime ? fmt::format("任务 [{}]", runtime->ID) : std::string("签到系统");
}

// A quest claimed with a tap flies its reward from where the player tapped; the sign-in's fly from their own place.
GrantPlace PlaceOf(const QuestRuntimeData* runtime) {
  // The sign-in has no quest, and a quest may have no SC. Either way the empty place leads to the
  // plain currency event.
  if (!runtime || !runtime->SC) return {};
  return {runtime->SC->ShowPosition, runtime->SC->IsShowEffect};
}

void GrantKeyword(std::string_view name, const QuestRuntimeData* runtime, const ActionParser& parser) {
  // The lookup result is used without a null test, so the name must be in AmountKeywords. The
  // callers pass fixed names; renaming a keyword means changing its table row, its caller and its
  // Execute line together.
  const AmountKeyword& keyword = *FindAmountKeyword(name);
  GrantAmount(keyword, GameRewardExtensions::GetRewardCount(parser), GameRewardExtensions::GetCriticalRate(runtime),
              PlaceOf(runtime), SourceOf(runtime));
}

}  // namespace

void GameRewardExtensions::GrantBigGold(const QuestRuntimeData* runtime, const ActionParser& parser) {
  GrantKeyword("bigGold", runtime, parser);
}

void GameRewardExtensions::GrantSmallGold(const QuestRuntimeData* runtime, const ActionParser& parser) {
  GrantKeyword("smallGold", runtime, parser);
}

void GameRewardExtensions::GrantSmallRP(const QuestRuntimeData* runtime, const ActionParser& parser) {
  GrantKeyword("smallRP", runtime, parser);
}

void GameRewardExtensions::GrantBigRP(const QuestRuntimeData* runtime, const ActionParser& parser) {
  GrantKeyword("bigRP", runtime, parser);
}

void GameRewardExtensions::GrantSmallExp(const QuestRuntimeData* runtime, const ActionParser& parser) {
  GrantKeyword("smallExp", runtime, parser);
}

void GameRewardExtensions::GrantBigExp(const QuestRuntimeData* runtime, const ActionParser& parser) {
  GrantKeyword("bigExp", runtime, parser);
}

void GameRewardExtensions::DeclareRewards(RewardTokenUtil::Registrar& registrar) {
  for (const AmountKeyword& keyword : AmountKeywords) {
    // Capturing the row by reference is sound because AmountKeywords has static storage and
    // outlives the registered handler.
    registrar.Display(keyword.Name, [&keyword](const ActionParser& parser) { return AmountText(keyword, parser); });
  }
  registrar.Execute("bigGold", &GrantBigGold);
  registrar.Execute("smallGold", &GrantSmallGold);
  registrar.Execute("smallRP", &GrantSmallRP);
  registrar.Execute("bigRP", &GrantBigRP);
  registrar.Execute("smallExp", &GrantSmallExp);
  registrar.Execute("bigExp", &GrantBigExp);
  registrar.Display("unlockSeed", &GameRewardExtensions::GetUnlockSeedText);
  registrar.Execute("unlockSeed", &GameRewardExtensions::GrantUnlockSeed);
}

int GameRewardExtensions::GetRewardCount(const ActionParser& parser) {
  return parser.Count() == 0 ? 1 : parser.GetInt(0, 1);
}

int GameRewardExtensions::GetRewardId(const ActionParser& parser) {
  return parser.GetInt(0, 0);
}

bool GameRewardExtensions::IsUnlockSeedReceived(const ActionParser& parser) {
  const std::vector<int>& seeds = Account::Instance()->AccountGameData->UnlockSeedList;
  return std::ranges::find(seeds, GetUnlockSeedId(parser)) != seeds.end();
}

// Writes to the fallback only on success, and leaves it as it was when the second argument is
// absent or is not an action.
bool GameRewardExtensions::TryGetUnlockSeedFallbackReward(const ActionParser& parser, ActionParser& fallback) {
  if (parser.Count() < 2) return false;
  const ActionParser* nested = parser.ActionArgs[1].GetIf<ActionParser>();
  if (!nested) return false;
  fallback = *nested;
  return true;
}

float GameRewardExtensions::GetCriticalRate(const QuestRuntimeData* runtime) {
  // The ordinary rate of 0.25 covers the sign-in, quests without a table row and quests of other
  // types; only system quests use 0.15.
  if (!runtime) return CriticalRate;
  const RofQuestsRow* row = runtime->QuestRow();
  return row && row->QuestType == SystemQuestType ? SystemQuestCriticalRate : CriticalRate;
}

// Must choose between seed and fallback by the same test as GrantUnlockSeed, so that the text
// matches the grant. For seed 7 with a nested smallGold of 2, the text is the small gold one with
// \" x2\" once 7 is in the unlocked list, and names seed 7 before that.
std::string GameRewardExtensions::GetUnlockSeedText(const ActionParser& parser) {
  ActionParser fallback = parser;
  if (IsUnlockSeedReceived(parser) && TryGetUnlockSeedFallbackReward(parser, fallback)) {
    return RewardTokenUtil::GetRewardDisplayText(&fallback);
  }
  return fmt::format("解锁种子ID {}\n", GetUnlockSeedId(parser));
}

void GameRewardExtensions::GrantUnlockSeed(const QuestRuntimeData* runtime, const ActionParser& parser) {
  ActionParser fallback = parser;
  if (IsUnlockSeedReceived(parser) && TryGetUnlockSeedFallbackReward(parser, fallback)) {
    // Going back through the registry lets the nested reward be any registered keyword, even
    // another seed with its own fallback. A seed received without a fallback does not come here
    // and is enqueued below.
    RewardTokenUtil::GrantReward(runtime, &fallback);
    return;
  }
  ResearchInstituteMgr::Instance()->EnqueueSeedUnlock(GetUnlockSeedId(parser));
  Log::Info(">> 签到系统发放奖励：解锁种子ID {}", GetUnlockSeedId(parser));
}

bool GameRewardExtensions::TryGrantRewardWithCustomPosition(const ActionParser* parser, Vec2 showPosition) {
  if (!parser) return false;
  if (const AmountKeyword* keyword = FindAmountKeyword(parser->ActionName)) {
    // There is no quest here, so the ordinary critical rate applies, and the given position always
    // allows the flying effect.
    GrantAmount(*keyword, GetRewardCount(*parser), CriticalRate, {showPosition, true}, "签到系统");
    return true;
  }
  // The literal is in lower case because the name is lowered before the comparison.
  if (ToLowerAscii(parser->ActionName) != "unlockseed") return false;
  ActionParser fallback = *parser;
  // A seed still to be unlocked returns false with nothing granted, so the caller can pass the
  // same action to RewardTokenUtil without paying twice.
  if (!IsUnlockSeedReceived(*parser) || !TryGetUnlockSeedFallbackReward(*parser, fallback)) return false;
  // Each call goes one nested action deeper, so the recursion ends with the nesting. A false from
  // the innermost reward reaches the caller, who still holds the outer action.
  return TryGrantRewardWithCustomPosition(&fallback, showPosition);
}

}  // namespace sprout
