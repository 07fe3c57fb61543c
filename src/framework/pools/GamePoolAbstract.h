#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/scene/Component.h"

namespace sprout {

// Something that is put away and brought out again in place of being destroyed and made anew.
class GamePoolInterface {
 public:
  virtual ~GamePoolInterface() = default;
  virtual void Pool_Disable() = 0;
  virtual void Pool_Enable() = 0;
};

// The base of the component on the root of every object that GamePoolManager hands out.
class GamePoolAbstract : public Component, public GamePoolInterface {
 public:
  // Once, when the object is made.
  virtual void OnPool_Init() = 0;
  void Pool_Disable() override;
  void Pool_Enable() override;

  // Whether it lies in the pool.
  bool IsDisable() const { return _isDisable; }
  void DestroyPoolObject();

  template <class T>
  void SetSubTable(const T& subTable) {
    if constexpr (std::is_enum_v<T>) {
      SubTable = EnumName(subTable);
    } else {
      SubTable = fmt::format("{}", subTable);
    }
  }

  // The name of its template.
  std::string Table;
  // What it was made for, if anything in particular.
  std::string SubTable;
  std::string Group;

 private:
  friend class GamePoolManager;

  bool _isDisable = false;
};

// For a pooled object that needs no setting up.
class NonePoolObject : public GamePoolAbstract {
 public:
  void OnPool_Init() override {}
};

}  // namespace sprout
