/*
 * Checks that a plugin failure label puts its detail after a full-width colon, and that an empty
 * detail reads like a missing one, with no colon left dangling.
 */
#include "ui/views/preview/plugin_failed_label.h"

#include <gtest/gtest.h>

#include "ui/overlays/commands/in_english.h"

namespace quorin::ui {
namespace {

using PluginFailedLabel = InEnglish;

TEST_F(PluginFailedLabel, TheDetailFollowsAFullWidthColon) {
  EXPECT_EQ(plugin_failed_text("Player", std::nullopt), "Plugin Player can't play this file");
  EXPECT_EQ(plugin_failed_text("Player", ""), "Plugin Player can't play this file");
  EXPECT_EQ(plugin_failed_text("Player", "no codec"), "Plugin Player can't play this file\uFF1Ano codec");
}

}  // namespace
}  // namespace quorin::ui
