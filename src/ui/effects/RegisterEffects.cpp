/*
 * Adds the effect types to the registry the caller passes in, one Add call for each family:
 * screen, blur, film, book, materials, sequences and sensors. It keeps no state of its own and
 * makes no instances here.
 */
#include "ui/effects/RegisterEffects.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/effects/blur/GaussBlurFeature.h"
#include "ui/effects/blur/UIBlurBackground.h"
#include "ui/effects/book/BookAnimController.h"
#include "ui/effects/book/BookFlipController.h"
#include "ui/effects/book/BookTranstitionEffect.h"
#include "ui/effects/film/CGRenderFeature.h"
#include "ui/effects/film/OldFilmCrtProfilePreview.h"
#include "ui/effects/materials/GraphicColorControl.h"
#include "ui/effects/materials/HoloTV.h"
#include "ui/effects/materials/ImageAdaptiveCropper.h"
#include "ui/effects/materials/UIFlipbookOverlay.h"
#include "ui/effects/materials/Water2DController.h"
#include "ui/effects/screen/CameraRenderer.h"
#include "ui/effects/screen/CommonBlurEffectTable.h"
#include "ui/effects/screen/VolumeEffectUtils.h"
#include "ui/effects/sensors/GyroscopeControllers.h"
#include "ui/effects/sequences/BeginStaticDoorController.h"
#include "ui/effects/sequences/Comics.h"
#include "ui/effects/sequences/SceneIntroAnimator.h"

namespace sprout {

void RegisterEffects(TypeRegistry& types) {
  types.Add<RendererList, CameraRenderer, ChromaticAberration, VolumeEffectUtils, CommonBlurEffectTable>();
  // The passes of the two blur features are absent from the list, since each feature builds its
  // own as a member. DualBlurRendererFeature is declared through UIBlurBackground.h.
  types.Add<DualBlurRendererFeature, GaussBlurFeature, UIBlurBackground, PlantHighlightRendererFeature>();
  types.Add<CGRenderFeature, OldFilmCrtRendererFeature, OldFilmCrtProfile, OldFilmCrtProfilePreview>();
  // BookPaper needs no include of its own, as BookAnimController.h brings it in.
  types.Add<BookPaper, BookAnimController, BookFlipController, BookTranstitionEffect>();
  types.Add<UIFlipbookOverlay, Water2DController, HoloTV_Anim, HoloTV_G, GraphicColorControl, ImageAdaptiveCropper>();
  types.Add<BeginStaticDoorController, SceneIntroAnimator, BulbFlashAnimator, ComicCrossfade, SpaceComicSequence>();
  types.Add<GyroscopeEulerController, GyroscopePositionController>();
}

}  // namespace sprout
