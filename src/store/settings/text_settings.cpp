/*
 * Keeps a fixed set of process-wide texts, one LockedValue slot each, reached through text_slot.
 * Setters hand back what the slot's set reports and getters return a string of the caller's own.
 * Only the new-tab folder is cleaned on the way in; the other texts are stored as given.
 */
#include "store/settings/text_settings.h"

#include <array>

#include "store/settings/locked_value.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

// These are just indices into the slot array. kSlotCount has to stay last, because it sizes the
// array and bounds the loop in reset_text_settings.
enum TextSlot {
  kNewTabDir,
  kGpuAdapter,
  kFailedVersion,
  kTelemetryId,
  kTelemetryVersion,
  kUpdateEndpoint,
  kTelemetryEndpoint,
  kPluginCatalogEndpoint,
  kProductWebsite,
  kSlotCount
};

// The array is built on the first call, and the language makes that initialisation happen once
// even when threads race for it. `which` must be below kSlotCount, as the index is not checked.
LockedValue<std::string>& text_slot(TextSlot which) {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* values = new std::array<LockedValue<std::string>, kSlotCount>();
  return (*values)[which];
}

}  // namespace

bool set_new_tab_custom_dir(std::string_view dir) {
  const std::string_view trimmed = trim_white_space(dir);
  // The check runs on the trimmed text, so a line break at the end is merely cut off while one
  // inside empties the setting: "/a\n" is stored as "/a", but "/a\nb" as "".
  return text_slot(kNewTabDir).set(has_control_character(trimmed) ? std::string() : std::string(trimmed));
}
std::string custom_new_tab_dir() { return text_slot(kNewTabDir).get(); }

bool set_gpu_adapter(std::string name) { return text_slot(kGpuAdapter).set(std::move(name)); }
std::string gpu_adapter() { return text_slot(kGpuAdapter).get(); }
bool set_auto_install_failed_version(std::string version) { return text_slot(kFailedVersion).set(std::move(version)); }
std::string auto_install_failed_version() { return text_slot(kFailedVersion).get(); }
bool set_telemetry_id(std::string id) { return text_slot(kTelemetryId).set(std::move(id)); }
std::string telemetry_id() { return text_slot(kTelemetryId).get(); }
bool set_telemetry_last_version(std::string version) { return text_slot(kTelemetryVersion).set(std::move(version)); }
std::string telemetry_last_version() { return text_slot(kTelemetryVersion).get(); }
bool set_update_endpoint(std::string url) { return text_slot(kUpdateEndpoint).set(std::move(url)); }
std::string update_endpoint() { return text_slot(kUpdateEndpoint).get(); }
bool set_telemetry_endpoint(std::string url) { return text_slot(kTelemetryEndpoint).set(std::move(url)); }
std::string telemetry_endpoint() { return text_slot(kTelemetryEndpoint).get(); }
bool set_plugin_catalog_endpoint(std::string url) { return text_slot(kPluginCatalogEndpoint).set(std::move(url)); }
std::string plugin_catalog_endpoint() { return text_slot(kPluginCatalogEndpoint).get(); }
bool set_product_website(std::string url) { return text_slot(kProductWebsite).set(std::move(url)); }
std::string product_website() { return text_slot(kProductWebsite).get(); }

namespace detail {
void reset_text_settings() {
  // Walks the enum by number, so a slot added before kSlotCount is reset too.
  for (int i = 0; i < kSlotCount; ++i) {
    text_slot(static_cast<TextSlot>(i)).reset();
  }
}
}  // namespace detail

}  // namespace quorin::store
