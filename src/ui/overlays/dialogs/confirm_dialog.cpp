/*
 * Keeps the state of the window's confirmation question and turns it into shaped text. Showing a
 * question stores its kind and title and drops the shaped texts, so the next shaping call builds
 * new ones, with the hint and the confirm label chosen by kind. Closing lowers only the open flag
 * and the hover; kind, title and texts stay behind for the frames that fade the dialog out.
 */
#include "ui/overlays/dialogs/confirm_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kConfirmEllipsisWidth = 256.0F;

std::optional<TextId> kind_hint(ConfirmKind kind) {
  switch (kind) {
    case ConfirmKind::delete_permanently: return TextId::confirm_delete_perm_hint;
    case ConfirmKind::rename_clash: return TextId::confirm_rename_clash_hint;
    case ConfirmKind::open_many_items: return TextId::confirm_open_many_hint;
    case ConfirmKind::install_plugin: return TextId::confirm_plugin_install_hint;
    case ConfirmKind::run_command: break;
  }
  return std::nullopt;
}

TextId confirm_label(ConfirmKind kind) {
  switch (kind) {
    case ConfirmKind::delete_permanently: return TextId::confirm_delete_perm_ok;
    case ConfirmKind::rename_clash: return TextId::confirm_rename_clash_ok;
    case ConfirmKind::run_command: return TextId::confirm_usercmd_ok;
    case ConfirmKind::install_plugin: return TextId::confirm_plugin_install_ok;
    case ConfirmKind::open_many_items: break;
  }
  return TextId::confirm_open_many_ok;
}

}  // namespace

ConfirmPayload confirm_payload_of(ConfirmKind kind) {
  switch (kind) {
    case ConfirmKind::delete_permanently: return ConfirmPayload::delete_paths;
    case ConfirmKind::rename_clash: return ConfirmPayload::rename;
    case ConfirmKind::run_command: return ConfirmPayload::user_command;
    case ConfirmKind::install_plugin: return ConfirmPayload::plugin_package;
    case ConfirmKind::open_many_items: break;
  }
  return ConfirmPayload::open_many;
}

void show_confirm_dialog(ConfirmDialog& d, ConfirmKind kind, std::string title, std::string body) {
  d.kind = kind;
  d.title = std::move(title);
  // A custom command's body becomes its hint, because kind_hint has no fixed text for that kind.
  // For the other kinds the body passed in is ignored.
  if (kind == ConfirmKind::run_command) {
    d.hint_text = std::move(body);
  } else {
    d.hint_text.reset();
  }
  d.hover.reset();
  d.fade = 0;
  d.fade_velocity = 0;
  // Without this reset, shape_confirm_dialog would return early and the previous question's texts
  // would stay on screen under the new kind.
  d.texts.reset();
  d.open = true;
}

bool close_confirm_dialog(ConfirmDialog& d) {
  if (!d.open) return false;
  d.open = false;
  d.hover.reset();
  return true;
}

void shape_confirm_dialog(ConfirmDialog& dialog, text::FontContext& fonts) {
  if (dialog.texts) return;
  const auto label = [&fonts](std::string_view s) { return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT); };
  // The view borrows from dialog.hint_text or from the lookup, so the hint is shaped below while
  // its source is unchanged.
  std::string_view hint;
  if (dialog.hint_text) {
    hint = *dialog.hint_text;
  } else if (const auto id = kind_hint(dialog.kind)) {
    hint = i18n::tr(*id);
  }
  dialog.texts = ConfirmDialogTexts{
      .title = label(dialog.title),
      .hint = label(hint),
      .buttons = {label(i18n::tr(TextId::drop_menu_cancel)), label(i18n::tr(confirm_label(dialog.kind)))},
      .ellipsis = text::shape_ui_text(fonts, "…", kConfirmEllipsisWidth)};
}

}  // namespace quorin::ui
