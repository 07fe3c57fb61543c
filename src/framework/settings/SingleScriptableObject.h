#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Singletons.h"
#include "engine/core/TypeName.h"
#include "framework/assets/AssetProvider.h"

namespace sprout {

// The base of a configuration of which there is one, at "Config/ScriptObject/" and the name of its class.
template <class T>
class SingleScriptableObject : public Asset {
 public:
  // Never null: without such an asset it is a T with its defaults.
  static std::shared_ptr<T> Instance() {
    auto& instance = Singletons::Get<std::shared_ptr<T>>();
    if (!instance) {
      const std::string path = std::string("Config/ScriptObject/").append(TypeName<T>());
      instance = std::dynamic_pointer_cast<T>(AssetProvider::Get().LoadIfPresent(path));
    }
    if (!instance) instance = std::make_shared<T>();
    return instance;
  }
};

}  // namespace sprout
