#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace sprout {

// The self-test of the JSON library and its companions: the field marks, the action strings and the number ranges.
// When its scene starts it runs every case in a fixed order, logs a line for each assertion and the two counts at the
// end. A failed assertion is logged as an error and the run goes on.
class QJsonTestRunner : public Component {
 public:
  void RunAllTests();

 protected:
  void Start() override { RunAllTests(); }

 private:
  void TestBasicTypes();
  void TestStringEscaping();
  void TestCollections();
  void TestLiteDictionary();
  void TestDictionary();
  void TestQueue();
  void TestHashSet();
  void TestStack();
  void TestNestedObjects();
  void TestEnum();
  void TestEnumCompactFormat();
  void TestEnumBackwardCompat();
  void TestEnumCollections();
  void TestQSerializeAttribute();
  void TestQSerializeBaseClass();
  void TestQJsonNotNull();
  void TestNewLikeDeserialize();
  void TestPropertySerialization();
  void TestConvert();
  void TestEmptyAndNull();
  void TestActionReaderSingle();
  void TestActionReaderMultiple();
  void TestActionReaderNested();
  void TestActionParserTypePrefixes();
  void TestActionParserTypeInference();
  void TestStringUtilsRange();
  void TestRoundTrip();

  void Assert(bool condition, std::string_view testName, std::string_view detail = {});
  template <class T>
  void AssertNotNull(const T& value, std::string_view testName) {
    Assert(static_cast<bool>(value), testName, "对象为 null");
  }
  template <class Expected, class Actual>
  void AssertEqual(const Expected& expected, const Actual& actual, std::string_view testName);

  int _passCount = 0;
  int _failCount = 0;

  FIELDS_DERIVED(QJsonTestRunner, Component)
};

}  // namespace sprout
