#pragma once

#include <string_view>

#include "engine/flow/Routine.h"
#include "engine/text/Label.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/values/Gauges.h"

namespace sprout {

// The short transit between a finished run and its assessment: a bar fills, and then the result screen opens, or the
// expo's competition when the expo is due and no run is waiting to be judged.
class AssessmentLoadingPanel : public SW_AbstractModule {
 public:
  static constexpr float LOADING_DURATION = 0.45f;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

 private:
  Routine LoadingRoutine();
  // Where the transit leads now.
  static std::string_view NextPanel();

  Ref<ProgressBar> progressBar;
  Ref<Label> progressText;

  FIELDS_DERIVED(AssessmentLoadingPanel, SW_AbstractModule, (progressBar, Required), progressText)
};

}  // namespace sprout
