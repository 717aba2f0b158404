#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The colour scheme editor over the palette: the ten colours of the active
// custom scheme, its name and its exchange through the clipboard. Choosing
// a custom scheme in the settings opens it; no catalogue row does.
struct SchemeEditorPage {
  using State = SchemeEditor;
  // The header row with the clipboard banner, the scrolling content and the
  // window's height the reset list is placed in.
  struct Layout {
    Rect panel;
    float window_height = 0;
    SchemeHeaderLayout header;
    SchemeEditorLayout content;
  };

  static constexpr SettingsPage kId = SettingsPage::scheme_editor;
  static constexpr PageLook kLook{PagePanel::list, PageChrome::over_root};
  static constexpr std::array<SettingsTag, 0> kCatalogueTags{};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;
};
static_assert(SettingsPageType<SchemeEditorPage>);

}  // namespace quorin::ui::pages
