#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/RegisterGame.h"
#include "engine/assets/Packages.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "fuzz/Fuzz.h"
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/RenderSystem.h"

// For the targets that take what they read on to the screen: the game's own types, crops and pictures.
namespace sprout {

// Once per program: a fixed clock, a data folder of the target's own, the game's types and the package baked beside
// the program, as the game itself finds it. Without that package there is nothing to draw with, which is no finding.
inline void StartGameOnce(std::string_view target) {
  static const bool started = [target] {
    Clock::StartVirtual({2026, 3, 2, 10});
    Application::Get().SetDataFolder(std::filesystem::temp_directory_path() /
                                     ("sproutlab-fuzz-" + std::string(target)));
    RegisterGame(TypeRegistry::Get());
    const std::filesystem::path package = Packages::ShippedFolder();
    Demand(std::filesystem::is_directory(package), "the baked package lies beside the program");
    UseShippedPackage();
    return true;
  }();
  (void)started;
}

// Draws a plant into a node of its own, as a screen does, and takes it down again.
inline void DrawPlant(const PlantSkinData& skin, int cropId, E_PlantQuality quality, E_PlantQuality rootQuality,
                      E_PlantQuality leafQuality, E_PlantQuality flowerFruitQuality, float plantScale, float trunkScale,
                      float leafScale, float flowerFruitScale) {
  const Ref<Node> target = Node::Create("FuzzedPlant");
  RenderSystem::Instance()->RenderSnapshotToUI(skin, cropId, target, quality, rootQuality, leafQuality,
                                               flowerFruitQuality, 1, plantScale, trunkScale, leafScale,
                                               flowerFruitScale);
  RenderSystem::ClearUI(target);
  target->Destroy();
}

}  // namespace sprout
