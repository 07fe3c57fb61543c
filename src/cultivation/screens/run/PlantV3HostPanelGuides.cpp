// The first-time guides of the three protocols: each plays once the player has first entered its protocol, and ends
// with the first move made there. Completion lives in the system document, through the guide manager.
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "story/guides/GuideMgr.h"

namespace sprout {
namespace {

// What tells one protocol's guide from the others.
struct ProtocolGuide {
  // The protocol the run must have selected for Replay to go ahead.
  ProtocolType Protocol;
  // Identifies the guide to the guide manager. The class methods below pass the same panel
  // constants, so playing, completing, stopping and replaying all agree on one guide.
  std::string_view Key;
  std::string_view NotInProtocolMessage;
  std::string_view MissingNodeMessage;
  std::string_view ReplayedMessage;
};

// The views in these constants point at string literals and at the panel's key constants, so
// copying one costs no allocation and owns nothing.
constexpr ProtocolGuide NaturalGuide{ProtocolType::Natural, PlantV3HostPanel::NaturalProtocolGuideKey,
                                     "当前不在自然协议中，请先进入自然协议后再执行。",
                                     "PlantV3HostPanel 未配置 naturalProtocolGuideNode。", "已重新播放自然协议引导。"};
constexpr ProtocolGuide ExtremeGuide{ProtocolType::Extreme, PlantV3HostPanel::ExtremeProtocolGuideKey,
                                     "当前不在极限协议中，请先进入极限协议后再执行。",
                                     "PlantV3HostPanel 未配置 extremeProtocolGuideNode。", "已重新播放极限协议引导。"};
constexpr ProtocolGuide PrecisionGuide{ProtocolType::Precision, PlantV3HostPanel::PrecisionProtocolGuideKey,
                                       "当前不在精密协议中，请先进入精密协议后再执行。",
                                       "PlantV3HostPanel 未配置 precisionProtocolGuideNode。",
                                       "已重新播放精密协议引导。"};
constexpr std::string_view OtherGuidePlayingMessage = "当前有其他引导正在播放，请先结束当前引导。";

// Gives up silently when any guide is on screen, when this key is already guiding or known to the
// manager, or when the panel has no node for it. Callers can therefore call it again on a later
// entry without replaying a guide.
void TryPlay(const Ref<GuideNode>& node, std::string_view key) {
  GuideMgr& guides = *GuideMgr::Instance();
  if (guides.CurGuideNode() || guides.HasGuiding(key) || guides.HasGuide(key) || !node) return;
  guides.PlayGuide(*node, key, nullptr);
}

// CompleteGuide takes no key, so the HasGuiding check is what keeps a move in one protocol from
// completing some other guide that happens to be playing.
void CompleteIfGuiding(std::string_view key) {
  GuideMgr& guides = *GuideMgr::Instance();
  if (guides.HasGuiding(key)) guides.CompleteGuide();
}

// Ends the guide through StopGuide instead of CompleteGuide, and does nothing when another guide,
// or none, is playing.
void StopIfGuiding(std::string_view key) {
  GuideMgr& guides = *GuideMgr::Instance();
  if (guides.HasGuiding(key)) guides.StopGuide(key);
}

// Forces the guide to play again even if it was seen before. Each path fills `message`, on refusal
// with the reason, and the return value tells whether playback was requested. A null run counts as
// not being in the protocol.
bool Replay(const ProtocolGuide& guide, const PlantV3RunData* run, const Ref<GuideNode>& node, std::string& message) {
  if (!run || run->CurrentPhase != PlantV3Phase::Protocol || run->SelectedProtocol != guide.Protocol) {
    message = guide.NotInProtocolMessage;
    return false;
  }
  if (!node) {
    message = guide.MissingNodeMessage;
    return false;
  }
  GuideMgr& guides = *GuideMgr::Instance();
  // Clearing comes before the check for another guide, so a replay refused below has already
  // dropped this key's records.
  guides.ClearGuideRecords([&guide](const std::string& key) { return key == guide.Key; });
  if (guides.CurGuideNode()) {
    // A different guide is left running and the replay is refused; this guide's own playback is
    // stopped so that it can start over.
    if (!guides.HasGuiding(guide.Key)) {
      message = OtherGuidePlayingMessage;
      return false;
    }
    guides.StopGuide(guide.Key);
  }
  guides.PlayGuide(*node, guide.Key, nullptr);
  message = guide.ReplayedMessage;
  return true;
}

}  // namespace

void PlantV3HostPanel::TryPlayNaturalProtocolGuide() {
  TryPlay(naturalProtocolGuideNode, NaturalProtocolGuideKey);
}

void PlantV3HostPanel::TryPlayPrecisionProtocolGuide() {
  TryPlay(precisionProtocolGuideNode, PrecisionProtocolGuideKey);
}

void PlantV3HostPanel::TryPlayExtremeProtocolGuide() {
  TryPlay(extremeProtocolGuideNode, ExtremeProtocolGuideKey);
}

void PlantV3HostPanel::CompleteNaturalProtocolGuideIfGuiding() {
  CompleteIfGuiding(NaturalProtocolGuideKey);
}

void PlantV3HostPanel::CompletePrecisionProtocolGuideIfGuiding() {
  CompleteIfGuiding(PrecisionProtocolGuideKey);
}

void PlantV3HostPanel::CompleteExtremeProtocolGuideIfGuiding() {
  CompleteIfGuiding(ExtremeProtocolGuideKey);
}

void PlantV3HostPanel::StopNaturalProtocolGuide() {
  StopIfGuiding(NaturalProtocolGuideKey);
}

void PlantV3HostPanel::StopPrecisionProtocolGuide() {
  StopIfGuiding(PrecisionProtocolGuideKey);
}

void PlantV3HostPanel::StopExtremeProtocolGuide() {
  StopIfGuiding(ExtremeProtocolGuideKey);
}

// The three replays differ in the constant and the node they hand to Replay, and that pair has to
// match. The raw run pointer is read during the call and not kept.
bool PlantV3HostPanel::DebugReplayNaturalProtocolGuide(std::string& message) {
  return Replay(NaturalGuide, _host->RunData().get(), naturalProtocolGuideNode, message);
}

bool PlantV3HostPanel::DebugReplayExtremeProtocolGuide(std::string& message) {
  return Replay(ExtremeGuide, _host->RunData().get(), extremeProtocolGuideNode, message);
}

bool PlantV3HostPanel::DebugReplayPrecisionProtocolGuide(std::string& message) {
  return Replay(PrecisionGuide, _host->RunData().get(), precisionProtocolGuideNode, message);
}

}  // namespace sprout
