#pragma once

#include "engine/flow/Task.h"

namespace sprout {

// Leads the player into a due expo: the preparation story one run before it, then the entry confirmation, whose
// options pay the ticket and enter or decline.
class ExpoEntryFlowService {
 public:
  // An expo is due and waits to be entered.
  static bool HasPendingExpoEntryFlow();
  // True when the preparation story was played to its end.
  static Task<bool> PlayPrepareStoryAsync();
  // False only when the confirmation story was interrupted.
  static Task<bool> PlayEntryConfirmAsync();
  // Pays the ticket and enters; does nothing without the gold, or while the assessment is already loading.
  static void ConfirmPendingExpoEntry();
  // Forgets the prepared entry.
  static void DeclinePendingExpoEntry();
};

}  // namespace sprout
