/*
 * Checks how plugin events become toast messages, and the slot that carries an install result to
 * whoever takes it. An install result holds either a plugin name, shown as an accent toast, or a
 * failure code, shown as an error.
 */
#include "ui/window/intake/plugin_toasts.h"

#include <gtest/gtest.h>

#include "i18n/language.h"

namespace quorin::ui {
namespace {

TEST(PluginToasts, InstallResultsAndTripsBecomeToasts) {
  const i18n::Language previous = i18n::current_language();
  // The language is shared state, so English is fixed for the literal texts below and the old
  // value put back at the end. EXPECT carries on after a failure, so the restore is still reached.
  i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0});
  const PluginToast installed = install_result_toast(std::string("demo"));
  EXPECT_EQ(installed.kind, ToastKind::Accent);
  EXPECT_EQ(installed.message, "Installed plugin demo");
  const PluginToast failed = install_result_toast(plugins::CatalogInstallFailure::Checksum);
  EXPECT_EQ(failed.kind, ToastKind::Error);
  EXPECT_EQ(failed.message,
            "The package failed its checksum (corrupted in transit, or tampered with) — installation aborted.");
  const PluginToast tripped = tripped_toast("Crashy");
  EXPECT_EQ(tripped.kind, ToastKind::Error);
  EXPECT_EQ(tripped.message, "Plugin Crashy failed repeatedly and is disabled for this run");
  i18n::set_language(previous);
}

TEST(PluginToasts, SlotKeepsOnlyTheNewestResultAndEmptiesWhenTaken) {
  plugins::post_plugin_install_result(plugins::CatalogInstallFailure::Download);
  plugins::post_plugin_install_result(std::string("newer"));
  const auto taken = plugins::take_plugin_install_result();
  ASSERT_TRUE(taken);
  EXPECT_EQ(std::get<std::string>(*taken), "newer");
  // The first take emptied the slot.
  EXPECT_FALSE(plugins::take_plugin_install_result());
}

}  // namespace
}  // namespace quorin::ui
