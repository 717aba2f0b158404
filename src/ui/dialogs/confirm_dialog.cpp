/*
 * Keeps the window's single confirmation dialog, from opening to accepting or dismissing, and
 * shapes its text. The accept steps wait in `pending` under a payload: opening again with another
 * payload adds a step, with the same payload it replaces the old one. Accepting runs the waiting
 * steps in payload order, while dismissing drops them. The shaped text is cached in `texts`, which
 * opening resets, so shaping has to follow an opening before the new text is there.
 */
#include "ui/dialogs/confirm_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kEllipsisWidth = 256.0F;

ConfirmPayload payload_of(ConfirmKind kind) {
  switch (kind) {
    case ConfirmKind::delete_permanently: return ConfirmPayload::delete_paths;
    case ConfirmKind::rename_clash: return ConfirmPayload::rename;
    case ConfirmKind::run_command: return ConfirmPayload::user_command;
    case ConfirmKind::open_many_items: break;
  }
  // Serves `open_many_items`, whose case breaks out of the switch, and doubles as the result for a
  // value outside the list.
  return ConfirmPayload::open_many;
}

std::optional<TextId> kind_hint(ConfirmKind kind) {
  switch (kind) {
    case ConfirmKind::delete_permanently: return TextId::confirm_delete_perm_hint;
    case ConfirmKind::rename_clash: return TextId::confirm_rename_clash_hint;
    case ConfirmKind::open_many_items: return TextId::confirm_open_many_hint;
    case ConfirmKind::run_command: break;
  }
  return std::nullopt;
}

TextId confirm_label(ConfirmKind kind) {
  switch (kind) {
    case ConfirmKind::delete_permanently: return TextId::confirm_delete_perm_ok;
    case ConfirmKind::rename_clash: return TextId::confirm_rename_clash_ok;
    case ConfirmKind::run_command: return TextId::confirm_usercmd_ok;
    case ConfirmKind::open_many_items: break;
  }
  return TextId::confirm_open_many_ok;
}

void close(ConfirmDialog& dialog) {
  dialog.open = false;
  dialog.hover.reset();
}

}  // namespace

void open_confirm_dialog(UiState& state, ConfirmKind kind, std::string title, std::string body,
                         std::function<void(UiState&)> on_accept) {
  open_confirm_dialog(state, kind, payload_of(kind), std::move(title), std::move(body), std::move(on_accept));
}

void open_confirm_dialog(UiState& state, ConfirmKind kind, ConfirmPayload payload, std::string title,
                         std::string body, std::function<void(UiState&)> on_accept) {
  ConfirmDialog& d = state.confirm_dialog;
  d.kind = kind;
  d.title = std::move(title);
  // Just a command brings its own hint. For the other kinds `body` is ignored and shaping falls
  // back to the fixed hint from `kind_hint`.
  if (kind == ConfirmKind::run_command) {
    d.hint_text = std::move(body);
  } else {
    d.hint_text.reset();
  }
  // Steps under other payloads survive. With a rename step waiting, opening a permanent delete
  // leaves two steps, and one accept runs both although the dialog shows just the latest title.
  std::erase_if(d.pending, [payload](const auto& step) { return step.first == payload; });
  // An empty `on_accept` still removes the earlier step of this payload, because the erase above
  // has already run.
  if (on_accept) d.pending.emplace_back(payload, std::move(on_accept));
  d.hover.reset();
  d.fade = 0;
  d.fade_velocity = 0;
  d.texts.reset();
  d.open = true;
}

bool accept_confirm_dialog(UiState& state) {
  ConfirmDialog& d = state.confirm_dialog;
  if (!d.open) return false;
  // Closing comes before the steps run; done afterwards, it would shut a confirmation that a step
  // has just opened.
  close(d);
  // Taken out first: a step may open another confirmation.
  auto pending = std::exchange(d.pending, {});
  std::ranges::stable_sort(pending, {}, [](const auto& step) { return step.first; });
  for (auto& [payload, step] : pending) {
    if (step) step(state);
  }
  return true;
}

void confirm_delete_permanently(UiState& state, std::vector<std::string> paths,
                                std::function<void(const std::vector<std::string>&)> start) {
  // With no paths nothing opens, and a confirmation that is already showing stays as it is.
  if (paths.empty()) return;
  // The title is built first because it needs `paths.size()`, and the lambda below moves `paths`
  // away.
  std::string title = i18n::fill_placeholder(
      i18n::tr_plural(i18n::PluralTextId::confirm_delete_perm_title, paths.size()), "n", std::to_string(paths.size()));
  open_confirm_dialog(state, ConfirmKind::delete_permanently, std::move(title), {},
                      [paths = std::move(paths), start = std::move(start)](UiState&) {
                        if (start) start(paths);
                      });
}

bool dismiss_confirm_dialog(UiState& state) {
  ConfirmDialog& d = state.confirm_dialog;
  if (!d.open) return false;
  close(d);
  d.pending.clear();
  return true;
}

void shape_confirm_dialog(ConfirmDialog& dialog, text::FontContext& fonts) {
  if (dialog.texts) return;
  const auto label = [&fonts](std::string_view s) { return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT); };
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
      .ellipsis = text::shape_ui_text(fonts, "…", kEllipsisWidth)};
}

}  // namespace quorin::ui
