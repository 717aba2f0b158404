#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/palette/pages/open_with/open_with_page.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The Open With page: the programs pinned to the "Open With" submenu for
// one scope, the submenu's options and the program picker.
struct OpenWith {
  using State = OpenWithPage;
  // The header's Back and the rows shown (the picker's programs while it is
  // open), each with its place.
  struct Layout {
    Rect panel;
    Rect back;
    struct Row {
      std::size_t index = 0;  // in the page's rows, or in the picker's filtered programs
      Rect rect;
    };
    std::vector<Row> rows;
    float content_top = 0;  // where the rows start
  };

  static constexpr SettingsPage kId = SettingsPage::open_with;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::open_with_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // Opens the page for a scope (an extension such as ".txt"; none or empty:
  // all files) with the query emptied.
  static void open_scope(PageServices& services, const std::optional<std::string>& scope);
  // The typed extension becomes the page's scope (".PSD", "..psd" and
  // "psd" all give ".psd"); a text of dots or blanks only changes nothing.
  // The query is emptied and the typing ends. False when no extension was
  // being typed.
  static bool confirm_extension(PageServices& services);
  // Closes the picker or the extension input when one is open, else the
  // page. False when the page is closed.
  static bool back(PageServices& services);
};
static_assert(SettingsPageType<OpenWith>);

}  // namespace quorin::ui::pages
