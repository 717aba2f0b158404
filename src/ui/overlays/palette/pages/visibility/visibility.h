#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/visibility/visibility_page.h"
#include "ui/overlays/palette/subpage/row_list.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The Visibility page: the hidden-items mode, the system-noise preset, the
// user's hide rules and the storage items, under a filter line.
struct Visibility {
  using State = VisibilityPage;
  // The header's Back, the rows shown and the open scope drop-down, while
  // its rule row shows.
  struct Layout {
    Rect panel;
    Rect back;
    std::vector<PlacedRow> rows;
    std::optional<Rect> scope_dropdown;
  };

  static constexpr SettingsPage kId = SettingsPage::visibility;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::visibility_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // Opens the page on an empty filter with the rules a pane's rule mask
  // names marked and scrolled to.
  static void open_marked(PageServices& services, std::uint64_t pane_rule_mask);
  // Stores the pattern being typed. True when an edit was open, also when
  // its text was refused (then a toast says why and the edit stays open).
  static bool commit_edit(PageServices& services);
  // Ends the edit and empties the query field; true when one was open.
  static bool leave_edit(PageServices& services);
  // Takes the page out of the palette; true when it was open.
  static bool close(PageServices& services);
  // The folder picker chose a folder for the rule row waiting for one: it
  // becomes the rule's folder ("Only in" stays, else "and its
  // subfolders"). True when a rule was waiting.
  static bool set_rule_folder(PageServices& services, const std::string& folder);
};
static_assert(SettingsPageType<Visibility>);

}  // namespace quorin::ui::pages
