/*
 * Declares the panel that ties seven day cells and one cumulative reward to the sign-in manager.
 * The layout's fields feed ResolveCells, which settles the cells once, and the refresh and click
 * methods work on that result.
 */
#pragma once

#include <array>
#include <vector>

#include "home/signin/views/SignInDayItem.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// The seven-day sign-in calendar, with the seed that seven signed days of a cycle unlock. Left open, it turns with the
// day.
class SignPanel : public SW_AbstractModule {
 public:
  static constexpr int CellCount = 7;

  const std::array<Ref<SignInDayItem>, CellCount>& Cells() const { return _cells; }
  void Refresh();
  // Part of Refresh, and enough by itself after the cumulative reward is claimed.
  void RefreshCumulativeArea();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;

 private:
  void ResolveCells();
  void OnDayClick(SignInDayItem& cell);
  // Takes a Ref, not a plain reference, because the video's callback holds it and tests it again
  // later.
  void TryRetroactiveSignIn(Ref<SignInDayItem> cell);
  // False when the cell is not today's or the claim is refused; the caller then plays the warning.
  bool TryNormalSignIn(SignInDayItem& cell);
  void OnSignInSuccess(SignInDayItem& cell, bool isAdSignIn, bool isRetroactive);
  void OnCumulativeClick();
  Vec2 ScreenPosOf(const Ref<Node>& node) const;

  // As listed in the layout; may be short or hold nulls and repeats, which ResolveCells sorts out.
  std::vector<Ref<SignInDayItem>> dayItems;
  Ref<QButton> cumulativeRewardButton;
  Ref<Node> cumulativeRewardSignedRoot;
  Ref<Label> totalDaysText;
  Ref<Button> QuitBtn;

  // Slot i shows day i + 1; null where no cell was found.
  std::array<Ref<SignInDayItem>, CellCount> _cells;

  // The Required fields are used without a null test, while cumulativeRewardSignedRoot may be
  // absent.
  FIELDS_DERIVED(SignPanel, SW_AbstractModule, dayItems, (cumulativeRewardButton, Required), cumulativeRewardSignedRoot,
                 (totalDaysText, Required), (QuitBtn, Required))
};

}  // namespace sprout
