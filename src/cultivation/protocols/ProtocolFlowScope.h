#pragma once

namespace sprout {

// Counts a table's presentation as running for as long as it lives. A presentation whose wait can no longer end is
// freed rather than resumed, and this still lets go then, so the table's buttons never stay blocked.
class ProtocolFlowScope {
 public:
  explicit ProtocolFlowScope(int& runningFlows) : _runningFlows(runningFlows) { ++_runningFlows; }
  ProtocolFlowScope(const ProtocolFlowScope&) = delete;
  ProtocolFlowScope& operator=(const ProtocolFlowScope&) = delete;
  ~ProtocolFlowScope() { --_runningFlows; }

 private:
  int& _runningFlows;
};

}  // namespace sprout
