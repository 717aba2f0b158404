#include "store/settings/language_choice.h"

#include <mutex>

#include "store/settings/locked_value.h"
#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

LockedValue<std::optional<std::string>>& chosen() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new LockedValue<std::optional<std::string>>();
  return *value;
}

struct ApplierSlot {
  std::mutex mutex;
  LanguageApplier applier;
};

ApplierSlot& applier_slot() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new ApplierSlot();
  return *value;
}

}  // namespace

std::optional<std::string> chosen_language_tag() { return chosen().get(); }

void set_chosen_language_tag(std::optional<std::string> tag) { chosen().set(std::move(tag)); }

void set_language_applier(LanguageApplier applier) {
  ApplierSlot& slot = applier_slot();
  std::lock_guard lock(slot.mutex);
  slot.applier = std::move(applier);
}

void apply_language_tag(std::string_view tag) {
  LanguageApplier applier;
  {
    ApplierSlot& slot = applier_slot();
    std::lock_guard lock(slot.mutex);
    applier = slot.applier;
  }
  if (!applier || applier(tag)) {
    set_chosen_language_tag(std::string(tag));
  }
}

namespace detail {
void reset_language_choice() {
  chosen().reset();
  set_language_applier({});
}
}  // namespace detail

}  // namespace quorin::store
