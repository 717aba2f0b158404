#include "ui/overlays/palette/pages/terms/terms_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

namespace quorin::ui {

namespace {

constexpr float kOpeningWrapWidth = 424;
constexpr float kTextLine = 22;
constexpr float kBlankLine = 10;
constexpr float kButtonRow = 54;

bool answer_required(const AgreementPage& page) { return page.mode != AgreementPage::kRead; }

float line_height(const AgreementLine& line) { return line.text ? kTextLine : kBlankLine; }

}  // namespace

void open_terms_page(PaletteState& state, std::uint8_t mode, text::FontContext& fonts) {
  state.show(build_agreement_page(fonts, mode, kOpeningWrapWidth));
}

std::optional<float> terms_body_height(const AgreementPage& page, const Rect& panel) {
  float room = panel.height - kPaletteHeaderHeight - 16;
  if (answer_required(page)) room -= kButtonRow;
  if (room <= 0) return std::nullopt;
  return room;
}

std::size_t terms_visible_lines(const AgreementPage& page, const Rect& panel) {
  const auto room = terms_body_height(page, panel);
  if (!room) return 0;
  std::size_t count = 0;
  float used = 0;
  for (std::size_t i = static_cast<std::size_t>(page.scroll); i < page.lines.size(); ++i) {
    used += line_height(page.lines[i]);
    if (used > *room) break;
    ++count;
  }
  return count;
}

std::size_t terms_max_scroll(const AgreementPage& page, const Rect& panel) {
  const float room = terms_body_height(page, panel).value_or(0);
  std::size_t fit = 0;
  float used = 0;
  for (std::size_t i = page.lines.size(); i > 0; --i) {
    used += line_height(page.lines[i - 1]);
    if (used > room) break;
    ++fit;
  }
  return page.lines.size() - fit;
}

std::optional<Rect> terms_back_rect(const AgreementPage& page, const Rect& panel) {
  if (answer_required(page)) return std::nullopt;
  return subpage_back_rect(panel, text::text_width(page.back));
}

std::optional<Rect> terms_accept_rect(const AgreementPage& page, const Rect& panel) {
  if (!answer_required(page)) return std::nullopt;
  const float width = std::max(text::text_width(page.accept) + 36, 96.0F);
  return Rect{panel.x + panel.width - 8 - 14 - width, panel.y + panel.height - kButtonRow + 11, width, 32};
}

std::optional<Rect> terms_decline_rect(const AgreementPage& page, const Rect& panel) {
  const auto accept = terms_accept_rect(page, panel);
  if (!accept) return std::nullopt;
  const float width = std::max(text::text_width(page.decline) + 36, 80.0F);
  return Rect{accept->x - 10 - width, accept->y, width, accept->height};
}

bool close_terms_page(PaletteState& state) {
  const AgreementPage* page = state.page<AgreementPage>();
  if (page == nullptr || answer_required(*page)) return false;
  state.close<AgreementPage>();
  return true;
}

bool close_plugin_terms_page(PaletteState& state) {
  const AgreementPage* page = state.page<AgreementPage>();
  if (page == nullptr || page->mode != AgreementPage::kPlugin) return false;
  state.close<AgreementPage>();
  return true;
}

bool follow_terms_panel(AgreementPage& page, text::FontContext& fonts, const Rect& panel) {
  bool changed = false;
  const float width = agreement_wrap_width(panel.width);
  if (std::abs(width - page.wrap_width) > 0.5F) {
    rewrap_agreement_page(page, fonts, width);
    changed = true;
  }
  if (!page.end_reached && page.scroll + terms_visible_lines(page, panel) >= page.lines.size()) {
    page.end_reached = true;
    changed = true;
  }
  return changed;
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

}  // namespace

Terms::Layout Terms::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  return Layout{panel, terms_back_rect(page, panel), terms_accept_rect(page, panel), terms_decline_rect(page, panel),
                terms_visible_lines(page, panel)};
}

SettingsElement Terms::hit(const State&, const PaletteState&, const Layout& layout, float px, float py) {
  const Rect& panel = layout.panel;
  const bool required = layout.accept.has_value();
  if (!point_in_rect(panel, px, py)) return element(required ? EK::Panel : EK::Outside);
  if (in_subpage_header(panel, py)) {
    if (required) return element(EK::Panel);
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (layout.back && point_in_rect(*layout.back, px, py)) return element(EK::TermsBack);
    return element(EK::Panel);
  }
  if (layout.accept && point_in_rect(*layout.accept, px, py)) return element(EK::TermsAccept);
  if (layout.decline && point_in_rect(*layout.decline, px, py)) return element(EK::TermsDecline);
  return element(EK::Panel);
}

std::optional<ShownList> Terms::list(const State& page, const PageFrame& frame) {
  return ShownList{page.lines.size(), terms_visible_lines(page, frame.panel), static_cast<std::size_t>(page.scroll)};
}

void Terms::wheel(State& page, const PageFrame&, std::size_t first) {
  page.scroll = page.lines.empty() ? 0 : std::min(first, page.lines.size() - 1);
}

std::size_t Terms::max_first(const State& page, const PageFrame& frame) { return terms_max_scroll(page, frame.panel); }

}  // namespace quorin::ui::pages
