/*
 * Parses the input as JSON, writes it out and parses that again, then does the same by way of a
 * typed record.
 */
#include "engine/core/Utf.h"
#include "framework/json/QJsonUtility.h"
#include "framework/json/SampleRecords.h"
#include "fuzz/Fuzz.h"

namespace sprout {

void Fuzz(std::string_view input) {
  std::shared_ptr<IJsonDemoder> root;
  try {
    root = QJsonUtility::ToJsonDemoderJson(input);
  } catch (const DataException&) {
  } catch (const std::out_of_range&) {
  }
  if (!root) return;
  const std::string written = root->Serialization();
  Demand(IsValidUtf8(written), "what is written is UTF-8");
  // Outside the try, so an exception while parsing our own output ends the program.
  Demand(QJsonUtility::ToJsonDemoderJson(written) != nullptr, "what is written can be parsed");

  std::string saved;
  try {
    const auto record = root->Deserialization<samples::Everything>();
    if (!record) return;
    saved = QJsonUtility::ToJson(record);
  } catch (const DataException&) {
    // Valid JSON need not fit the record, so this is no failure.
    return;
  }
  Demand(QJsonUtility::FromJson<samples::Everything>(saved) != nullptr, "a record that is saved can be read");
}

}  // namespace sprout
