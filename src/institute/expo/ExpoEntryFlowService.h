#pragma once

namespace sprout {

// Takes the player into the expo that the expo cycle has prepared, or lets it pass.
namespace ExpoEntryFlowService {

// Pays the ticket and enters; does nothing without the gold, or while the assessment is already loading.
void ConfirmPendingExpoEntry();
// Forgets the prepared entry.
void DeclinePendingExpoEntry();

}  // namespace ExpoEntryFlowService

}  // namespace sprout
