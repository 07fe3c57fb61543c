#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/protocols/ExtremeProtocolView.h"
#include "cultivation/protocols/NaturalProtocolView.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/protocols/PrecisionProtocolView.h"
#include "engine/text/Label.h"
#include "support/CardTableTest.h"
#include "support/Content.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// The protocol stage of the game's content on a canvas, with a card helper that deals from above it, and a run whose
// tables a test lays by hand.
class ProtocolStageTest : public CardTableTest {
 protected:
  ProtocolStageTest() {
    helper->Init({}, root, {}, {}, root, root->FindDescendant("Deal"), Vec2(0), nullptr, false, 1);
    stage->Init(helper);
  }

  Node& Find(std::string_view path) const { return *stage->GetNode().Find(path); }
  Ref<QButton> Button(std::string_view path) const { return Find(path).GetComponent<QButton>(); }
  std::string TextOf(std::string_view path) const { return Find(path).GetComponent<Label>()->Text(); }
  // What a button's value shows; empty while it is hidden.
  std::string ValueOf(std::string_view buttonPath) const {
    const Node& value = *Find(buttonPath).FindDescendant("value");
    return value.IsActiveSelf() ? value.GetComponent<TextNumber>()->Text() : std::string();
  }
  // The run as the stage is handed it: a copy of the table as it stands.
  std::shared_ptr<PlantV3RunData> Run() const { return std::make_shared<PlantV3RunData>(Table); }

  static std::vector<bool> FaceUp(const std::vector<PlantV3Card>& cards) {
    return V3CardAnimHelper::CaptureFaceUpStates(cards);
  }
  // Which cards of a row lie face up, as "^" and "v".
  static std::string Faces(const CardMotionTarget& row) {
    std::string faces;
    for (const Ref<CardEntity>& card : row.CardEntityList()) {
      faces += card && card->GetData<PlantV3Card>()->IsOpen() ? '^' : 'v';
    }
    return faces;
  }
  // Card objects under a row, whether or not it has them in its list.
  static int CardObjectsUnder(const CardMotionTarget& row) {
    return int(row.GetNode().GetComponentsInChildren<CardEntity>(Search::IncludeInactive).size());
  }
  static bool Settle(const Task<>& task, double seconds = 5) {
    for (double elapsed = 0; elapsed < seconds && !task.IsDone(); elapsed += FrameSeconds)
      RunFrames();
    return task.IsDone();
  }

  const Ref<Node> root = BuildNodes(R"(
    <Canvas name="Ui">
      <Node name="Deal" anchor="top" at="0,-160"/>
      <Use template="parts/protocols/ProtocolStage" name="Stage" anchor="bottom" at="0,600"/>
    </Canvas>)");
  const Ref<PlantV3ProtocolRoot> stage = root->GetComponentInChildren<PlantV3ProtocolRoot>();
  const std::shared_ptr<V3CardAnimHelper> helper = std::make_shared<V3CardAnimHelper>();
};

}  // namespace sprout
