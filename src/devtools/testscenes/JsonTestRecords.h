/*
 * Gives the JSON self-test its sample types, with the members of each listed in a FIELDS macro.
 * Entries in parentheses add a flag or a pair of accessors to a member. Many members sit in an
 * std::optional or a shared_ptr, so that a missing value can be told from an empty one.
 * QJsonTestRunner fills the records, passes them through text and compares what comes back.
 */
#pragma once

#include <queue>
#include <set>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/json/SavedRecord.h"

// The records that the JSON self-test passes through text: one of each shape that the library must read and write.
namespace sprout::jsontest {

// Also serves as the element of the object collections below and as the base of ChildData, so a
// change here reaches those cases too.
struct BasicData {
  int IntVal = 0;
  int64_t LongVal = 0;
  float FloatVal = 0;
  double DoubleVal = 0;
  bool BoolVal = false;
  // Optional, because the tests expect a null string and an empty one to stay different.
  std::optional<std::string> StringVal;
  // Holds one UTF-16 unit, enough for u'A' or u'字' but not for a character outside the basic
  // plane.
  char16_t CharVal = 0;
  FIELDS(BasicData, IntVal, LongVal, FloatVal, DoubleVal, BoolVal, StringVal, CharVal)
};

struct StringEscapeData {
  std::string Normal;
  std::string WithQuotes;
  std::string WithNewline;
  std::string WithTab;
  std::string WithBackslash;
  std::string WithMixed;
  FIELDS(StringEscapeData, Normal, WithQuotes, WithNewline, WithTab, WithBackslash, WithMixed)
};

struct CollectionData {
  std::optional<std::vector<int>> IntList;
  // A growable array: the fixed std::array cannot be empty.
  std::optional<std::vector<int>> IntArray;
  std::optional<std::vector<std::string>> StringList;
  std::optional<std::vector<std::shared_ptr<BasicData>>> ObjectList;
  FIELDS(CollectionData, IntList, IntArray, StringList, ObjectList)
};

struct LiteDictData {
  std::shared_ptr<LiteDictionary<int, std::string>> IntKeyDict;
  std::shared_ptr<LiteDictionary<std::string, std::shared_ptr<BasicData>>> ObjectValueDict;
  FIELDS(LiteDictData, IntKeyDict, ObjectValueDict)
};

struct DictData {
  std::optional<OrderedMap<std::string, int>> IntDict;
  std::optional<OrderedMap<std::string, std::shared_ptr<BasicData>>> ObjectDict;
  FIELDS(DictData, IntDict, ObjectDict)
};

struct QueueData {
  std::optional<std::queue<int>> IntQueue;
  FIELDS(QueueData, IntQueue)
};

struct HashSetData {
  std::optional<std::set<int>> IntSet;
  std::optional<std::set<std::string>> StringSet;
  FIELDS(HashSetData, IntSet, StringSet)
};

struct StackData {
  std::optional<std::stack<int>> IntStack;
  FIELDS(StackData, IntStack)
};

struct NestedData {
  std::string Name;
  std::shared_ptr<BasicData> Inner;
  std::optional<std::vector<std::shared_ptr<BasicData>>> InnerList;
  FIELDS(NestedData, Name, Inner, InnerList)
};

// The tests rely on these numbers: Green must be written as 1, and a stored 2 must read as Blue.
enum class TestColor { Red = 0, Green = 1, Blue = 2 };
ENUM_NAMES(TestColor, Red, Green, Blue)

struct EnumData {
  TestColor Color = TestColor::Red;
  int IntVal = 0;
  FIELDS(EnumData, Color, IntVal)
};

struct EnumCollectionData {
  std::optional<std::vector<TestColor>> ColorList;
  std::optional<OrderedMap<std::string, TestColor>> ColorDict;
  std::optional<std::set<TestColor>> ColorSet;
  std::optional<std::queue<TestColor>> ColorQueue;
  FIELDS(EnumCollectionData, ColorList, ColorDict, ColorSet, ColorQueue)
};

class PrivateFieldData {
 public:
  int PublicVal = 0;
  void SetPrivate(int value) { _privateVal = value; }
  int GetPrivate() const { return _privateVal; }

 private:
  int _privateVal = 0;
  // The flag marks a private member that must be written all the same; the test looks for it in
  // the text under its own name.
  FIELDS(PrivateFieldData, PublicVal, (_privateVal, QSerialize))
};

// Its base's members are written with its own.
struct ChildData : BasicData {
  std::string ChildField;
  FIELDS_DERIVED(ChildData, BasicData, ChildField)
};

// Both pointers start as null. The test reads text that names neither and expects the flag to turn
// each into an empty container.
struct NotNullData {
  int Id = 0;
  std::shared_ptr<std::vector<int>> Items;
  std::shared_ptr<LiteDictionary<std::string, int>> Dict;
  FIELDS(NotNullData, Id, (Items, QJsonNotNull), (Dict, QJsonNotNull))
};

class PropertyData {
 public:
  int FieldVal = 0;
  const std::string& GetReadWriteProp() const { return _readWriteProp; }
  void SetReadWriteProp(std::string value) { _readWriteProp = std::move(value); }

 private:
  std::string _readWriteProp;
  // The entry gives a name and two accessors in place of a member, so the value is read through
  // the getter and stored through the setter.
  FIELDS(PropertyData, FieldVal, (ReadWriteProp, GetReadWriteProp, SetReadWriteProp))
};

}  // namespace sprout::jsontest
