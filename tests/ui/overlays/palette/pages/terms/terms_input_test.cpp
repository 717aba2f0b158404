// The terms page's answers on a window: agreeing waits for the end of the
// texts, is stored and closes the palette; "Quit" asks the window to end;
// the plug-in terms lead on to the plug-ins settings; keys do nothing.
#include "ui/overlays/palette/pages/terms/terms.h"

#include <gtest/gtest.h>

#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "support/test_keys.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/pages/terms/terms_geometry.h"
#include "ui/window/input/key_routing.h"
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/window/palette_services/terms_actions.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/window_host_stub.h"

namespace quorin::ui {
namespace {

using EK = ElementKind;
using platform::KeyCode;
using quorin::testing::press;

constexpr std::uint32_t kTermsW = 1000, kTermsH = 800;

class TermsActionsTest : public quorin::testing::HostedWindowTest {
 protected:
  TermsActionsTest() {
    store::reset_all_settings_for_tests();
    open_window(dir.path().string());
  }
  ~TermsActionsTest() override { store::reset_all_settings_for_tests(); }

  PaletteState& palette() { return palette_of(ui.palette_state); }
  void click(EK kind) {
    PaletteClick c{element(kind), false, 0, 0, kTermsW, kTermsH, 0, 0.4, [] {}};
    handle_palette_click(ui, c, services);
  }
  void frame() { page_step(page_services, {palette_rect(palette(), kTermsW, kTermsH), kTermsW, kTermsH}, 0.016F); }
  void read_to_the_end() {
    AgreementPage& page = *palette().page<AgreementPage>();
    page.scroll = terms_max_scroll(page, palette_rect(palette(), kTermsW, kTermsH));
    frame();
  }

  PaletteServices services{fonts, ctx, nullptr, std::nullopt, std::nullopt};
  WindowPageServices page_services{ui, fonts, ctx};
};

TEST_F(TermsActionsTest, AgreeingWaitsForTheEndThenStoresAndCloses) {
  open_terms_gate(ui, fonts, ctx);
  ASSERT_TRUE(palette().shown);
  frame();
  click(EK::TermsAccept);
  EXPECT_EQ(store::agreement_accepted(), 0U);
  EXPECT_TRUE(palette().shown);
  // Neither the toggle key nor Escape closes a page that waits for an answer.
  toggle_palette(palette(), fonts);
  handle_window_key(window(), press(KeyCode::Escape));
  EXPECT_TRUE(palette().shown);

  read_to_the_end();
  palette().page<AgreementPage>()->scroll = 0;
  frame();
  click(EK::TermsAccept);
  EXPECT_EQ(store::agreement_accepted(), 4U);
  EXPECT_FALSE(palette().shown);
  EXPECT_FALSE(ui.request_quit);
}

TEST_F(TermsActionsTest, QuitOnTheGateAsksTheWindowToEnd) {
  open_terms_gate(ui, fonts, ctx);
  click(EK::TermsDecline);
  EXPECT_TRUE(ui.request_quit);
  EXPECT_EQ(store::agreement_accepted(), 0U);
}

TEST_F(TermsActionsTest, PluginTermsLeadOnToThePluginSettings) {
  open_palette(palette(), fonts);
  pages::Terms::require_plugin_terms(page_services, AfterPluginTerms::plugins_page);
  ASSERT_EQ(palette().page<AgreementPage>()->mode, AgreementPage::kPlugin);
  read_to_the_end();
  click(EK::TermsAccept);
  EXPECT_EQ(store::plugin_terms_accepted(), 1U);
  EXPECT_EQ(store::agreement_accepted(), 0U);
  EXPECT_FALSE(palette().is_open<AgreementPage>());
  EXPECT_TRUE(palette().shown);

  // "Not now" leaves them unaccepted and goes back the same way.
  store::reset_all_settings_for_tests();
  pages::Terms::require_plugin_terms(page_services, AfterPluginTerms::plugins_page);
  click(EK::TermsDecline);
  EXPECT_EQ(store::plugin_terms_accepted(), 0U);
  EXPECT_FALSE(palette().is_open<AgreementPage>());
  EXPECT_FALSE(ui.request_quit);
}

// The full terms hold the plug-in terms: agreed at the first start, they
// are not asked again. Asked for by "Install from file…", agreeing goes on
// to the package chooser in the same press.
TEST_F(TermsActionsTest, AgreedPluginTermsAreNotAskedAgainAndAgreeingGoesOnToTheChooser) {
  EXPECT_FALSE(plugin_terms_agreed());
  open_terms_gate(ui, fonts, ctx);
  read_to_the_end();
  click(EK::TermsAccept);
  EXPECT_TRUE(plugin_terms_agreed());

  store::reset_all_settings_for_tests();
  open_palette(palette(), fonts);
  pages::Terms::require_plugin_terms(page_services, AfterPluginTerms::choose_package);
  read_to_the_end();
  click(EK::TermsAccept);
  EXPECT_TRUE(plugin_terms_agreed());
  EXPECT_FALSE(palette().is_open<AgreementPage>());
  EXPECT_TRUE(ui.folder_picker.open);
  EXPECT_EQ(ui.folder_picker.purpose, FolderPickerPurpose::plugin_zip);
}

TEST_F(TermsActionsTest, TheReadOnlyPageClosesByBack) {
  open_palette(palette(), fonts);
  ASSERT_TRUE(open_settings_page(SettingsPage::terms, page_services));
  ASSERT_EQ(palette().page<AgreementPage>()->mode, AgreementPage::kRead);
  click(EK::TermsBack);
  EXPECT_FALSE(palette().is_open<AgreementPage>());
  EXPECT_TRUE(palette().shown);
}

}  // namespace
}  // namespace quorin::ui
