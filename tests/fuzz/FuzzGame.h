#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/RegisterGame.h"
#include "engine/core/FrameLoop.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "fuzz/Fuzz.h"
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/crops/PlantsDataManager.h"

// For the targets that go on to draw what they read: the game's own crops and pictures, as the screens draw with them.
namespace sprout {

// Once per program: a virtual clock, a data folder of the target's own, the game's types and the package baked beside
// the program (every fuzzer depends on the bake). Ends the program when that package holds no crops, since every
// drawing would then be empty and find nothing.
inline void StartGameOnce(std::string_view name) {
  static const bool started = [&] {
    Clock::StartVirtual({2026, 3, 2, 10});
    Application::Get().SetDataFolder(std::filesystem::temp_directory_path() / ("sproutlab-fuzz-" + std::string(name)));
    RegisterGame(TypeRegistry::Get());
    UseShippedPackage();
    Demand(PlantsDataManager::Instance()->GetPlantData(1) != nullptr, "the baked package with the crops is there");
    return true;
  }();
  (void)started;
}

// Draws the plant's picture as a screen does, lets one frame pass, and clears it again.
inline void DrawPlant(const PlantSkinData& skin, int cropId, E_PlantQuality quality, E_PlantQuality rootQuality,
                      E_PlantQuality leafQuality, E_PlantQuality flowerFruitQuality, float scale, float plantScale,
                      float trunkScale, float leafScale, float flowerFruitScale) {
  const Ref<Node> target = Node::Create("FuzzedPlant");
  RenderSystem::Instance()->RenderSnapshotToUI(skin, cropId, target, quality, rootQuality, leafQuality,
                                               flowerFruitQuality, scale, plantScale, trunkScale, leafScale,
                                               flowerFruitScale);
  FrameLoop::Get().RunFrame(1.0f / 60);
  RenderSystem::ClearUI(target);
  target->Destroy();
}

}  // namespace sprout
