/*
 * Instantiates DescribeRecord for both documents where the record types they point to are
 * complete.
 */
#include "game/startup/account/AccountRecords.h"

namespace sprout {

RecordType TypeDescriber<AccountGameData>::Describe() {
  return detail::DescribeRecord<AccountGameData>();
}

RecordType TypeDescriber<AccountSystemData>::Describe() {
  return detail::DescribeRecord<AccountSystemData>();
}

}  // namespace sprout
