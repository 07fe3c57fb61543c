/*
 * Holds the settings of an ad network as an asset, all of them text: single values, one pair for
 * each kind of ad, and a list of further pairs. Both types name all their members in FIELDS.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

struct AdKeyValue {
  std::string key;
  std::string value;
  FIELDS(AdKeyValue, key, value)
};

// The ad network's ids, placements and options.
class ADConfig : public Asset {
 public:
  std::string ConfigName;
  std::string Id;
  std::string Key;
  std::string Key2;
  AdKeyValue BaseAwardAdKeyValue;
  AdKeyValue BaseInteractionAdKeyValue;
  AdKeyValue BaseSplashAdKeyValue;
  std::vector<AdKeyValue> CommonKeyValues;
  FIELDS(ADConfig, ConfigName, Id, Key, Key2, BaseAwardAdKeyValue, BaseInteractionAdKeyValue, BaseSplashAdKeyValue,
         CommonKeyValues)
};

}  // namespace sprout
