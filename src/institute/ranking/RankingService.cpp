#include "institute/ranking/RankingService.h"

#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "institute/ranking/LocalRankingBoardProvider.h"
#include "institute/ranking/TapTapLeaderboardOnlineProvider.h"
#include "institute/research/ResearchInstituteData.h"
#include "platform/taptap/TapTapLeaderboardService.h"

namespace sprout {

RankingPlayerProfile LocalRankingSelfProfileProvider::GetSelfProfile() {
  const Ref<Account> account = Account::Instance();
  RankingPlayerProfile profile;
  profile.PlayerId = account->UserID();
  profile.PlayerName = account->UserName;
  profile.AvatarUrl = account->UserAvatar;
  const ResearchInstituteData& institute = *account->AccountGameData->ResearchInstituteData;
  profile.Fans = institute.FansData.TotalFans();
  profile.HighScore = institute.PlantV3BestFinalScore;
  return profile;
}

RankingService::RankingService()
    : _selfProfileProvider(std::make_shared<LocalRankingSelfProfileProvider>()),
      _localProvider(std::make_shared<LocalRankingBoardProvider>()) {}

RankingService::~RankingService() = default;

void RankingService::OnCreateMge() {
  // The store's boards answer only on a phone; elsewhere its provider would show nothing but empty boards, so the
  // generated ones serve, and the ranking screen says that they are local.
  const RuntimePlatform platform = TapTapLeaderboardService::Get().Platform();
  const bool isOnDevice = platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
  OnlineProvider = isOnDevice ? std::make_shared<TapTapLeaderboardOnlineProvider>() : nullptr;
}

std::shared_ptr<IRankingBoardProvider> RankingService::Provider() const {
  if (OnlineProvider) return OnlineProvider;
  return _localProvider;
}

Task<std::shared_ptr<RankingResult>> RankingService::GetLeaderboardAsync(RankingRequest request) {
  const RankingPlayerProfile profile = _selfProfileProvider->GetSelfProfile();
  const std::shared_ptr<IRankingBoardProvider> provider = Provider();
  switch (request.BoardType) {
    case RankingBoardType::Friend:
      co_return co_await provider->GetFriendLeaderboardAsync(request, profile);
    case RankingBoardType::Monthly:
      co_return co_await provider->GetMonthlyLeaderboardAsync(request, profile);
    case RankingBoardType::National:
    case RankingBoardType::HighScore:
    default:
      co_return co_await provider->GetNationalLeaderboardAsync(request, profile);
  }
}

Task<> RankingService::SyncCurrentScoreAsync() {
  const RankingPlayerProfile profile = _selfProfileProvider->GetSelfProfile();
  const std::shared_ptr<IRankingBoardProvider> provider = Provider();
  co_await provider->SyncCurrentScoreAsync(RankingBoardType::National, profile);
  co_await provider->SyncCurrentScoreAsync(RankingBoardType::Monthly, profile);
}

Task<> RankingService::SyncCurrentScoreAsync(RankingBoardType boardType) {
  const std::shared_ptr<IRankingBoardProvider> provider = Provider();
  co_await provider->SyncCurrentScoreAsync(boardType, _selfProfileProvider->GetSelfProfile());
}

void RankingService::RequestOpenCollection(std::shared_ptr<RankingEntryData> entry) {
  if (CollectionGateway) CollectionGateway->OpenCollection(std::move(entry));
}

}  // namespace sprout
