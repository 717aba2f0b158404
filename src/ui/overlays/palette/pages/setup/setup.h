#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ops/jobs/setup_notices.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/setup/setup_page.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The install and integration page: whether the program is installed in
// the per-user folder, the buttons that would install or remove it and the
// integration switches. It lies under the settings view's header, whose
// query field holds the install folder. No catalogue row opens it; a tab
// view's button does.
struct Setup {
  using State = SetupPage;
  // Its buttons and switches, where they are this frame.
  struct Layout {
    Rect panel;
    Rect back;
    Rect primary;
    std::optional<Rect> second;  // "Uninstall", over an installation only
    std::array<Rect, 4> switches;
    std::optional<Rect> extra_row;  // the new-window row and its switch
    std::optional<Rect> extra_switch;
  };

  static constexpr SettingsPage kId = SettingsPage::setup;
  static constexpr PageLook kLook{PagePanel::list, PageChrome::over_root};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::setup_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // The primary button (and Enter in the folder field): while the page is
  // open and idle with a folder in the query field, it turns busy until
  // the request answers.
  static void start_install(PageServices& services);
  // "Uninstall": the same, over an installation only.
  static void start_uninstall(PageServices& services);
  // Switch n: flipped; over an installation with a folder named, its
  // request runs and the switch is busy until it answers.
  static void flip_switch(PageServices& services, std::size_t n);
  // Removes the page; when it was open, the query field (its folder input)
  // is emptied and the list filtered again (true).
  static bool close(PaletteState& palette);

  // What came back from an install or uninstall request: the notice, the
  // activity entry and, while the page shows, its status read again from
  // the folder it names (its switches kept).
  static void report_result(PageServices& services, const ops::SetupOutcome& outcome);
  // A switch's request answered: while the page shows, the switch takes
  // the state that came back and is no longer busy.
  static void show_integration(PageServices& services, const ops::IntegrationOutcome& outcome);
};
static_assert(SettingsPageType<Setup>);

}  // namespace quorin::ui::pages
