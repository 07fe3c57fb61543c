#include "engine/flow/Cancellation.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/controls/Button.h"
#include "game/startup/account/Account.h"
#include "platform/store/LocalStore.h"
#include "platform/store/StoreCompliance.h"
#include "platform/store/StoreLogin.h"
#include "support/BootTest.h"

namespace sprout {
namespace {

using MaybeAccount = std::optional<StoreAccount>;

// Both ids carry "secret" in the middle, so one search of the log finds either of them if it is
// written out in full.
const StoreAccount Gardener{
    .openId = "open-secret-0001", .unionId = "union-secret-0002", .name = "园丁", .avatar = "face"};

// Answers a login only when the test says how.
struct FakeLogin : StoreLogin {
  void Initialize(const StoreOptions& options) override { Options = options; }
  Task<MaybeAccount> CurrentAccount() override {
    // Thrown inside a coroutine, so the failure belongs to the task and meets the caller when it
    // awaits the result.
    if (IsBroken) throw std::runtime_error("no service");
    co_return SignedIn;
  }
  Task<MaybeAccount> Login(std::vector<std::string> scopes) override {
    EXPECT_THAT(scopes, testing::ElementsAre("public_profile", "user_friends"));
    // Each call leaves a pending source at the back of Logins, so its size counts the logins
    // started and its last entry is the one to answer.
    return Logins.emplace_back().GetTask();
  }
  void Logout() override { SignedIn.reset(); }

  StoreOptions Options;
  MaybeAccount SignedIn;
  bool IsBroken = false;
  std::vector<CompletionSource<MaybeAccount>> Logins;
};

struct FakeCompliance : StoreCompliance {
  void SetListener(Listener listener) override { Report = listener; }
  void Start(std::string userId) override { Checked.push_back(userId); }

  // Empty until the game sets its listener, so tests call it after the certification state is
  // reached.
  Listener Report;
  std::vector<std::string> Checked;
};

class LoginTest : public BootTest {
 protected:
  LoginTest() { UseSettings({{"Channel", "Taptap"}, {"TapClientId", "client"}}); }

  // The fakes replace the services after Launch and before the test runs further frames, so the
  // login flow finds them. Each launch gets new ones, and Logins and Checked start empty again.
  void LaunchWithFakes(MaybeAccount signedIn) {
    Launch();
    _login = std::make_shared<FakeLogin>();
    _login->SignedIn = signedIn;
    _compliance = std::make_shared<FakeCompliance>();
    Singletons::Put<StoreLogin>(_login);
    Singletons::Put<StoreCompliance>(_compliance);
  }

  void RunToButton() {
    RunUntil([this] { return CanTap("Login"); });
  }
  void RunToCertification() {
    RunUntil([] { return State() == GameState::Certification; });
  }

  std::shared_ptr<FakeLogin> _login;
  std::shared_ptr<FakeCompliance> _compliance;
};

TEST_F(LoginTest, TheLocalStoreAsksOnceAndThenRemembers) {
  Launch();
  RunToButton();
  ExpectSoundScreen();
  Do("tap Login");
  RunToHome();
  const std::string token = Account::Instance()->Token;
  EXPECT_FALSE(token.empty());

  Launch({}, {540, 960}, 2);
  RunToHome();
  EXPECT_EQ(Account::Instance()->Token, token);
  EXPECT_EQ(CountLogged(token), 0);
}

TEST_F(LoginTest, TheLocalStoreCanFailCancelOrStall) {
  Launch();
  // The cast is unchecked and holds only while the local store is installed, not one of the fakes.
  auto& login = static_cast<LocalStoreLogin&>(StoreLogin::Get());
  RunToButton();
  login.Outcome = StandInOutcome::Fails;
  ExpectError("TapTap 登录失败，code = 2 , message = 本机登录服务出错");
  Do("tap Login");
  RunToButton();
  login.Outcome = StandInOutcome::Cancels;
  Do("tap Login");
  RunToButton();
  EXPECT_EQ(CountLogged("用户取消了 TapTap 登录"), 1);
  login.Outcome = StandInOutcome::Stalls;
  Do("tap Login");
  Do("run 10");
  EXPECT_EQ(State(), GameState::GameLogin);
  EXPECT_FALSE(Account::Instance()->IsLogin);
}

TEST_F(LoginTest, TheLocalCheckCanFailCancelOrStall) {
  ExpectWarning("实名认证未通过或当前不可进入游戏");
  for (const StandInOutcome outcome : {StandInOutcome::Fails, StandInOutcome::Cancels, StandInOutcome::Stalls}) {
    SCOPED_TRACE(int(outcome));
    Launch();
    // Set anew after each Launch, on the service that this launch uses. Fails has to come first in
    // the list, since that round does the one login that the later rounds rely on.
    static_cast<LocalStoreCompliance&>(StoreCompliance::Get()).Outcome = outcome;
    // The account is remembered after the first launch, and the check then comes by itself.
    if (outcome == StandInOutcome::Fails) {
      RunToButton();
      Do("tap Login");
    }
    Do("run 5");
    // Both refusals end the game; a check that never answers keeps the player waiting.
    EXPECT_EQ(HasQuit(), outcome != StandInOutcome::Stalls);
    if (!HasQuit()) EXPECT_EQ(State(), GameState::Certification);
  }
  EXPECT_EQ(CountLogged("TapTap 实名认证回调，code = 1200 , message = 本机认证服务不可用"), 1);
  EXPECT_EQ(CountLogged("TapTap 实名认证回调，code = 9002 , message = 玩家关闭了认证"), 1);
}

TEST_F(LoginTest, AnAccountThatIsSignedInPassesWithoutTheButtonAndItsIdsAreNotLogged) {
  LaunchWithFakes(Gardener);
  RunToCertification();
  EXPECT_EQ(_login->Options.ClientId, "client");
  EXPECT_EQ(_login->Options.EventChannel, "Taptap");
  // The check is given the unionId although the account has an openId too; the openId serves when
  // there is no unionId, as with "only-open" in the test of failures.
  EXPECT_THAT(_compliance->Checked, testing::ElementsAre(Gardener.unionId));
  EXPECT_EQ(Account::Instance()->UserName, "园丁");
  EXPECT_EQ(Account::Instance()->LoginChannel, 1);
  EXPECT_EQ(TextAt("Updater/Line"), "TapTap 实名认证中...");
  // The log keeps the first and last four characters: "union-secret-0002" becomes "unio...0002".
  EXPECT_EQ(CountLogged("unio...0002"), 3);
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(LoginTest, EveryFailureBringsTheButtonBack) {
  ExpectWarning("TapTap 静默登录检查失败：no service");
  ExpectError("TapTap 登录失败，code = 7 , message = refused");
  ExpectError("TapTap 登录异常：odd");
  ExpectError("未获取到有效的 openId / unionId");
  LaunchWithFakes({});
  _login->IsBroken = true;
  // Waits for the button, taps it and hands back the pending login. The source is returned by
  // value, and answering the copy settles the task that the game awaits. The button must be out of
  // reach while a login is pending.
  const auto tap = [this] {
    RunToButton();
    Do("tap Login");
    EXPECT_FALSE(CanTap("Login"));
    return _login->Logins.back();
  };
  tap().Fail(std::make_exception_ptr(Cancelled()));
  tap().Fail(std::make_exception_ptr(StoreError(7, "refused")));
  tap().Fail(std::make_exception_ptr(std::runtime_error("odd")));
  tap().Complete(std::nullopt);
  // An account with neither id counts as a failed login, even though it has a name.
  tap().Complete(StoreAccount{.name = "无名"});
  EXPECT_FALSE(Account::Instance()->IsLogin);
  tap().Complete(StoreAccount{.openId = "only-open"});

  // Five failures and one success. No frame runs after the last Complete, so the check has to
  // start within that call.
  EXPECT_EQ(_login->Logins.size(), 6u);
  EXPECT_EQ(CountLogged("用户取消了 TapTap 登录"), 1);
  EXPECT_THAT(_compliance->Checked, testing::ElementsAre("only-open"));
  EXPECT_EQ(Account::Instance()->UserName, "玩家");
}

TEST_F(LoginTest, TwoQuickClicksStartOneLogin) {
  LaunchWithFakes({});
  RunToButton();
  const Ref<Button> button = SceneTree::Get().FindByName("Login")->GetComponent<Button>();
  // Emitted directly, with no frame between, so the second click arrives before the screen could
  // take the button away.
  button->Clicked.Emit();
  button->Clicked.Emit();
  EXPECT_EQ(_login->Logins.size(), 1u);
  _login->Logins.back().Complete(Gardener);
  RunToCertification();
  EXPECT_THAT(_compliance->Checked, testing::ElementsAre(Gardener.unionId));
}

TEST_F(LoginTest, EachResultOfTheCheckHasItsWayOutAndALateOneIsIgnored) {
  ExpectWarning("实名认证未通过或当前不可进入游戏");
  ExpectWarning("实名认证返回未处理消息：strange");
  using enum GameState;
  // Code 500 lets the player in, 1000 and 1001 lead back to the login, and the other codes end the
  // game, unknown ones included.
  const std::tuple<int, std::string, GameState> cases[] = {
      {500, "", GameHome},  {1000, "", GameLogin},     {1001, "", GameLogin}, {1030, "late", GameExit},
      {1050, "", GameExit}, {1100, "", GameExit},      {1200, "", GameExit},  {9002, "", GameExit},
      {42, "", GameExit},   {43, "strange", GameExit},
  };
  for (const auto& [code, message, next] : cases) {
    SCOPED_TRACE(code);
    LaunchWithFakes(Gardener);
    RunToCertification();
    _compliance->Report(code, message);
    // The late result would lead elsewhere if it were heeded: after 500 comes 1200, which would
    // quit, and after any other code comes 500, which would open the home.
    _compliance->Report(code == 500 ? 1200 : 500, "");
    EXPECT_EQ(State(), next);
    EXPECT_EQ(Application::Get().IsQuitRequested(), next == GameExit);
    // Going back to the login also signs the player out of the store; otherwise the same account
    // would pass again without the button.
    EXPECT_EQ(_login->SignedIn.has_value(), next != GameLogin);
    EXPECT_EQ(Account::Instance()->IsLogin, next != GameLogin);
  }
  // Of the two unknown codes, 43 is logged with its message, while 42 has an empty one and adds no
  // such line.
  EXPECT_EQ(CountLogged("实名认证返回未处理消息"), 1);
}

TEST_F(LoginTest, APlayerWhoIsSentBackIsCheckedAgain) {
  LaunchWithFakes(Gardener);
  RunToCertification();
  _compliance->Report(StoreCompliance::SwitchAccount, "");
  RunToButton();
  Do("tap Login");
  _login->Logins.back().Complete(StoreAccount{.openId = "second"});
  // The second login must start a check of its own with the new id, and the listener must accept a
  // result again after the first one was used up.
  EXPECT_THAT(_compliance->Checked, testing::ElementsAre(Gardener.unionId, "second"));
  _compliance->Report(StoreCompliance::Passed, "");
  RunToHome();
}

TEST_F(LoginTest, BeingPutOutOfTheGameStillSavesIt) {
  ExpectWarning("实名认证未通过");
  LaunchWithFakes(Gardener);
  RunToCertification();
  // Changed in memory with no save requested here, so the 77 found by the next launch was written
  // on the way out.
  Account::Instance()->AccountGameData->Currency.Write(77);
  _compliance->Report(StoreCompliance::PlayingTimeUsedUp, "");

  LaunchWithFakes(Gardener);
  RunToCertification();
  EXPECT_EQ(Account::Instance()->AccountGameData->GoldCurrency(), 77);
}

}  // namespace

}  // namespace sprout
