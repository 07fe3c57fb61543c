#pragma once

#include "engine/core/Singletons.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/account/AccountSystemData.h"
#include "game/startup/account/SaveMigrator.h"

namespace sprout {

// How a document is migrated. `Version` is the deriving class, which has the steps.
template <class Version, class Document>
class DocumentVersion {
 public:
  // For a fresh document, too: a step's request to clear the saves is ignored.
  static bool MigrateIfNeeded(Document& data) { return Version::Migrator().Migrate(data, data.SaveVersion); }

  static bool MigrateIfNeeded(Document& data, bool allowClearIncompatibleSaveRequest, bool& shouldClearSave) {
    const struct ResetAtEnd {
      ~ResetAtEnd() { Request() = {}; }
    } resetAtEnd;
    Request() = {._allowClearIncompatibleSaveRequest = allowClearIncompatibleSaveRequest};
    const bool isMigrated = MigrateIfNeeded(data);
    shouldClearSave = Request()._clearIncompatibleSaveRequested;
    return isMigrated;
  }

  // For a step beyond which nothing of an older save can be kept.
  static void RequestClearIncompatibleSave() {
    if (Request()._allowClearIncompatibleSaveRequest) Request()._clearIncompatibleSaveRequested = true;
  }

 private:
  struct ClearRequest {
    bool _allowClearIncompatibleSaveRequest = false;
    bool _clearIncompatibleSaveRequested = false;
  };

  static ClearRequest& Request() { return Singletons::Get<ClearRequest>(); }
};

// The versions of the game document.
class AccountGameDataVersion : public DocumentVersion<AccountGameDataVersion, AccountGameData> {
 public:
  static constexpr int Current = 6;

  static SaveMigrator<AccountGameData> Migrator();
  // Gives the document its daily counter if it lacks one.
  static void EnsureDailyCounter(AccountGameData& data);

 private:
  static void V0_To_V1(AccountGameData& data);
  static void V1_To_V2(AccountGameData&) {}
  static void V2_To_V3(AccountGameData&) {}
  static void V3_To_V4(AccountGameData&) {}
  static void V4_To_V5(AccountGameData& data);
  static void V5_To_V6(AccountGameData&) { RequestClearIncompatibleSave(); }
};

// The versions of the system document.
class AccountSystemDataVersion : public DocumentVersion<AccountSystemDataVersion, AccountSystemData> {
 public:
  static constexpr int Current = 6;

  static SaveMigrator<AccountSystemData> Migrator();

 private:
  static void V0_To_V1(AccountSystemData& data);
  static void V1_To_V2(AccountSystemData& data);
  static void V2_To_V3(AccountSystemData&) {}
  static void V3_To_V4(AccountSystemData&) {}
  static void V4_To_V5(AccountSystemData&) {}
  static void V5_To_V6(AccountSystemData&) { RequestClearIncompatibleSave(); }
};

}  // namespace sprout
