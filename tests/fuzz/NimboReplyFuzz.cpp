/*
 * Plays a server's answer made of a status and a body. The body is first turned into a download
 * error, then parsed as an envelope, and data that comes through is handed to the model mappers
 * and written out and read again.
 */
#include "fuzz/Fuzz.h"
#include "server/core/NimboErrors.h"
#include "server/core/NimboHttpClient.h"
#include "server/core/NimboModels.h"

namespace sprout {
namespace {

// The statuses an answer may come with; the first byte of the input picks one, the rest is the body.
constexpr int Statuses[] = {200, 201, 204, 301, 400, 401, 403, 404, 409, 429, 500, 502, 503};

// The results are dropped: what counts is that no mapper throws, whatever shape the data has. The
// later ones take the object extracted from it.
void MapEverything(const NimboValue& data) {
  const NimboMap map = NimboModelMapper::ExtractObject(data);
  NimboModelMapper::ToAnnouncementItems(data);
  NimboModelMapper::ToArchiveSlots(data);
  NimboModelMapper::ToLeaderboardEntries(data);
  NimboModelMapper::ToRankSeasonInfos(data);
  NimboModelMapper::ToSpaceLikeItems(data);
  NimboModelMapper::ToSpaceVisits(data);
  NimboModelMapper::ToArchiveMeta(map);
  NimboModelMapper::ToArchiveUploadResult(map);
  NimboModelMapper::ToBootstrapResult(map);
  NimboModelMapper::ToConfigCurrent(map);
  NimboModelMapper::ToLoginResult(map);
  NimboModelMapper::ToPlayerMe(map);
  NimboModelMapper::ToLeaderboardPlayerRank(map);
  NimboModelMapper::ToSpaceView(map);
  NimboModelMapper::ToSpaceStats(map);
  NimboModelMapper::ToSpaceContentUpdateResult(map);
  NimboModelMapper::ToSpaceLikeResult(map);
}

}  // namespace

void Fuzz(std::string_view input) {
  if (input.empty()) return;
  // The remainder keeps any byte within the 13 statuses: 14 % 13 = 1 picks 201.
  const int status = Statuses[uint8_t(input.front()) % std::size(Statuses)];
  const std::string_view body = input.substr(1);

  // A download's error is always one of the family.
  const std::exception_ptr download = NimboHttpClient::CreateExceptionFromResponse(status, body, "HTTP error");
  // Must come before the rethrow, which is undefined for a null pointer.
  Demand(download != nullptr, "a failed download gives an error");
  try {
    // An exception of another type passes the handler and ends the program.
    std::rethrow_exception(download);
  } catch (const NimboException&) {
  }

  NimboValue data;
  try {
    data = NimboHttpClient::ParseEnvelope(status, body, "");
  } catch (const NimboException&) {
    return;
  }
  // A body that looks successful must not get past a failing status such as 301 or 500.
  Demand(status >= 200 && status <= 299, "only a successful status gives data");
  MapEverything(data);
  const std::string written = NimboJson::Serialize(data);
  try {
    NimboJson::Deserialize(written);
  } catch (const NimboJsonException&) {
    Demand(false, "what is written can be read again");
  }
}

}  // namespace sprout
