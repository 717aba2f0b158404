#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/terms/agreement_page.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The terms page: the built-in legal texts, read by the wheel and the
// pointer. As the start-up gate (and before a plug-in is installed) it asks
// for an answer, and the palette stays open until it has one.
struct Terms {
  using State = AgreementPage;
  // Its buttons, by mode, and how many lines fit from the first shown one.
  struct Layout {
    Rect panel;
    std::optional<Rect> back;    // while the page can be closed
    std::optional<Rect> accept;  // while an answer is required
    std::optional<Rect> decline;
    std::size_t shown = 0;
  };

  static constexpr SettingsPage kId = SettingsPage::terms;
  static constexpr PageLook kLook{PagePanel::agreement, PageChrome::subpage};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::terms_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // The page in `mode` (AgreementPage::kFull, kPlugin or kRead) in place of
  // the open one.
  static void open_in_mode(PageServices& services, std::uint8_t mode);
  // Before a plug-in is installed without agreed plug-in terms: the
  // plug-ins page gives way to the plug-in terms.
  static void require_plugin_terms(PageServices& services);
  // "Agree & Continue": the plug-in terms lead on to the plug-ins page; the
  // full terms are stored as agreed and the palette closes.
  static void accept(PageServices& services);
  // Whether the open page waits for an answer: the palette neither closes
  // nor takes keys meanwhile.
  static bool answer_required(const PaletteState& palette);
};
static_assert(SettingsPageType<Terms>);

}  // namespace quorin::ui::pages
