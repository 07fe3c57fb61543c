#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Package.h"
#include "engine/core/Callback.h"

namespace sprout {

class SpriteAtlas;

// The packages of this run: the one shipped with the game, those added by name, and the default among them.
class Packages {
 public:
  static Packages& Get();

  // The folder "assets" beside the executable.
  static std::filesystem::path ShippedFolder();
  // Opened on first use; throws when it is missing or damaged.
  const std::shared_ptr<Package>& Shipped();
  void SetShipped(std::shared_ptr<Package> package) { _shipped = std::move(package); }

  // Replaces any other of that name. To play offline, add Shipped() itself.
  void Add(std::string name, std::shared_ptr<Package> package);
  void Remove(std::string_view name);
  // Null when there is none.
  std::shared_ptr<Package> Find(std::string_view name) const;
  // Empty for one that was not added.
  std::string NameOf(const Package& package) const;
  void SetDefault(std::string name) { _defaultName = std::move(name); }
  std::shared_ptr<Package> Default() const { return Find(_defaultName); }
  // The default package, or the shipped one while there is none.
  Package& Current();

  // Lays the members of a JSON object over a configuration resource, for the rest of the run. Throws ContentError,
  // naming `fileName`, when they do not fit.
  void OverrideResource(std::string_view name, std::string_view json, const std::string& fileName);

  // How many loads have failed, those with IfMissing::Ignore that found nothing aside.
  int MissingCount() const { return _missingCount; }
  void CountMissing() { ++_missingCount; }

  // Processor time spent reading assets in this run, in milliseconds; an asset read while reading another counts
  // only as part of that one. Tells what a frame spent loading from what it spent on the game.
  double ReadingMilliseconds() const { return _readingMilliseconds; }
  // Held while one asset is read.
  class Reading {
   public:
    Reading();
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    double _start = -1;
  };

  // Each gives the package's name and the kind of operation.
  Signal<std::string_view, std::string_view> OperationStarted;
  Signal<std::string_view, std::string_view> OperationFinished;
  // Emitted by whoever needs an atlas that it does not hold, with its location and where to deliver it.
  Signal<const std::string&, const Callback<std::shared_ptr<SpriteAtlas>>&> AtlasRequested;

 private:
  std::shared_ptr<Package> _shipped;
  std::map<std::string, std::shared_ptr<Package>, std::less<>> _named;
  std::string _defaultName;
  std::vector<std::shared_ptr<Asset>> _overridden;
  int _missingCount = 0;
  double _readingMilliseconds = 0;
  int _readingDepth = 0;
};

// A shipped asset by its name below Resources/, such as "GameSettings". Null on failure.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view name, IfMissing ifMissing = IfMissing::Report) {
  return Packages::Get().Shipped()->Load<T>(std::string(ResourceRoot).append(name), ifMissing).template Get<T>();
}

// An asset of the current package by its path below Assets/GameRes/. Null on failure.
template <class T>
std::shared_ptr<T> LoadContent(std::string_view path, IfMissing ifMissing = IfMissing::Report) {
  return Packages::Get().Current().Load<T>(std::string(AssetRoot).append(path), ifMissing).template Get<T>();
}

}  // namespace sprout
