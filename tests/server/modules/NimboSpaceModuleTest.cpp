/*
 * Uploads, views, likes and downloads player spaces through the client, then checks both the
 * parsed answers and the requests that the stub received. The stub keeps its spaces across a
 * logout, so one client can play the owner first and the visitor afterwards. LogIn comes before
 * the calls because it also initialises the client; the tests without it either hold a stored
 * session or expect the call to be refused. Where the stub's usual answer would not do, a test
 * replaces one route or runs against a listener with a fixed answer.
 */
#include "engine/system/Digest.h"
#include "server/modules/NimboModuleTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

class NimboSpaceModuleTest : public NimboModuleTest {
 protected:
  NimboSpaceModule& Space() { return Nimbo::Space(); }

  // The other player, who owns a space with content: the player id.
  std::string AddNeighbour() {
    const std::string id = LogIn("tap-2");
    Await(Space().UpdateMyAsync(NimboValue("邻居的温室"), 0));
    // Nobody is logged in after this, so the caller has to log in before its next call. The client
    // stays initialised, and LogIn then skips that step.
    Await(Nimbo::Auth().LogoutAsync());
    return id;
  }

  // The parts of the last multipart request, by name: their order on the wire is tested against a raw listener.
  std::vector<FormPart> SentParts() const { return LastSent().Parts; }
};

TEST_F(NimboSpaceModuleTest, APlayerUploadsTheirSpaceAndAnotherDownloadsAndLikesIt) {
  const std::string owner = LogIn("tap-2");
  // Base version 0 fits a space without content, and the accepted upload makes it version 1. The
  // next upload would have to name 1.
  const auto update = Await(Space().UpdateMyAsync(NimboValue("我的温室"), 0));
  ASSERT_TRUE(update);
  EXPECT_EQ(update->ContentVersion, 1);
  EXPECT_EQ(update->ContentType, "text/plain");
  Await(Nimbo::Auth().LogoutAsync());

  LogIn("tap-1");
  const auto view = Await(Space().GetByPlayerIdAsync(owner));
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->ContentExists);
  EXPECT_EQ(view->LoginUserId, "tap-2");
  EXPECT_FALSE(view->LikedByMe);

  const NimboSpaceContentDownloadResult content = Await(Space().DownloadContentByPlayerIdAsync(owner));
  EXPECT_EQ(content.Bytes, "我的温室");
  EXPECT_EQ(content.Version, 1);
  // The checksum is the bare lower-level digest of the bytes, with no prefix, so it can be
  // compared directly with one computed here.
  EXPECT_EQ(content.Checksum, Digest::Sha256Hex("我的温室"));
  EXPECT_EQ(content.ContentType, "text/plain");

  const auto liked = Await(Space().LikeByPlayerIdAsync(owner));
  ASSERT_TRUE(liked);
  EXPECT_TRUE(liked->Liked);
  EXPECT_TRUE(liked->Created);
  EXPECT_EQ(liked->LikeCount, 1);
  EXPECT_EQ(LastSent().Body, "{}");
  // The login identity leads to the same space as the player id, so this is a repeated like:
  // nothing is created and the count below stays at 1.
  EXPECT_FALSE(Await(Space().LikeByLoginIdentityAsync("tap", "tap-2"))->Created);

  const auto stats = Await(Space().GetStatsByLoginIdentityAsync("tap", "tap-2"));
  EXPECT_EQ(stats->LikeCount, 1);
  // One visit is counted although the visitor has both viewed the space and downloaded its
  // content.
  EXPECT_EQ(stats->VisitCount, 1);
  EXPECT_THAT(Await(Space().GetLikesByPlayerIdAsync(owner, 10, false)),
              ElementsAre(Field(&NimboSpaceLikeItem::PlayerId, Nimbo::PlayerId())));

  const auto unliked = Await(Space().UnlikeByPlayerIdAsync(owner));
  EXPECT_FALSE(unliked->LikedByMe);
  EXPECT_EQ(unliked->LikeCount, 0);
  EXPECT_EQ(LastSent().Method, "DELETE");

  // The visits are listed for the space's owner, so the visitor has to make way for tap-2 again.
  Await(Nimbo::Auth().LogoutAsync());
  LogIn("tap-2");
  // A limit of 0 is not sent as it is: the request asks for 20.
  EXPECT_THAT(Await(Space().GetMyVisitsAsync(0)), ElementsAre(Field(&NimboSpaceVisit::VisitorLoginUserId, "tap-1")));
  EXPECT_EQ(LastSent().Target, "/api/spaces/me/visits?limit=20");
}

TEST_F(NimboSpaceModuleTest, TheUploadFormFollowsWhatTheCallerGave) {
  LogIn();
  // With only bytes given, the base version goes out as 0 and the checksum is computed from the
  // bytes. No content_type section is sent, yet the file's own head still names
  // application/octet-stream.
  Await(Space().UploadMyContentAsync(std::nullopt, std::nullopt, std::nullopt, std::string("\x01\x02", 2)));
  EXPECT_THAT(SentParts(),
              UnorderedElementsAre(
                  FieldsAre("base_version", "0", "", ""),
                  FieldsAre("checksum", Digest::Sha256Hex(std::string("\x01\x02", 2)), "", ""),
                  FieldsAre("file", std::string("\x01\x02", 2), "space-content.bin", "application/octet-stream")));

  const std::string digest = Digest::Sha256Hex("{}");
  // The given checksum is trimmed and loses its prefix, in upper case here and in lower case
  // further down, so just the digest reaches the form. Base version 1 is what the upload above
  // produced; the following uploads count on in the same way with 2, 3 and 4.
  Await(Space().UploadMyContentAsync(1, "application/json", "  SHA256:" + digest + " ", std::string("{}")));
  EXPECT_THAT(SentParts(), UnorderedElementsAre(FieldsAre("base_version", "1", "", ""),
                                                FieldsAre("content_type", "application/json", "", ""),
                                                FieldsAre("checksum", digest, "", ""),
                                                FieldsAre("file", "{}", "space-content.bin", "application/json")));

  // An empty content type is sent as none, where an absent one stands for the payload's own.
  Await(Space().UpdateMyAsync(NimboBytes{"raw"}, 2, ""));
  EXPECT_THAT(SentParts(),
              UnorderedElementsAre(FieldsAre("base_version", "2", "", ""), FieldsAre("checksum", testing::_, "", ""),
                                   FieldsAre("file", "raw", "space-content.bin", "application/octet-stream")));
  // An object is written as compact JSON and brings its own content type, so the caller names
  // none.
  const auto json = Await(Space().UpdateMyAsync(NimboValue(NimboObject{{"a", 1}}), 3));
  EXPECT_EQ(json->ContentType, "application/json");
  EXPECT_THAT(SentParts(), testing::Contains(FieldsAre("file", R"({"a":1})", "space-content.bin", "application/json")));
  // A checksum of the prefix alone is left out.
  Await(Space().UploadMyContentAsync(4, "text/plain", " sha256: ", std::string("z")));
  EXPECT_THAT(SentParts(), UnorderedElementsAre(FieldsAre("base_version", "4", "", ""),
                                                FieldsAre("content_type", "text/plain", "", ""),
                                                FieldsAre("file", "z", "space-content.bin", "text/plain")));
}

TEST_F(NimboSpaceModuleTest, TheUploadFormGoesOutInItsOrder) {
  const RawHttpListener listener(R"({"code":0,"data":{}})");
  // This puts a stored session in place, so no LogIn is needed; the listener could not answer one
  // with a player id.
  InitializeAt(listener);
  using Heads = std::vector<std::pair<std::string, std::string>>;
  Await(Space().UploadMyContentAsync(std::nullopt, std::nullopt, std::nullopt, std::string("ab")));
  EXPECT_EQ(PartHeads(listener.Bodies().back()),
            (Heads{{"base_version", ""}, {"checksum", ""}, {"file", "application/octet-stream"}}));
  // The listener compares no versions, so 7 is accepted without six uploads before it.
  Await(Space().UploadMyContentAsync(7, "application/json", "SHA256:00ff", std::string("{}")));
  EXPECT_EQ(PartHeads(listener.Bodies().back()),
            (Heads{{"base_version", ""}, {"content_type", ""}, {"checksum", ""}, {"file", "application/json"}}));
  // A text with no type given goes as text, in the section and in the file's head.
  Await(Space().UpdateMyAsync(NimboValue("温室")));
  const std::string body = listener.Bodies().back();
  EXPECT_EQ(PartHeads(body),
            (Heads{{"base_version", ""}, {"content_type", ""}, {"checksum", ""}, {"file", "text/plain"}}));
  // The blank line right after the name shows that the section has no Content-Type header of its
  // own; text/plain is its value.
  EXPECT_NE(body.find("name=\"content_type\"\r\n\r\ntext/plain\r\n"), std::string::npos);
}

TEST_F(NimboSpaceModuleTest, AStaleBaseVersionIsRefusedByTheServer) {
  LogIn();
  Await(Space().UpdateMyAsync(NimboValue("一"), 0));
  // The first upload moved the content to version 1. This one names no base version, so it no
  // longer matches what the server holds and comes back as a conflict.
  const std::optional<NimboApiException> error = Failure<NimboApiException>(Space().UpdateMyAsync(NimboValue("二")));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->HttpStatus, 409);
  EXPECT_EQ(error->Code, 10020);
}

TEST_F(NimboSpaceModuleTest, QueriesKeepTheirOrderAndIdsStayOneSegment) {
  const std::string neighbour = AddNeighbour();
  LogIn();
  // The flag adds scope=cycle behind the limit, and false leaves the scope out altogether, as the
  // next request shows. The limit of 0 again becomes 20.
  Await(Space().GetLikesByPlayerIdAsync(neighbour, 0, true));
  EXPECT_EQ(LastSent().Target, "/api/spaces/" + neighbour + "/likes?limit=20&scope=cycle");
  Await(Space().GetLikesByLoginIdentityAsync("tap", "tap-2", 50, false));
  EXPECT_EQ(LastSent().Target, "/api/spaces/by-login/likes?login_provider=tap&login_user_id=tap-2&limit=50");

  // Taken before the bad arguments so that the last check can tell which of them reached the
  // server.
  const size_t sent = SentCount();
  // The slash and the question mark are percent-encoded; unencoded they would start a new segment
  // and a query. The request does go out, and the failure is the server's answer.
  EXPECT_TRUE(Failure<NimboApiException>(Space().GetByPlayerIdAsync("a/b?c")));
  EXPECT_EQ(LastSent().Target, "/api/spaces/a%2Fb%3Fc");
  // Encoding cannot help here: dots are left as they are by percent-encoding, and "." or ".." as a
  // whole segment means a step in the path. These ids and the blank one are refused before
  // sending.
  for (const std::string id : {".", "..", " "}) {
    const std::optional<NimboArgumentException> error =
        Failure<NimboArgumentException>(Space().LikeByPlayerIdAsync(id));
    ASSERT_TRUE(error) << id;
    EXPECT_EQ(error->ParamName, "playerId");
  }
  EXPECT_EQ(Failure<NimboArgumentException>(Space().GetByLoginIdentityAsync("tap", ""))->ParamName, "loginUserId");
  // With both parts empty the provider is the one named, so it is checked before the user id.
  EXPECT_EQ(Failure<NimboArgumentException>(Space().GetByLoginIdentityAsync("", ""))->ParamName, "loginProvider");
  EXPECT_TRUE(Failure<NimboArgumentNullException>(Space().UpdateMyAsync(NimboValue())));
  EXPECT_TRUE(Failure<NimboArgumentNullException>(
      Space().UploadMyContentAsync(std::nullopt, std::nullopt, std::nullopt, std::nullopt)));
  // The content type becomes a header of the file's part.
  EXPECT_EQ(
      Failure<NimboArgumentException>(Space().UpdateMyAsync(NimboValue("x"), 1, "text/plain\r\nX-Evil: 1"))->ParamName,
      "contentType");
  // The one request is the encoded id; the other calls failed on their arguments without reaching
  // the server.
  EXPECT_EQ(SentCount(), sent + 1);
}

TEST_F(NimboSpaceModuleTest, AnswersOfAnotherShapeGiveEmptyResults) {
  LogIn();
  // Null data gives a null result, while the list sent in place of an object below gives a view
  // whose fields are unset. Callers have to allow for both.
  _stub.Add("POST", "/spaces/{player_id}/like", [](NimboStub::Call&) { return NimboStub::Ok(nullptr); });
  EXPECT_EQ(Await(Space().LikeByPlayerIdAsync("p1")), nullptr);
  _stub.Add("GET", "/spaces/{player_id}", [](NimboStub::Call&) { return NimboStub::Ok(NimboList{}); });
  const auto view = Await(Space().GetByPlayerIdAsync("p1"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->PlayerId, std::nullopt);
  // The 7 is no visit and is passed over without failing the whole list. The entry after it is
  // still read, its player_id becoming the visitor's id.
  _stub.Add("GET", "/spaces/me/visits", [](NimboStub::Call&) {
    return NimboStub::Ok(NimboList{7, NimboObject{{"player_id", "p3"}, {"visited_at", "t"}}});
  });
  EXPECT_THAT(Await(Space().GetMyVisitsAsync(5)), ElementsAre(Field(&NimboSpaceVisit::VisitorPlayerId, "p3")));
}

TEST_F(NimboSpaceModuleTest, TheDownloadReadsItsHeadersInAnyCase) {
  LogIn();
  const struct {
    TextPairs Headers;
    int64_t Version;
  } cases[] = {
      {{{"x-space-version", "12"}, {"x-space-checksum", "abc"}}, 12},
      {{}, 0},
      {{{"X-Space-Version", "twelve"}}, 0},
  };
  // Adding the route again replaces the answer of the pass before. The handler refers to the entry
  // in cases, which is still there while the download is awaited. A version that is missing or no
  // number reads as 0, and the bytes arrive all the same.
  for (const auto& item : cases) {
    _stub.Add("GET", "/spaces/{player_id}/content",
              [&item](NimboStub::Call&) { return StubAnswer{.Body = "bytes", .Headers = item.Headers}; });
    const NimboSpaceContentDownloadResult result = Await(Space().DownloadContentByPlayerIdAsync("p1"));
    EXPECT_EQ(result.Version, item.Version);
    EXPECT_EQ(result.Bytes, "bytes");
  }
  _stub.FailWith("/spaces", 404, 10025, "维护中", 1);
  EXPECT_TRUE(Failure<NimboMaintenanceException>(Space().DownloadContentByLoginIdentityAsync("tap", "tap-2")));
  // Maintenance is shown to the player as a blocking error but does not end the session.
  EXPECT_EQ(_presenter->Blocking, 1);
  EXPECT_TRUE(Nimbo::IsLoggedIn());
}

TEST_F(NimboSpaceModuleTest, WithoutALoginNothingIsSentAndThePlayerIsTold) {
  Initialize();
  // Counted after Initialize, so that anything sent while starting up does not matter.
  const size_t sent = SentCount();
  EXPECT_EQ(Failure<NimboAuthExpiredException>(Space().GetMyVisitsAsync(1))->Code, 0);
  EXPECT_EQ(SentCount(), sent);
  // The player is told through the presenter and listeners through the event, once each for the
  // one refused call.
  EXPECT_EQ(_presenter->AuthExpired, 1);
  EXPECT_EQ(_authExpiredCount, 1);
}

}  // namespace
}  // namespace sprout
