#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/update_record.h"

namespace quorin::ui {

using net::UpdateRecord;

// What one update check found.
struct UpdateCheckResult {
  enum class Kind : std::uint8_t {
    Staged,       // an update waits for a restart (asked-for checks only)
    UpToDate,     // the offered version is not newer (asked-for checks only)
    CheckFailed,  // the manifest could not be fetched or read (asked-for checks only)
    Available,    // a newer version: `record`
  };
  Kind kind = Kind::CheckFailed;
  UpdateRecord record;
  bool auto_installing = false;  // the update installs itself in the background
  bool operator==(const UpdateCheckResult&) const = default;
};

// The last progress state of an in-app update.
struct UpdateStatus {
  enum class Kind : std::uint8_t { Downloading, Verifying, Installing, Installed, Failed };
  Kind kind = Kind::Downloading;
  std::uint8_t percent = 0;  // Downloading
  std::string message;       // Failed
  bool operator==(const UpdateStatus&) const = default;
};

// The update machinery's shared slots as the UI reads them. The update
// threads write them; the UI thread copies each under its own lock. The
// palette's notice and click and the update toasts read them through this
// interface, so tests can hand in fakes.
class UpdateSlots {
 public:
  virtual ~UpdateSlots() = default;
  // The last check result's record; none when no newer version is known.
  virtual std::optional<UpdateRecord> check_record() const = 0;
  // The version installed and waiting for a restart.
  virtual std::optional<std::string> staged_version() const = 0;
  // Whether an update job runs now.
  virtual bool apply_running() const = 0;
  // Clears the marker that the last status is a failure to show again;
  // whether it was set.
  virtual bool take_failure_reshow() = 0;
  virtual std::optional<UpdateStatus> last_status() const = 0;
  virtual void post_update_status(const UpdateStatus& status) = 0;
  // Whether the program can replace itself with the record's download.
  virtual bool can_auto_install_update(const UpdateRecord& record) const = 0;
  virtual void spawn_update_apply(const UpdateRecord& record) = 0;
};

// The process's slots. Installed programs on this system never replace
// themselves: the update is announced and its download page opened, so
// `can_auto_install_update` is false and no apply job ever starts.
UpdateSlots& process_update_slots();
// Writers of the check and status slots (the update check thread).
void set_update_check_record(std::optional<UpdateRecord> record);
// The check thread's result: replaces the one waiting, if any, and wakes the
// UI thread, which takes it out.
void post_update_check_result(UpdateCheckResult result);
std::optional<UpdateCheckResult> take_update_check_result();

}  // namespace quorin::ui
