/*
 * Runs picture loads against a stub web server and checks what reaches the callback, the log, the
 * disk cache and the server. The fixture turns each delivery into one number in _widths, so a test
 * reads deliveries and their order from a single list. Requests finish only while the network is
 * run, so a test starts its loads, calls FinishRequests and then compares.
 */
#include "engine/system/Files.h"
#include "framework/http/WebImgLoader.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebImgLoaderTest : public EngineTest {
 protected:
  static constexpr int NoPicture = 0;

  WebImgLoaderTest() {
    _server.Answer("/3", {Png(3)});
    _server.Answer("/5", {Png(5)});
  }

  static std::string Png(int width) { return Picture({width, 1}, {1, 2, 3, 255}).EncodePng(); }

  // A null texture is noted as 0, which no picture here has as its width (they are 3, 5 or 7), so
  // a failure cannot pass for a delivery.
  WebImgLoader::TextureCallback NoteWidth() {
    return
        [this](const std::shared_ptr<Texture>& texture) { _widths.push_back(texture ? texture->Width() : NoPicture); };
  }

  void LoadOnNewLoader(const std::string& address, bool isCache = true) {
    WebImgLoader::LoadWebImg(address, NoteWidth(), isCache);
    FinishRequests();
  }

  std::vector<std::filesystem::path> CacheFiles() const { return Files::List(DataFolder() / "cache"); }

  StubServer _server;
  std::vector<int> _widths;
};

TEST_F(WebImgLoaderTest, APictureIsFetchedOnceAndComesFromTheCacheAfterARestart) {
  LoadOnNewLoader(_server.Address("/3"));
  ASSERT_EQ(CacheFiles().size(), 1u);
  EXPECT_THAT(CacheFiles()[0].filename().string(), testing::MatchesRegex("Cache_-?[0-9]+\\.png"));
  EXPECT_EQ(Files::Read(CacheFiles()[0]), Png(3));
  Restart();
  // No FinishRequests follows, so the second 3 must be delivered inside this call, and the request
  // count stays at 1.
  WebImgLoader().LoadTexture(_server.Address("/3"), NoteWidth(), false);
  EXPECT_THAT(_widths, ElementsAre(3, 3));
  EXPECT_EQ(_server.Requests().size(), 1u);
}

TEST_F(WebImgLoaderTest, WhatIsNoPictureIsNeitherDeliveredNorCached) {
  _server.Answer("/text", {"<html>sign in to this network</html>"});
  // The body is a valid picture, so only the status 500 can be the reason to refuse it.
  _server.Answer("/broken", {Png(3), 500});
  const std::string file = "file://" + (DataFolder() / "private.png").string() + "?http://";
  Files::WriteAtomically(DataFolder() / "private.png", Png(3));
  _server.Answer("/redirect", {.Status = 302, .Headers = {{"Location", file}}});
  for (const std::string& address :
       {_server.Address("/text"), _server.Address("/broken"), file, _server.Address("/redirect")}) {
    LoadOnNewLoader(address);
  }
  LoadOnNewLoader(_server.Address("/5"), /*isCache=*/false);
  EXPECT_THAT(_widths, ElementsAre(NoPicture, NoPicture, NoPicture, NoPicture, 5));
  EXPECT_EQ(CountLogged("Failed to load image: "), 4);
  EXPECT_THAT(CacheFiles(), IsEmpty());
}

TEST_F(WebImgLoaderTest, ADamagedCacheEntryIsFetchedAgain) {
  LoadOnNewLoader(_server.Address("/3"));
  // Cut to 30 bytes, the entry no longer decodes. The second load fetches and stores it anew, the
  // third uses that copy: three deliveries, two requests.
  Files::WriteAtomically(CacheFiles().at(0), Png(3).substr(0, 30));
  LoadOnNewLoader(_server.Address("/3"));
  LoadOnNewLoader(_server.Address("/3"));
  EXPECT_THAT(_widths, ElementsAre(3, 3, 3));
  EXPECT_EQ(_server.Requests().size(), 2u);
  EXPECT_EQ(Files::Read(CacheFiles().at(0)), Png(3));
}

TEST_F(WebImgLoaderTest, AFailingDiskDoesNotCostThePicture) {
  ExpectError("picture cache");
  LoadOnNewLoader(_server.Address("/3"));
  const DiskFailure failure(1, DiskFailure::Crash);
  LoadOnNewLoader(_server.Address("/3"));
  EXPECT_THAT(_widths, ElementsAre(3, 3));
}

TEST_F(WebImgLoaderTest, ALoaderRemembersItsLastFailure) {
  WebImgLoader loader;
  loader.LoadTexture(_server.Address("/missing"), NoteWidth());
  FinishRequests();
  // The same loader answers the repeated address with null at once, without asking the server
  // again.
  loader.LoadTexture(_server.Address("/missing"), NoteWidth());
  EXPECT_THAT(_widths, ElementsAre(NoPicture, NoPicture));
  EXPECT_EQ(_server.Requests().size(), 1u);
}

TEST_F(WebImgLoaderTest, OnlyTheLatestRequestOfALiveLoaderIsDelivered) {
  _server.Answer("/slow", {.Body = Png(7), .Held = true});
  WebImgLoader loader;
  loader.LoadTexture(_server.Address("/slow"), NoteWidth());
  loader.LoadTexture(_server.Address("/5"), NoteWidth());
  RunNetworkUntil([&] { return !_widths.empty(); });
  // The held answer is let go only after 5 was delivered; a late 7 in _widths would mean that a
  // replaced request still reports.
  _server.Release();
  FinishRequests();

  loader.LoadTexture(_server.Address("/3"), NoteWidth()).Cancel();
  // The temporary loader is destroyed at the end of this statement, before the network runs, so
  // its callback must stay silent.
  WebImgLoader().LoadTexture(_server.Address("/3"), NoteWidth());
  FinishRequests();
  EXPECT_THAT(_widths, ElementsAre(5));
}

}  // namespace
}  // namespace sprout
