/*
 * Hands one empty plan to each kind of content in turn, to have its steps and checks added.
 * CheckPackage goes through each list of checks from the front, so a list's order decides which of
 * them runs first.
 */
#include "bake/BakePlan.h"

#include "bake/MotionChecks.h"
#include "bake/PlantChecks.h"
#include "bake/QuestChecks.h"
#include "bake/RunChecks.h"
#include "bake/StoryChecks.h"
#include "bake/TextSteps.h"
#include "bake/fonts/FontStep.h"
#include "bake/fonts/GlyphChecks.h"
#include "bake/pictures/PictureStep.h"
#include "bake/sound/SoundChecks.h"
#include "bake/sound/SoundSteps.h"
#include "bake/tables/TableStep.h"

namespace sprout {

BakePlan MakeBakePlan() {
  BakePlan plan;
  AddTextSteps(plan);
  AddPictureStep(plan);
  AddMotionChecks(plan);
  AddFontStep(plan);
  AddGlyphChecks(plan);
  AddSoundSteps(plan);
  AddSoundChecks(plan);
  AddTableStep(plan);
  AddPlantChecks(plan);
  AddRunChecks(plan);
  AddStoryChecks(plan);
  AddQuestChecks(plan);
  return plan;
}

}  // namespace sprout
