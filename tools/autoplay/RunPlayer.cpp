/*
 * Plays whole runs by calling the host in place of a player. Step looks at the run's current phase
 * and makes the one host call that suits it, and PlayToSubmit repeats this until the run is
 * submitted or a call is refused. In the protocol phase the play style decides: one works out
 * chances from the open cards, the other draws its actions from a seeded stream. The free
 * functions make the run's record and pass the host's gold and research points on to the account.
 */
#include "autoplay/RunPlayer.h"

#include <array>

#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// Totals run from 0 to 9, as only the last digit of a sum counts.
constexpr int NaturalTotalCount = 10;
// A hand of 6 or more after two cards does not take its third.
constexpr int HighestTotalThatDraws = 5;
// Nearer to the limit than this, a hit is likelier to go over it than not.
constexpr int SafeRoom = 7;
// Six ranks lie on either side of it.
constexpr int MiddleRank = 7;

// The chance of each total of a Natural hand.
using Chances = std::array<float, NaturalTotalCount>;

// Adds the card to the totals up to `highestTotal`. One that is face down may be of any rank.
Chances AddCard(const Chances& before, const PlantV3Card& card, int highestTotal) {
  // Every rank adds a thirteenth of the chance. For an open card all thirteen use the same value,
  // so the shares add up to the whole again and one loop serves both cases.
  Chances after{};
  for (int rank = PlantV3Card::Ace; rank <= PlantV3Card::King; ++rank) {
    const int value = card.IsOpen() ? card.BaccaratValue : PlantV3Calculator::GetBaccaratValue(rank);
    for (int total = 0; total < NaturalTotalCount; ++total) {
      // A total above the limit stands as it is; otherwise 7 and a 5 make 12, which counts as 2.
      const int reached = total > highestTotal ? total : (total + value) % NaturalTotalCount;
      after[size_t(reached)] += before[size_t(total)] / PlantV3Card::King;
    }
  }
  return after;
}

// Needs a hand of three cards. The start {1} puts the whole chance on a total of 0, and with a
// limit of 10 the first two cards are added whatever the total is.
Chances HandChances(const std::vector<PlantV3Card>& hand) {
  const Chances ofOne = AddCard({1}, hand[0], NaturalTotalCount);
  const Chances ofTwo = AddCard(ofOne, hand[1], NaturalTotalCount);
  return AddCard(ofTwo, hand[2], HighestTotalThatDraws);
}

// The one that is expected to add most to the multiplier.
NaturalPrediction BestPrediction(const PlantV3RunData& run) {
  const Chances left = HandChances(run.NaturalLeftCards);
  const Chances right = HandChances(run.NaturalRightCards);
  float leftWins = 0;
  float rightWins = 0;
  // Pairs with equal totals are passed over here; what the two sums leave of 1 is the chance of a
  // tie.
  for (size_t higher = 0; higher < left.size(); ++higher) {
    for (size_t lower = 0; lower < higher; ++lower) {
      leftWins += left[higher] * right[lower];
      rightWins += right[higher] * left[lower];
    }
  }
  const ProtocolResult& table = *run.ProtocolResult;
  // Chance times the rise of the multiplier. With 0.5 for left and 0.4 for right, a side that adds
  // 0.5 is worth 0.25, while a tie that adds 6 is worth 0.1 * 6 = 0.6 and is chosen.
  const float sideGain = std::max(leftWins, rightWins) * (table.SidePreviewMultiplier - run.ProtocolMultiplier);
  const float equalGain = (1 - leftWins - rightWins) * (table.EqualPreviewMultiplier - run.ProtocolMultiplier);
  if (equalGain > sideGain) return NaturalPrediction::Equal;
  return leftWins >= rightWins ? NaturalPrediction::Left : NaturalPrediction::Right;
}

}  // namespace

std::shared_ptr<UserCultivateData> NewSeededRun(int seed, int cropId) {
  auto record = std::make_shared<UserCultivateData>();
  // Set before the snapshot is resolved, because that is worked out from the record.
  record->CropId = cropId;
  const PlantBaseData stats = PlantV3RouteHelper::ResolveInitialSnapshot(*record);
  record->PhaseContext = std::make_shared<PhaseExecutionContext>(stats);
  record->V3RunData = PlantV3RunData::Create(seed, stats);
  return record;
}

// The handlers look the account up at each event, so they follow whichever one is current then.
void BindPurse() {
  EventManager::Instance()->BindEvent(GameEventCode::AddGold, [](const EventArg& values) {
    Account::Instance()->AccountGameData->OverlyCurrency(values.GetValue<int>(0), false);
  });
  EventManager::Instance()->BindEvent(GameEventCode::AddRP, [](const EventArg& values) {
    Account::Instance()->AccountGameData->AddPoint(values.GetValue<int>(0), false);
  });
}

// Makes one host call and passes on whether it succeeded. A protocol can take several steps, since
// the phase is read anew each time.
bool RunPlayer::Step(PlantV3Host& host) {
  switch (host.RunData()->CurrentPhase) {
    case PlantV3Phase::Idle:
    case PlantV3Phase::Seedling:
      return host.ExecutePhase1()->Success;
    case PlantV3Phase::Growth:
      return host.ExecutePhase2()->Success;
    case PlantV3Phase::Maturity:
      return Enter(host)->Success;
    case PlantV3Phase::Protocol:
      return (_style == PlayStyle::Sensible ? ActSensibly(host) : ActAtRandom(host))->Success;
    case PlantV3Phase::Settlement:
      return host.ExecuteSettlement();
    case PlantV3Phase::Submit:
      break;
  }
  return false;
}

// A run that is submitted already gives true without a step, where Step would give false. Stopping
// at the first refusal keeps the loop from asking for the same thing forever.
bool RunPlayer::PlayToSubmit(PlantV3Host& host) {
  while (host.RunData()->CurrentPhase != PlantV3Phase::Submit) {
    if (!Step(host)) return false;
  }
  return true;
}

// Whatever is neither Precision nor Extreme enters the Natural protocol.
PlantV3Host::Result RunPlayer::Enter(PlantV3Host& host) const {
  if (_protocolType == ProtocolType::Precision) return host.EnterPrecisionProtocol();
  return _protocolType == ProtocolType::Extreme ? host.EnterExtremeProtocol() : host.EnterNaturalProtocol();
}

PlantV3Host::Result RunPlayer::ActSensibly(PlantV3Host& host) const {
  const PlantV3RunData& run = *host.RunData();
  if (_protocolType == ProtocolType::Precision) {
    const int room = host.Config()->protocols.precision.pointLimit - run.ProtocolResult->PlayerTotal;
    // With a limit of 21, a total of 14 leaves 7 and takes another card, while 15 leaves 6 and
    // stands.
    return room >= SafeRoom ? host.HitPrecision() : host.StandPrecision();
  }
  // A wrong guess keeps the multiplier, so going on is worth more than cashing out.
  if (_protocolType == ProtocolType::Extreme) {
    return host.GuessExtreme(run.ExtremeCards[size_t(run.ExtremeCurrentIndex)].Rank <= MiddleRank);
  }
  // The prediction waits until no peek is left, so that it rests on as many open cards as
  // possible. The first peek goes to the left and later ones to the right.
  if (run.ProtocolResult->RemainingPeekCount == 0) return host.ResolveNaturalPrediction(BestPrediction(run));
  return host.InspectNatural(run.NaturalPeekHistory.empty() ? ProtocolSide::Left : ProtocolSide::Right);
}

// Each OneIn takes a number from the stream, so adding, removing or reordering these tests changes
// every run that a seed gives.
PlantV3Host::Result RunPlayer::ActAtRandom(PlantV3Host& host) {
  constexpr int ActionsForEachPass = 12;
  constexpr std::array Predictions{NaturalPrediction::Left, NaturalPrediction::Equal, NaturalPrediction::Right};
  const PlantV3Host::Result table = host.RunData()->ProtocolResult;
  if (Pass && OneIn(ActionsForEachPass)) return host.AutoSkipProtocol(Pass.get());
  if (_protocolType == ProtocolType::Precision) return OneIn(2) ? host.HitPrecision() : host.StandPrecision();
  if (_protocolType == ProtocolType::Extreme) {
    return table->CanCashOut && OneIn(3) ? host.CashOutExtreme() : host.GuessExtreme(OneIn(2));
  }
  if (table->CanPeekLeft && OneIn(3)) return host.InspectNatural(ProtocolSide::Left);
  // Asked only after a left peek was not chosen: with both sides allowed, left, right and going on
  // to a prediction come out at a third each.
  if (table->CanPeekRight && OneIn(2)) return host.InspectNatural(ProtocolSide::Right);
  if (OneIn(ActionsForEachPass)) return host.ChooseNaturalBlind();
  return host.ResolveNaturalPrediction(Predictions[size_t(_choices.Range(0, int(Predictions.size())))]);
}

}  // namespace sprout
