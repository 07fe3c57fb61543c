#pragma once

#include <cstdint>
#include <vector>

#include "server/core/NimboModels.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// The server's announcements for the logged-in player. Reached as Nimbo::Announcements().
class NimboAnnouncementsModule final : public NimboModuleBase {
 public:
  // In the server's order.
  Task<std::vector<NimboAnnouncementItem>> GetListAsync();
  // An id below 1 is refused before anything is sent.
  Task<> MarkReadAsync(int64_t id);

 private:
  static Task<std::vector<NimboAnnouncementItem>> GetListInternalAsync(NimboContextPtr context);
  static Task<> MarkReadInternalAsync(NimboContextPtr context, int64_t id);
};

}  // namespace sprout
