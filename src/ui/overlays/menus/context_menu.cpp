/*
 * Makes menu rows, reads their nested structure and resets the index state of a ContextMenu. The
 * constructors build on labelled, except menu_separator, whose row has no label and is a separator
 * for that reason. Rows are addressed by position: order, visible, open_path and highlight hold
 * indices into the item lists, so replacing or emptying the items has to renew them as well.
 */
#include "ui/overlays/menus/context_menu.h"

#include <array>
#include <numeric>

#include "i18n/text_accessors.h"
#include "text/shape_text.h"

namespace quorin::ui {
namespace {

constexpr float kMenuLabelWidth = text::LABEL_WIDTH_LIMIT;
constexpr float kShortTextWidth = 256.0F;
// The escape ends before the u, which is no hex digit, leaving four bytes: 0x01, u, c and the
// colon. A hex digit in that place would be absorbed into the escape.
constexpr std::string_view kUserCommandPrefix = "\x01uc:";

MenuItem labelled(text::FontContext& fonts, std::string_view text) {
  MenuItem item;
  item.label = text::shape_ui_text(fonts, text, kMenuLabelWidth);
  item.text = std::string(text);
  return item;
}

}  // namespace

ContextMenuTexts shape_context_menu_texts(text::FontContext& fonts) {
  // search_hint is not shaped here and stays empty in the result.
  ContextMenuTexts t;
  t.loading = text::shape_ui_text(fonts, i18n::tr_ctxmenu_loading(), kShortTextWidth);
  t.empty = text::shape_ui_text(fonts, i18n::tr_ctxmenu_empty(), kShortTextWidth);
  t.search_placeholder = text::shape_ui_text(fonts, i18n::tr_ctxmenu_search(), kMenuLabelWidth);
  t.no_match = text::shape_ui_text(fonts, i18n::tr_ctxmenu_no_match(), kShortTextWidth);
  t.ellipsis = text::shape_ui_text(fonts, "…", kShortTextWidth);
  return t;
}

// Bold overrides the item's own tone: a bold row gets 5, palette entry 25, and a regular one 1,
// entry 21.
std::uint8_t menu_label_tone(const MenuItem& item) { return item.bold ? kMenuToneEmphasised : item.tone; }

MenuItem menu_separator() { return MenuItem{}; }

MenuItem push_menu_item(text::FontContext& fonts, std::string_view text, std::string_view id, bool enabled) {
  MenuItem item = labelled(fonts, text);
  // Both ids are views of the caller's string, while the label text is copied. A temporary string
  // passed as id would leave them dangling.
  item.id = id;
  item.identity_id = id;
  item.enabled = enabled;
  return item;
}

MenuItem push_enabled_menu_item(text::FontContext& fonts, std::string_view text, std::string_view id) {
  return push_menu_item(fonts, text, id, true);
}

// Nothing here fills submenu, so the children are for the caller to attach; identity_id stays
// unset too, unlike in push_menu_item.
MenuItem new_submenu_item(text::FontContext& fonts, std::string_view text, std::string_view id, bool bold) {
  MenuItem item = labelled(fonts, text);
  item.id = id;
  item.bold = bold;
  return item;
}

// A header has no id, so the filter in keep_menu_items does not test it.
MenuItem new_header_item(text::FontContext& fonts, std::string_view text) { return new_disabled_item(fonts, text); }

MenuItem new_plain_item(text::FontContext& fonts, std::string_view text) { return labelled(fonts, text); }

MenuItem new_disabled_item(text::FontContext& fonts, std::string_view text) {
  MenuItem item = new_plain_item(fonts, text);
  item.enabled = false;
  return item;
}

MenuItem new_view_option_item(text::FontContext& fonts, std::string_view text, bool checked, std::uint8_t kind,
                              std::uint8_t value) {
  MenuItem item = labelled(fonts, text);
  item.view_option = MenuViewOption{.kind = kind, .value = value};
  item.checked = checked;
  return item;
}

MenuItem new_column_item(text::FontContext& fonts, std::string_view text, bool checked, bool enabled,
                         std::uint8_t column, std::optional<std::string> tooltip) {
  MenuItem item = labelled(fonts, text);
  item.column = column;
  item.checked = checked;
  item.enabled = enabled;
  item.tooltip = std::move(tooltip);
  return item;
}

MenuItem new_extract_item(text::FontContext& fonts, std::string_view text, std::string_view id,
                          std::optional<std::string_view> archiver) {
  MenuItem item = push_enabled_menu_item(fonts, text, id);
  if (archiver) {
    item.detail = text::shape_ui_text(fonts, *archiver, kShortTextWidth);
  } else {
    item.enabled = false;
    item.tooltip = std::string(i18n::tr(i18n::TextId::ctxmenu_extract_no_tool_tip));
  }
  return item;
}

MenuItem new_identity_submenu_item(text::FontContext& fonts, std::string_view text, std::string_view identity_id,
                                   std::vector<MenuItem> children) {
  MenuItem item = labelled(fonts, text);
  item.identity_id = identity_id;
  item.submenu = std::move(children);
  return item;
}

bool is_open_with_label(std::string_view text) {
  static constexpr std::array<std::string_view, 6> kTitles = {
      "打开方式", "開啟方式", "Open with", "Open With", "Öffnen mit", "プログラムから開く"};
  // The match is exact, case included, which is why both "Open with" and "Open With" are listed.
  for (std::string_view t : kTitles) {
    if (t == text) return true;
  }
  return false;
}

// A missing list and an empty one look the same to callers. The span points into the item, so it
// must not be used after the item or its list changes.
std::span<const MenuItem> submenu_of(const MenuItem& item) {
  if (!item.submenu) return {};
  return *item.submenu;
}

bool item_opens_submenu(const MenuItem& item) {
  // A pending Open With row counts although it may have no children yet, as they are built when
  // its submenu is about to open.
  return !submenu_of(item).empty() || (item.open_with && std::holds_alternative<open_with::Pending>(*item.open_with));
}

std::optional<std::string> menu_item_user_command_id(const MenuItem& item) {
  if (!item.identity || !item.identity->starts_with(kUserCommandPrefix)) return std::nullopt;
  // Byte 0x01 followed by "uc:build" gives "build"; the bare prefix gives an empty id, not
  // nullopt.
  return item.identity->substr(kUserCommandPrefix.size());
}

std::string user_command_identity(std::string_view id) {
  std::string identity(kUserCommandPrefix);
  identity += id;
  return identity;
}

const MenuItem* menu_item_at_path(std::span<const MenuItem> items, std::span<const std::size_t> path) {
  if (path.empty()) return nullptr;
  std::span<const MenuItem> list = items;
  const MenuItem* found = nullptr;
  for (std::size_t step = 0; step < path.size(); ++step) {
    if (path[step] >= list.size()) return nullptr;
    found = &list[path[step]];
    if (found->is_separator()) return nullptr;
    // The last step may land on a row without children, so a list is required just for the steps
    // before it. Path {2, 0} takes row 2 of the root, then the first row of its submenu.
    if (step + 1 < path.size()) {
      list = submenu_of(*found);
      if (list.empty()) return nullptr;
    }
  }
  return found;
}

void set_menu_items(ContextMenu& menu, std::vector<MenuItem> items) {
  menu.items = std::move(items);
  menu.order.resize(menu.items.size());
  // Three items give the order 0, 1, 2, and visible starts as the same list.
  std::iota(menu.order.begin(), menu.order.end(), std::size_t{0});
  menu.visible = menu.order;
  // Open paths, scroll positions and the highlight refer to the old rows and would point at the
  // wrong ones in the new list.
  menu.open_path.clear();
  menu.scroll.clear();
  menu.highlight.reset();
  menu.loading = false;
}

void clear_menu_items(ContextMenu& menu) {
  menu.items.clear();
  menu.order.clear();
  menu.visible.clear();
  menu.kind = MenuKind::none;
  menu.open_path.clear();
  menu.scroll.clear();
  menu.highlight.reset();
  // A press that began before the clearing must not run a row that later takes the same index.
  menu.pressed_item.reset();
}

}  // namespace quorin::ui
