#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3CardDeck.h"
#include "cultivation/engine/records/PlantV3Data.h"
#include "cultivation/engine/settlement/PlantV3VisualScaleResolver.h"
#include "engine/flow/Task.h"
#include "engine/system/Random.h"
#include "engine/text/Label.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/tween/BasilAnim.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class AlphaGroup;
class Camera;
class CardMotionTarget;
class V3CardAnimHelper;
struct UserCultivateData;
class PlantConfig;

// Shown once before the first run: four rounds of real cards dealt onto a preview plant, which teach that suits shape
// the plant, that a multiplier raises the score, that a protocol's trait evolves it, and that hybrids exist. Nothing of
// it is kept but the record that it was seen.
class CardPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view GuideRecordKey = "PlantV3_CardShapeGuide";
  static constexpr int GuidePlantId = 0;
  static constexpr int GuideHybridFruitPlantId = 1;
  static constexpr int EvolutionRoundIndex = 2;
  static constexpr int HybridRoundIndex = 3;
  static constexpr int TotalRoundCount = 4;
  static constexpr float BaseVisualMultiplier = 6;
  static constexpr float DisplayedMultiplier = 4;
  static constexpr float EvolutionVisualMultiplier = 10;
  static constexpr float PreviewScale = 0.8f;
  static constexpr float MaturityNormalized = 1;
  static constexpr float SeedNormalized = 0;
  static constexpr float CardResolveIntervalSeconds = 0.35f;
  static constexpr float CardDismissDurationSeconds = 0.55f;
  static constexpr float PlantTransitionDurationSeconds = 0.5f;
  static constexpr float PlantTransitionPunchScale = 1.08f;
  static constexpr std::string_view PhaseShapeText = "不同卡型影响外观。";
  static constexpr std::string_view PhaseMultiplierText = "倍率越高，底分越高。";
  static constexpr std::string_view PhaseEvolutionText = "命中特性可触发进化。";
  static constexpr std::string_view PhaseHybridText = "随着研究所的等级越高，触发杂交的概率就越大。";
  static constexpr ProtocolType EvolutionProtocolCandidates[] = {ProtocolType::Natural, ProtocolType::Precision,
                                                                 ProtocolType::Extreme};

  // Appends the record that the guide was seen, once, and marks the system document for saving.
  static void MarkGuideComplete();
  // r + 31 * (31 * userNumber + millisecond), wrapping; never 0.
  static int CreateStableGuideSeed(int draw, int userNumber, int millisecond);
  // Raises the five stats until they reach quality S, whose lowest score is `sMinimum`.
  static PlantBaseData EnsureLegacySQuality(PlantBaseData stats, float sMinimum);
  // The first `remainder` stats get one more than the others.
  static PlantBaseData BuildBalancedPlantData(int total);
  // The protocols whose evolution the plant can show, in the order of the candidates.
  static std::vector<ProtocolType> EvolutionProtocolsOf(const PlantConfig* plant);

  int RoundIndex() const { return _roundIndex; }
  bool IsResolving() const { return _isResolving; }
  bool HasResolvedCurrentRound() const { return _hasResolvedCurrentRound; }
  const std::vector<PlantV3Card>& CurrentCards() const { return _currentCards; }
  ProtocolType CurrentEvolutionProtocol() const { return _currentEvolutionProtocol; }
  const std::shared_ptr<UserCultivateData>& PreviewCultivate() const { return _previewCultivate; }
  // Each card's gain, in the order they were resolved this round.
  const std::vector<int>& ResolvedDeltas() const { return _resolvedDeltas; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  void ResolveReferences();
  void HandleNextClicked();
  Task<> StartRoundAsync(int roundIndex);
  Task<> ResolveRoundAsync();
  Task<> PlayCardEffectAsync(Ref<CardEntity> entity, int delta, int points);
  Task<> PlayPlantTransitionAsync(std::function<void()> peakAction);
  void PrepareRound(int roundIndex);
  void ChooseEvolutionProtocol();
  void ReplaceWithSuits(int count);
  void SetRoundTexts(int roundIndex);
  void SetNextInteractable(bool interactable);
  float RoundStatMultiplier() const;
  bool IsCurrent(int version) const { return !IsDestroyed() && version == _openVersion; }

  void RenderSeedling();
  void RenderMaturityForRound(int roundIndex);
  void RenderHybrid();
  std::shared_ptr<UserCultivateData> BuildPreviewCultivate(E_GrowthStage stage, const PlantV3Data* stats, float v,
                                                           bool forceEvolution);
  void DrawPreview(E_GrowthStage stage, E_PlantQuality quality);
  void PlayPreviewFeedback(std::string_view text);
  Vec2 PlantRootScreenCenter() const;
  const PlantGrowthConfig* GuideGrowthConfig() const;
  float SQualityMinimum() const;
  void RestorePlant();
  void KillFlash();

  Ref<Node> plantRoot;
  Ref<Node> cardRoot;
  Ref<Label> tipText;
  Ref<BasilAnimGraphicAlpha> tipAlphaAnim;
  Ref<Label> multiplierText;
  Ref<Button> nextButton;
  Ref<Label> nextButtonText;
  Ref<Node> particleRoot;
  Ref<Node> dealStartAnchor;
  Vec2 dealStartCardOffset{0};
  Ref<FlyingParticleItem> positiveParticlePrefab;
  Ref<FlyingParticleItem> negativeParticlePrefab;
  bool enableParticleDebugLog = false;

  std::shared_ptr<PlantV3ConfigProvider> _configProvider = std::make_shared<PlantV3ConfigProvider>();
  std::shared_ptr<PlantV3AnimBridge> _animBridge = std::make_shared<PlantV3AnimBridge>();
  RandomStream _random{Random::Fork()};
  std::shared_ptr<V3CardAnimHelper> _cardAnimHelper;
  Ref<CardMotionTarget> _cardTarget;
  std::optional<PlantV3CardDeck> _deck;
  std::shared_ptr<PlantV3ConfigData> _config;
  std::shared_ptr<UserCultivateData> _previewCultivate;
  PlantV3Data _currentRoundData;
  std::vector<PlantV3Card> _currentCards;
  std::vector<int> _resolvedDeltas;
  int _roundIndex = 0;
  bool _isResolving = false;
  bool _hasResolvedCurrentRound = false;
  Ref<Camera> _uiCamera;
  Ref<Node> _panelRect;
  Ref<AlphaGroup> _plantCanvasGroup;
  std::shared_ptr<BasilTween> _plantFlashTween;
  int _plantTransitionVersion = 0;
  Vec3 _plantBaseScale{1};
  ProtocolType _currentEvolutionProtocol = ProtocolType::Natural;
  int _currentEvolutionAtlasIndex = 0;
  PlantV3VisualScaleResult _roundOneScale;
  bool _hasRoundOneScale = false;
  Callback<> _onClosed;
  // Bumped at every opening and closing: the rounds of an earlier opening stop at their next wait.
  int _openVersion = 0;

  FIELDS_DERIVED(CardPanel, SW_AbstractModule, plantRoot, cardRoot, tipText, tipAlphaAnim, multiplierText, nextButton,
                 nextButtonText, particleRoot, dealStartAnchor, dealStartCardOffset, positiveParticlePrefab,
                 negativeParticlePrefab, enableParticleDebugLog)
};

}  // namespace sprout
