/*
 * Builds the system part of the file menus as two parallel results: the visible items and the
 * action codes they refer to. Each action item stores an index into the code list, while
 * separators take no code, so the positions in the two lists drift apart. In the selection menu,
 * Copy is item 4 but action 2.
 */
#include "ui/menus/context_menu_system_items.h"

#include <string>

#include "i18n/text_accessors.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

void push_item(text::FontContext& fonts, SystemMenuList& list, TextId text, SystemMenuAction action, bool enabled,
               std::optional<TextId> tooltip = std::nullopt) {
  MenuItem item = new_plain_item(fonts, i18n::tr(text));
  // Read before the action is appended below, so it is the index that action will get.
  item.system_action = static_cast<std::uint32_t>(list.actions.size());
  item.enabled = enabled;
  if (tooltip) item.tooltip = std::string(i18n::tr(*tooltip));
  list.items.push_back(std::move(item));
  list.actions.push_back(static_cast<std::uint8_t>(action));
}

}  // namespace

SystemMenuList selection_system_items(text::FontContext& fonts, bool single_folder, bool clipboard_has_files) {
  SystemMenuList list;
  push_item(fonts, list, TextId::ctxmenu_open, SystemMenuAction::Open, true);
  // Changes the item pushed last, so it must directly follow the push of Open.
  list.items.back().bold = true;  // the default action
  list.items.push_back(menu_separator());
  push_item(fonts, list, TextId::ctxmenu_copy_path, SystemMenuAction::CopyPath, true);
  list.items.push_back(menu_separator());
  push_item(fonts, list, TextId::ctxmenu_copy, SystemMenuAction::Copy, true);
  push_item(fonts, list, TextId::ctxmenu_cut, SystemMenuAction::Cut, true);
  if (single_folder) {
    push_item(fonts, list, TextId::ctxmenu_paste_into, SystemMenuAction::PasteInto, clipboard_has_files,
              clipboard_has_files ? std::nullopt : std::optional(TextId::ctxmenu_paste_tip_empty));
  }
  list.items.push_back(menu_separator());
  push_item(fonts, list, TextId::ctxmenu_trash, SystemMenuAction::MoveToTrash, true);
  return list;
}

SystemMenuList folder_system_items(text::FontContext& fonts, bool folder_on_disk, bool clipboard_has_files) {
  SystemMenuList list;
  std::optional<TextId> tip;
  // An empty clipboard is reported first, even when the folder is not on disk either.
  if (!clipboard_has_files) {
    tip = TextId::ctxmenu_paste_tip_empty;
  } else if (!folder_on_disk) {
    tip = TextId::ctxmenu_paste_tip_no_dest;
  }
  // The tooltip doubles as the condition: Paste is enabled exactly when there is no reason against
  // it.
  push_item(fonts, list, TextId::ctxmenu_paste, SystemMenuAction::Paste, !tip, tip);
  list.items.push_back(menu_separator());
  push_item(fonts, list, TextId::ctxmenu_new_folder, SystemMenuAction::NewFolder, folder_on_disk);
  return list;
}

}  // namespace quorin::ui
