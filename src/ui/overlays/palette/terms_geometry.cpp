/*
 * Lays out, scrolls and hit-tests the terms page held in the palette's state. Whether an answer is
 * required drives most of it: such a page gives up room for a button row and offers accept and
 * decline, while a page that is only read has Back and Close instead. The visible line count, the
 * scroll limit and the detection of the text's end all rest on terms_body_height. The list and
 * hit-test functions reach the palette through the hooks registered at the end.
 */
#include "ui/overlays/palette/terms_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// A first width for shaping, used before any panel is at hand; follow_terms_panel rewraps the page
// once the real width differs.
constexpr float kOpeningWrapWidth = 424;
constexpr float kTextLine = 22;
constexpr float kBlankLine = 10;
constexpr float kButtonRow = 54;

bool answer_required(const AgreementPage& page) { return page.mode != AgreementPage::kRead; }

// A line without a text is a gap between paragraphs and takes less height, so the number of lines
// that fit depends on where the page is scrolled.
float line_height(const AgreementLine& line) { return line.text ? kTextLine : kBlankLine; }

}  // namespace

void open_terms_page(PaletteState& state, std::uint8_t mode, text::FontContext& fonts) {
  state.show(build_agreement_page(fonts, mode, kOpeningWrapWidth));
}

std::optional<float> terms_body_height(const PaletteState& state, const Rect& panel) {
  if (!state.page<AgreementPage>()) return std::nullopt;
  float room = panel.height - kPaletteHeaderHeight - 16;
  if (answer_required(*state.page<AgreementPage>())) room -= kButtonRow;
  // No room gives no value instead of a negative height, and terms_visible_lines then reports 0.
  if (room <= 0) return std::nullopt;
  return room;
}

std::size_t terms_visible_lines(const PaletteState& state, const Rect& panel) {
  const auto room = terms_body_height(state, panel);
  if (!room) return 0;
  const auto& lines = state.page<AgreementPage>()->lines;
  std::size_t count = 0;
  float used = 0;
  for (std::size_t i = static_cast<std::size_t>(state.page<AgreementPage>()->scroll); i < lines.size(); ++i) {
    used += line_height(lines[i]);
    // A line that fits only in part is not counted.
    if (used > *room) break;
    ++count;
  }
  return count;
}

std::size_t terms_max_scroll(const PaletteState& state, const Rect& panel) {
  if (!state.page<AgreementPage>()) return 0;
  const auto& lines = state.page<AgreementPage>()->lines;
  const float room = terms_body_height(state, panel).value_or(0);
  std::size_t fit = 0;
  float used = 0;
  // Counts from the end how many lines fit. With three text lines of 22 and a room of 50, two fit
  // and the limit is 3 - 2 = 1.
  for (std::size_t i = lines.size(); i > 0; --i) {
    used += line_height(lines[i - 1]);
    if (used > room) break;
    ++fit;
  }
  return lines.size() - fit;
}

std::optional<Rect> terms_back_rect(const AgreementPage& page, const Rect& panel) {
  if (answer_required(page)) return std::nullopt;
  return subpage_back_rect(panel, text::text_width(page.back));
}

std::optional<Rect> terms_accept_rect(const AgreementPage& page, const Rect& panel) {
  if (!answer_required(page)) return std::nullopt;
  const float width = std::max(text::text_width(page.accept) + 36, 96.0F);
  // The button is centred in the 54 px row: 11 above, 32 for itself and 11 below. In a panel 400
  // high at y = 0 it spans 357 to 389.
  return Rect{panel.x + panel.width - 8 - 14 - width, panel.y + panel.height - kButtonRow + 11, width, 32};
}

std::optional<Rect> terms_decline_rect(const AgreementPage& page, const Rect& panel) {
  // Decline is placed 10 px left of accept, so it moves with that button's width and is absent
  // whenever accept is.
  const auto accept = terms_accept_rect(page, panel);
  if (!accept) return std::nullopt;
  const float width = std::max(text::text_width(page.decline) + 36, 80.0F);
  return Rect{accept->x - 10 - width, accept->y, width, accept->height};
}

bool close_terms_page(PaletteState& state) {
  // A page that requires an answer refuses to close this way; false tells the caller that nothing
  // was closed.
  if (!state.page<AgreementPage>() || answer_required(*state.page<AgreementPage>())) return false;
  state.close<AgreementPage>();
  return true;
}

bool close_plugin_terms_page(PaletteState& state) {
  // Closes a page in plug-in mode even though it requires an answer, and leaves every other mode
  // open.
  if (!state.page<AgreementPage>() || state.page<AgreementPage>()->mode != AgreementPage::kPlugin) return false;
  state.close<AgreementPage>();
  return true;
}

// Brings the open page in line with the panel's present size and scroll position, and returns true
// when either the wrapping or end_reached changed.
bool follow_terms_panel(PaletteState& state, text::FontContext& fonts, const Rect& panel) {
  if (!state.page<AgreementPage>()) return false;
  bool changed = false;
  const float width = agreement_wrap_width(panel.width);
  // The tolerance of half a pixel avoids shaping the whole text again for rounding differences.
  if (std::abs(width - state.page<AgreementPage>()->wrap_width) > 0.5F) {
    rewrap_agreement_page(*state.page<AgreementPage>(), fonts, width);
    changed = true;
  }
  AgreementPage& page = *state.page<AgreementPage>();
  // Runs after the rewrap so that it counts the page's current lines. Of 40 lines with 12 visible,
  // the end is reached at scroll 28. Once set, the flag is not cleared here by scrolling back or
  // resizing.
  if (!page.end_reached && page.scroll + terms_visible_lines(state, panel) >= page.lines.size()) {
    page.end_reached = true;
    changed = true;
  }
  return changed;
}

SettingsElement terms_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t, float px,
                               float py) {
  // The terms page must be open when this is called, since the page is dereferenced directly.
  const AgreementPage& page = *state.page<AgreementPage>();
  const bool required = answer_required(page);
  // While an answer is required, a click beside the panel counts as the panel, so it is not
  // reported as one outside.
  if (!point_in_rect(panel, px, py)) return element(required ? EK::Panel : EK::Outside);
  if (in_subpage_header(panel, py)) {
    // Back and Close are withheld until the question is answered, so the whole header is plain
    // panel.
    if (required) return element(EK::Panel);
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (const auto back = terms_back_rect(page, panel); back && point_in_rect(*back, px, py)) {
      return element(EK::TermsBack);
    }
    return element(EK::Panel);
  }
  if (const auto accept = terms_accept_rect(page, panel); accept && point_in_rect(*accept, px, py)) {
    return element(EK::TermsAccept);
  }
  if (const auto decline = terms_decline_rect(page, panel); decline && point_in_rect(*decline, px, py)) {
    return element(EK::TermsDecline);
  }
  return element(EK::Panel);
}

namespace {

std::optional<ShownList> terms_list_info(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  if (!state.page<AgreementPage>()) return std::nullopt;
  const AgreementPage& page = *state.page<AgreementPage>();
  return ShownList{page.lines.size(), terms_visible_lines(state, panel), static_cast<std::size_t>(page.scroll)};
}

void set_terms_scroll(PaletteState& state, std::size_t first) {
  if (!state.page<AgreementPage>()) return;
  AgreementPage& page = *state.page<AgreementPage>();
  // Clamps only to the last line, as no panel is known here; the tighter limit that keeps the page
  // filled comes from terms_list_max_scroll.
  page.scroll = page.lines.empty() ? 0 : std::min(first, page.lines.size() - 1);
}

std::size_t terms_list_max_scroll(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t) {
  return terms_max_scroll(state, panel);
}

}  // namespace

void register_terms_page_hooks() {
  // Has to run before the palette can list, scroll or hit-test the terms page through its hooks.
  register_settings_page(SettingsPage::terms, SettingsPageHooks{
                                                  .list_info = terms_list_info,
                                                  .set_list_scroll = set_terms_scroll,
                                                  .list_max_scroll = terms_list_max_scroll,
                                                  .hit_test = terms_hit_test,
                                              });
}

}  // namespace quorin::ui
