/*
 * Builds the list of system items for a selection or a folder, with the actions behind them in a
 * parallel list. An item that can act stores the index of its action, while separators and the
 * Open With entry store none, so the two lists differ in length. The push helpers keep index and
 * action in step, and builders should add acting items through them.
 */
#include "ui/overlays/menus/system_item_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "i18n/text_accessors.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

// The error code overload does not throw for a missing or unreadable path; such a path counts as
// no folder.
bool is_folder(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string system_item_text(TextId id) { return std::string(i18n::tr(id)); }

// A default item has no label, which is what marks a separator.
void push_separator(SystemItemList& list) { list.items.push_back(SystemItem{}); }

void build_selection(SystemItemList& list, const std::vector<std::string>& paths, bool clipboard_has_items) {
  push_system_item(list, system_item_text(TextId::ctxmenu_open), true, MacShellAction::Open);
  // A single folder among the paths drops this entry. It is pushed directly, without the helper,
  // so that it takes no action index.
  if (std::none_of(paths.begin(), paths.end(), is_folder)) {
    SystemItem open_with;  // its submenu is the menu's to attach
    open_with.label = system_item_text(TextId::ctxmenu_open_with);
    list.items.push_back(std::move(open_with));
  }
  push_separator(list);
  push_system_item(list, system_item_text(TextId::ctxmenu_duplicate), false, MacShellAction::Duplicate);
  push_system_item(list, system_item_text(TextId::ctxmenu_make_alias), false, MacShellAction::MakeAlias);
  push_system_item(list, system_item_text(TextId::ctxmenu_compress), false, MacShellAction::Compress);
  push_separator(list);
  push_system_item(list, system_item_text(TextId::ctxmenu_copy_path), false, MacShellAction::CopyPath);
  push_separator(list);
  push_system_item(list, system_item_text(TextId::ctxmenu_copy), false, MacShellAction::Copy);
  push_system_item(list, system_item_text(TextId::ctxmenu_cut), false, MacShellAction::Cut);
  // Pasting into needs one clear destination, so the entry appears for a lone folder only. With an
  // empty clipboard it stays visible but disabled, and the tooltip gives the reason.
  if (paths.size() == 1 && is_folder(paths.front())) {
    push_system_item_with_tip(list, system_item_text(TextId::ctxmenu_paste_into), MacShellAction::PasteInto, clipboard_has_items,
                              clipboard_has_items ? std::nullopt
                                                  : std::optional(system_item_text(TextId::ctxmenu_paste_tip_empty)));
  }
  push_separator(list);
  push_system_item(list, system_item_text(TextId::ctxmenu_trash), false, MacShellAction::MoveToTrash);
}

void build_folder(SystemItemList& list, const std::string& folder, bool clipboard_has_items) {
  std::optional<std::string> tip;
  // The empty clipboard is tested first, so its tip is shown even when the folder is gone too, and
  // the disk is then not asked.
  if (!clipboard_has_items) {
    tip = system_item_text(TextId::ctxmenu_paste_tip_empty);
  } else if (!is_folder(folder)) {
    tip = system_item_text(TextId::ctxmenu_paste_tip_no_dest);
  }
  // Read before `tip` is moved away in the next call; a tip is present exactly when pasting is
  // disabled.
  const bool enabled = !tip;
  push_system_item_with_tip(list, system_item_text(TextId::ctxmenu_paste), MacShellAction::Paste, enabled, std::move(tip));
  push_separator(list);
  push_system_item(list, system_item_text(TextId::ctxmenu_new_folder), false, MacShellAction::NewFolder);
  push_separator(list);
  push_system_item(list, system_item_text(TextId::ctxmenu_open_in_file_manager), false, MacShellAction::OpenInFileManager);
  push_system_item(list, system_item_text(TextId::ctxmenu_open_in_terminal), false, MacShellAction::OpenInTerminal);
}

}  // namespace

void push_system_item(SystemItemList& list, std::string label, bool is_default, MacShellAction action) {
  push_system_item_with_tip(list, std::move(label), action, true, std::nullopt);
  // The helper has just appended the item, so the last one is the right one to mark.
  list.items.back().is_default = is_default;
}

void push_system_item_with_tip(SystemItemList& list, std::string label, MacShellAction action, bool enabled,
                               std::optional<std::string> tooltip) {
  SystemItem item;
  item.label = std::move(label);
  item.tooltip = std::move(tooltip);
  // The size before the push is the index the action is about to get. For a selected file, Open
  // gets 0, Open With and the separator get none, and Duplicate gets 1 although it is the fourth
  // item.
  item.action = static_cast<std::uint32_t>(list.actions.size());
  item.enabled = enabled;
  list.items.push_back(std::move(item));
  // Must follow the item's index above, with no other action pushed in between, or the item would
  // run the wrong action.
  list.actions.push_back(action);
}

// The clipboard state is passed in and fixed at this moment; a later change does not alter a list
// already built.
SystemItemList build_system_items(const ShellMenuTarget& target, bool clipboard_has_items) {
  SystemItemList list;
  if (const auto* selection = std::get_if<ShellSelection>(&target)) {
    build_selection(list, selection->paths, clipboard_has_items);
  } else {
    build_folder(list, std::get<ShellFolder>(target).path, clipboard_has_items);
  }
  return list;
}

}  // namespace quorin::ui
