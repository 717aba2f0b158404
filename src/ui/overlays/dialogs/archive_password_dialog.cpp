/*
 * Holds the password prompt's layout, hit testing, text shaping and closing. The dialog serves
 * either a waiting extraction or a tab browsing into an archive, and which of the two is set
 * decides the name shown and the confirm label. The button rectangles depend on the shaped labels,
 * so painting and hit testing agree only while both use the same texts and content height.
 */
#include "ui/overlays/dialogs/archive_password_dialog.h"

#include <filesystem>
#include <utility>

#include "base/utf8.h"
#include "i18n/text_accessors.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/modal_geometry.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kPasswordEllipsisWidth = 256.0F;
constexpr float kTextWidth = 4096.0F;

// A waiting extraction takes precedence over a browsing tab. A path such as "/a/b/" has no
// filename part, so the whole path is shown instead of an empty line.
std::string archive_name_line(const ArchivePasswordDialog& d) {
  const std::string* asked = d.pending ? &d.pending->archive
                             : d.browse  ? &d.browse->archive
                                         : nullptr;
  if (asked == nullptr) return {};
  const std::string name = std::filesystem::path(*asked).filename().string();
  return base::utf8_lossy(name.empty() ? *asked : name);
}

float label_button_width(const ArchivePasswordDialog& d, bool ok) {
  // Before the texts are shaped, the width of an empty label stands in, so the rectangles can
  // still be computed.
  if (!d.texts) return modal_button_width(text::TextLayout{});
  return modal_button_width(ok ? d.texts->ok : d.texts->cancel);
}

}  // namespace

// Reads open, pending and browse, so set those first: while the dialog is closed the archive's
// name is shaped as an empty line.
void archive_password_dialog_reshape(ArchivePasswordDialog& d, text::FontContext& fonts) {
  const auto shape = [&](std::string_view s) { return text::shape_ui_text(fonts, s, kTextWidth); };
  d.texts = ArchivePasswordTexts{.title = shape(i18n::tr(TextId::extract_pw_title)),
                                 .prompt = shape(i18n::tr(TextId::archive_password_prompt)),
                                 .wrong = shape(i18n::tr(TextId::pdf_password_wrong)),
                                 .verifying = shape(i18n::tr(TextId::pdf_password_verifying)),
                                 .note = shape(i18n::tr(TextId::extract_pw_note)),
                                 .placeholder = shape(i18n::tr(TextId::pdf_password_placeholder)),
                                 .ok = shape(i18n::tr(d.browse ? TextId::ctxmenu_open : TextId::extract_pw_ok)),
                                 .cancel = shape(i18n::tr(TextId::drop_menu_cancel)),
                                 .ellipsis = text::shape_ui_text(fonts, "…", kPasswordEllipsisWidth),
                                 .archive_name = shape(d.open ? archive_name_line(d) : std::string())};
}

// Leaves texts and content_height alone, because the dialog is still painted while it fades out.
void close_archive_password_dialog(ArchivePasswordDialog& d) {
  d.open = false;
  d.wrong = false;
  d.hovered = kNoDialogHover;
  d.pending.reset();
  d.verifying = false;
  // Whatever browse holds at this point is recorded as declined. The exchange also empties browse,
  // which a plain move would leave set; without a browsing tab the earlier declined entry stays.
  if (d.browse) d.declined = std::exchange(d.browse, std::nullopt);
  text::clear_text_field(d.password);
}

Rect archive_password_field_rect(const ArchivePasswordDialog& d, float window_width, float window_height) {
  const Rect body = modal_content_rect(modal_rect(window_width, window_height, d.content_height));
  // 44 px for the prompt and the archive's name, then a 12 px gap.
  return Rect{body.x, body.y + 44 + 12, body.width, 30};
}

Rect archive_password_ok_rect(const ArchivePasswordDialog& d, float window_width, float window_height) {
  return modal_primary_button_rect(modal_rect(window_width, window_height, d.content_height),
                                   label_button_width(d, true));
}

Rect archive_password_cancel_rect(const ArchivePasswordDialog& d, float window_width, float window_height) {
  // Needs both widths, since Cancel is placed to the left of the confirm button and shifts with
  // its label.
  return modal_secondary_button_rect(modal_rect(window_width, window_height, d.content_height),
                                     label_button_width(d, true), label_button_width(d, false));
}

std::uint8_t archive_password_dialog_hit(const ArchivePasswordDialog& d, float window_width, float window_height,
                                         float x, float y) {
  if (!d.open) return 4;
  // The right and bottom edges are exclusive, so a point on a shared edge belongs to one
  // rectangle.
  const auto inside = [x, y](const Rect& r) { return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height; };
  // The parts are tried before the dialog's own rectangle, which would otherwise claim their
  // points.
  if (inside(archive_password_ok_rect(d, window_width, window_height))) return 0;
  if (inside(archive_password_cancel_rect(d, window_width, window_height))) return 1;
  if (inside(archive_password_field_rect(d, window_width, window_height))) return 2;
  if (inside(modal_rect(window_width, window_height, d.content_height))) return 3;
  return 4;
}

}  // namespace quorin::ui
