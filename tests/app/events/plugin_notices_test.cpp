/*
 * Checks the toasts worded for a plugin install's outcome and for a plugin disabled after repeated
 * failures, and the one-result slot that post and take share.
 */
#include "app/events/plugin_notices.h"

#include <gtest/gtest.h>

namespace quorin::app {
namespace {

TEST(PluginNotices, InstallResultsAndTripsBecomeToasts) {
  const PluginToast installed = install_result_toast(std::string("demo"));
  EXPECT_EQ(installed.kind, ui::ToastKind::Accent);
  EXPECT_EQ(installed.message, "Installed plugin demo");
  // The argument's type picks the toast: a string is the installed plugin's name, an
  // InstallFailure gives an Error.
  const PluginToast failed = install_result_toast(plugins::InstallFailure::Checksum);
  EXPECT_EQ(failed.kind, ui::ToastKind::Error);
  EXPECT_EQ(failed.message,
            "The package failed its checksum (corrupted in transit, or tampered with) — installation aborted.");
  const PluginToast tripped = tripped_toast("Crashy");
  EXPECT_EQ(tripped.kind, ui::ToastKind::Error);
  EXPECT_EQ(tripped.message, "Plugin Crashy failed repeatedly and is disabled for this run");
}

TEST(PluginNotices, SlotKeepsOnlyTheNewestResultAndEmptiesWhenTaken) {
  plugins::post_plugin_install_result(plugins::InstallFailure::Download);
  // Posted with no take between, so the name replaces the Download failure instead of queueing
  // behind it.
  plugins::post_plugin_install_result(std::string("newer"));
  const auto taken = plugins::take_plugin_install_result();
  ASSERT_TRUE(taken);
  EXPECT_EQ(std::get<std::string>(*taken), "newer");
  // The first take emptied the slot, so no result is reported twice.
  EXPECT_FALSE(plugins::take_plugin_install_result());
}

}  // namespace
}  // namespace quorin::app
