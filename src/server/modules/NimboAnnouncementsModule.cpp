#include "server/modules/NimboAnnouncementsModule.h"

#include <fmt/format.h>

namespace sprout {

Task<std::vector<NimboAnnouncementItem>> NimboAnnouncementsModule::GetListAsync() {
  return ExecuteAsync<std::vector<NimboAnnouncementItem>>(
      [](NimboContextPtr context) { return GetListInternalAsync(std::move(context)); });
}

Task<> NimboAnnouncementsModule::MarkReadAsync(int64_t id) {
  RequirePositive(id, "id", "Announcement id must be greater than 0.");
  co_await ExecuteAsync([id](NimboContextPtr context) { return MarkReadInternalAsync(std::move(context), id); });
}

Task<std::vector<NimboAnnouncementItem>> NimboAnnouncementsModule::GetListInternalAsync(NimboContextPtr context) {
  const NimboValue data = co_await context->Http.GetRawDataAsync("/announcements", {}, true);
  co_return NimboModelMapper::ToAnnouncementItems(data);
}

Task<> NimboAnnouncementsModule::MarkReadInternalAsync(NimboContextPtr context, int64_t id) {
  co_await context->Http.PostJsonRawAsync(fmt::format("/announcements/{}/read", id), NimboObject{}, true);
}

}  // namespace sprout
