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

}  // namespace quorin::ui
