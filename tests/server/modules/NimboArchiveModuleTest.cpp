/*
 * Sends archive, leaderboard and announcement calls to the stub server and checks both the request
 * on the wire and the typed result. LastSent shows the form of the latest request, and a SentCount
 * taken before some calls and compared after them shows that bad arguments were refused without
 * one. The stub keeps its state during a test, so versions, scores and read marks build on earlier
 * calls and their order matters. For answers of an unusual shape, a test adds its own handler for
 * the route.
 */
#include "engine/system/Digest.h"
#include "server/modules/NimboModuleTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

class NimboArchiveModuleTest : public NimboModuleTest {
 protected:
  NimboArchiveModule& Archive() { return Nimbo::Archive(); }
  NimboLeaderboardModule& Board() { return Nimbo::Leaderboard(); }
};

TEST_F(NimboArchiveModuleTest, ASlotIsUploadedAndDownloadedWithItsVersion) {
  LogIn();
  // The text mixes ASCII and Chinese so that bytes and characters differ: in UTF-8 it has 28
  // characters but 36 bytes, and SizeBytes must count the bytes.
  const std::string save = R"({"coins":128,"title":"中文存档"})";
  const auto uploaded = Await(Archive().UploadTextAsync(1, save));
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->Version, 1);
  EXPECT_EQ(uploaded->SizeBytes, int64_t(save.size()));
  // The stub lists the parts by name; their order on the wire is tested against a raw listener.
  EXPECT_THAT(LastSent().Parts,
              UnorderedElementsAre(FieldsAre("base_version", "0", "", ""),
                                   FieldsAre("checksum", Digest::Sha256Hex(save), "", ""),
                                   FieldsAre("file", save, "archive.bin", "application/octet-stream")));

  const NimboArchiveDownloadResult download = Await(Archive().DownloadAsync(1));
  EXPECT_EQ(download.Bytes, save);
  EXPECT_EQ(download.Version, 1);
  EXPECT_EQ(download.Checksum, Digest::Sha256Hex(save));
  EXPECT_EQ(Await(Archive().DownloadTextAsync(1)), save);
  const NimboValue json = Await(Archive().DownloadJsonAsync(1));
  ASSERT_TRUE(json.IsObject());
  EXPECT_EQ(*json.AsObject()->at("coins").AsInteger(), 128);

  EXPECT_THAT(Await(Archive().GetSlotsAsync()), ElementsAre(FieldsAre(1, 1, int64_t(save.size()), testing::_)));
  EXPECT_EQ(Await(Archive().GetMetaAsync(1))->Checksum, Digest::Sha256Hex(save));

  // An upload from stale data is refused; one from the slot's version replaces it.
  const std::optional<NimboApiException> stale = Failure<NimboApiException>(Archive().UploadTextAsync(1, "x"));
  ASSERT_TRUE(stale);
  EXPECT_EQ(stale->Code, 10020);
  // Base version 1 matches the slot, so the upload is taken and the version becomes 2. The refused
  // call gave no base, which goes out as 0.
  EXPECT_EQ(Await(Archive().UploadJsonAsync(1, NimboObject{{"coins", 5}}, 1))->Version, 2);
  EXPECT_EQ(Await(Archive().DownloadTextAsync(1)), R"({"coins":5})");
}

TEST_F(NimboArchiveModuleTest, TheUploadFormGoesOutInItsOrder) {
  // The listener gives the same answer to the request whatever it holds and keeps the raw body,
  // from which PartHeads reads each part's name and content type in order.
  const RawHttpListener listener(R"({"code":0,"data":{"version":1}})");
  InitializeAt(listener);
  EXPECT_EQ(Await(Archive().UploadAsync(1, "save"))->Version, 1);
  EXPECT_EQ(PartHeads(listener.Bodies().back()),
            (std::vector<std::pair<std::string, std::string>>{
                {"base_version", ""}, {"checksum", ""}, {"file", "application/octet-stream"}}));
}

TEST_F(NimboArchiveModuleTest, ARefusedUploadOrALookMakesNoSlot) {
  LogIn();
  // Base version 5 does not fit a slot that has never been written. Neither this refusal nor the
  // 404 may leave an entry in the slot list.
  EXPECT_EQ(Failure<NimboApiException>(Archive().UploadAsync(1, "save", 5))->Code, 10020);
  EXPECT_EQ(Failure<NimboApiException>(Archive().GetMetaAsync(2))->HttpStatus, 404);
  EXPECT_TRUE(Await(Archive().GetSlotsAsync()).empty());
}

TEST_F(NimboArchiveModuleTest, AGivenChecksumLosesOnlyItsBlanksAndPrefix) {
  LogIn();
  const std::string digest = Digest::Sha256Hex("abc");
  // The prefix is recognised in upper case too, and only the digest is sent. No base version is
  // needed because slot 2 is still empty; the second upload has to name version 1.
  Await(Archive().UploadAsync(2, "abc", std::nullopt, "  SHA256:" + digest + "  "));
  EXPECT_THAT(LastSent().Parts, testing::Contains(FieldsAre("checksum", digest, "", "")));
  // The server compares without regard to case, so upper-case digits pass through unchanged.
  std::string upper = digest;
  std::ranges::transform(upper, upper.begin(), [](char c) { return char(std::toupper(c)); });
  Await(Archive().UploadAsync(2, "abc", 1, " " + upper));
  EXPECT_THAT(LastSent().Parts, testing::Contains(FieldsAre("checksum", upper, "", "")));
}

TEST_F(NimboArchiveModuleTest, BadArgumentsAreRefusedBeforeTheTokenIsLookedAt) {
  EXPECT_TRUE(Failure<NimboNotInitializedException>(Archive().GetMetaAsync(0)));
  // Here the exception leaves the call itself, with no task to ask for it; a null text or null
  // JSON does the same below. An empty text instead fails inside the task.
  EXPECT_THROW(Archive().UploadTextAsync(1, "x"), NimboNotInitializedException);
  // The client is initialised but not logged in, so an argument error here, with no expiry
  // announced, shows that arguments are checked before the token.
  Initialize();
  const size_t sent = SentCount();
  const std::optional<NimboArgumentOutOfRangeException> slot =
      Failure<NimboArgumentOutOfRangeException>(Archive().GetMetaAsync(0));
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->ParamName, "slotNo");
  EXPECT_STREQ(slot->what(), "slotNo must be greater than 0.");
  EXPECT_STREQ(Failure<NimboArgumentException>(Archive().UploadTextAsync(1, ""))->what(), "bytes is required.");
  EXPECT_THROW(Archive().UploadTextAsync(1, std::nullopt), NimboArgumentNullException);
  EXPECT_THROW(Archive().UploadJsonAsync(1, NimboValue()), NimboArgumentNullException);
  EXPECT_TRUE(Failure<NimboArgumentOutOfRangeException>(Archive().DownloadAsync(-1)));
  EXPECT_EQ(SentCount(), sent);
  EXPECT_EQ(_presenter->AuthExpired, 0);
}

TEST_F(NimboArchiveModuleTest, TheDownloadReadsItsHeadersInAnyCase) {
  LogIn();
  // The version is read from the header whatever its case, and is 0 when the header is missing or
  // is not a number.
  const struct {
    TextPairs Headers;
    int32_t Version;
  } cases[] = {{{{"x-archive-version", "7"}}, 7}, {{}, 0}, {{{"X-Archive-Version", "seven"}}, 0}};
  for (const auto& item : cases) {
    // The handler refers to an element of cases, not to a copy. That element is still alive when
    // the download after the loop uses the last handler again.
    _stub.Add("GET", "/archives/slot/{slot}/download",
              [&item](NimboStub::Call&) { return StubAnswer{.Body = "  \n", .Headers = item.Headers}; });
    EXPECT_EQ(Await(Archive().DownloadAsync(3)).Version, item.Version);
  }
  // A body of nothing but white space reads as JSON null, while the cut-off object below is an
  // error.
  EXPECT_TRUE(Await(Archive().DownloadJsonAsync(3)).IsNull());
  _stub.Add("GET", "/archives/slot/{slot}/download", [](NimboStub::Call&) { return StubAnswer{.Body = "{\"a\":"}; });
  EXPECT_TRUE(Failure<NimboJsonException>(Archive().DownloadJsonAsync(3)));
}

TEST_F(NimboArchiveModuleTest, ScoresAreSubmittedInFullAndTheBoardsReadBack) {
  const std::string other = LogIn("tap-2");
  // The score is above 2147483647, the largest signed 32-bit value, so it passes only if it stays
  // 64 bits wide both ways. It must also be written in full digits, not as 3e9.
  Await(Board().SubmitScoreAsync("season-score", 3'000'000'000));
  EXPECT_EQ(LastSent().Body, R"({"score":3000000000})");
  // The first player logs out so that a second can log in and the board holds two entries. Until
  // the second submits a score, GetMeAsync gives null.
  Await(Nimbo::Auth().LogoutAsync());
  const std::string me = LogIn("tap-1");
  EXPECT_EQ(Await(Board().GetMeAsync("season-score")), nullptr);
  Await(Board().SubmitScoreAsync("season-score", 41));
  Await(Board().SubmitScoreAsync("season-score", 42));

  EXPECT_THAT(
      Await(Board().GetTopAsync("season-score")),
      ElementsAre(FieldsAre(1, other, testing::_, testing::_, testing::_, 3'000'000'000, testing::_, testing::_),
                  FieldsAre(2, me, testing::_, testing::_, "tap-1", 42, testing::_, testing::_)));
  // No limit was given, so the default of 20 is sent.
  EXPECT_EQ(LastSent().Target, "/api/ranks/season-score/top?limit=20");
  const auto mine = Await(Board().GetMeAsync("season-score"));
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->Rank, 2);
  EXPECT_EQ(mine->Score, 42);
  EXPECT_THAT(Await(Board().GetAroundMeAsync("season-score", 1)),
              ElementsAre(Field(&NimboLeaderboardEntry::Rank, 1), Field(&NimboLeaderboardEntry::Rank, 2)));
  EXPECT_EQ(LastSent().Target, "/api/ranks/season-score/around-me?range=1");
  Await(Board().GetAroundMeAsync("season-score"));
  EXPECT_EQ(LastSent().Target, "/api/ranks/season-score/around-me?range=10");
  // A limit that is not positive is left out of the query, as the history call with 0 shows as
  // well. That call also escapes the blank in the season id as %20.
  Await(Board().GetTopAsync("season-score", -5));
  EXPECT_EQ(LastSent().Target, "/api/ranks/season-score/top");
  EXPECT_EQ(Await(Board().GetCurrentSeasonAsync("season-score"))->SeasonId, "current");
  Await(Board().GetSeasonHistoryDetailAsync("season-score", "s 1", 0));
  EXPECT_EQ(LastSent().Target, "/api/ranks/season-score/history/s%201");
}

TEST_F(NimboArchiveModuleTest, BoardAnswersOfAnotherShapeGiveEmptyResults) {
  LogIn();
  // Entries may come under "items" or as a bare list, and list members that are not objects are
  // skipped: of the four in the first case the 3 is dropped, which leaves three. An empty object
  // still counts as an entry.
  const struct {
    NimboValue Data;
    size_t Entries;
  } lists[] = {
      {NimboValue(NimboObject{{"items", NimboList{NimboObject{}, NimboObject{}, 3, NimboObject{}}}}), 3},
      {NimboValue(NimboList{NimboObject{{"rank", 1}}}), 1},
      {NimboValue(5), 0},
  };
  for (const auto& item : lists) {
    _stub.Add("GET", "/ranks/{key}/top", [&item](NimboStub::Call&) { return NimboStub::Ok(item.Data); });
    EXPECT_EQ(Await(Board().GetTopAsync("k")).size(), item.Entries);
  }
  // A list where an object belongs gives null, but an answer with no data at all gives an entry
  // with default values, so callers may meet either.
  _stub.Add("GET", "/ranks/{key}/me", [](NimboStub::Call&) { return NimboStub::Ok(NimboList{}); });
  EXPECT_EQ(Await(Board().GetMeAsync("k")), nullptr);
  _stub.Add("GET", "/ranks/{key}/me", [](NimboStub::Call&) { return StubAnswer{.Body = R"({"code":0})"}; });
  const auto empty = Await(Board().GetMeAsync("k"));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Rank, 0);
  EXPECT_EQ(empty->PlayerId, std::nullopt);
  // The season's id arrives here under the plain name "id" and must still end up in SeasonId.
  _stub.Add("GET", "/ranks/{key}/history",
            [](NimboStub::Call&) { return NimboStub::Ok(NimboList{NimboObject{{"id", "s7"}, {"name", "七"}}}); });
  EXPECT_THAT(Await(Board().GetSeasonHistoryAsync("k")), ElementsAre(Field(&NimboRankSeasonInfo::SeasonId, "s7")));
}

TEST_F(NimboArchiveModuleTest, RankKeysAreCheckedAndStayOneSegment) {
  EXPECT_TRUE(Failure<NimboNotInitializedException>(Board().GetTopAsync("  ")));
  LogIn();
  const size_t sent = SentCount();
  EXPECT_EQ(Failure<NimboArgumentException>(Board().GetTopAsync("   "))->ParamName, "rankKey");
  // As a path segment, ".." would mean the parent folder, so it is refused outright. Other special
  // characters are escaped, as in the last call here.
  EXPECT_EQ(Failure<NimboArgumentException>(Board().GetMeAsync(".."))->ParamName, "rankKey");
  EXPECT_EQ(Failure<NimboArgumentException>(Board().GetSeasonHistoryDetailAsync("k", ""))->ParamName, "seasonId");
  // With both arguments empty the rank key is the one reported, so it is checked first.
  EXPECT_EQ(Failure<NimboArgumentException>(Board().GetSeasonHistoryDetailAsync("", ""))->ParamName, "rankKey");
  EXPECT_EQ(SentCount(), sent);
  // The call fails with an API error, but the request was sent, and its target shows the slash and
  // question mark escaped to keep the key in one segment.
  EXPECT_TRUE(Failure<NimboApiException>(Board().GetTopAsync("a/b?c", 3)));
  EXPECT_EQ(LastSent().Target, "/api/ranks/a%2Fb%3Fc/top?limit=3");
}

TEST_F(NimboArchiveModuleTest, AnnouncementsAreListedAndMarkedRead) {
  _stub.Inspect([](NimboStub::State& state) {
    // This id is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992 and the
    // wrong announcement would be marked.
    state.Announcements.push_back({.Id = 9'007'199'254'740'993, .Title = "开园"});
    state.Announcements.push_back({.Id = 2, .Title = "维护"});
  });
  EXPECT_TRUE(Failure<NimboNotInitializedException>(Nimbo::Announcements().MarkReadAsync(0)));
  Initialize();
  const size_t sent = SentCount();
  // Without a login the list call counts as an expired session, announced once and with nothing
  // sent. The bad ids below must not add to that.
  EXPECT_TRUE(Failure<NimboAuthExpiredException>(Nimbo::Announcements().GetListAsync()));
  EXPECT_EQ(_presenter->AuthExpired, 1);
  for (const int64_t id : {0, -5}) {
    EXPECT_STREQ(Failure<NimboArgumentOutOfRangeException>(Nimbo::Announcements().MarkReadAsync(id))->what(),
                 "Announcement id must be greater than 0.");
  }
  EXPECT_EQ(SentCount(), sent);

  LogIn();
  EXPECT_THAT(
      Await(Nimbo::Announcements().GetListAsync()),
      ElementsAre(FieldsAre(9'007'199'254'740'993, "开园", testing::_, testing::_, testing::_, testing::_, false),
                  Field(&NimboAnnouncementItem::Id, 2)));
  Await(Nimbo::Announcements().MarkReadAsync(9'007'199'254'740'993));
  EXPECT_EQ(LastSent().Path, "/api/announcements/9007199254740993/read");
  EXPECT_TRUE(Await(Nimbo::Announcements().GetListAsync()).front().IsRead);

  _stub.Add("GET", "/announcements", [](NimboStub::Call&) {
    // The string between the two objects is skipped and does not make the whole list fail.
    return NimboStub::Ok(NimboList{NimboObject{{"id", 5}}, "text", NimboObject{{"id", 6}}});
  });
  EXPECT_THAT(Await(Nimbo::Announcements().GetListAsync()),
              ElementsAre(Field(&NimboAnnouncementItem::Id, 5), Field(&NimboAnnouncementItem::Id, 6)));
}

}  // namespace
}  // namespace sprout
