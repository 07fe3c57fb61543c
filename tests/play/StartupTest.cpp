/*
 * Starts the whole game on a data folder and steps its clock, checking which states and loading
 * lines a boot passes through, what the saves hold afterwards, and how failures of time servers,
 * package, disk and folder lock surface. Launch only begins a boot; RunToHome or RunUntil carries
 * it on, and the account can be read only once the boot has created it. A second Launch within a
 * test finds the folder as the first left it, which is what the tests of saves and backups build
 * on.
 */
#include "app/Game.h"
#include "engine/assets/Packages.h"
#include "engine/host/Application.h"
#include "engine/net/Fetcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Files.h"
#include "engine/system/FolderLock.h"
#include "engine/system/Preferences.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioSourceHandler.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/loading/SceneLoader.h"
#include "game/startup/states/room/RoomManager.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "platform/crash/CrashReportService.h"
#include "support/BootTest.h"
#include "support/StubServer.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StartupTest : public BootTest {
 protected:
  static constexpr int64_t Gold = 4321;
  // This is 5/8, which binary floating point holds exactly, so the plain equality checks on the
  // volume need no tolerance, even where a float is compared with a number from a JSON document.
  static constexpr float Volume = 0.625f;

  // Leaves the saves of a player who has been here before.
  void PlayOnce() {
    Launch();
    RunToHome();
    // Both values wait for the home, because right after Launch there is no account to write to.
    Account::Instance()->AccountGameData->Currency.Write(Gold);
    AudioManager::Instance()->SetMusicValue(Volume);
    Do("quit");
  }

  static void ExpectTheSamePlayer() {
    EXPECT_EQ(Account::Instance()->AccountGameData->GoldCurrency(), Gold);
    EXPECT_EQ(AudioManager::Instance()->MusicValue(), Volume);
  }
};

TEST_F(StartupTest, AnEmptyFolderLeadsHomeWithoutTheNetwork) {
  Launch();
  EXPECT_EQ(State(), GameState::GameAssetCheck);
  std::vector<GameState> states;
  // The listener is attached when the asset check is already the current state, so the recorded
  // list starts with the state after it, GameInit.
  GameStateManager::Instance()->OnStateChange.Add([&](GameState, GameState next) { states.push_back(next); });
  std::vector<std::string> lines;
  RunUntil([&] {
    const std::optional<std::string> line = TextAt("Updater/Line");
    // A line is recorded only when it differs from the last one recorded, since the same text is
    // seen on many polls. A text that returns after another counts again, so the scene loading
    // line is expected twice.
    if (line && !line->empty() && (lines.empty() || lines.back() != *line)) lines.push_back(*line);
    ExpectSoundScreen();
    return !BeginStaticPanel::Exists();
  });
  RunToHome();

  using enum GameState;
  EXPECT_THAT(states, ElementsAre(GameInit, GameLogin, Certification, GamePrepare, GameHome));
  EXPECT_THAT(lines, ElementsAre("初始化...", "资源检查中...", "检查网络资源...", "载入游戏中...", "加载场景中...",
                                 "游戏初始化...", "加载场景中..."));
  EXPECT_EQ(SceneTree::Get().SceneName(), "MainScene");
  // With no Fetcher in existence after a complete boot, nothing in it can have gone through one.
  EXPECT_EQ(Singletons::Find<Fetcher>(), nullptr);
  EXPECT_EQ(Preferences::Get().GetInt("FirstTip"), 1);
  EXPECT_EQ(Application::Get().TargetFrameRate, 90);
  EXPECT_FALSE(Account::Instance()->IsLogin);

  // The boot screen is gone by now; a tip that opens and takes a tap shows that the canvas for
  // later windows did not go with it.
  UIManagerExtend::OpenTip("画布还在", nullptr);
  Do("run 0.5");
  EXPECT_TRUE(CanTap("Confirm"));
}

TEST_F(StartupTest, TheAssetCheckTakesItsShortestTimeEvenWithNothingToDo) {
  Launch();
  int tenths = 0;
  // The cap of 100 steps, 10 s of play, ends the loop if the check never finishes, and the last
  // expectation then fails instead of the test hanging.
  for (; State() == GameState::GameAssetCheck && tenths < 100; ++tenths) {
    Do("run 0.1");
  }
  // The settling pause of 0.1 s, and then the least time that the check takes, 0.8 s.
  EXPECT_GE(tenths, 9);
  EXPECT_NE(State(), GameState::GameAssetCheck);
}

TEST_F(StartupTest, GoldAndVolumeSurviveARestart) {
  PlayOnce();
  Launch();
  RunToHome();
  ExpectTheSamePlayer();
}

TEST_F(StartupTest, TheDriverShowsTheDocumentsOnceTheyAreLoaded) {
  PlayOnce();
  Launch();
  // Before the account is loaded the driver has no game document to show and answers with an empty
  // object.
  EXPECT_EQ(Do("docs")["game"], nlohmann::json::object());
  EXPECT_FALSE(Account::HasInstance());
  RunToHome();
  const nlohmann::json documents = Do("docs");
  EXPECT_EQ(documents["game"]["Currency"]["_value"], Gold);
  EXPECT_EQ(documents["system"]["BGMValue"], Volume);
}

TEST_F(StartupTest, ExitingSavesBothDocumentsAsClosingTheWindowDoes) {
  Launch();
  RunToHome();
  Account::Instance()->AccountGameData->Currency.Write(Gold);
  AudioManager::Instance()->SetMusicValue(Volume);
  GameManager::Instance()->ExitGame();
  EXPECT_EQ(State(), GameState::GameExit);
  // ExitGame only changes the state; the quit itself comes while the next frames run.
  Do("run 0.1");
  ASSERT_TRUE(HasQuit());

  Launch();
  RunToHome();
  ExpectTheSamePlayer();
}

TEST_F(StartupTest, QuittingAtAnyFrameHarmsNoSave) {
  PlayOnce();
  // Every pass boots again from the start and runs one frame longer than the last, so pass 30
  // quits after 0.5 s. The loop ends with the first pass that outlives the boot screen, or at the
  // first failure.
  for (int frames = 0, isBooting = true; isBooting && !HasFailure(); ++frames) {
    SCOPED_TRACE(frames);
    Launch();
    Do(fmt::format("run {}", frames / 60.0));
    isBooting = BeginStaticPanel::Exists();
    // Even passes pause before they quit and odd ones quit directly, so both ways out are
    // exercised along the boot.
    if (frames % 2 == 0) Do("pause");
    // The early passes quit before the account exists and have nothing to compare; their effect on
    // the saves shows in a later pass.
    if (Account::HasInstance()) ExpectTheSamePlayer();
    Do("quit");
  }
  for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(DataFolder().Path())) {
    EXPECT_THAT(file.filename().string(), testing::Not(HasSubstr("unreadable")));
  }
}

TEST_F(StartupTest, QuittingAtAnyFrameOfAFirstStartLeavesNoHalfAccount) {
  bool hasAccount = false;
  // Each pass is still a first start, because the one before it was checked to leave the system
  // folder empty. Once a pass has created the account its quit leaves saves behind, so the loop
  // has to stop there.
  for (int frames = 0; !hasAccount && !HasFailure(); ++frames) {
    SCOPED_TRACE(frames);
    Launch();
    Do(fmt::format("run {}", frames / 60.0));
    Do("pause");
    hasAccount = CountLogged("系统初始化完毕") > 0;
    EXPECT_EQ(Account::HasInstance(), hasAccount);
    // The manager must appear exactly when the asset check is left, neither a frame earlier nor
    // later.
    EXPECT_EQ(AssetManager::HasInstance(), State() != GameState::GameAssetCheck);
    Do("quit");
    // A quit before the account is complete must write nothing at all: a partial set of files
    // would make the next start look like a returning player's.
    EXPECT_EQ(Files::List(DataFolder().Path() / "system").empty(), !hasAccount);
  }
}

TEST_F(StartupTest, BadAndSilentTimeServersStillLeadHome) {
  StubServer server;
  server.Answer("/silent", {.Held = true});
  server.Answer("/negative", {.Body = R"({"data":{"t":"-5"}})"});
  server.Answer("/nonsense", {.Body = R"({"sysTime2":[1]})"});
  UseSettings({{"TargetAPI4", server.Address("/silent")},
               {"TargetAPI", server.Address("/negative")},
               {"TargetAPI2", server.Address("/nonsense")}});
  Launch();
  RunToHome();
  // Three requests show that one bad server does not keep the others from being asked. None of the
  // answers holds a usable time, and yet one is logged and the boot goes on.
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(CountLogged("System Time: 2026/"), 1);
}

TEST_F(StartupTest, AnErrorAfterTheTimeHasComeOverTheNetworkIsShownToo) {
  ExpectError("游戏初始化失败");
  StubServer server;
  server.Answer("/time", {.Body = R"({"data":{"t":"1772416800000"}})"});
  UseSettings({{"TargetAPI", server.Address("/time")}});
  Launch();
  RunUntil([] { return Account::IsLoaded(); });
  // Emptied between the loading of the account and the rest of the initialisation, this field
  // makes the latter fail. Doing it earlier is impossible, as the account would not exist.
  Account::Instance()->AccountSystemData->AdShowCount.reset();
  EXPECT_THAT(RunToMessage(), HasSubstr("游戏初始化失败"));
  EXPECT_EQ(State(), GameState::GameInit);
}

TEST_F(StartupTest, AFailedOfflineInitialisationWaitsForTheConfirm) {
  ExpectWarning("manifest.txt");
  Launch();
  const std::shared_ptr<Package> shipped = Packages::Get().Shipped();
  RunUntil([] { return CountLogged("包裹类创建成功") > 0; });
  // The manifest has to be out of reach both in the shipped package and on disk for the offline
  // initialisation to fail. The package is kept in a local so that it can be put back once the
  // failure is logged.
  Packages::Get().SetShipped(nullptr);
  Singletons::Get<DiskGate>().Allows = [](DiskOperation, const std::filesystem::path& path) {
    return path.filename() != "manifest.txt";
  };
  RunUntil([] { return CountLogged("manifest.txt") > 0; });
  Packages::Get().SetShipped(shipped);

  EXPECT_THAT(RunToMessage(), HasSubstr("manifest.txt"));
  // Three seconds with the message open must not start another attempt: the package is still
  // created just once until the confirm is tapped.
  Do("run 3");
  EXPECT_EQ(CountLogged("包裹类创建成功"), 1);
  Do("tap Confirm");
  RunToHome();
}

TEST_F(StartupTest, AnErrorInThePreloadIsLoggedAndTheHomeOpens) {
  ExpectError("preloading the home's sprites");
  Launch();
  RunUntil([] { return SceneLoader::IsActiveScene(SceneName::MainScene); });
  // The package is taken away only after the main scene has become active, so the scene itself
  // loads and the failure falls on the preload that follows.
  Packages::Get().Remove(DefaultPackageName);
  RunUntil([] { return CountLogged("Home状态") > 0; });
  UseShippedPackage();
  RunToHome();
}

// The seed draw's first spin, the home's first focus, the opening comic and the first screen to play each sound effect
// find what they read loaded behind the boot screen.
TEST_F(StartupTest, TheCropsMusicAndSoundEffectsAreLoadedBeforeTheBootScreenGoes) {
  Launch();
  RunUntil([] { return !BeginStaticPanel::Exists(); });
  EXPECT_TRUE(PlantsDataManager::HasInstance());
  const AudioCode& catalogue = *AudioCode::Instance();
  const std::shared_ptr<Package> package = AssetManager::GetPackage();
  // The count is taken before the test loads anything itself. Loading the same clips again must
  // leave it unchanged, since a clip that was not yet loaded would raise it. The handles are held
  // until the comparison, so no release can blur it.
  const size_t loaded = package->LoadedCount();
  std::vector<AssetHandle> handles;
  for (const BgmAudio music : {BgmAudio::LobbyBgm, BgmAudio::RoamingBgm}) {
    handles.push_back(package->Load<AudioClip>(
        AudioSourceHandler::LocationOf(AudioManager::_AUDIO_Path, AudioType::BGM, catalogue.GetBgmAudio(music))));
  }
  // The strategy card's, and a result's, which nothing before the boot screen has played.
  for (const SeAudio effect : {SeAudio::Gameplay_Win_A, SeAudio::Plant_C}) {
    handles.push_back(package->Load<AudioClip>(
        AudioSourceHandler::LocationOf(AudioManager::_AUDIO_Path, AudioType::SOUND, catalogue.GetSeAudio(effect))));
  }
  for (const AssetHandle& handle : handles)
    EXPECT_TRUE(handle.Get<AudioClip>()) << handle.Path();
  EXPECT_EQ(package->LoadedCount(), loaded);
}

TEST_F(StartupTest, AFolderServesOneCopyOfTheGameAtATime) {
  // The lock is a temporary, so a successful attempt would give the folder back at once; here it
  // must throw, because the running game holds the folder.
  const auto lock = [this] { FolderLock(DataFolder().Path()); };
  Launch();
  EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
  Do("quit");

  // Now the roles are reversed: the named lock lives to the end of the test, and it is the game
  // that has to be refused.
  const FolderLock firstCopy(DataFolder().Path());
  EXPECT_THAT([this] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
}

TEST_F(StartupTest, AFolderThatCannotBeWrittenIsNamed) {
  // A folder that occupies the name "lock" stands in the way of the lock, and the launch has to
  // fail with a message that names the data folder.
  Files::MakeFolders(DataFolder().Path() / "lock");
  EXPECT_THAT([this] { Launch(); },
              ThrowsMessage<std::runtime_error>(HasSubstr(DataFolder().Path().string() + " cannot be written")));
}

TEST_F(StartupTest, TwoSavesFoundDamagedInOneLaunchLeaveAReportEach) {
  Launch();
  Do("run 8");
  Do("quit");
  // Both documents are spoilt and only their backups are left; the driver's clock stands still while they are read.
  for (const std::filesystem::path& file : Files::List(DataFolder().Path() / "system")) {
    if (file.extension() != ".bak") Files::WriteAtomically(file, "garbage");
  }
  ExpectWarning("AccountSaveRecoveredFromBackupFile");
  Launch();
  Do("run 8");
  Do("quit");
  EXPECT_EQ(CountLogged("AccountSaveRecoveredFromBackupFile"), 2);
  // Each report names the save it is about.
  std::vector<std::string> savesReported;
  for (const std::filesystem::path& file : Files::List(DataFolder().Path() / CrashReportService::FolderName)) {
    const std::string report = Files::Read(file).value_or("");
    for (const std::string_view save : {"Game", "System"}) {
      // The kind is matched together with the error line before it, so a save mentioned elsewhere
      // in a report does not count. Were the second report to overwrite the first, one of the two
      // names would be missing below.
      if (report.find(fmt::format("error: AccountSaveRecoveredFromBackupFile\nsaveKind={}\n", save)) != report.npos) {
        savesReported.emplace_back(save);
      }
    }
  }
  EXPECT_THAT(savesReported, testing::UnorderedElementsAre("Game", "System"));
}

TEST_F(StartupTest, TheWindowHasTheGamesIcon) {
  Launch();
  const std::shared_ptr<Texture> icon = LoadResource<Texture>(WindowIcon);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->ToPicture().Size(), glm::ivec2(256, 256));
}

TEST_F(StartupTest, TheRoomHasItsManagerOnlyWhileItIsOpen) {
  Launch();
  RunToHome();
  EXPECT_FALSE(RoomManager::Instance());

  UIManagerExtend::OpenLoading(*UIManager::Instance(),
                               [] { GameStateManager::Instance()->OpenState(GameState::GameRoom); });
  // The manager alone is not enough to wait for; HasGaming must be set as well before the scene
  // name and the closed loading panel are checked.
  RunUntil([] { return RoomManager::Instance() && RoomManager::Instance()->HasGaming; });
  EXPECT_EQ(SceneTree::Get().SceneName(), "GameScene");
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView("LoadingPanel"));

  RoomManager::Instance()->OnExitGame();
  Do("run 4");
  EXPECT_FALSE(RoomManager::Instance());
  EXPECT_EQ(SceneTree::Get().SceneName(), "MainScene");
  ExpectSoundScreen();
}

TEST_F(StartupTest, TheLoadingStateHoldsAReadySceneAndThenOpensItsTarget) {
  Launch();
  RunToHome();
  const std::shared_ptr<ILoader> loader = std::make_shared<SceneLoader>(SceneName::MainScene, false);
  GameStateManager::Instance()->OpenState(GameState::GameLoading, {loader, GameState::GameHome});
  // The main scene is already active, yet the loading state keeps it waiting: still loading after
  // 2.4 s, home by 2.8 s.
  Do("run 2.4");
  EXPECT_EQ(State(), GameState::GameLoading);
  Do("run 0.4");
  EXPECT_EQ(State(), GameState::GameHome);
  EXPECT_EQ(CountLogged("进入Home，开始加载场景"), 1);

  // This leaves the home in the middle of its loading.
  GameStateManager::Instance()->OpenState(GameState::GameLoading, {GameState::GameExit, 3.0f});
  Do("run 2.9");
  EXPECT_FALSE(HasQuit());
  Do("run 0.2");
  EXPECT_TRUE(HasQuit());
}

}  // namespace

}  // namespace sprout
