/*
 * Runs a fixed table of cases against the JSON library, the action reader and the range helpers,
 * and logs how many checks passed and failed. RunAllTests clears the counters, calls each case
 * through a member pointer and turns an exception into a failure. Many cases fill a record, send
 * it through text with ThroughText and compare its members. Assert does the counting and never
 * stops a case, so the cases guard their own pointers before they go on.
 */
#include "devtools/testscenes/QJsonTestRunner.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "devtools/testscenes/JsonTestRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "framework/actions/ActionReader.h"
#include "framework/json/QJsonUtility.h"
#include "framework/text/StringUtils.h"

namespace sprout {
namespace {

using namespace jsontest;

// A record's way through text: written, then read back as a new one.
template <class T>
std::shared_ptr<T> ThroughText(const T& record) {
  // The new record shares nothing with the old one, so a member lost on the way shows up with its
  // default value.
  return QJsonUtility::FromJson<T>(QJsonUtility::ToJson(record));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

bool Near(double actual, double expected, double tolerance) {
  // The bound itself does not count as near, and a NaN fails because every comparison with it is
  // false.
  return std::abs(actual - expected) < tolerance;
}

// Makes a value readable for the message of a failed comparison. The order of the branches
// matters: bool and char16_t are arithmetic types too, and would print as plain numbers if that
// branch came first. An optional is unwrapped by a second call, so one holding "hello" shows as
// hello and an empty one as null.
template <class T>
std::string Shown(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char16_t>) {
    return ToUtf8(char32_t(value));
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else if constexpr (requires { value.has_value(); }) {
    return value ? Shown(*value) : "null";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else {
    return std::string(value);
  }
}

// Sets the two members that the cases compare most often; the others keep their defaults.
BasicData Basic(int intVal, std::string stringVal) {
  BasicData data;
  data.IntVal = intVal;
  data.StringVal = std::move(stringVal);
  return data;
}

std::shared_ptr<BasicData> SharedBasic(int intVal, std::string stringVal) {
  return std::make_shared<BasicData>(Basic(intVal, std::move(stringVal)));
}

// The argument of an action, when it is there.
const ActionArgument* ArgumentOf(const std::optional<ActionParser>& action, int index) {
  // The pointer leads into the parser passed in and is valid only as long as that parser lives and
  // its arguments are not changed.
  return action && index < action->Count() ? &action->ActionArgs[size_t(index)] : nullptr;
}

// False for a missing argument as well as for one of another type.
template <class T>
bool ArgumentIs(const std::optional<ActionParser>& action, int index) {
  const ActionArgument* argument = ArgumentOf(action, index);
  return argument && argument->GetIf<T>();
}

// A missing argument or one of another type gives T(), such as 0, false or an empty string. A
// check therefore tells a miss from a hit only if it expects some other value.
template <class T>
T ArgumentValue(const std::optional<ActionParser>& action, int index) {
  const ActionArgument* argument = ArgumentOf(action, index);
  const T* value = argument ? argument->GetIf<T>() : nullptr;
  return value ? *value : T();
}

}  // namespace

// Records the outcome and returns in both cases, without throwing. A caller that needs the
// condition for its next lines has to test it again and leave by itself.
void QJsonTestRunner::Assert(bool condition, std::string_view testName, std::string_view detail) {
  if (condition) {
    ++_passCount;
    Log::Info("[PASS] {} {}", testName, detail);
  } else {
    ++_failCount;
    Log::Error("[FAIL] {} {}", testName, detail);
  }
}

// The two types may differ as long as they compare with ==. Container sizes are cast to int by the
// callers, so that they compare with plain int literals without mixing signed and unsigned.
template <class Expected, class Actual>
void QJsonTestRunner::AssertEqual(const Expected& expected, const Actual& actual, std::string_view testName) {
  const bool equal = expected == actual;
  // The message is built only for a failure, so Shown does not run on values that match.
  Assert(equal, testName, equal ? std::string() : fmt::format("期望={}, 实际={}", Shown(expected), Shown(actual)));
}

void QJsonTestRunner::RunAllTests() {
  // Cleared here so that a second run on the same object reports its own numbers.
  _passCount = 0;
  _failCount = 0;
  Log::Info("========== QJson 综合测试开始 ==========");
  // Each case catches nothing: the library answers bad input with exceptions, and a case that throws has failed.
  const std::pair<std::string_view, void (QJsonTestRunner::*)()> cases[] = {
      {"TestBasicTypes", &QJsonTestRunner::TestBasicTypes},
      {"TestStringEscaping", &QJsonTestRunner::TestStringEscaping},
      {"TestCollections", &QJsonTestRunner::TestCollections},
      {"TestLiteDictionary", &QJsonTestRunner::TestLiteDictionary},
      {"TestDictionary", &QJsonTestRunner::TestDictionary},
      {"TestQueue", &QJsonTestRunner::TestQueue},
      {"TestHashSet", &QJsonTestRunner::TestHashSet},
      {"TestStack", &QJsonTestRunner::TestStack},
      {"TestNestedObjects", &QJsonTestRunner::TestNestedObjects},
      {"TestEnum", &QJsonTestRunner::TestEnum},
      {"TestEnumCompactFormat", &QJsonTestRunner::TestEnumCompactFormat},
      {"TestEnumBackwardCompat", &QJsonTestRunner::TestEnumBackwardCompat},
      {"TestEnumCollections", &QJsonTestRunner::TestEnumCollections},
      {"TestQSerializeAttribute", &QJsonTestRunner::TestQSerializeAttribute},
      {"TestQSerializeBaseClass", &QJsonTestRunner::TestQSerializeBaseClass},
      {"TestQJsonNotNull", &QJsonTestRunner::TestQJsonNotNull},
      {"TestNewLikeDeserialize", &QJsonTestRunner::TestNewLikeDeserialize},
      {"TestPropertySerialization", &QJsonTestRunner::TestPropertySerialization},
      {"TestConvert", &QJsonTestRunner::TestConvert},
      {"TestEmptyAndNull", &QJsonTestRunner::TestEmptyAndNull},
      {"TestActionReaderSingle", &QJsonTestRunner::TestActionReaderSingle},
      {"TestActionReaderMultiple", &QJsonTestRunner::TestActionReaderMultiple},
      {"TestActionReaderNested", &QJsonTestRunner::TestActionReaderNested},
      {"TestActionParserTypePrefixes", &QJsonTestRunner::TestActionParserTypePrefixes},
      {"TestActionParserTypeInference", &QJsonTestRunner::TestActionParserTypeInference},
      {"TestStringUtilsRange", &QJsonTestRunner::TestStringUtilsRange},
      {"TestRoundTrip", &QJsonTestRunner::TestRoundTrip},
  };
  for (const auto& [name, run] : cases) {
    // The try stands inside the loop, so a case that throws loses its remaining checks while the
    // later cases still run. The checks it had already passed stay counted, and the exception adds
    // one failure under the case's name. Only types derived from std::exception are caught.
    try {
      (this->*run)();
    } catch (const std::exception& error) {
      Assert(false, name, fmt::format("异常: {}", error.what()));
    }
  }
  Log::Info("========== QJson 测试完成: 通过 {}, 失败 {} ==========", _passCount, _failCount);
}

void QJsonTestRunner::TestBasicTypes() {
  BasicData data;
  data.IntVal = 42;
  // Larger than 32 bits can hold, so a reader that cuts the value to an int is found out.
  data.LongVal = 9876543210;
  data.FloatVal = 3.14f;
  data.DoubleVal = 2.718281828;
  data.BoolVal = true;
  data.StringVal = "hello";
  data.CharVal = u'A';
  const auto back = ThroughText(data);
  AssertNotNull(back, "基础类型-反序列化非空");
  // The check above has already counted the failure; this only keeps the lines below from using a
  // null pointer.
  if (!back) return;
  AssertEqual(42, back->IntVal, "基础类型-int");
  AssertEqual(int64_t(9876543210), back->LongVal, "基础类型-long");
  // 3.14f is not exactly 3.14, so the comparison allows a small difference.
  Assert(Near(back->FloatVal, 3.14, 0.01), "基础类型-float");
  Assert(Near(back->DoubleVal, 2.718281828, 0.0001), "基础类型-double");
  AssertEqual(true, back->BoolVal, "基础类型-bool");
  AssertEqual(std::optional<std::string>("hello"), back->StringVal, "基础类型-string");
  AssertEqual(u'A', back->CharVal, "基础类型-char");
}

void QJsonTestRunner::TestStringEscaping() {
  StringEscapeData data;
  data.Normal = "plain text";
  data.WithQuotes = "say \"hi\"";
  data.WithNewline = "line1\nline2";
  data.WithTab = "col1\tcol2";
  data.WithBackslash = "path\\to\\file";
  // A quote, a backslash, a newline and a tab in one string, to test the escapes next to each
  // other.
  data.WithMixed = "a\"b\\c\nd\te";
  const std::string json = QJsonUtility::ToJson(data);
  // The text itself is examined before it is read back. A writer and a reader that both left out
  // the escaping could agree with each other and pass a round trip. The literal here stands for
  // two characters, a backslash and a quote.
  Assert(Contains(json, "\\\""), "转义-JSON含转义双引号");
  Assert(Contains(json, "\\n"), "转义-JSON含转义换行");
  Assert(Contains(json, "\\t"), "转义-JSON含转义制表");
  Assert(Contains(json, "\\\\"), "转义-JSON含转义反斜杠");
  const auto back = QJsonUtility::FromJson<StringEscapeData>(json);
  AssertNotNull(back, "转义-反序列化非空");
  if (!back) return;
  AssertEqual(data.Normal, back->Normal, "转义-普通文本");
  AssertEqual(data.WithQuotes, back->WithQuotes, "转义-双引号往返");
  AssertEqual(data.WithNewline, back->WithNewline, "转义-换行往返");
  AssertEqual(data.WithTab, back->WithTab, "转义-制表往返");
  AssertEqual(data.WithBackslash, back->WithBackslash, "转义-反斜杠往返");
  AssertEqual(data.WithMixed, back->WithMixed, "转义-混合往返");
}

void QJsonTestRunner::TestCollections() {
  CollectionData data;
  data.IntList = {1, 2, 3, 4, 5};
  data.IntArray = {10, 20, 30};
  data.StringList = {"a", "b", "c"};
  data.ObjectList = {SharedBasic(1, "first"), SharedBasic(2, "second")};
  const auto back = ThroughText(data);
  AssertNotNull(back, "集合-反序列化非空");
  // The lines below dereference all four members, so one missing member ends the case with a
  // single failure. A null record counts twice, once above and once here.
  if (!back || !back->IntList || !back->IntArray || !back->StringList || !back->ObjectList) {
    Assert(false, "集合-成员非空");
    return;
  }
  AssertEqual(5, int(back->IntList->size()), "集合-List<int>数量");
  // A list that came back too short gives 0, which differs from the expected 3, so the check fails
  // without reading past the end.
  AssertEqual(3, back->IntList->size() > 2 ? (*back->IntList)[2] : 0, "集合-List<int>值");
  AssertEqual(3, int(back->IntArray->size()), "集合-int[]长度");
  AssertEqual(20, (*back->IntArray)[1], "集合-int[]值");
  AssertEqual(3, int(back->StringList->size()), "集合-List<string>数量");
  AssertEqual(std::string("b"), back->StringList->size() > 1 ? (*back->StringList)[1] : "", "集合-List<string>值");
  AssertEqual(2, int(back->ObjectList->size()), "集合-List<对象>数量");
  // Tests both that a second element exists and that its pointer is not null, as the next line
  // goes through it.
  const bool hasSecond = back->ObjectList->size() > 1 && (*back->ObjectList)[1];
  AssertEqual(std::optional<std::string>("second"),
              hasSecond ? (*back->ObjectList)[1]->StringVal : std::optional<std::string>(), "集合-List<对象>嵌套值");
}

void QJsonTestRunner::TestLiteDictionary() {
  LiteDictData data;
  // Keys that are not strings: they have to come back as ints for the lookup by 2 to find "two".
  data.IntKeyDict = std::make_shared<LiteDictionary<int, std::string>>(
      std::initializer_list<std::pair<int, std::string>>{{1, "one"}, {2, "two"}, {3, "three"}});
  data.ObjectValueDict = std::make_shared<LiteDictionary<std::string, std::shared_ptr<BasicData>>>();
  data.ObjectValueDict->Set("item", SharedBasic(99, "nested"));
  const auto back = ThroughText(data);
  AssertNotNull(back, "LiteDict-反序列化非空");
  if (!back || !back->IntKeyDict || !back->ObjectValueDict) {
    Assert(false, "LiteDict-成员非空");
    return;
  }
  AssertEqual(3, back->IntKeyDict->Count(), "LiteDict-int key数量");
  AssertEqual(std::string("two"), back->IntKeyDict->GetValue(2), "LiteDict-int key取值");
  AssertEqual(1, back->ObjectValueDict->Count(), "LiteDict-对象值数量");
  const std::shared_ptr<BasicData> item = back->ObjectValueDict->GetValue("item");
  AssertEqual(99, item ? item->IntVal : 0, "LiteDict-对象值嵌套");
}

void QJsonTestRunner::TestDictionary() {
  DictData data;
  // The optional starts empty and must hold a map before the lines below may dereference it.
  data.IntDict.emplace();
  (*data.IntDict)["a"] = 1;
  (*data.IntDict)["b"] = 2;
  data.ObjectDict.emplace();
  (*data.ObjectDict)["x"] = SharedBasic(10, "ten");
  const auto back = ThroughText(data);
  AssertNotNull(back, "Dict-反序列化非空");
  if (!back || !back->IntDict || !back->ObjectDict) {
    Assert(false, "Dict-成员非空");
    return;
  }
  AssertEqual(2, int(back->IntDict->size()), "Dict-基础值数量");
  // The key is looked for first, and 0 stands in for a missing one, so that a lost entry is
  // reported as a mismatch against 2.
  AssertEqual(2, back->IntDict->contains("b") ? back->IntDict->at("b") : 0, "Dict-基础值取值");
  AssertEqual(1, int(back->ObjectDict->size()), "Dict-对象值数量");
  const bool hasX = back->ObjectDict->contains("x") && back->ObjectDict->at("x");
  AssertEqual(std::optional<std::string>("ten"), hasX ? back->ObjectDict->at("x")->StringVal : std::nullopt,
              "Dict-对象值嵌套");
}

void QJsonTestRunner::TestQueue() {
  QueueData data;
  data.IntQueue.emplace();
  for (const int value : {10, 20, 30})
    data.IntQueue->push(value);
  const std::string json = QJsonUtility::ToJson(data);
  // Fixes the order in the text, front of the queue first, but accepts it with or without spaces
  // after the commas.
  Assert(Contains(json, "[10,20,30]") || Contains(json, "[10, 20, 30]"), "Queue-序列化为JSON数组");
  const auto back = QJsonUtility::FromJson<QueueData>(json);
  AssertNotNull(back, "Queue-反序列化非空");
  if (!back) return;
  AssertNotNull(back->IntQueue, "Queue-队列非空");
  if (!back->IntQueue) return;
  // A reference, because std::queue offers no iteration: the elements can be seen only by popping
  // them from the record itself.
  std::queue<int>& queue = *back->IntQueue;
  AssertEqual(3, int(queue.size()), "Queue-元素数量");
  for (const auto& [expected, name] :
       {std::pair{10, "Queue-首元素(FIFO)"}, {20, "Queue-第二元素"}, {30, "Queue-第三元素"}}) {
    // If the queue runs out early, 0 takes the place of the front and the loop goes on, so each
    // lost element is a failure under its own name.
    AssertEqual(expected, queue.empty() ? 0 : queue.front(), name);
    if (!queue.empty()) queue.pop();
  }
}

void QJsonTestRunner::TestHashSet() {
  HashSetData data;
  data.IntSet = std::set<int>{1, 2, 3, 4, 5};
  data.StringSet = std::set<std::string>{"a", "b", "c"};
  const auto back = ThroughText(data);
  AssertNotNull(back, "HashSet-反序列化非空");
  if (!back) return;
  AssertNotNull(back->IntSet, "HashSet-int集合非空");
  // No early return here: the set of strings is checked even when the set of ints is missing.
  if (back->IntSet) {
    AssertEqual(5, int(back->IntSet->size()), "HashSet-int元素数量");
    Assert(back->IntSet->contains(3), "HashSet-int包含3");
    Assert(!back->IntSet->contains(99), "HashSet-int不含99");
  }
  AssertNotNull(back->StringSet, "HashSet-string集合非空");
  if (back->StringSet) {
    AssertEqual(3, int(back->StringSet->size()), "HashSet-string元素数量");
    Assert(back->StringSet->contains("b"), "HashSet-string包含b");
  }
}

// Checks that a stack keeps its order. Pushing 1, 2, 3 leaves 3 on top, and a stack gives up its
// elements from the top. Writing them as they are popped and pushing them in that same order would
// turn the stack over and leave 1 on top. The pops below expect 3, 2, 1.
void QJsonTestRunner::TestStack() {
  StackData data;
  data.IntStack.emplace();
  for (const int value : {1, 2, 3})
    data.IntStack->push(value);
  const auto back = ThroughText(data);
  AssertNotNull(back, "Stack-反序列化非空");
  if (!back) return;
  AssertNotNull(back->IntStack, "Stack-栈非空");
  if (!back->IntStack) return;
  std::stack<int>& stack = *back->IntStack;
  AssertEqual(3, int(stack.size()), "Stack-元素数量");
  for (const auto& [expected, name] :
       {std::pair{3, "Stack-栈顶元素(LIFO)"}, {2, "Stack-第二元素"}, {1, "Stack-栈底元素"}}) {
    AssertEqual(expected, stack.empty() ? 0 : stack.top(), name);
    if (!stack.empty()) stack.pop();
  }
}

void QJsonTestRunner::TestNestedObjects() {
  NestedData data;
  data.Name = "outer";
  data.Inner = SharedBasic(7, "inner");
  data.InnerList = {SharedBasic(1, "a"), SharedBasic(2, "b")};
  const auto back = ThroughText(data);
  AssertNotNull(back, "嵌套-反序列化非空");
  if (!back) return;
  AssertEqual(std::string("outer"), back->Name, "嵌套-顶层字段");
  AssertNotNull(back->Inner, "嵌套-内部对象非空");
  AssertEqual(7, back->Inner ? back->Inner->IntVal : 0, "嵌套-内部对象值");
  AssertEqual(2, back->InnerList ? int(back->InnerList->size()) : 0, "嵌套-内部列表数量");
}

void QJsonTestRunner::TestEnum() {
  const auto back = ThroughText(EnumData{TestColor::Blue, 42});
  AssertNotNull(back, "枚举-反序列化非空");
  if (!back) return;
  AssertEqual(TestColor::Blue, back->Color, "枚举-值往返");
  // The int follows the enum in the record, so this also shows that the reader went on at the
  // right place after it.
  AssertEqual(42, back->IntVal, "枚举-旁边int字段");
}

void QJsonTestRunner::TestEnumCompactFormat() {
  const std::string json = QJsonUtility::ToJson(EnumData{TestColor::Green, 7});
  // The whole text goes along as the detail, so the log shows what was written, also when the
  // check passes.
  Assert(!Contains(json, "value__"), "枚举新格式-不含value__", json);
  // Looks for the number right after the colon, so a writer that puts a space there fails this
  // check.
  Assert(Contains(json, "\"Color\":1"), "枚举新格式-序列化为整数", json);
}

void QJsonTestRunner::TestEnumBackwardCompat() {
  // An enum may also be stored as an object with its number inside. The 2 has to become Blue, and
  // IntVal behind it shows that the reader left the inner object correctly.
  const auto back = QJsonUtility::FromJson<EnumData>(R"({"Color":{"value__":2},"IntVal":99})");
  AssertNotNull(back, "枚举旧格式-反序列化非空");
  if (!back) return;
  AssertEqual(TestColor::Blue, back->Color, "枚举旧格式-正确还原Blue");
  AssertEqual(99, back->IntVal, "枚举旧格式-int字段");
}

void QJsonTestRunner::TestEnumCollections() {
  using enum TestColor;
  EnumCollectionData data;
  data.ColorList = {Red, Green, Blue};
  data.ColorDict.emplace();
  (*data.ColorDict)["primary"] = Blue;
  (*data.ColorDict)["secondary"] = Green;
  data.ColorSet = std::set<TestColor>{Red, Blue};
  data.ColorQueue.emplace();
  data.ColorQueue->push(Green);
  data.ColorQueue->push(Blue);
  const auto back = ThroughText(data);
  AssertNotNull(back, "枚举集合-反序列化非空");
  if (!back || !back->ColorList || !back->ColorDict || !back->ColorSet || !back->ColorQueue) {
    Assert(false, "枚举集合-成员非空");
    return;
  }
  AssertEqual(3, int(back->ColorList->size()), "枚举集合-List数量");
  // Red takes the place of a missing element in this case because the comparisons that use it
  // expect Blue or Green.
  AssertEqual(Blue, back->ColorList->size() > 2 ? (*back->ColorList)[2] : Red, "枚举集合-List值");
  AssertEqual(Blue, back->ColorDict->contains("primary") ? back->ColorDict->at("primary") : Red, "枚举集合-Dict值");
  AssertEqual(2, int(back->ColorSet->size()), "枚举集合-HashSet数量");
  Assert(back->ColorSet->contains(Red), "枚举集合-HashSet含Red");
  AssertEqual(2, int(back->ColorQueue->size()), "枚举集合-Queue数量");
  AssertEqual(Green, back->ColorQueue->empty() ? Red : back->ColorQueue->front(), "枚举集合-Queue首元素");
}

void QJsonTestRunner::TestQSerializeAttribute() {
  PrivateFieldData data;
  data.PublicVal = 10;
  data.SetPrivate(99);
  const std::string json = QJsonUtility::ToJson(data);
  Assert(Contains(json, "_privateVal"), "[QSerialize]-JSON含私有字段");
  const auto back = QJsonUtility::FromJson<PrivateFieldData>(json);
  // A null record gives 0 in both checks, which matches neither 10 nor 99, so no separate check
  // for null is needed.
  AssertEqual(10, back ? back->PublicVal : 0, "[QSerialize]-公有字段");
  AssertEqual(99, back ? back->GetPrivate() : 0, "[QSerialize]-私有字段往返");
}

void QJsonTestRunner::TestQSerializeBaseClass() {
  ChildData data;
  data.IntVal = 42;
  data.StringVal = "parent";
  data.BoolVal = true;
  data.ChildField = "child";
  const std::string json = QJsonUtility::ToJson(data);
  // Base and derived members are expected side by side in one object. The values read back below
  // show that both groups are also restored.
  Assert(Contains(json, "IntVal"), "继承-JSON含父类字段");
  Assert(Contains(json, "ChildField"), "继承-JSON含子类字段");
  const auto back = QJsonUtility::FromJson<ChildData>(json);
  AssertEqual(42, back ? back->IntVal : 0, "继承-父类int");
  AssertEqual(std::optional<std::string>("parent"), back ? back->StringVal : std::nullopt, "继承-父类string");
  AssertEqual(std::string("child"), back ? back->ChildField : "", "继承-子类字段");
}

void QJsonTestRunner::TestQJsonNotNull() {
  // Items and Dict are left out of the text on purpose: the reader has to create them, not merely
  // fill them.
  const auto back = QJsonUtility::FromJson<NotNullData>(R"({"Id":5})");
  AssertNotNull(back, "NotNull-反序列化非空");
  if (!back) return;
  AssertEqual(5, back->Id, "NotNull-Id值");
  AssertNotNull(back->Items, "NotNull-List自动创建");
  AssertNotNull(back->Dict, "NotNull-LiteDict自动创建");
  // The expected size is 0, so a missing container is given as -1; with 0 it would pass as an
  // empty one.
  AssertEqual(0, back->Items ? int(back->Items->size()) : -1, "NotNull-List初始为空");
  AssertEqual(0, back->Dict ? back->Dict->Count() : -1, "NotNull-LiteDict初始为空");
}

void QJsonTestRunner::TestNewLikeDeserialize() {
  // No text is involved here: an instance made directly must follow the same rule that its marked
  // members are not null.
  const auto made = QJsonUtility::NewLikeDeserialize<NotNullData>();
  AssertNotNull(made, "NewLike-实例非空");
  AssertNotNull(made ? made->Items : nullptr, "NewLike-List自动创建");
  AssertNotNull(made ? made->Dict : nullptr, "NewLike-LiteDict自动创建");
}

void QJsonTestRunner::TestPropertySerialization() {
  PropertyData data;
  data.FieldVal = 10;
  data.SetReadWriteProp("test");
  const std::string json = QJsonUtility::ToJson(data);
  Assert(Contains(json, "FieldVal"), "属性-JSON含字段");
  // The search respects case, so the private member's own name, _readWriteProp, would not satisfy
  // it. The text must use the name given in the FIELDS entry.
  Assert(Contains(json, "ReadWriteProp"), "属性-JSON含可读写属性");
  const auto back = QJsonUtility::FromJson<PropertyData>(json);
  AssertEqual(10, back ? back->FieldVal : 0, "属性-字段往返");
  AssertEqual(std::string("test"), back ? back->GetReadWriteProp() : "", "属性-可读写属性往返");
}

void QJsonTestRunner::TestConvert() {
  BasicData source = Basic(42, "hello");
  source.BoolVal = true;
  // Source and target have the same type here, so the members can be compared one to one.
  const auto target = QJsonUtility::Convert<BasicData>(source);
  AssertNotNull(target, "Convert-目标非空");
  if (!target) return;
  AssertEqual(42, target->IntVal, "Convert-int");
  AssertEqual(std::optional<std::string>("hello"), target->StringVal, "Convert-string");
  AssertEqual(true, target->BoolVal, "Convert-bool");
}

void QJsonTestRunner::TestEmptyAndNull() {
  const auto empty = ThroughText(Basic(0, ""));
  // An optional holding an empty string is not equal to std::nullopt, so the check fails if the
  // empty string comes back as null.
  AssertEqual(std::optional<std::string>(""), empty ? empty->StringVal : std::nullopt, "边界-空字符串往返");
  BasicData withNull;
  const auto null = ThroughText(withNull);
  // The record must exist while its string is absent; a null record is a failure too.
  Assert(null && !null->StringVal, "边界-null字符串");
  CollectionData collections;
  // Each emplace makes an empty container, which has to return as an empty one and not as null.
  // The sizes below use -1 for a missing container, since 0 is the right answer.
  collections.IntList.emplace();
  collections.IntArray.emplace();
  collections.StringList.emplace();
  collections.ObjectList.emplace();
  const auto back = ThroughText(collections);
  Assert(back && back->IntList, "边界-空List非空");
  AssertEqual(0, back && back->IntList ? int(back->IntList->size()) : -1, "边界-空List数量");
  AssertEqual(0, back && back->IntArray ? int(back->IntArray->size()) : -1, "边界-空Array长度");
}

void QJsonTestRunner::TestActionReaderSingle() {
  // The name stands before the colon and the arguments after it. story_001 contains digits but is
  // expected to remain text.
  const std::optional<ActionParser> single = ActionReader::ReadActionParser("[PlayStory:story_001]", true);
  Assert(single.has_value(), "Action单个-解析非空");
  AssertEqual(std::string("PlayStory"), single ? single->ActionName : "", "Action单个-名称");
  AssertEqual(1, single ? single->Count() : -1, "Action单个-参数数量");
  AssertEqual(std::string("story_001"), ArgumentValue<std::string>(single, 0), "Action单个-参数值");
  const std::optional<ActionParser> bare = ActionReader::ReadActionParser("[DoSomething]", true);
  Assert(bare.has_value(), "Action无参-解析非空");
  AssertEqual(std::string("DoSomething"), bare ? bare->ActionName : "", "Action无参-名称");
  // An action without a colon has 0 arguments, so -1 marks the case where nothing was parsed.
  AssertEqual(0, bare ? bare->Count() : -1, "Action无参-参数数量");
}

void QJsonTestRunner::TestActionReaderMultiple() {
  // Three actions follow each other with nothing between them. The comma inside the second one
  // separates its arguments 2 and 3 and does not start a new action.
  const std::vector<ActionParser> actions = ActionReader::ReadActionParsers("[A:1][B:2,3][C]", true);
  AssertEqual(3, int(actions.size()), "Action多个-数量");
  // The lines below index up to 2, so a shorter list ends the case after the failure just counted.
  if (actions.size() < 3) return;
  AssertEqual(std::string("A"), actions[0].ActionName, "Action多个-第1个名称");
  AssertEqual(std::string("B"), actions[1].ActionName, "Action多个-第2个名称");
  AssertEqual(2, actions[1].Count(), "Action多个-第2个参数数量");
  AssertEqual(std::string("C"), actions[2].ActionName, "Action多个-第3个名称");
  AssertEqual(0, actions[2].Count(), "Action多个-第3个无参");
}

void QJsonTestRunner::TestActionReaderNested() {
  // The comma inside the inner brackets belongs to the inner action. The outer one has 2
  // arguments, the action Inner with a and b, and normalArg; a split at every comma would give 3
  // pieces.
  const std::optional<ActionParser> outer = ActionReader::ReadActionParser("[Outer:[Inner:a,b],normalArg]", true);
  Assert(outer.has_value(), "Action嵌套-解析非空");
  AssertEqual(std::string("Outer"), outer ? outer->ActionName : "", "Action嵌套-外层名称");
  AssertEqual(2, outer ? outer->Count() : -1, "Action嵌套-参数数量");
  Assert(ArgumentIs<ActionParser>(outer, 0), "Action嵌套-第1参数是ActionParser");
  const ActionArgument* first = ArgumentOf(outer, 0);
  const ActionParser* inner = first ? first->GetIf<ActionParser>() : nullptr;
  AssertEqual(std::string("Inner"), inner ? inner->ActionName : "", "Action嵌套-内层名称");
  AssertEqual(2, inner ? inner->Count() : -1, "Action嵌套-内层参数数量");
  // Reads through the pointer into the outer action, and only after the count shows that there is
  // a first argument.
  const std::string* innerFirst = inner && inner->Count() > 0 ? inner->ActionArgs[0].GetIf<std::string>() : nullptr;
  AssertEqual(std::string("a"), innerFirst ? *innerFirst : "", "Action嵌套-内层第1参数");
}

void QJsonTestRunner::TestActionParserTypePrefixes() {
  // Each prefix forces the type of what follows it: #s keeps 123 as text although it looks like a
  // number. The type and the value are checked separately, so that a failure tells which of the
  // two is wrong.
  const std::optional<ActionParser> action = ActionReader::ReadActionParser("[Test:#s123,#i42,#f1.5,#btrue]", true);
  Assert(action.has_value(), "类型前缀-解析非空");
  AssertEqual(4, action ? action->Count() : -1, "类型前缀-参数数量");
  Assert(ArgumentIs<std::string>(action, 0), "类型前缀-#s是string");
  AssertEqual(std::string("123"), ArgumentValue<std::string>(action, 0), "类型前缀-#s值");
  Assert(ArgumentIs<int>(action, 1), "类型前缀-#i是int");
  AssertEqual(42, ArgumentValue<int>(action, 1), "类型前缀-#i值");
  Assert(ArgumentIs<float>(action, 2), "类型前缀-#f是float");
  Assert(Near(ArgumentValue<float>(action, 2), 1.5, 0.01), "类型前缀-#f值");
  Assert(ArgumentIs<bool>(action, 3), "类型前缀-#b是bool");
  // Expects true because ArgumentValue gives false for an argument that is missing or not a bool.
  AssertEqual(true, ArgumentValue<bool>(action, 3), "类型前缀-#b值");
}

void QJsonTestRunner::TestActionParserTypeInference() {
  // The same four types without prefixes, chosen by the look of the text. 42 could be read as a
  // float as well, so the case requires int to win, and 3.14 has to become a float.
  const std::optional<ActionParser> action = ActionReader::ReadActionParser("[Test:42,3.14,true,hello]", true);
  Assert(action.has_value(), "类型推断-解析非空");
  AssertEqual(4, action ? action->Count() : -1, "类型推断-参数数量");
  Assert(ArgumentIs<int>(action, 0), "类型推断-整数→int");
  Assert(ArgumentIs<float>(action, 1), "类型推断-小数→float");
  Assert(ArgumentIs<bool>(action, 2), "类型推断-布尔→bool");
  Assert(ArgumentIs<std::string>(action, 3), "类型推断-文本→string");
}

void QJsonTestRunner::TestStringUtilsRange() {
  // Both ends belong to the range: 1 to 5 gives five numbers, joined with commas.
  AssertEqual(std::string("1,2,3,4,5"), StringUtils::DecodeRangeNum("Range(1,5)"), "Range-基础展开");
  // The comma in the brackets is part of the range and not a separator between entries. The 1
  // stands alone and the range adds 3, 4 and 5, which makes four numbers.
  const std::vector<int> list = StringUtils::DecodeRangeNumList("1,Range(3,5)");
  AssertEqual(4, int(list.size()), "Range-List数量");
  AssertEqual(1, list.empty() ? 0 : list.front(), "Range-List首元素");
  AssertEqual(5, list.empty() ? 0 : list.back(), "Range-List末元素");
  // A plain number without a comma or a range gives a list of one.
  const std::vector<int> single = StringUtils::DecodeRangeNumList("42");
  AssertEqual(1, int(single.size()), "Range-单数字数量");
  AssertEqual(42, single.empty() ? 0 : single.front(), "Range-单数字值");
  const std::vector<float> floats = StringUtils::DecodeRangeFloatNumList("1.5,2.5,3.5");
  AssertEqual(3, int(floats.size()), "RangeFloat-数量");
  // The size is tested first, so a list that is too short fails without an access past its end.
  Assert(floats.size() > 1 && Near(floats[1], 2.5, 0.01), "RangeFloat-值");
}

void QJsonTestRunner::TestRoundTrip() {
  NestedData data;
  data.Name = "test\"with\\special\nchars";
  data.Inner = std::make_shared<BasicData>();
  // The limits of the types come next: a reader that goes through a narrower type, or takes the
  // int64_t limit through a double, would change the digits.
  data.Inner->IntVal = std::numeric_limits<int>::max();
  data.Inner->LongVal = std::numeric_limits<int64_t>::max();
  data.Inner->FloatVal = std::numeric_limits<float>::lowest();
  data.Inner->BoolVal = false;
  data.Inner->StringVal = "中文测试";
  // One UTF-16 unit that takes three bytes in UTF-8, so a reader that takes a single byte for the
  // character would lose it.
  data.Inner->CharVal = u'字';
  data.InnerList = {SharedBasic(0, ""), SharedBasic(-1, "negative")};
  const std::string first = QJsonUtility::ToJson(data);
  const auto back = QJsonUtility::FromJson<NestedData>(first);
  // Writing the copy again and comparing the two texts covers the written members at once,
  // including those without a check of their own, such as the float limit. A null copy gives an
  // empty string, which cannot equal the first text.
  const std::string second = back ? QJsonUtility::ToJson(*back) : std::string();
  AssertEqual(first, second, "往返-二次序列化一致");
  // The equal texts alone would not show a member that the writer spoils in the same way both
  // times, so some values are also compared with the source.
  AssertEqual(data.Name, back ? back->Name : "", "往返-特殊字符保留");
  const bool hasInner = back && back->Inner;
  AssertEqual(std::optional<std::string>("中文测试"), hasInner ? back->Inner->StringVal : std::nullopt,
              "往返-中文保留");
  AssertEqual(std::numeric_limits<int>::max(), hasInner ? back->Inner->IntVal : 0, "往返-int最大值");
}

}  // namespace sprout
