#include "ui/effects/RegisterEffects.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/effects/blur/GaussBlurFeature.h"
#include "ui/effects/blur/UIBlurBackground.h"
#include "ui/effects/film/CGRenderFeature.h"
#include "ui/effects/film/OldFilmCrtProfilePreview.h"
#include "ui/effects/screen/CameraRenderer.h"
#include "ui/effects/screen/CommonBlurEffectTable.h"
#include "ui/effects/screen/VolumeEffectUtils.h"

namespace sprout {

void RegisterEffects(TypeRegistry& types) {
  types.Add<RendererList, CameraRenderer, ChromaticAberration, VolumeEffectUtils, CommonBlurEffectTable>();
  types.Add<DualBlurRendererFeature, GaussBlurFeature, UIBlurBackground, PlantHighlightRendererFeature>();
  types.Add<CGRenderFeature, OldFilmCrtRendererFeature, OldFilmCrtProfile, OldFilmCrtProfilePreview>();
}

}  // namespace sprout
