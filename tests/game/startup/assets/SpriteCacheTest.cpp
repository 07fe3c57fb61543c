/*
 * Checks how sprites enter the cache, by a lazy Get or by a preload under a tag, and how releasing
 * tags or clearing takes them out. The fixture bakes one small set of pictures, to which the paths
 * and counts in its tests refer. A plain Get may itself fill the cache, so the tests look through
 * IsCached when they must not change it. Dropping an entry and freeing its sprite are separate
 * steps, the second seen through weak pointers after UnloadUnused.
 */
#include "engine/assets/Packages.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/assets/SpriteKeys.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class SpriteCacheTest : public EngineTest {
 protected:
  SpriteCacheTest() {
    for (const std::string name : {"UI/coin", "UI/gem", "AlwaysRes/logo"}) {
      _content.Write("art/" + name + ".svg", R"(<svg viewBox="0 0 4 4"/>)");
    }
    _content.Write("art/UI/paper.svg", R"(<svg viewBox="0 0 8 4" data-texture="clamp"/>)");
    _content.Write("config/UI/notes.txt", "no picture");
    // Oak is written first, but ash must come first by index, which holds only if the order
    // ignores case.
    _content.Write("art/Leaves.svg", R"(<svg data-atlas="true">
        <symbol id="Oak" viewBox="0 0 4 4"/><symbol id="ash" viewBox="0 0 4 4"/></svg>)");
    EXPECT_EQ(_content.Bake(), "");
    UseShippedPackage();
    _cache = SpriteCacheManager::Instance();
  }

  bool IsCached(std::string_view path) {
    // Under EagerOnly a Get does not load what is missing, so the look cannot cause what it
    // checks. The old policy is put back afterwards.
    const PreloadPolicy policy = std::exchange(_cache->Policy, PreloadPolicy::EagerOnly);
    const bool isCached = _cache->Get(path) != nullptr;
    _cache->Policy = policy;
    return isCached;
  }

  TestContent _content;
  Ref<SpriteCacheManager> _cache;
};

TEST(SpriteKeysTest, NormalisesAndSplits) {
  // Only the last ending is cut, so "a.png.asset" keeps its ".png", and so does a path that ends
  // in slashes.
  const std::pair<const char*, const char*> cases[] = {{"UI\\coin.PNG ", "Assets/GameRes/UI/coin"},
                                                       {"Assets/GameRes/UI/coin", "Assets/GameRes/UI/coin"},
                                                       {"a.png.asset", "Assets/GameRes/a.png"},
                                                       {"a.png//", "Assets/GameRes/a.png"}};
  for (const auto& [path, key] : cases) {
    EXPECT_EQ(SpriteKeys::NormalizeKey(path, true), key);
  }
  // A split needs a name after the slash and a parent before it, and the root alone does not count
  // as a parent.
  for (const char* key : {"coin", "/coin", "UI/", "Assets/GameRes/coin"}) {
    EXPECT_FALSE(SpriteKeys::TrySplitAtlasPath(key)) << key;
  }
  EXPECT_EQ(SpriteKeys::TrySplitAtlasPath("a/b/c").value().Parent, "a/b");
}

TEST_F(SpriteCacheTest, LoadsLazilyUnlessThePolicyForbidsIt) {
  EXPECT_FALSE(IsCached("UI/coin"));
  EXPECT_TRUE(_cache->Get("UI/coin.png"));
  EXPECT_TRUE(IsCached("UI/coin"));
  EXPECT_EQ(_cache->Get("UI/paper")->Size, Vec2(8, 4));
  EXPECT_FALSE(_cache->Get("UI/notes"));
  EXPECT_FALSE(_cache->Get("UI/absent"));

  _cache->LogOnCacheMiss = true;
  // The message names the normalised key, without the ".png" that was asked for.
  ExpectError("Cache MISS: 'Assets/GameRes/UI/absent'. This should be in a preload manifest/tag.");
  EXPECT_FALSE(_cache->Get("UI/absent.png"));
}

TEST_F(SpriteCacheTest, AnEntryGoesWithItsLastTagButItsSpriteStaysWhileShown) {
  _cache->PreloadImageFolder("UI/", "home");
  // The coin now has two tags, and the blank path is passed over.
  _cache->PreloadAssets({"UI/coin", " "}, "shop");
  const std::shared_ptr<Sprite> shown = _cache->Get("UI/paper");
  const std::weak_ptr<Sprite> gem = _cache->Get("UI/gem");

  _cache->ReleaseTag("home");
  // The gem has neither a tag nor a user and is freed here. The paper has lost its entry too, but
  // the pointer held above keeps its picture usable.
  Packages::Get().Default()->UnloadUnused();
  EXPECT_TRUE(IsCached("UI/coin"));
  EXPECT_FALSE(IsCached("UI/paper"));
  EXPECT_TRUE(gem.expired());
  EXPECT_EQ(shown->Texture->ToPicture().Size(), glm::ivec2(8, 4));

  _cache->ReleaseTag("shop");
  EXPECT_FALSE(IsCached("UI/coin"));
}

TEST_F(SpriteCacheTest, ResidentEntriesGoOnlyWhenAllIsCleared) {
  _cache->PreloadAssets({"AlwaysRes/logo", "UI/coin"}, "home");
  _cache->ReleaseTag("home");
  // Even releasing the cache's own tag leaves the logo in place; only ClearAll(true) below removes
  // it.
  _cache->ReleaseTag(SpriteCacheManager::InternalAlwaysTag);
  _cache->Get("UI/gem");
  _cache->ClearAll(false);
  EXPECT_TRUE(IsCached("AlwaysRes/logo"));
  EXPECT_FALSE(IsCached("UI/gem"));
  _cache->ClearAll(true);
  EXPECT_FALSE(IsCached("AlwaysRes/logo"));
}

TEST_F(SpriteCacheTest, AnAtlasServesItsMembersByNameAndInOrder) {
  // Counting does not load the atlas, so the answer is 0 until something else has.
  EXPECT_EQ(_cache->GetAtlasSpriteCount("Leaves"), 0);
  // No location of its own, so its atlas is loaded.
  _cache->PreloadAssets({"Leaves/elm"}, "garden");
  // Only elm was asked for, which the atlas lacks, yet its real members are cached, all under the
  // tag garden.
  EXPECT_TRUE(IsCached("Leaves/Oak"));
  EXPECT_EQ(_cache->GetAtlasSpriteCount("Leaves.spriteatlas"), 2);
  EXPECT_EQ(_cache->GetAtlasSpriteAt("Leaves", 0)->Name(), "ash");
  EXPECT_FALSE(_cache->GetAtlasSpriteAt("Leaves", 2));
  EXPECT_FALSE(_cache->GetAtlasSpriteAt("Leaves", -1));
  _cache->ReleaseTag("garden");
  EXPECT_FALSE(IsCached("Leaves/Oak"));
}

TEST_F(SpriteCacheTest, OverlappingLoadsKeepBothTagsAndLeakNothing) {
  const Task<> home = _cache->PreloadImageFolderAsync("UI", "home");
  // Both loads want the coin before either has finished, so the later one must add its tag without
  // replacing the other.
  const Task<> shop = _cache->PreloadAssetsAsync({"UI/coin"}, "shop");
  EXPECT_FALSE(home.IsDone());
  RunFrames(2);
  EXPECT_TRUE(home.IsDone());
  const std::weak_ptr<Sprite> coin = _cache->GetAsync("UI/coin").Result();

  _cache->ReleaseTag("shop");
  EXPECT_TRUE(IsCached("UI/coin"));
  _cache->ReleaseTag("home");
  Packages::Get().Default()->UnloadUnused();
  // A handle left over from the overlapping loads would keep the coin alive here.
  EXPECT_TRUE(coin.expired());
}

TEST_F(SpriteCacheTest, APreloadNeedsATag) {
  EXPECT_THROW(_cache->PreloadAssets({"UI/coin"}, " "), std::invalid_argument);
  EXPECT_THROW(_cache->PreloadImageFolderAsync("UI", "").Result(), std::invalid_argument);
  // The refused preloads must not leave an entry behind, as no tag could ever release it.
  EXPECT_FALSE(IsCached("UI/coin"));
}

}  // namespace
}  // namespace sprout
