#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/preview/preview_password.h"

namespace quorin::ui {

// The password panel on a card: the panel itself and its input box. None
// on a card of 80 px or less either way.
struct PasswordPanel {
  Rect panel;
  Rect box;
};
std::optional<PasswordPanel> password_panel_layout(const Rect& card);

// The line over the box: "Verifying…" while a check runs (red after a
// wrong password), else the refusal in red after a wrong one, else the
// archive's or the PDF's prompt.
enum class PasswordLine : std::uint8_t { Verifying, Wrong, ArchivePrompt, PdfPrompt };
struct PasswordLineChoice {
  PasswordLine line = PasswordLine::ArchivePrompt;
  bool danger = false;
  bool operator==(const PasswordLineChoice&) const = default;
};
PasswordLineChoice password_line(const PreviewPasswordPrompt& prompt);

// The card the box sits on, in window pixels: the tab's content area when
// the password is for the tab's own location, else its preview panel (a
// preview tab's, the docked panel, the gallery's stage, the columns view's
// preview column); none when the tab shows none.
std::optional<Rect> password_card_rect(const Pane& pane, const Rect& pane_rect, std::string_view path);

// What the card fields are drawn with.
struct CardTextFields {
  const PreviewPasswordPrompt* password = nullptr;
  const PageJumpInput* page_jump = nullptr;
  std::uint16_t page_count = 0;  // of the item the page field's pane shows
  const SharedLabels& labels;
};

// The password box and the go-to-page field over the pane's card, each
// when it exists (the page field only on its own pane).
void draw_card_text_fields(const CardTextFields& fields, gpu::FrameLayers& layers, std::size_t layer,
                           const Pane& pane, const Rect& pane_rect, std::uint16_t glyph_key);

}  // namespace quorin::ui
