#include "store/openwith/open_with_pins.h"

#include "store/settings/settings_reset_detail.h"
#include "store/settings/shared_value.h"

namespace quorin::store {
namespace {

RevisedValue<std::vector<OpenWithPin>>& shared_pins() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new RevisedValue<std::vector<OpenWithPin>>();
  return *value;
}

}  // namespace

std::vector<OpenWithPin> open_with_pins() { return shared_pins().copy(); }

bool set_open_with_pins(std::vector<OpenWithPin> pins) { return shared_pins().set(std::move(pins)); }

namespace detail {
void reset_open_with_pins() { shared_pins().reset(); }
}  // namespace detail

}  // namespace quorin::store
