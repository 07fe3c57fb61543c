#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"

namespace sprout {

// The words of the title card over a settled plant: one rule for each rank, and the look of the card of an evolved
// plant. The designers write it; the game only reads it.
class PlantV3FinalPresentationConfig : public Asset {
 public:
  struct RankRule {
    PlantV3Rank Rank = PlantV3Rank::D;
    float TitleFontSize = 48;
    Color TitleColor = Color::White();
    float SubtitleFontSize = 26;
    Color SubtitleColor = Color::White();
    // {0} is the title word, {1} the plant's name. A blank format is "{0}的{1}".
    std::string TitleFormat = "{0}的{1}";
    std::vector<std::string> TitleWords;
    // {0} is the plant's name.
    std::vector<std::string> Subtitles;

    FIELDS(RankRule, Rank, TitleFontSize, TitleColor, SubtitleFontSize, SubtitleColor, TitleFormat, TitleWords,
           Subtitles)
  };

  struct EvolutionRule {
    float TitleFontSize = 58;
    Color TitleColor = Color::White();
    // With none the title keeps its own material and no effect.
    std::shared_ptr<Material> TitleMaterial;
    float TitleEffectIntensity = 1;
    Color PearlWhite = Color::White();
    Color SoftBlue{0.383f, 0.774f, 1, 1};
    Color SoftPink{0.771f, 0.564f, 1, 1};
    float SubtitleFontSize = 28;
    Color SubtitleColor{1, 0.96f, 0.68f, 1};

    FIELDS(EvolutionRule, TitleFontSize, TitleColor, TitleMaterial, TitleEffectIntensity, PearlWhite, SoftBlue,
           SoftPink, SubtitleFontSize, SubtitleColor)
  };

  // What the tip shows. An empty one has no texts, sizes of 0, transparent colours and no material.
  class Content {
   public:
    Content() = default;
    const std::string& Title() const { return _title; }
    const std::string& Subtitle() const { return _subtitle; }
    float TitleFontSize() const { return _titleFontSize; }
    Color TitleColor() const { return _titleColor; }
    float SubtitleFontSize() const { return _subtitleFontSize; }
    Color SubtitleColor() const { return _subtitleColor; }
    const std::shared_ptr<Material>& TitleMaterial() const { return _titleMaterial; }
    float TitleEffectIntensity() const { return _titleEffectIntensity; }
    Color PearlWhite() const { return _pearlWhite; }
    Color SoftBlue() const { return _softBlue; }
    Color SoftPink() const { return _softPink; }

   private:
    friend class PlantV3FinalPresentationConfig;
    std::string _title;
    std::string _subtitle;
    float _titleFontSize = 0;
    Color _titleColor = Color::Clear();
    float _subtitleFontSize = 0;
    Color _subtitleColor = Color::Clear();
    std::shared_ptr<Material> _titleMaterial;
    float _titleEffectIntensity = 0;
    Color _pearlWhite = Color::Clear();
    Color _softBlue = Color::Clear();
    Color _softPink = Color::Clear();
  };

  static constexpr std::string_view DefaultTitleFormat = "{0}的{1}";

  // The card of a rank: false, with an empty content, when no rule has that rank.
  bool TryBuildContent(PlantV3Rank rank, std::string_view plantName, Content& content) const;
  // The card of an evolved plant, with the given texts and the evolution's look. Always true.
  bool TryBuildEvolutionContent(std::string_view title, std::string_view subtitle, Content& content) const;
  // The first rule of that rank in the list, skipping empty entries; null when there is none.
  const RankRule* FindRule(PlantV3Rank rank) const;

  EvolutionRule evolutionRule;
  std::vector<std::shared_ptr<RankRule>> rankRules;

  FIELDS(PlantV3FinalPresentationConfig, evolutionRule, rankRules)
};

}  // namespace sprout
