#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Layout.h"
#include "engine/fields/Fields.h"

namespace sprout {

// A template for the pool, under its name. The layout's root has a GamePoolAbstract.
struct PoolObject {
  std::string Table;
  std::shared_ptr<Layout> Poolobject;

  FIELDS(PoolObject, Table, Poolobject)
};

// A named list of templates.
class GamePoolConfig : public Asset {
 public:
  std::string ConfigName;
  std::vector<PoolObject> PoolList;

  FIELDS(GamePoolConfig, ConfigName, PoolList)
};

}  // namespace sprout
