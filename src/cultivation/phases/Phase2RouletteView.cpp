/*
 * Builds, fills and moves the slot machine of the growth step, whose reels show a multiplier, an
 * extra and a protocol chip. Prepare records the machine's resting pose and builds the runtime
 * reels once, and the show and hide paths call it before they move anything. Symbols are picked as
 * entries, grouped into top, hit and bottom rows, and drawn by SetReelImmediate, which also stores
 * them for GetReelRows. Work that spans several frames is guarded by version counters: raising one
 * makes older work out of date. The idle display needs finished widgets and a host, so it is tried
 * again whenever either arrives.
 */
#include "cultivation/phases/Phase2RouletteView.h"

#include <algorithm>
#include <cmath>

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"
#include "engine/core/Strings.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {

namespace Foil = PlantV3ProtocolChipMaterialUtility;

namespace {

// Bounds the search for an unused symbol, since a reel may have fewer symbols than rows.
constexpr int DifferentPickRetries = 8;
// The hidden place lies this share of the screen below the visible one, but at least the minimum:
// a height of 1920 gives 1056, while 800 would give 440 and is raised to 520.
constexpr float HiddenDropScreenShare = 0.55f;
constexpr float HiddenDropMinimum = 520;
constexpr float FallbackScreenHeight = 1920;
constexpr const char* NoneText = "无";

const PlantV3ConfigData* ConfigOf(const PlantV3Host* host) {
  return host ? host->Config() : nullptr;
}

// The chips that the institute has unlocked, picked by weight; uniformly when no weight counts.
const PlantV3ProtocolChipDefinition* PickChip(const PlantV3Host* host, RandomStream& random) {
  const std::vector<const PlantV3ProtocolChipDefinition*> pool =
      PlantV3ProtocolChipCatalog::GetUnlocked(host ? host->ProgressionSnapshot() : nullptr);
  if (pool.empty()) return nullptr;
  int total = 0;
  for (const PlantV3ProtocolChipDefinition* chip : pool)
    total += std::max(chip->Weight, 0);
  // With no positive weight there is no range to roll in, so each chip gets the same chance.
  if (total <= 0) return pool[random.Range(0, int(pool.size()))];
  int roll = random.Range(0, total);
  for (const PlantV3ProtocolChipDefinition* chip : pool) {
    // Negative weights were counted as 0 in the total; subtracting them here would raise the roll
    // and spoil the shares.
    if (chip->Weight < 0) continue;
    // Weights 3, 0 and 5 give a total of 8. Rolls 0 to 2 fall below zero at the first chip and
    // rolls 3 to 7 at the third; a weight of 0 never takes a roll across zero, so the second is
    // not picked.
    roll -= chip->Weight;
    if (roll < 0) return chip;
  }
  // The loop subtracts the same sum that the roll was drawn from, so a chip is normally returned
  // before this point.
  return pool.back();
}

}  // namespace

void Phase2RouletteView::Init(std::shared_ptr<V3CardAnimHelper> cardHelper, const PlantV3AnimBridge* /*animBridge*/) {
  _cardHelper = std::move(cardHelper);
  // The listener is added once, even when Init is called again with another helper.
  if (!_bound && phase2Button) {
    _bound = true;
    UIManagerExtend::AddListener(phase2Button->Clicked, *this, {this, &Phase2RouletteView::OnLeverClicked},
                                 SeAudio::Gameplay_Slot_Lever);
  }
  Prepare();
  CaptureButtonPose();
}

void Phase2RouletteView::ShowMachine(bool immediate, std::shared_ptr<const PlantV3Host> host) {
  // Rows drawn from another host must go first, or EnsureIdleDisplay would find a display in place
  // and leave the old symbols standing.
  if (host != _idleHost) DropIdleDisplay();
  _idleHost = std::move(host);
  EnsureIdleDisplay();
  // The animation runs through the card helper, so without one the machine jumps to its end state.
  if (immediate || !_cardHelper) {
    ApplyMachineImmediate(true);
  } else {
    AnimateMachineAsync(true);
  }
}

void Phase2RouletteView::HideMachine(bool immediate) {
  // Raised even for an immediate hide, so that a spin begun earlier counts as out of date and its
  // sound does not outlast the machine.
  ++_spinVersion;
  DropIdleDisplay();
  ++_continuousShakeVersion;
  StopSpinSound();
  if (immediate || !_cardHelper) {
    ApplyMachineImmediate(false);
  } else {
    AnimateMachineAsync(false);
  }
}

// The machine belongs to the span between the first and second phases, and only while the run is
// in Growth. A null run shows nothing.
bool Phase2RouletteView::ShouldShowMachine(const PlantV3RunData* runData) {
  return runData && runData->HasPhase1Completed() && !runData->HasPhase2Completed() &&
         runData->CurrentPhase == PlantV3Phase::Growth;
}

void Phase2RouletteView::RestoreForRecovery(const PlantV3RunData* runData) {
  // A run that is not at this step gets the machine hidden at once, which also ends whatever was
  // left of a spin.
  if (!ShouldShowMachine(runData)) {
    HideMachine(/*immediate=*/true);
    return;
  }
  // Recovery starts from rest: the earlier spin is out of date, the old rows are dropped and the
  // lever returns to its pose before the machine appears.
  ++_spinVersion;
  DropIdleDisplay();
  RestoreButtonPose();
  ApplyMachineImmediate(true);
  EnsureIdleDisplay();
}

void Phase2RouletteView::SetInteractable(bool interactable) {
  if (phase2Button) phase2Button->SetInteractable(interactable);
}

void Phase2RouletteView::SetButtonCostText(int cost) {
  if (phase2Button) phase2Button->SetText(cost >= 1 ? FormatText("消耗{0}金币", cost) : "启动轮盘");
}

void Phase2RouletteView::ClearCards() {
  if (_cardHelper && extraCardTarget) _cardHelper->ClearCardsFromTarget(extraCardTarget);
}

Ref<Node> Phase2RouletteView::GetAfkPhase2Target() const {
  return phase2Button ? Ref<Node>(&phase2Button->GetNode()) : Ref<Node>();
}

bool Phase2RouletteView::IsMachineShown() const {
  // Stays true during the hiding animation, because the root is switched off only when that ends.
  return machineRoot && machineRoot->IsActiveSelf();
}

// Preparation.

void Phase2RouletteView::Prepare() {
  // Runs once, as a second pass could take a moved machine's pose for the resting one. While the
  // root is unset nothing is marked, so a later call can still prepare.
  if (_prepared || !machineRoot) return;
  _prepared = true;
  _machineGroup = machineRoot->GetOrAddComponent<AlphaGroup>();
  _machineVisiblePosition = machineRoot->AnchoredPosition();
  _machineVisibleScale = machineRoot->LocalScale();
  const Ref<Canvas> canvas = Canvas::RootOf(*machineRoot);
  const float screenHeight = canvas ? canvas->GetNode().Size().y : FallbackScreenHeight;
  _machineHiddenPosition =
      _machineVisiblePosition - Vec2(0, std::max(HiddenDropScreenShare * screenHeight, HiddenDropMinimum));
  EnsureWidgets();
}

void Phase2RouletteView::EnsureWidgets() {
  if (_widgetsReady) return;
  // The shortest list decides, so the loops below can index all five lists up to ReelCount.
  const size_t count = std::min({reelRoots.size(), reelLabelTexts.size(), reelTopValueTexts.size(),
                                 reelHitValueTexts.size(), reelBottomValueTexts.size()});
  if (count < ReelCount) return;
  for (int index = 0; index < ReelCount; ++index) {
    // Titles are not checked here because a reel works without one; a missing root or value text
    // stops the build before anything is created.
    if (!reelRoots[index] || !reelTopValueTexts[index] || !reelHitValueTexts[index] || !reelBottomValueTexts[index]) {
      return;
    }
  }

  _reels.clear();
  for (int index = 0; index < ReelCount; ++index) {
    RuntimeReel reel;
    reel.Root = reelRoots[index];
    reel.Title = reelLabelTexts[index];
    if (reel.Title) reel.Title->SetText(Phase2ReelLabels[index]);
    reel.Texts[Top] = reelTopValueTexts[index];
    reel.Texts[Hit] = reelHitValueTexts[index];
    reel.Texts[Bottom] = reelBottomValueTexts[index];
    for (int row = Top; row <= Bottom; ++row) {
      Label& text = *reel.Texts[row];
      text.SetText("");
      text.SetWrap(false);
      text.SetTakesTouches(false);
    }
    // The other reels keep empty icons, and the code below then places their rows by the texts
    // alone.
    if (index == ChipReelIndex) {
      reel.Icons = {chipReelEnterIcon, chipReelTopIcon, chipReelHitIcon, chipReelBottomIcon};
    }

    // The entering row is a copy of the top one, inside the entering icon where the rows' texts sit in their icons.
    const Node& topNode = reel.Texts[Top]->GetNode();
    const bool textsInIcons = reel.Icons[Enter] && TextSitsInIcon(reel.Texts[Top], reel.Icons[Top]);
    const Ref<Node> enterParent = textsInIcons ? Ref<Node>(&reel.Icons[Enter]->GetNode()) : topNode.Parent();
    // Copied after the top text was emptied and set up, so the copy starts with the same wrapping
    // and touch settings.
    const Ref<Node> enterNode = topNode.Clone(enterParent);
    enterNode->SetName(topNode.Name() + "_Enter");
    reel.Texts[Enter] = enterNode->GetComponent<Label>();
    reel.Texts[Enter]->SetText("");
    enterNode->SetActive(false);

    for (const Ref<Image>& icon : reel.Icons) {
      if (!icon) continue;
      icon->SetTakesTouches(false);
      icon->SetPreserveAspect(true);
      if (chipReelMaterialTemplate) {
        // Each icon gets a material of its own, because SetReelEntry configures it with the rarity
        // of that row's chip; a shared one would show the last rarity on every row.
        std::shared_ptr<Material> material = Foil::CreateRuntimeMaterial(
            chipReelMaterialTemplate, PlantV3ProtocolChipRarity::Normal, /*includeSweep=*/false, /*sweepOnly=*/false);
        icon->SetMaterial(material);
        _chipMaterials.push_back(std::move(material));
      }
      // Stays off until SetReelEntry has a sprite for it.
      icon->SetEnabled(false);
    }

    // Where a row has an icon, the icon marks the row's place and the text follows it by an
    // offset.
    const auto positionOf = [&](int row) {
      return reel.Icons[row] ? reel.Icons[row]->GetNode().AnchoredPosition()
                             : reel.Texts[row]->GetNode().AnchoredPosition();
    };
    const Vec2 top = positionOf(Top);
    const Vec2 hit = positionOf(Hit);
    const Vec2 bottom = positionOf(Bottom);
    const Vec2 step = top - hit;
    // Two places beyond the visible rows are added, one step out at each end. With rows at 100, 0
    // and -100 the step is 100 and the places are 200, 100, 0, -100 and -200.
    reel.Positions = {top + step, top, hit, bottom, bottom - step};
    reel.BaseScale = reel.Root->LocalScale();
    _reels.push_back(std::move(reel));
  }
  // Must be set before the next call, which does nothing until the widgets are ready.
  _widgetsReady = true;
  EnsureIdleDisplay();
}

void Phase2RouletteView::EnsureIdleDisplay() {
  // Rows already on show are kept, so repeated calls do not reshuffle the idle reels.
  if (_idleDisplayShown || !_widgetsReady || !_idleHost) return;
  _idleDisplayShown = true;
  RandomStream random = Random::Fork();
  for (int index = 0; index < int(_reels.size()); ++index) {
    SetReelImmediate(_reels[index], index, BuildRandomRows(index, _idleHost.get(), random), /*spinning=*/false,
                     /*done=*/false);
  }
}

// Showing and hiding.

void Phase2RouletteView::ApplyMachineImmediate(bool show) {
  Prepare();
  if (!machineRoot) return;
  // Makes an animation still under way out of date, so that a hide begun earlier cannot switch off
  // a machine that has just been shown.
  ++_machineAnimVersion;
  if (show) RestoreButtonPose();
  machineRoot->SetActive(show);
  machineRoot->SetAnchoredPosition(show ? _machineVisiblePosition : _machineHiddenPosition);
  // The scale is taken from the recorded visible one, not the current one, so repeated hiding does
  // not shrink the machine further.
  machineRoot->SetLocalScale(show ? _machineVisibleScale : _machineVisibleScale * Phase2MachineHideScale);
  if (_machineGroup) _machineGroup->SetAlpha(show ? 1 : 0);
}

Task<> Phase2RouletteView::AnimateMachineAsync(bool show) {
  Prepare();
  if (!machineRoot) co_return;
  const int version = ++_machineAnimVersion;
  if (show) RestoreButtonPose();
  // Needed for hiding too, as the machine has to stay active until it has moved out.
  machineRoot->SetActive(true);
  // Starts from the present state rather than from an end pose, so turning round halfway goes on
  // from there without a jump.
  const Vec2 fromPosition = machineRoot->AnchoredPosition();
  const Vec3 fromScale = machineRoot->LocalScale();
  const float fromAlpha = _machineGroup ? _machineGroup->Alpha() : 1;
  const Vec3 toScale = show ? _machineVisibleScale : _machineVisibleScale * Phase2MachineHideScale;
  co_await _cardHelper->AnimateRectStateAsync(machineRoot, _machineGroup, fromPosition,
                                              show ? _machineVisiblePosition : _machineHiddenPosition, fromScale,
                                              toScale, fromAlpha, show ? 1.0f : 0.0f, Phase2MachineAnimDuration,
                                              show ? &V3CardAnimHelper::EaseOutBack : &V3CardAnimHelper::EaseInBack);
  // The view, the root or the wanted state may have changed during the wait. Only the newest
  // animation may finish the job; otherwise an old hide would switch off a machine shown since.
  if (IsDestroyed() || version != _machineAnimVersion || !machineRoot) co_return;
  if (!show) machineRoot->SetActive(false);
}

void Phase2RouletteView::CaptureButtonPose() {
  // Taken once, so that a pose changed later by the lever's movement is not recorded as the
  // resting one.
  if (_buttonPoseTaken || !phase2Button) return;
  const Node& button = phase2Button->GetNode();
  _buttonPosition = button.AnchoredPosition();
  _buttonEuler = button.LocalEulerAngles();
  _buttonScale = button.LocalScale();
  _buttonPoseTaken = true;
}

void Phase2RouletteView::RestoreButtonPose() {
  if (!phase2Button) return;
  // A lever movement begun earlier becomes out of date before the pose is put back. The button is
  // switched on even if no pose was recorded.
  ++_leverVersion;
  Node& button = phase2Button->GetNode();
  if (_buttonPoseTaken) {
    button.SetAnchoredPosition(_buttonPosition);
    button.SetLocalEulerAngles(_buttonEuler);
    button.SetLocalScale(_buttonScale);
  }
  button.SetActive(true);
}

void Phase2RouletteView::StopSpinSound() {
  _spinSound.Kill();
  _spinSound = {};
}

void Phase2RouletteView::OnDestroy() {
  ++_spinVersion;
  ++_continuousShakeVersion;
  StopSpinSound();
  if (_bound && phase2Button) UIManagerExtend::RemoveListeners(phase2Button->Clicked, *this);
  _bound = false;
  for (RuntimeReel& reel : _reels) {
    for (const Ref<Image>& icon : reel.Icons) {
      // Takes the materials off the icons before the list that holds them is emptied.
      if (icon) icon->SetMaterial(nullptr);
    }
  }
  _chipMaterials.clear();
}

// Symbols.

Phase2RouletteView::ReelEntry Phase2RouletteView::PickSymbol(int reelIndex, const PlantV3Host* host,
                                                             RandomStream& random) {
  // Without a config or with an empty option list, each reel still gets a text, so the rows are
  // never left without an entry.
  const PlantV3ConfigData* config = ConfigOf(host);
  switch (reelIndex) {
    case 0: {
      // The multiplier reel falls back to 1, which multiplies nothing, while the others show the
      // text for none.
      if (!config || config->p2.multipliers.empty()) return {.Text = "1"};
      const std::vector<float>& values = config->p2.multipliers;
      return {.Text = PlantV3LabelHelper::FormatMultiplierValue(values[random.Range(0, int(values.size()))])};
    }
    case 1: {
      if (!config || config->p2.extraOptions.empty()) return {.Text = NoneText};
      const std::vector<GrowthExtraOption>& options = config->p2.extraOptions;
      return {.Text = PlantV3LabelHelper::GetExtraLabel(options[random.Range(0, int(options.size()))].label)};
    }
    case ChipReelIndex: {
      const PlantV3ProtocolChipDefinition* chip = PickChip(host, random);
      if (!chip) return {.Text = NoneText};
      return {
          .Text = PlantV3LabelHelper::ColorProtocolChipName(chip), .IconPath = chip->IconPath, .Rarity = chip->Rarity};
    }
    default:
      return {.Text = NoneText};
  }
}

Phase2RouletteView::ReelEntry Phase2RouletteView::GetDifferentDisplayForReel(int reelIndex, const PlantV3Host* host,
                                                                             RandomStream& random,
                                                                             const std::vector<ReelEntry>& excluded) {
  ReelEntry pick = PickSymbol(reelIndex, host, random);
  // At most one pick and eight more. If all of them are excluded, the last is used, so a reel with
  // a single symbol shows it in several rows instead of looping for ever.
  for (int retry = 0; retry < DifferentPickRetries && std::ranges::find(excluded, pick) != excluded.end(); ++retry) {
    pick = PickSymbol(reelIndex, host, random);
  }
  return pick;
}

Phase2RouletteView::ReelRows Phase2RouletteView::BuildRandomRows(int reelIndex, const PlantV3Host* host,
                                                                 RandomStream& random) {
  ReelRows rows;
  rows.Top = PickSymbol(reelIndex, host, random);
  // Each row excludes the ones before it, so the three differ as far as the retries allow.
  rows.Hit = GetDifferentDisplayForReel(reelIndex, host, random, {rows.Top});
  rows.Bottom = GetDifferentDisplayForReel(reelIndex, host, random, {rows.Top, rows.Hit});
  return rows;
}

Phase2RouletteView::ReelRows Phase2RouletteView::BuildFinalRows(int reelIndex, const ReelEntry& finalHit,
                                                                const PlantV3Host* host, RandomStream& random) {
  ReelRows rows;
  // The result is fixed first and the neighbours are picked around it, so they avoid repeating it
  // and cannot alter what was won.
  rows.Hit = finalHit;
  rows.Top = GetDifferentDisplayForReel(reelIndex, host, random, {finalHit});
  rows.Bottom = GetDifferentDisplayForReel(reelIndex, host, random, {finalHit, rows.Top});
  return rows;
}

Color Phase2RouletteView::ValueColor(int reelIndex, const std::string& shownText, bool spinning, bool done) {
  // A finished reel is fully opaque whatever the spinning flag says; a resting one that is not
  // done is the faintest.
  const float alpha = done ? 1.0f : (spinning ? 0.96f : 0.9f);
  switch (reelIndex) {
    case 0:
      return {1, 0.86f, 0.45f, alpha};
    case 1:
      // An extra that gives nothing is greyed, and a real one is green.
      return shownText == NoneText ? Color{0.84f, 0.86f, 0.9f, alpha} : Color{0.52f, 0.94f, 0.78f, alpha};
    default:
      return {1, 1, 1, alpha};
  }
}

// Drawing the rows.

bool Phase2RouletteView::TextSitsInIcon(const Ref<Label>& text, const Ref<Image>& icon) const {
  // Only a direct child counts, because the offsets in SetReelEntry are relative to the icon
  // itself.
  return text && icon && text->GetNode().Parent() == Ref<Node>(&icon->GetNode());
}

void Phase2RouletteView::SetReelImmediate(RuntimeReel& reel, int reelIndex, const ReelRows& rows, bool spinning,
                                          bool done) {
  reel.Entries = rows;
  const Color hitColor = ValueColor(reelIndex, rows.Hit.Text, spinning, done);
  // The side rows take the hit row's colour, not one from their own texts: around an empty extra,
  // the neighbours are grey as well.
  const Color sideColor{hitColor.r, hitColor.g, hitColor.b, hitColor.a * Phase2ReelSideAlpha};
  SetReelEntry(reel.Texts[Top], reel.Icons[Top], rows.Top, sideColor, /*isHit=*/false, reel.Positions[Top]);
  SetReelEntry(reel.Texts[Hit], reel.Icons[Hit], rows.Hit, hitColor, /*isHit=*/true, reel.Positions[Hit]);
  SetReelEntry(reel.Texts[Bottom], reel.Icons[Bottom], rows.Bottom, sideColor, /*isHit=*/false, reel.Positions[Bottom]);
  HideEnterSlot(reel);
}

void Phase2RouletteView::SetReelEntry(const Ref<Label>& text, const Ref<Image>& icon, const ReelEntry& entry,
                                      Color color, bool isHit, Vec2 rowPosition) {
  if (!text) return;
  const bool wantsIcon = icon && !entry.IconPath.empty();
  // A text inside its icon moves and shrinks with it, so it gets the bare offset and a scale of 1.
  // Using the row's place or the side scale here would apply them twice.
  const bool inside = wantsIcon && TextSitsInIcon(text, icon);
  const float sideScale = isHit ? 1.0f : Phase2ReelSideScale;
  text->SetText(entry.Text);
  text->SetColor(color);
  text->GetNode().SetActive(true);
  if (wantsIcon) {
    text->GetNode().SetAnchoredPosition(inside ? chipReelTextOffset : rowPosition + chipReelTextOffset);
  } else {
    text->GetNode().SetAnchoredPosition(rowPosition);
  }
  text->GetNode().SetLocalScale(Vec3(inside ? 1.0f : sideScale));
  if (!icon) return;

  // The sprite is looked up only when the entry names one. If none is found, just the picture is
  // switched off and the text set above remains.
  const std::shared_ptr<Sprite> sprite =
      wantsIcon ? SpriteCacheManager::Instance()->Get(entry.IconPath, /*isLocal=*/true) : nullptr;
  if (!sprite) {
    icon->SetEnabled(false);
    return;
  }
  icon->SetSprite(sprite);
  icon->SetPreserveAspect(true);
  Foil::Configure(icon->GetMaterial(), entry.Rarity, /*includeSweep=*/false, /*sweepOnly=*/false);
  Node& iconNode = icon->GetNode();
  iconNode.SetActive(true);
  iconNode.SetAnchoredPosition(rowPosition + chipReelIconOffset);
  iconNode.SetLocalScale(Vec3(sideScale));
  // Only the opacity follows the row, so the picture keeps its own colours.
  icon->SetColor({1, 1, 1, color.a});
  icon->SetEnabled(true);
}

// The entering row is empty at rest and has no place in ReelRows, so it is cleared separately
// after the three visible rows are set.
void Phase2RouletteView::HideEnterSlot(RuntimeReel& reel) {
  if (reel.Texts[Enter]) {
    reel.Texts[Enter]->SetText("");
    reel.Texts[Enter]->GetNode().SetActive(false);
  }
  if (reel.Icons[Enter]) reel.Icons[Enter]->SetEnabled(false);
}

Phase2RouletteView::ReelRows Phase2RouletteView::GetReelRows(int reelIndex) const {
  // The reel list is empty until the widgets are built, so every index gives empty rows before
  // then.
  if (reelIndex < 0 || reelIndex >= int(_reels.size())) return {};
  return _reels[reelIndex].Entries;
}

Ref<Label> Phase2RouletteView::GetRowText(int reelIndex, Row row) const {
  if (reelIndex < 0 || reelIndex >= int(_reels.size()) || row < Enter || row >= RowCount) return {};
  return _reels[reelIndex].Texts[row];
}

Ref<Image> Phase2RouletteView::GetRowIcon(int reelIndex, Row row) const {
  if (reelIndex < 0 || reelIndex >= int(_reels.size()) || row < Enter || row >= RowCount) return {};
  // Empty for a row without an icon, so callers have to check the result even when the indexes are
  // valid.
  return _reels[reelIndex].Icons[row];
}

}  // namespace sprout
