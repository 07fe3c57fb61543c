/*
 * Answers the bracketed keywords of story texts with a text worked out from the arguments and the
 * story's context. RegisterKeywords walks the Keywords table and gives the handler one wrapper per
 * row, which calls the row's function and turns an exception into no result. The functions read
 * their arguments through a few parsing helpers and fall back to a fixed text or a neutral number
 * when these are missing or unreadable. Gold and PlayerName also store their value in the context,
 * where later lines find it.
 */
#include "story/dialogue/StoryCMDKeywordExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/system/Random.h"
#include "framework/text/StringExtend.h"
#include "game/startup/account/Account.h"
#include "story/dialogue/StoryManager.h"

namespace sprout::StoryCMDKeywordExtension {

namespace {

using Args = std::vector<ActionArgument>;
using Context = std::shared_ptr<StoryContext>;
// What a keyword gives: a number, a text, or nothing.
using Result = std::optional<std::string>;

// Arguments as floats, those that do not parse passed over.
std::vector<float> Numbers(const Args& args) {
  std::vector<float> numbers;
  for (const ActionArgument& arg : args) {
    if (const std::optional<float> number = ParseFloat(arg.ToString())) numbers.push_back(*number);
  }
  return numbers;
}

// Nothing for a missing argument as well as for one that does not parse, so callers treat both
// alike.
std::optional<float> NumberAt(const Args& args, size_t index) {
  return index < args.size() ? ParseFloat(args[index].ToString()) : std::nullopt;
}

// The default stands in only for a missing argument; one that is present but does not parse counts
// as 0. So Rand:1,x draws from 0 to 1, not from 1 to 100.
int IntegerAt(const Args& args, size_t index, int byDefault) {
  return index < args.size() ? ParseInt(args[index].ToString()).value_or(0) : byDefault;
}

std::string Text(float value) {
  return NumberToText(value);
}

// Both ends included.
int RandomInclusive(int min, int max) {
  // Bounds given the wrong way round are accepted, so 9,3 draws from 3 to 9.
  if (max < min) std::swap(min, max);
  // Range leaves out its upper end, hence the + 1 below, which would overflow for the largest int.
  // That case is drawn as a fraction of the span instead, with the span taken in 64 bits.
  if (max == std::numeric_limits<int>::max()) return min + int(Random::Range(0.0f, 1.0f) * float(int64_t(max) - min));
  return Random::Range(min, max + 1);
}

std::string ProtocolName(std::string_view name, std::string_view color) {
  // The placeholders are numbered, so the colour fills the first gap although it is the second
  // argument.
  return fmt::format("<b><color={0}>{1}</color></b>", color, name);
}

// The first request copies the account's gold into the story's data, and later ones read that
// copy. It is the same entry OverlyGoldAction updates, so a line shown after a grant has the new
// amount.
Result Gold(const Context& context, const Args&) {
  if (!context || !context->CommonData()) return "0";
  if (!context->CommonData()->ContainsKey(std::string(GOLD_KEY))) {
    // Asking must not load an account where there is none yet, as in a developer scene.
    const int64_t gold = Account::IsLoaded() ? Account::Instance()->AccountGameData->GoldCurrency() : 0;
    context->SetValue(std::string(GOLD_KEY), gold);
  }
  return context->GetValue(std::string(GOLD_KEY)).ToText();
}

Result PlayerName(const Context& context, const Args&) {
  if (!context || !context->CommonData()) return "玩家";
  // Stored on first use like the gold; the default name serves while no account is loaded.
  if (!context->CommonData()->ContainsKey(std::string(PLAYER_NAME_KEY)))
    context->SetValue(std::string(PLAYER_NAME_KEY),
                      Account::IsLoaded() ? Account::Instance()->UserName : std::string(Account::DefaultUserName));
  return context->GetValue(std::string(PLAYER_NAME_KEY)).ToText();
}

Result ActorName(const Context&, const Args& args) {
  const std::optional<int> id = args.empty() ? std::nullopt : ParseInt(args[0].ToString());
  const auto& provider = StoryManager::Instance()->DataProvider();
  // A missing or unreadable id, no data provider and an unknown character all end in the same
  // placeholder name.
  const std::shared_ptr<ICharacterInfo> character = id && provider ? provider->GetCharacterById(*id) : nullptr;
  if (!character) return "<b>未知角色</b>";
  return StringExtend::ToColorString(character->Name(), Color{0.64f, 0.18f, 0.0f});
}

Result GreenName(const Context&, const Args&) {
  return ProtocolName("自然协议", "green");
}

Result BlueName(const Context&, const Args&) {
  return ProtocolName("精密协议", "blue");
}

Result RedName(const Context&, const Args&) {
  return ProtocolName("极限协议", "red");
}

// Needs both bounds and gives 0 without them, where Rand falls back to 0 and 100.
Result RandRange(const Context&, const Args& args) {
  if (args.size() < 2) return "0";
  return std::to_string(RandomInclusive(IntegerAt(args, 0, 0), IntegerAt(args, 1, 0)));
}

Result Rand(const Context&, const Args& args) {
  return std::to_string(RandomInclusive(IntegerAt(args, 0, 0), IntegerAt(args, 1, 100)));
}

Result Add(const Context&, const Args& args) {
  if (args.empty()) return "0";
  float sum = 0;
  // Arguments that are no number are left out, so 1,x,2.5 gives 3.5.
  for (const float number : Numbers(args))
    sum += number;
  return Text(sum);
}

Result Sub(const Context&, const Args& args) {
  if (args.empty()) return "0";
  // The first argument keeps its place even when it cannot be read: x,3 gives -3, not 3. Later
  // ones that cannot be read are passed over, so 10,x,3 gives 7.
  float result = NumberAt(args, 0).value_or(0);
  for (size_t i = 1; i < args.size(); ++i) {
    if (const std::optional<float> number = NumberAt(args, i)) result -= *number;
  }
  return Text(result);
}

Result Mul(const Context&, const Args& args) {
  if (args.empty()) return "0";
  // Starts at 1, the neutral value, which is also the answer when no argument can be read.
  float product = 1;
  for (const float number : Numbers(args))
    product *= number;
  return Text(product);
}

Result Div(const Context&, const Args& args) {
  if (args.empty()) return "0";
  float result = NumberAt(args, 0).value_or(0);
  for (size_t i = 1; i < args.size(); ++i) {
    const std::optional<float> number = NumberAt(args, i);
    // Divisors of zero are passed over instead of giving an infinity, so 10,0,4 gives 2.5.
    if (number && std::abs(*number) > std::numeric_limits<float>::denorm_min()) result /= *number;
  }
  return Text(result);
}

Result Floor(const Context&, const Args& args) {
  const std::optional<float> number = NumberAt(args, 0);
  // Rounds down, not towards zero: -2.5 gives -3.
  return number ? NumberToText(double(std::floor(*number))) : "0";
}

Result Mod(const Context&, const Args& args) {
  const std::optional<float> a = NumberAt(args, 0);
  const std::optional<float> b = NumberAt(args, 1);
  if (!a || !b || *b == 0) return "0";
  // The result takes the sign of the first number, so -7,3 gives -1.
  return Text(std::fmod(*a, *b));
}

Result Fraction(const Context&, const Args& args) {
  const std::optional<float> number = NumberAt(args, 0);
  // Measured from the whole number below, so it is not negative: -1.25 gives 0.75.
  return number ? Text(*number - std::floor(*number)) : "0";
}

Result Bool2Int(const Context&, const Args& args) {
  if (args.empty()) return "0";
  const std::string text = args[0].ToString();
  // The text 1 is tested apart from ParseBool, so it counts as true whether or not ParseBool
  // accepts digits.
  return ParseBool(text).value_or(false) || text == "1" ? "1" : "0";
}

Result Int2Bool(const Context&, const Args& args) {
  if (args.empty()) return "False";
  const std::string text = args[0].ToString();
  bool isTrue = false;
  // Whole numbers are tried first. A text such as 0.5 goes on to the float test and gives True,
  // and one that is no number at all stays False.
  if (const std::optional<int> integer = ParseInt(text)) {
    isTrue = *integer != 0;
  } else if (const std::optional<float> number = ParseFloat(text)) {
    isTrue = std::abs(*number) > std::numeric_limits<float>::denorm_min();
  }
  return isTrue ? "True" : "False";
}

using Function = Result (*)(const Context&, const Args&);

// Marks each keyword function with the keyword it answers.
struct CMDTableAttribute {
  std::string_view KeywordName;
  Function Run;
};

// Registering and unregistering both walk this table, so a row added here is covered by both.
constexpr CMDTableAttribute Keywords[] = {
    {GOLD_KEY, Gold},
    {PLAYER_NAME_KEY, PlayerName},
    {ACTOR_NAME_KEY, ActorName},
    {GREEN_NAME_KEY, GreenName},
    {BLUE_NAME_KEY, BlueName},
    {RED_NAME_KEY, RedName},
    {RAND_RANGE_KEY, RandRange},
    {ADD_KEY, Add},
    {SUB_KEY, Sub},
    {MUL_KEY, Mul},
    {DIV_KEY, Div},
    {RAND_KEY, Rand},
    {FLOOR_KEY, Floor},
    {MOD_KEY, Mod},
    {FRACTION_KEY, Fraction},
    {BOOL2INT_KEY, Bool2Int},
    {INT2BOOL_KEY, Int2Bool},
};

}  // namespace

void RegisterKeywords(IStoryKeywordHandler* handler) {
  if (!handler) {
    Log::Error("[StoryCMDKeywordExtension] KeywordHandler为空，无法注册关键字");
    return;
  }
  for (const CMDTableAttribute& keyword : Keywords) {
    // Captured by value, so the wrapper stays valid after the loop for as long as the handler
    // keeps it.
    const Function run = keyword.Run;
    handler->RegisterKeyword(std::string(keyword.KeywordName),
                             [run](const Context& context, const std::string& key, const Args& args) -> Result {
                               try {
                                 return run(context, args);
                               } catch (const std::exception& error) {
                                 Log::Error("[StoryCMDKeywordExtension] 执行关键字[{0}]时发生错误: {1}", key,
                                            error.what());
                                 // Nothing is returned instead of letting the exception reach the
                                 // handler, so one failing keyword does not break off the text
                                 // around it.
                                 return std::nullopt;
                               }
                             });
  }
}

void UnregisterKeywords(IStoryKeywordHandler* handler) {
  if (!handler) {
    Log::Error("[StoryCMDKeywordExtension] KeywordHandler为空，无法注销关键字");
    return;
  }
  for (const CMDTableAttribute& keyword : Keywords)
    handler->UnregisterKeyword(std::string(keyword.KeywordName));
}

}  // namespace sprout::StoryCMDKeywordExtension
