/*
 * Builds what the Quick Bar page shows: its shaped texts and one flat list of rows. Without a
 * filter the list holds the settings rows, the bar's items and the items on offer; with one it
 * holds only matching items under their headers, or a single no-match row. The page carries a copy
 * of the settings it was built from, and a refresh replaces it whole, so row numbers and
 * references into the rows do not outlive a refresh.
 */
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page.h"

#include <algorithm>
#include <string>

#include "fs/rows/fuzzy_matcher.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/commands/shared_commands.h"
#include "store/keys/action.h"
#include "text/shape_text.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/overlays/palette/subpage/row_list.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// The width labels are shaped for, far wider than their rows; fitting an item's label into its row
// is left to the painters.
constexpr float kQuickBarUnbound = 4096;

text::TextLayout qb_text(text::FontContext& fonts, std::string_view text) {
  return text::shape_ui_text(fonts, text, kQuickBarUnbound);
}

void shape_quick_bar_texts(QuickBarPage& page, text::FontContext& fonts) {
  const auto tr = [&](T id) { return qb_text(fonts, i18n::tr(id)); };
  page.title = tr(T::palette_quickbar);
  page.back = tr(T::keybind_back);
  page.reset = tr(T::qb_reset_all);
  page.show_as = tr(T::qb_layout);
  page.labels_title = tr(T::qb_labels);
  page.show_tools = tr(T::qb_show_tools);
  page.show_favorites = tr(T::qb_show_favorites);
  page.tools_scale = tr(T::qb_tools_scale);
  page.favorites_scale = tr(T::qb_favs_scale);
  page.on_bar = tr(T::qb_group_on_bar);
  page.available = tr(T::qb_group_available);
  page.empty_text = tr(T::qb_empty_hint);
  page.no_match = tr(T::qb_no_match);
  page.layout_chips = {tr(T::qb_layout_off), tr(T::qb_layout_merged), tr(T::qb_layout_split)};
  page.label_chips = {tr(T::qb_labels_icon), tr(T::qb_labels_icon_text), tr(T::qb_labels_text)};
  // The loop runs over the page's chips, so kQuickBarScales must hold at least that many entries.
  // An entry of 100 would read "100%".
  for (std::size_t i = 0; i < page.scale_chips.size(); ++i) {
    page.scale_chips[i] = qb_text(fonts, std::to_string(store::kQuickBarScales[i]) + "%");
  }
}

// The separator and the spring take texts of their own; other items are named by
// quick_bar_item_label. The filter matches these same strings, so it searches what the rows show.
std::string offered_label(const store::QuickBarItem& item, std::span<const store::CustomCommand> commands,
                          std::span<const QuickBarFavourite> favourites) {
  if (std::holds_alternative<store::QuickBarSeparator>(item)) return std::string(i18n::tr(T::qb_item_sep));
  if (std::holds_alternative<store::QuickBarSpring>(item)) return std::string(i18n::tr(T::qb_item_spring));
  return quick_bar_item_label(item, commands, favourites);
}

// The positions of the labels the filter keeps: all in order without a
// filter, else the matches best first.
std::vector<std::size_t> kept_positions(const std::vector<std::string>& labels, std::string_view filter) {
  std::vector<std::size_t> out;
  if (filter.empty()) {
    for (std::size_t i = 0; i < labels.size(); ++i) out.push_back(i);
    return out;
  }
  // The score is dropped, as the order already carries the ranking. The result holds places in
  // labels, not in the ranking.
  for (const auto& [index, score] : fs::fuzzy_rank(labels, filter)) out.push_back(index);
  return out;
}

// Actions and commands may stand on the bar once; separators and springs may repeat.
bool item_is_unique_kind(const store::QuickBarItem& item) {
  return std::holds_alternative<store::Action>(item) || std::holds_alternative<store::QuickBarCommand>(item);
}

}  // namespace

std::vector<store::QuickBarItem> quick_bar_offered_items(std::span<const store::CustomCommand> commands) {
  std::vector<store::QuickBarItem> items{store::QuickBarSeparator{}, store::QuickBarSpring{}};
  // The ids are walked from 0 up and cast, so the actions have to be numbered without gaps below
  // kActionCount.
  for (std::size_t id = 0; id < store::kActionCount; ++id) {
    const auto action = static_cast<store::Action>(id);
    if (action == store::Action::PrimaryClick || action == store::Action::ContextMenu) continue;
    items.emplace_back(action);
  }
  for (const store::CustomCommand& command : commands) {
    // The item holds just the command's id. A disabled command is not offered, but one already on
    // the bar still gets its row there, since those rows come from the settings.
    if (command.enabled) items.emplace_back(store::QuickBarCommand{command.id});
  }
  return items;
}

QuickBarPage build_quick_bar_page(text::FontContext& fonts, std::string_view filter) {
  const store::QuickBarSettings settings = store::quick_bar_settings();
  const std::vector<store::CustomCommand> commands =
      store::read_custom_commands([](const store::CustomCommandStore& s) { return s.commands; });
  // Settings and commands are passed on as read here; the bookmarks are still read from their
  // store by the other overload.
  return build_quick_bar_page(fonts, filter, settings, commands);
}

QuickBarPage build_quick_bar_page(text::FontContext& fonts, std::string_view filter,
                                  const store::QuickBarSettings& settings,
                                  std::span<const store::CustomCommand> commands) {
  QuickBarPage page;
  page.settings = settings;
  shape_quick_bar_texts(page, fonts);
  const std::vector<QuickBarFavourite> favourites =
      quick_bar_favourites(store::copy_bookmark_store(), settings.favbar_root);
  // Appends a row and hands it back to be filled in. The reference is good only until the next
  // push, which may move the rows in memory.
  const auto push = [&](std::uint8_t kind) -> QuickBarPageRow& {
    QuickBarPageRow row;
    row.kind = kind;
    page.rows.push_back(std::move(row));
    return page.rows.back();
  };
  // The settings rows are left out under a filter, which searches buttons only.
  if (filter.empty()) {
    for (std::uint8_t kind : {QuickBarPage::kShowAsRow, QuickBarPage::kShowToolsRow, QuickBarPage::kToolsScaleRow,
                              QuickBarPage::kShowFavoritesRow, QuickBarPage::kFavoritesScaleRow,
                              QuickBarPage::kLabelsRow}) {
      push(kind);
    }
  }
  const std::vector<store::QuickBarItem>& items = settings.items;
  std::vector<std::string> bar_labels;
  for (const store::QuickBarItem& item : items) bar_labels.push_back(offered_label(item, commands, favourites));
  const std::vector<std::size_t> bar_kept = kept_positions(bar_labels, filter);
  // A header is shown only with something to head, except without a filter, when an empty bar
  // still gets its header and a hint row.
  if (filter.empty() || !bar_kept.empty()) {
    push(QuickBarPage::kHeaderRow).position = 0;
    if (items.empty()) push(QuickBarPage::kEmptyRow);
    for (std::size_t i : bar_kept) {
      QuickBarPageRow& row = push(QuickBarPage::kBarItemRow);
      // The place is that in the full list, not among the matches. If the filter puts item 5
      // first, its row still says 5, and moving or removing it hits the right item.
      row.position = i;
      row.label = qb_text(fonts, bar_labels[i]);
      // Moves are judged on the full list too: of five items, 0 can only go down and 4 only up.
      // Under a filter the neighbour it swaps with may not be on show.
      row.can_move_up = i > 0;
      row.can_move_down = i + 1 < items.size();
    }
  }
  const std::vector<store::QuickBarItem> offered = quick_bar_offered_items(commands);
  std::vector<std::string> offered_labels;
  for (const store::QuickBarItem& item : offered) offered_labels.push_back(offered_label(item, commands, favourites));
  const std::vector<std::size_t> offered_kept = kept_positions(offered_labels, filter);
  if (filter.empty() || !offered_kept.empty()) {
    push(QuickBarPage::kHeaderRow).position = 1;
    for (std::size_t i : offered_kept) {
      QuickBarPageRow& row = push(QuickBarPage::kAvailableRow);
      row.item = offered[i];
      row.label = qb_text(fonts, offered_labels[i]);
      // A separator or spring can be added again and again, an action or command only while the
      // bar does not hold it.
      row.can_add = !item_is_unique_kind(offered[i]) ||
                    std::find(items.begin(), items.end(), offered[i]) == items.end();
    }
  }
  if (!filter.empty() && bar_kept.empty() && offered_kept.empty()) {
    push(QuickBarPage::kNoMatchRow);
    // The flag also turns off "Reset buttons", both in painting and in hit-testing.
    page.no_match_found = true;
  }
  return page;
}

void refresh_quick_bar_page(QuickBarPage& page, text::FontContext& fonts, std::string_view filter) {
  QuickBarPage fresh = build_quick_bar_page(fonts, filter);
  // The scroll place is read from the old page before that is overwritten, and is fitted to the
  // new row count so a shorter list does not start past its end.
  fresh.first_visible = first_row_within(page.first_visible, fresh.rows.size());
  page = std::move(fresh);
}

std::optional<std::size_t> quick_bar_page_row(const QuickBarPage& page, std::size_t row) {
  // The kind has to be checked because header rows use position as well, to tell the two groups
  // apart; without it a header would pass for item 0 or 1.
  if (row >= page.rows.size() || page.rows[row].kind != QuickBarPage::kBarItemRow) return std::nullopt;
  return page.rows[row].position;
}

}  // namespace quorin::ui
