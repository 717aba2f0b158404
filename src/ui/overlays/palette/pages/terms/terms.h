#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/terms/agreement_page.h"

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
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{48};

  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  static bool release(PageServices& services, const PagePointer& pointer);
  static bool drag(PageServices& services, const PagePointer& pointer);
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);
  static void wheel(State& page, const PageFrame& frame, std::size_t first);
  static std::size_t max_first(const State& page, const PageFrame& frame);
  static void refresh(PageServices& services);
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

  // The page in `mode` (AgreementPage::kFull, kPlugin or kRead) in place of
  // the open one.
  static void open_in_mode(PageServices& services, std::uint8_t mode);
  // Whether the plug-in terms are agreed: on their own, or with the full
  // terms at the first start, which hold them.
  static bool plugin_terms_agreed();
  // Before a plug-in is installed without agreed plug-in terms: the
  // plug-ins page gives way to the plug-in terms, and agreeing leads on as
  // `after` says.
  static void require_plugin_terms(PageServices& services, AfterPluginTerms after);
  // "Agree & Continue": the plug-in terms lead on to the plug-ins page (and
  // from there to the package chooser when that asked for them); the full
  // terms are stored as agreed and the palette closes.
  static void accept(PageServices& services);
  // Whether the open page waits for an answer: the palette neither closes
  // nor takes keys meanwhile.
  static bool answer_required(const PaletteState& palette);
};
static_assert(SettingsPageType<Terms>);

}  // namespace quorin::ui::pages
