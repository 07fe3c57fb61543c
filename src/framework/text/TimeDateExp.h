#pragma once

#include <cstdint>
#include <string_view>

#include "engine/system/DateTime.h"

// The timestamps of the saves. They measure a local time from the local reading of the Unix epoch, on the wall clock,
// so they equal Unix time only where the zone's offset is still what it was in 1970.
namespace sprout::TimeDateExp {

// For a date and time where no other pattern is called for.
inline constexpr std::string_view DefaultFormat = "yyyy/M/d H:mm:ss";

// In milliseconds and in seconds, with halves going to the even neighbour. The seconds stop in January 2038.
int64_t ToTimeStamp13(DateTime dateTime);
int ToTimeStamp(DateTime dateTime);
// Throws std::out_of_range beyond the calendar.
DateTime GetDateTime13(int64_t timestamp);

}  // namespace sprout::TimeDateExp
