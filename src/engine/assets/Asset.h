#pragma once

#include <string>
#include <string_view>

namespace sprout {

// Something loaded from a package: a sprite, a sound, a layout, a configuration. Held by std::shared_ptr; a field of
// that type is written as the asset's location in layouts and configuration.
class Asset {
 public:
  virtual ~Asset() = default;

  // Where it was loaded from; empty for one made in code.
  const std::string& Location() const { return _location; }
  void SetLocation(std::string location) { _location = std::move(location); }

  // The last part of the location, without its extension.
  std::string_view Name() const {
    const std::string_view file = std::string_view(_location).substr(_location.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
  }

  // Called on a configuration asset once its fields are read. What it throws stops the bake at that file.
  virtual void OnLoaded() {}

 private:
  std::string _location;
};

}  // namespace sprout
