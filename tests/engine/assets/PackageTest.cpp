/*
 * Follows baked files through packages: finding them by location, loading and releasing them,
 * laying a newer version over the shipped one, and switching scenes. The fixture bakes a few notes
 * and one scene, and the tests reach them through the shipped package or through LoadContent,
 * which asks the default package. Loads begun for later and scene changes move on as frames run,
 * so those tests alternate between calls and RunFrames. The last test has a plain fixture and
 * checks the program's own package against its manifest.
 */
#include "engine/assets/AssetSource.h"
#include "engine/assets/Packages.h"
#include "engine/assets/SceneLoad.h"
#include "engine/assets/Theme.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Digest.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackageTest : public EngineTest {
 protected:
  PackageTest() {
    // Two files share the name b, to make a bare name ambiguous, and a.v2.txt has a dot that must
    // not be taken for the start of its extension.
    Content.Write("config/Notes/b.txt", "bee");
    Content.Write("config/Notes/a.v2.txt", "ay");
    Content.Write("config/Other/b.json", "{}");
    Content.Write("layouts/Scenes/Main.xml", R"(<Node><Node name="World"/></Node>)");
    EXPECT_EQ(Content.Bake(), "");
  }

  static Package& Baked() { return *Packages::Get().Shipped(); }

  TestContent Content;
};

TEST_F(PackageTest, ListsAndResolvesLocations) {
  // List matches the start of the path and not whole folder names, so No finds Notes.
  EXPECT_THAT(Baked().List("Assets/GameRes/No"),
              ElementsAre("Assets/GameRes/Notes/a.v2.txt", "Assets/GameRes/Notes/b.txt"));
  EXPECT_EQ(Baked().Load("Assets/GameRes/Notes/a.v2").Path(), "Assets/GameRes/Notes/a.v2.txt");
  EXPECT_EQ(LoadContent<RawAsset>("Notes/b.txt")->Bytes, "bee");
  // Only Other has a b.json; an extension that is given has to match.
  EXPECT_FALSE(Baked().Contains("Assets/GameRes/Notes/b.json"));
  EXPECT_FALSE(Baked().Contains("Notes/b"));
  EXPECT_EQ(Baked().Resolve("b.json").Path, "Assets/GameRes/Other/b.json");
  // The bare b fits both Notes/b.txt and Other/b.json, so it is refused rather than picked by
  // order.
  EXPECT_THROW(Baked().Resolve("b"), std::runtime_error);
  // The end of a path counts from a slash on, so a piece of a folder name finds nothing.
  EXPECT_THROW(Baked().Resolve("otes/b"), std::runtime_error);
}

TEST_F(PackageTest, FailedLoadsAreCountedUnlessTheyOnlyAsked) {
  EXPECT_EQ(Baked().Load("Nothing", IfMissing::Ignore).Status(), LoadStatus::Failed);
  // The file exists but is no layout, which counts as missing for a caller that only asked.
  EXPECT_FALSE(LoadContent<Layout>("Notes/b", IfMissing::Ignore));
  EXPECT_EQ(Packages::Get().MissingCount(), 0);

  ExpectError("Cannot load");
  EXPECT_THAT(Baked().Load("Nothing").LastError(), HasSubstr("Nothing"));
  EXPECT_FALSE(LoadContent<Layout>("Notes/b"));
  // The manifest still lists the file. That is a broken package and not an absent asset, so the
  // next load is counted in spite of Ignore, as the third after the two above.
  std::filesystem::remove(Content.Folders().Output / "Assets/GameRes/Other/b.json");
  EXPECT_FALSE(LoadContent<RawAsset>("Other/b", IfMissing::Ignore));
  EXPECT_EQ(Packages::Get().MissingCount(), 3);
}

// The frame timings tell loading from the game by this, so a failed read must not leave it stopped.
TEST_F(PackageTest, ReadingTimeGrowsWithWhatIsReadAndNotWithWhatIsHeld) {
  Packages& packages = Packages::Get();
  double before = packages.ReadingMilliseconds();
  // The pointer keeps the asset held, so the second load returns the same object and adds no
  // reading time at all.
  const auto notes = LoadContent<RawAsset>("Notes/b.txt");
  EXPECT_GT(packages.ReadingMilliseconds(), before);

  before = packages.ReadingMilliseconds();
  EXPECT_EQ(LoadContent<RawAsset>("Notes/b.txt"), notes);
  EXPECT_EQ(packages.ReadingMilliseconds(), before);

  ExpectError("is missing");
  std::filesystem::remove(Content.Folders().Output / "Assets/GameRes/Other/b.json");
  // This read fails halfway on a listed file. Reading time has to grow again with the next load,
  // which shows that the measuring was closed properly.
  EXPECT_FALSE(LoadContent<RawAsset>("Other/b", IfMissing::Ignore));
  before = packages.ReadingMilliseconds();
  EXPECT_TRUE(LoadContent<Layout>("Scenes/Main"));
  EXPECT_GT(packages.ReadingMilliseconds(), before);
}

TEST_F(PackageTest, AHandleKeepsItsAssetUntilItIsReleased) {
  // Nothing is complete until a frame has run, even for a small file, so callers can attach to the
  // completion first.
  AssetHandle handle = Baked().LoadLater<RawAsset>("Assets/GameRes/Notes/b");
  EXPECT_EQ(handle.Status(), LoadStatus::Processing);
  EXPECT_FALSE(handle.Completion().IsDone());
  RunFrames();
  EXPECT_TRUE(handle.Completion().IsDone());

  // A weak pointer, so that the handle alone decides how long the asset lives.
  const std::weak_ptr<RawAsset> asset = handle.Get<RawAsset>();
  Baked().UnloadUnused();
  // Had the asset been unloaded, the lock would give null and the load a new object, and the two
  // would differ.
  EXPECT_EQ(asset.lock(), LoadContent<RawAsset>("Notes/b"));
  handle.Release();
  Baked().UnloadUnused();
  EXPECT_TRUE(asset.expired());
  EXPECT_EQ(handle.Status(), LoadStatus::None);
}

TEST_F(PackageTest, ANewerVersionTakesOnlyItsChangedFilesFromTheCache) {
  Manifest newer = Baked().GetManifest();
  newer.Entries[1].Sha256 = Digest::Sha256Hex("wasp");
  const TemporaryFolder cache;
  // A cached file is named by the hash of its content, so the changed entry finds its bytes
  // without a path.
  cache.Write(newer.Entries[1].Sha256, "wasp");
  // The shipped package is passed as the base: a.v2 has its old hash and is not in the cache, so
  // it is read from there.
  Packages::Get().Add("Newer", std::make_shared<Package>(newer, cache.Path(), Packages::Get().Shipped()));
  Packages::Get().SetDefault("Newer");
  EXPECT_EQ(LoadContent<RawAsset>("Notes/b")->Bytes, "wasp");
  EXPECT_EQ(LoadContent<RawAsset>("Notes/a.v2")->Bytes, "ay");
  // Removing the default package makes the shipped one answer again.
  Packages::Get().Remove("Newer");
  EXPECT_EQ(LoadContent<RawAsset>("Notes/b")->Bytes, "bee");
}

TEST_F(PackageTest, AManifestMustBeWholeAndPlain) {
  const ManifestEntry entry{"音乐/a b.ogg", "", 1, Digest::Sha256Hex("a")};
  const auto reread = [](const Manifest& manifest) { return Manifest::Parse(manifest.Format(), "manifest"); };
  EXPECT_EQ(reread({"1.0", {entry}}).Entries.at(0).Path, entry.Path);
  // Refused are paths that are empty, absolute, climb upwards, have an empty part, or contain a
  // backslash, a query, an escape or a scheme. Spaces and other scripts are fine, as the entry
  // above shows.
  for (const char* path : {"", "/etc/passwd", "../a", "a/../../b", "a//b", "a\\b", "a?b", "a/%2e%2e", "http://a"}) {
    EXPECT_THROW(reread({"1.0", {{path, "", 1, entry.Sha256}}}), ContentError) << path;
  }
  for (const char* version : {"", "..", "1/2", "1 2", "1?x"}) {
    EXPECT_THROW(reread({version, {entry}}), ContentError) << version;
  }
  // Replacing three characters keeps the hash at its full length, so checking the length would not
  // be enough: the characters have to be checked too.
  EXPECT_THROW(reread({"1", {{"a", "", 1, "../" + entry.Sha256.substr(3)}}}), ContentError);
  EXPECT_THROW(reread({"1", {entry, entry}}), ContentError);
  // Forty characters cut the text short, and a partial manifest must fail instead of giving fewer
  // entries.
  EXPECT_THROW(Manifest::Parse(Manifest{"1", {entry}}.Format().substr(0, 40), "manifest"), ContentError);
}

TEST_F(PackageTest, AHeldSceneWaitsAtNineTenths) {
  const Ref<Node> old = Node::Create("Old");
  const auto load = SceneLoad::Begin(Baked(), "Assets/GameRes/Scenes/Main", Activation::Held);
  EXPECT_EQ(load->Progress(), 0);
  RunFrames(5);
  // Extra frames do not carry a held scene past 0.9, and the old nodes live on until activation is
  // allowed.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_TRUE(old);

  load->AllowActivation();
  RunFrames();
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(load->Status(), LoadStatus::Succeeded);
  EXPECT_EQ(SceneTree::Get().SceneName(), "Main");
  EXPECT_FALSE(old);
  EXPECT_TRUE(SceneTree::Get().Find("World"));

  load->Unload();
  RunFrames();
  EXPECT_FALSE(SceneTree::Get().Find("World"));
}

TEST_F(PackageTest, AnAbandonedOrMissingSceneLeavesTheOldOne) {
  ExpectError("Scenes/Nothing");
  const Ref<Node> old = Node::Create("Old");
  const auto missing = SceneLoad::Begin(Baked(), "Assets/GameRes/Scenes/Nothing", Activation::Automatic);
  const auto abandoned = SceneLoad::Begin(Baked(), "Assets/GameRes/Scenes/Main", Activation::Automatic);
  RunFrames();
  // One frame has passed, so the load is given up while under way. Its completion must still
  // finish, or whoever waits for it would wait for ever.
  abandoned->Unload();
  RunFrames(3);
  EXPECT_TRUE(old);
  EXPECT_EQ(missing->Status(), LoadStatus::Failed);
  EXPECT_TRUE(abandoned->Completion().IsDone());
}

using ShippedPackageTest = EngineTest;

TEST_F(ShippedPackageTest, LiesBesideTheProgramAndMatchesItsManifest) {
  Package& package = *Packages::Get().Shipped();
  EXPECT_EQ(ThemeColor("ink"), Color::FromHex(0x1B1740));
  for (const ManifestEntry& entry : package.GetManifest().Entries) {
    // Reads the bytes of each entry directly, without making assets of them, so size and hash are
    // compared with exactly what is stored.
    const std::string bytes = AssetSource(package, entry).ReadBytes();
    EXPECT_EQ(bytes.size(), entry.Size) << entry.Path;
    EXPECT_EQ(Digest::Sha256Hex(bytes), entry.Sha256) << entry.Path;
  }
}

}  // namespace
}  // namespace sprout
