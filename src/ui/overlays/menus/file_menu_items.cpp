/*
 * Assembles the context menu rows for a selection and for a folder's background, starting from a
 * list of rows passed in and adding the program's own entries according to a facts struct. Entries
 * are placed relative to landmarks found in that list, such as the first item, Open With and
 * Delete, so the order of the insertions matters. Separators are added freely along the way and
 * tidied by clean_menu_separators as the last step. The small builders at the top each make one
 * entry or submenu from the facts.
 */
#include "ui/overlays/menus/file_menu_items.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "i18n/text_accessors.h"
#include "i18n/text_id.h"
#include "ui/kit/labels/view_setting_labels.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

std::string_view t(TextId id) { return i18n::tr(id); }

// Returns items.size() when the list is empty or holds only separators; callers compare against
// that before using it as an index.
std::size_t first_item(const std::vector<MenuItem>& items) {
  const auto at = std::find_if(items.begin(), items.end(), [](const MenuItem& i) { return !i.is_separator(); });
  return static_cast<std::size_t>(at - items.begin());
}

// Searches by the displayed text, so a landmark is found only if its label matches what the
// predicate expects, in the language in use.
std::optional<std::size_t> first_labelled(const std::vector<MenuItem>& items, auto&& pred) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_separator() && pred(items[i].text)) return i;
  }
  return std::nullopt;
}

MenuItem tags_item(text::FontContext& fonts, std::string_view text, std::string_view identity,
                   std::vector<MenuItem> rows) {
  // Read before rows is moved into the submenu, since the vector's content cannot be relied on
  // afterwards. With no rows the entry still appears, but disabled.
  const bool any = !rows.empty();
  MenuItem item = new_identity_submenu_item(fonts, text, identity, std::move(rows));
  item.enabled = any;
  return item;
}

MenuItem hide_item(text::FontContext& fonts, const SelectionMenuFacts& facts) {
  switch (facts.hide) {
    case HideOffer::unhide: return push_enabled_menu_item(fonts, t(TextId::ctxmenu_unhide), "unhide");
    case HideOffer::hide_storage: return push_enabled_menu_item(fonts, t(TextId::ctxmenu_hide), "hide_storage");
    case HideOffer::unhide_storage:
      return push_enabled_menu_item(fonts, t(TextId::ctxmenu_unhide), "unhide_storage");
    // The one offer that does not return a single entry; it goes on to build the submenu below.
    case HideOffer::submenu: break;
  }
  std::vector<MenuItem> rows;
  rows.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_hide_only), "hide_only"));
  rows.back().bold = true;
  rows.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_hide_under), "hide_under"));
  rows.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_hide_global), "hide_global"));
  rows.push_back(menu_separator());
  if (facts.first_extension) {
    std::string text(t(TextId::ctxmenu_hide_ext));
    // The 5 is the length of the placeholder. The row is left out altogether when the facts carry
    // no extension.
    if (const auto at = text.find("{ext}"); at != std::string::npos) text.replace(at, 5, *facts.first_extension);
    rows.push_back(push_enabled_menu_item(fonts, text, "hide_ext"));
  }
  rows.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_hide_pattern), "hide_pattern"));
  return new_identity_submenu_item(fonts, t(TextId::ctxmenu_hide), "hide", std::move(rows));
}

// Hide, Eject and the extract items, in this order.
std::vector<MenuItem> target_items(text::FontContext& fonts, const SelectionMenuFacts& facts) {
  std::vector<MenuItem> out;
  out.push_back(hide_item(fonts, facts));
  if (facts.eject) out.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_eject), "eject_volume"));
  if (facts.extract) {
    // Only a RAR file needs an external archiver; the program reads the
    // other archives itself.
    for (auto [id, text] : {std::pair{"extract_here", TextId::ctxmenu_extract_here},
                            std::pair{"extract_pkgdir", TextId::ctxmenu_extract_pkgdir},
                            std::pair{"extract_to", TextId::ctxmenu_extract_to}}) {
      // All three extract rows take the same route: for a RAR file the archiver goes along to
      // new_extract_item, otherwise the rows are plain enabled ones.
      out.push_back(facts.rar ? new_extract_item(fonts, t(text), id, facts.archiver)
                              : push_enabled_menu_item(fonts, t(text), id));
    }
  }
  return out;
}

// The sort submenu: keys, direction and folder placement, each group
// checked at the tab's current choice.
MenuItem sort_menu(text::FontContext& fonts, const MenuViewSnapshot& view) {
  static constexpr std::array<TextId, 6> kKeys = {TextId::header_name,    TextId::header_date,
                                                  TextId::header_type,    TextId::header_folders,
                                                  TextId::header_files,   TextId::header_size};
  std::vector<MenuItem> rows;
  // The position in kKeys is both compared with view.sort_key and stored as the row's value, so
  // the array order must match the numbering of the sort keys. The argument before it tells the
  // sets of options apart: 0 for keys, 1 for direction, 2 for folder placement, and 3 to 5 in the
  // menus below.
  for (std::uint8_t k = 0; k < kKeys.size(); ++k) {
    rows.push_back(new_view_option_item(fonts, t(kKeys[k]), view.sort_key == k, 0, k));
  }
  rows.push_back(menu_separator());
  rows.push_back(new_view_option_item(fonts, t(TextId::sort_asc_label), view.ascending, 1, 1));
  rows.push_back(new_view_option_item(fonts, t(TextId::sort_desc_label), !view.ascending, 1, 0));
  rows.push_back(menu_separator());
  static constexpr std::array<TextId, 3> kPlacements = {TextId::order_mixed, TextId::order_folders_first,
                                                        TextId::order_files_first};
  // As with the keys, the order of kPlacements must match the numbers in view.folder_placement.
  for (std::uint8_t v = 0; v < kPlacements.size(); ++v) {
    rows.push_back(new_view_option_item(fonts, t(kPlacements[v]), view.folder_placement == v, 2, v));
  }
  return new_identity_submenu_item(fonts, t(TextId::ctxmenu_sort_by), "sort_menu", std::move(rows));
}

MenuItem group_menu(text::FontContext& fonts, const MenuViewSnapshot& view) {
  std::vector<MenuItem> rows;
  for (std::uint8_t k = 0; k < 6; ++k) {
    rows.push_back(new_view_option_item(fonts, group_by_label(static_cast<fs::GroupBy>(k)), view.group_key == k, 3, k));
  }
  // Collapse and expand are offered only while the view is grouped. They are commands rather than
  // states, so neither is ever checked.
  if (view.group_key != 0) {
    rows.push_back(menu_separator());
    rows.push_back(new_view_option_item(fonts, t(TextId::group_collapse_all), false, 4, 1));
    rows.push_back(new_view_option_item(fonts, t(TextId::group_expand_all), false, 4, 0));
  }
  return new_identity_submenu_item(fonts, t(TextId::ctxmenu_group_by), "group_menu", std::move(rows));
}

MenuItem arrangement_menu(text::FontContext& fonts, std::uint8_t current) {
  std::vector<MenuItem> rows;
  for (std::uint8_t v = 0; v < 4; ++v) {
    rows.push_back(
        new_view_option_item(fonts, gallery_layout_label(static_cast<store::GalleryLayout>(v)), current == v, 5, v));
  }
  return new_identity_submenu_item(fonts, t(TextId::ctxmenu_arrangement), "arrangement_menu", std::move(rows));
}

// The user's commands, set off by a separator.
void append_user_commands(std::vector<MenuItem>& l, std::vector<MenuItem> commands) {
  if (commands.empty()) return;
  l.push_back(menu_separator());
  std::move(commands.begin(), commands.end(), std::back_inserter(l));
}

}  // namespace

MenuItem new_terminal_item(text::FontContext& fonts, std::string_view text, std::optional<std::string> folder,
                           const std::vector<std::string>& shells, std::uint8_t mode, std::string_view id) {
  MenuItem terminal = new_submenu_item(fonts, text, id, false);
  // Without a shell the entry stays in the menu, disabled, with a tooltip giving the reason and no
  // submenu rows.
  if (shells.empty()) {
    terminal.enabled = false;
    terminal.tooltip = std::string(t(TextId::term_no_shell));
    return terminal;
  }
  terminal.submenu.emplace();
  for (const std::string& shell : shells) {
    MenuItem row = new_submenu_item(fonts, shell, "new_terminal_shell", false);
    // Each row gets its own copy of the folder, so folder must not be moved from inside the loop.
    row.terminal = MenuTerminal{.working_folder = folder, .shell = shell, .mode = mode};
    terminal.submenu->push_back(std::move(row));
  }
  return terminal;
}

// Drops separators at the start and end and reduces runs to one: separator, A, separator,
// separator, B, separator becomes A, separator, B. A separator stays only if an item came directly
// before it and some item follows later.
void clean_menu_separators(std::vector<MenuItem>& items) {
  std::vector<MenuItem> kept;
  bool item_before = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_separator()) {
      item_before = true;
      kept.push_back(std::move(items[i]));
      continue;
    }
    // Looks only at entries after i, which have not been moved from yet.
    const bool item_after = std::any_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(),
                                        [](const MenuItem& m) { return !m.is_separator(); });
    if (item_before && item_after) kept.push_back(std::move(items[i]));
    item_before = false;
  }
  items = std::move(kept);
}

std::vector<MenuItem> selection_menu_items(text::FontContext& fonts, std::vector<MenuItem> l,
                                           SelectionMenuFacts facts) {
  // Open With waits for its lists until its submenu first opens.
  const std::string_view open_with_text = t(TextId::ctxmenu_open_with);
  // Dropping the system action and setting a pending Open With turns the row into one whose lists
  // are filled in later. It runs before the insertions, though the index found is used only here.
  if (const auto at = first_labelled(l, [&](std::string_view s) { return s == open_with_text; })) {
    l[*at].system_action.reset();
    l[*at].open_with = open_with::Pending{facts.open_with_source};
  }
  std::vector<MenuItem> kept;
  // Taken before anything is inserted, because it describes the list as passed in and decides two
  // later steps.
  const bool any_item = first_item(l) < l.size();
  MenuItem tags = tags_item(fonts, t(TextId::ctxmenu_tags), "tags", std::move(facts.tag_rows));
  std::vector<MenuItem> targeted = target_items(fonts, facts);
  if (any_item) {
    // Tags and the target entries go right after Open With, or after the first item if there is
    // none. For Open, Open With, Cut, after is 2 and the result is Open, Open With, Tags, Hide,
    // Cut.
    const std::size_t after = first_labelled(l, is_open_with_label).value_or(first_item(l)) + 1;
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(after), std::move(tags));
    // The position is counted from begin() again, since the insertion above may have moved the
    // vector's storage.
    l.insert(l.begin() + static_cast<std::ptrdiff_t>(after) + 1, std::make_move_iterator(targeted.begin()),
             std::make_move_iterator(targeted.end()));
  } else {
    // With no item to anchor to, these entries are held back and appended at the very end, behind
    // the rename entries and the user's commands.
    kept.push_back(menu_separator());
    kept.push_back(std::move(tags));
    std::move(targeted.begin(), targeted.end(), std::back_inserter(kept));
  }
  if (facts.folder_count > 0 && any_item) {
    // Inserted after the tags block but placed above it, directly below the first item. The
    // iterator returned by insert is kept so that the bookmark entry can follow the new tab entry.
    auto at = l.begin() + static_cast<std::ptrdiff_t>(first_item(l)) + 1;
    at = l.insert(at, push_enabled_menu_item(fonts, t(TextId::ctxmenu_open_in_new_tab), "open_in_new_tab"));
    if (facts.single_folder_on_disk && facts.target_count == 1) {
      const TextId text = facts.bookmarked ? TextId::ctxmenu_bookmark_edit : TextId::ctxmenu_bookmark_add;
      l.insert(at + 1, push_enabled_menu_item(fonts, t(text), "local_bookmark"));
    }
  }
  MenuItem delete_permanent =
      push_enabled_menu_item(fonts, t(TextId::ctxmenu_delete_permanent), "delete_permanent");
  const std::string_view delete_text = t(TextId::ctxmenu_delete);
  // Searched only now, as the earlier insertions shift positions. Permanent deletion goes directly
  // below Delete, or after the batch rename entry when the list has no Delete.
  const auto del = first_labelled(l, [&](std::string_view s) { return s == delete_text; });
  if (del) l.insert(l.begin() + static_cast<std::ptrdiff_t>(*del) + 1, std::move(delete_permanent));
  l.push_back(menu_separator());
  l.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_rename), "rename"));
  l.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_batch_rename), "batch_rename"));
  if (!del) l.push_back(std::move(delete_permanent));
  append_user_commands(l, std::move(facts.user_commands));
  std::move(kept.begin(), kept.end(), std::back_inserter(l));
  clean_menu_separators(l);
  return l;
}

std::vector<MenuItem> background_menu_items(text::FontContext& fonts, std::vector<MenuItem> l,
                                            BackgroundMenuFacts facts) {
  // Without a folder the list is returned as it came, with its separators untouched.
  if (!facts.has_folder) return l;
  l.push_back(menu_separator());
  if (facts.offer_preview_tab) {
    l.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_new_preview_tab_here), "new_preview_tab"));
  }
  l.push_back(new_terminal_item(fonts, t(TextId::ctxmenu_new_terminal_here), facts.folder, facts.shells));
  l.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_select_all), "select_all"));
  l.push_back(push_enabled_menu_item(fonts, t(TextId::ctxmenu_invert_selection), "invert_selection"));
  // Sorting and grouping need a snapshot of the view, and the arrangement entry below needs a
  // gallery layout; each is left out when its value is absent.
  if (facts.view) {
    l.push_back(sort_menu(fonts, *facts.view));
    l.push_back(group_menu(fonts, *facts.view));
  }
  if (facts.gallery_layout) l.push_back(arrangement_menu(fonts, *facts.gallery_layout));
  // Moves the tag rows out of facts, which is fine because nothing reads them afterwards; the same
  // holds for the user's commands on the next line.
  l.push_back(tags_item(fonts, t(TextId::ctxmenu_tags_for_folder), "tags_for_folder", std::move(facts.tag_rows)));
  append_user_commands(l, std::move(facts.user_commands));
  clean_menu_separators(l);
  return l;
}

}  // namespace quorin::ui
