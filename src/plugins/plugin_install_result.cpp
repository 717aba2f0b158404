/*
 * Carries one install result from the install thread to the UI thread and turns it into a
 * translated notice. Posting fills a single mutex-guarded slot and then wakes the UI, which takes
 * the result out and asks for its text. Results are not queued, so a second post before the take
 * replaces the first.
 */
#include "plugins/plugin_install_result.h"

#include <mutex>
#include <utility>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "plugins/catalogue_state.h"

namespace quorin::plugins {

namespace {

struct Slot {
  std::mutex mutex;
  std::optional<PluginInstallResult> result;
};

Slot& slot() {
  // Never destroyed: an install thread may post while the process exits.
  static auto* s = new Slot();
  return *s;
}

i18n::TextId failure_text(CatalogInstallFailure failure) {
  switch (failure) {
    case CatalogInstallFailure::Download: return i18n::TextId::pp_store_err_download;
    case CatalogInstallFailure::Checksum: return i18n::TextId::pp_store_err_checksum;
    case CatalogInstallFailure::IdMismatch: return i18n::TextId::pp_store_err_idmismatch;
    case CatalogInstallFailure::Install: break;
  }
  // Install ends up here, as would a value outside the enumeration.
  return i18n::TextId::pp_store_err_install;
}

i18n::TextId failure_text(PackageError error) {
  switch (error) {
    case PackageError::NotAPluginPackage: return i18n::TextId::pp_install_err_not_plugin;
    case PackageError::BadManifest: return i18n::TextId::pp_install_err_manifest;
    case PackageError::ExtractionFailed: return i18n::TextId::pp_install_err_extract;
    case PackageError::ReplacingFailed: break;
  }
  return i18n::TextId::pp_install_err_replace;
}

}  // namespace

void post_plugin_install_result(PluginInstallResult result) {
  {
    // The inner scope releases the lock before the wake, so the woken UI thread need not wait for
    // it.
    std::lock_guard lock(slot().mutex);
    slot().result = std::move(result);
  }
  wake_plugin_ui();
}

std::optional<PluginInstallResult> take_plugin_install_result() {
  std::lock_guard lock(slot().mutex);
  // The exchange leaves the slot empty, so each result is handed out once.
  return std::exchange(slot().result, std::nullopt);
}

std::string install_result_text(const PluginInstallResult& result) {
  if (const auto* id = std::get_if<std::string>(&result)) {
    return i18n::fill_placeholder(i18n::tr(i18n::TextId::pp_install_ok), "id", *id);
  }
  if (const auto* failure = std::get_if<CatalogInstallFailure>(&result)) return std::string(i18n::tr(failure_text(*failure)));
  // The other two alternatives are ruled out above, so std::get finds a PackageError.
  return std::string(i18n::tr(failure_text(std::get<PackageError>(result))));
}

}  // namespace quorin::plugins
