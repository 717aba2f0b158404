#include "ui/overlays/palette/update/available_version.h"

#include "ui/overlays/palette/update/update_slots.h"

namespace quorin::ui {

// The version is the update check's record, so the rail's room for the
// notice and the notice itself never disagree.
std::optional<std::string> available_version() {
  std::optional<UpdateRecord> record = process_update_slots().check_record();
  if (!record) return std::nullopt;
  return std::move(record->version);
}

void set_available_version(std::optional<std::string> version) {
  if (!version) {
    set_update_check_record(std::nullopt);
    return;
  }
  std::optional<UpdateRecord> record = process_update_slots().check_record();
  if (!record) record.emplace();
  record->version = std::move(*version);
  set_update_check_record(std::move(record));
}

}  // namespace quorin::ui
