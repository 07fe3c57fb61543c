/*
 * Boots the game against a stub server and follows an asset update from the version request
 * through the manifest and the downloads to the package that is played. Publish builds a version
 * on top of the shipped manifest and sets the server's answers; a test then replaces single
 * answers to bring in a fault, launches, and looks at the screen, the request list and the cache
 * folder. Updates are mandatory unless a test calls UseServer(false), and that decides whether an
 * unusable server stops the launch with a message or lets it go on offline.
 */
#include <atomic>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Packages.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "game/startup/account/Account.h"
#include "game/startup/packages/AssetStages.h"
#include "support/BootTest.h"
#include "support/Folders.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

using testing::HasSubstr;

const std::string Host = "/assets/PC/1/";
// The space and the non-ASCII characters make each download of this file a check of such names in
// the manifest and the request.
const std::string NewsFile = "Assets/GameRes/新闻 1.txt";
const std::string LargeFile = "Assets/GameRes/Large.bytes";

// A server that has the shipped package, and whatever is published on top of it.
class AssetUpdateTest : public BootTest {
 protected:
  AssetUpdateTest() { UseServer(true); }

  void UseServer(bool isMandatory, std::optional<std::string> address = {}) {
    UseSettings({{"IsCheckNetAsset", true},
                 {"IsMandatory", isMandatory},
                 {"AssetRemotePath", address.value_or(_server.Address("/assets/"))}});
  }

  // Each call starts again from the shipped manifest, so files of an earlier call are not carried
  // over. Answers that a test sets itself must come after this call, which would overwrite them.
  void Publish(const std::string& version, const std::map<std::string, std::string>& files) {
    Manifest manifest = _shipped;
    manifest.Version = version;
    for (const auto& [path, bytes] : files) {
      // A shipped entry of the same path is replaced, not listed twice.
      std::erase_if(manifest.Entries, [&](const ManifestEntry& entry) { return entry.Path == path; });
      // A claimed size goes into the manifest only; the body served keeps its real length.
      manifest.Entries.push_back(
          {.Path = path, .Size = _claimedSize.value_or(bytes.size()), .Sha256 = Digest::Sha256Hex(bytes)});
      _server.Answer(Host + path, {.Body = bytes});
    }
    std::ranges::sort(manifest.Entries, {}, &ManifestEntry::Path);
    _server.Answer(Host + "version.txt", {.Body = version + "\n"});
    _server.Answer(Host + "manifest.txt", {.Body = manifest.Format()});
  }

  // Counts over every launch of the test, since the stub server lives as long as the fixture.
  int RequestsFor(const std::string& file) const {
    return int(std::ranges::count(_server.Requests(), Host + file, &StubRequest::Path));
  }

  // Cached files are named by the digest of their content, so a file that is unchanged between
  // versions keeps its place.
  std::filesystem::path Cached(std::string_view bytes) const {
    return DataFolder().Path() / "cache/packages/DefaultPackage" / Digest::Sha256Hex(bytes);
  }

  static std::string News() { return Packages::Get().Current().Require<RawAsset>(NewsFile)->Bytes; }
  bool PlaysTheShippedVersion() const { return Packages::Get().Current().Version() == _shipped.Version; }

  StubServer _server;
  const Manifest _shipped = Package::Open(BuildFolder() / "assets")->GetManifest();
  std::optional<uint64_t> _claimedSize;
};

TEST_F(AssetUpdateTest, AnUpdateDownloadsWithItsBarAndIsKept) {
  // The large file is 1.5 MB and the news 0.5 MB. With the large one held back, the bar rests at
  // 0.5 of 2.0 MB, which is 25%.
  const std::string large(3 << 19, 'x');
  Publish("v2", {{NewsFile, std::string(1 << 19, 'n')}, {LargeFile, large}});
  _server.Answer(Host + LargeFile, {.Body = large, .Held = true});
  Launch();
  RunUntil([&] { return TextAt("Updater/Line") == "下载资源：(0.5/2.0 MB)" && TextAt("Percent") == "25%"; });
  ExpectSoundScreen();
  _server.Release();
  RunToHome();
  EXPECT_EQ(Packages::Get().Current().Version(), "v2");
  EXPECT_EQ(News().size(), 1u << 19);
  // Version, manifest and the two changed files; the shipped files that the manifest also lists
  // are not fetched.
  EXPECT_EQ(_server.Requests().size(), 4u);
  EXPECT_THAT(_server.Requests().front().Target, HasSubstr("version.txt?"));

  Launch();
  RunToHome();
  // The second launch asks for the version alone, as v2 is already in the cache.
  EXPECT_EQ(_server.Requests().size(), 5u);
  EXPECT_EQ(CountLogged("添加新状态： CacheClear"), 1);
}

TEST_F(AssetUpdateTest, TheCacheLosesOldFilesAndMendsDamagedOnes) {
  Publish("v2", {{NewsFile, "old"}, {LargeFile, "same"}});
  Launch();
  RunToHome();
  // The damaged bytes have the length of the right ones, so a comparison of sizes would not find
  // them.
  Files::WriteAtomically(Cached("same"), "sane");

  Publish("v3", {{NewsFile, "new"}, {LargeFile, "same"}});
  Launch();
  RunToHome();
  EXPECT_EQ(News(), "new");
  EXPECT_FALSE(Files::Exists(Cached("old")));
  EXPECT_EQ(Files::Read(Cached("same")), "same");
}

TEST_F(AssetUpdateTest, ACorruptFileShowsTheMessageAndTheConfirmRetriesWithOneDownloader) {
  ExpectError("下载失败: " + NewsFile);
  Publish("v2", {{NewsFile, "fresh"}, {LargeFile, "slow"}});
  // Both wrong bodies are as long as the right ones, so only the digest tells them apart. The
  // large file is held so that its download is still open when the news gives up.
  _server.Answer(Host + NewsFile, {.Body = "frosh"});
  _server.Answer(Host + LargeFile, {.Body = "slew", .Held = true});
  Launch();
  EXPECT_EQ(RunToMessage(), "下载文件失败\n" + NewsFile);
  // The first request and three retries.
  EXPECT_EQ(RequestsFor(NewsFile), 4);
  EXPECT_FALSE(Files::Exists(Cached("fresh")));
  ExpectSoundScreen();

  // Were the first downloader still running, the corrupt answer that is held for it would make it ask again.
  _server.Answer(Host + NewsFile, {.Body = "fresh"});
  _server.Answer(Host + LargeFile, {.Body = "slow"});
  Do("tap Confirm");
  // One request from before the message and one from after the confirm.
  RunUntil([&] { return RequestsFor(LargeFile) == 2; });
  _server.Release();
  RunToHome();
  EXPECT_EQ(News(), "fresh");
  EXPECT_EQ(RequestsFor(LargeFile), 2);
}

TEST_F(AssetUpdateTest, AServerThatCannotBeUsedMeansOfflineUnlessUpdatesAreMandatory) {
  ExpectWarning("");
  ExpectError("manifest");
  const std::string versionFailed = "校验资源版本失败！请检查网络后重试！";
  // Two bad version answers come first, then a manifest that is no manifest, one that names
  // another version, and one whose entry has a path that climbs out of its folder.
  const struct {
    std::string File;
    StubAnswer Answer;
    std::string Message;
  } cases[] = {
      {"version.txt", {.Status = 503}, versionFailed},
      {"version.txt", {.Body = "../../../saves"}, versionFailed},
      {"manifest.txt", {.Body = "<html>"}, "not a whole manifest"},
      {"manifest.txt", {.Body = "sproutlab-package-1 other\n"}, "of version other"},
      {"manifest.txt", {.Body = "sproutlab-package-1 v2\n../x\t\t1\t" + std::string(64, 'a') + "\n"}, "not plain"},
  };
  for (const auto& [file, answer, message] : cases) {
    SCOPED_TRACE(answer.Body);
    Publish("v2", {{NewsFile, "news"}});
    // Only one answer is spoilt; the other files of v2 stay as published.
    _server.Answer(Host + file, answer);
    UseServer(false);
    Launch();
    RunToHome();
    EXPECT_TRUE(PlaysTheShippedVersion());

    UseServer(true);
    Launch();
    EXPECT_THAT(RunToMessage(), HasSubstr(message));
    // Puts the good answers back, so that the confirm's retry succeeds.
    Publish("v2", {{NewsFile, "news"}});
    Do("tap Confirm");
    RunToHome();
    EXPECT_EQ(News(), "news");
    // Without this the next case would start with v2 already in the cache.
    Files::RemoveTree(DataFolder().Path() / "cache");
  }
}

TEST_F(AssetUpdateTest, ABadAddressIsAFailedVersionRequest) {
  UseServer(false, "file:///etc");
  Launch();
  RunToHome();
  EXPECT_EQ(CountLogged("联网校验资源版本失败！"), 1);
  EXPECT_TRUE(PlaysTheShippedVersion());
}

TEST_F(AssetUpdateTest, AVersionThatIsTheBuildNumberNeedsNoManifest) {
  // The news differs from the shipped one, yet the version alone decides that nothing is fetched.
  Publish("1", {{NewsFile, "news"}});
  Launch();
  RunToHome();
  EXPECT_EQ(RequestsFor("manifest.txt"), 0);
  EXPECT_TRUE(PlaysTheShippedVersion());
}

TEST_F(AssetUpdateTest, ADownloadNeedsRoomToSpare) {
  // For 100 MB to fetch, 120 MB free is too little and 121 MB is enough. Free space that is not
  // known does not stop the download.
  EXPECT_FALSE(FsmAssetDownloadFiles::HasRoomFor(100 << 20, 120 << 20));
  EXPECT_TRUE(FsmAssetDownloadFiles::HasRoomFor(100 << 20, 121 << 20));
  EXPECT_TRUE(FsmAssetDownloadFiles::HasRoomFor(100 << 20, std::nullopt));

  // Two files of this size wrap a 64-bit sum to 2^64 - 2, and 20 MB to spare would wrap it again
  // to just under 20 MB, which could seem to fit.
  _claimedSize = UINT64_MAX;
  Publish("v2", {{NewsFile, "news"}, {LargeFile, "large"}});
  Launch();
  EXPECT_EQ(RunToMessage(), "磁盘空间不足！");
  Do("tap Confirm");
  // The confirm checks the space again, and nothing has been downloaded in between.
  EXPECT_EQ(RunToMessage(), "磁盘空间不足！");
  EXPECT_EQ(RequestsFor(NewsFile), 0);
}

TEST_F(AssetUpdateTest, ACacheThatCannotBeMadeIsReportedAndTheGameGoesOnOffline) {
  ExpectWarning("cache/packages");
  // A plain file stands where the cache needs a folder.
  DataFolder().Write("cache/packages", "a file in the way");
  Launch();
  EXPECT_THAT(RunToMessage(), HasSubstr("cache/packages"));
  // The launch waits in the asset check until the message is confirmed, then goes on offline
  // although updates are mandatory here.
  Do("run 3");
  EXPECT_EQ(State(), GameState::GameAssetCheck);
  Do("tap Confirm");
  RunToHome();
  EXPECT_EQ(CountLogged("资源检查结束"), 1);
  EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(AssetUpdateTest, ADamagedTableStopsTheInitialisationWithAMessageThatQuits) {
  ExpectError("游戏初始化失败");
  // The manifest carries the digest of these very bytes, so the download passes and the damage
  // shows only when the table is read.
  Publish("v2", {{"Assets/GameRes/Config/Rof/RofCrops.bytes", "damaged"}});
  Launch();
  EXPECT_THAT(RunToMessage(), HasSubstr("RofCrops"));
  EXPECT_EQ(State(), GameState::GameInit);
  // The failure comes before the account exists, and the confirm quits where the download messages
  // retry.
  EXPECT_FALSE(Account::HasInstance());
  ExpectSoundScreen();
  Do("tap Confirm");
  EXPECT_TRUE(HasQuit());
}

}  // namespace

}  // namespace sprout
