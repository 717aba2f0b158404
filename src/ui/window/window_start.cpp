#include "ui/window/window_start.h"

#include <chrono>
#include <memory>

#include "fs/archives/archive_listing.h"
#include "store/settings/sidebar_settings.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_store.h"
#include "text/shape_text.h"
#include "ui/chrome/window_panes/welcome_page.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/focused_tab_actions.h"
#include "ui/window/frame/window_texts.h"

namespace quorin::ui {

namespace {

// How long moving into a folder waits for its listing before the tab shows
// it loading and the window draws on: a folder listed within it shows at
// once, as if listed on the spot, and a large one never holds the window
// still for more than about this long.
constexpr std::chrono::milliseconds kListingPatience{50};

}  // namespace

void complete_tab_context(TabContext& ctx, text::FontContext& fonts) {
  if (!ctx.shape_label) {
    ctx.shape_label = [&fonts](std::string_view text) {
      return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
    };
  }
  if (!ctx.shape_item_label) {
    ctx.shape_item_label = [&fonts](std::string_view text, const ItemMetrics& m) {
      return std::make_shared<const text::TextLayout>(
          text::shape_text(fonts, text, m.max_width, m.font_size, m.line_height));
    };
  }
  if (!ctx.welcome_hints) ctx.welcome_hints = welcome_hint_texts;
  if (!ctx.listing_patience) ctx.listing_patience = kListingPatience;
  // The footer's count takes a "+" while the archive shown was listed only
  // in part.
  if (!ctx.archive_listing_incomplete) ctx.archive_listing_incomplete = fs::cached_listing_cut_short;
  if (!ctx.tag_name) {
    ctx.tag_name = [](std::uint32_t id) -> std::optional<std::string> {
      return store::read_tags([id](const store::TagStore& t) -> std::optional<std::string> {
        const store::Tag* tag = store::find_tag(t.tags, id);
        return tag != nullptr ? std::optional(store::tag_display_name(*tag)) : std::nullopt;
      });
    };
  }
}

void prepare_new_window(UiState& ui, const TabContext& ctx, text::FontContext& fonts,
                        const std::optional<store::SidebarRecord>& sidebar) {
  dedupe_section_tabs(ui, ctx);
  request_focused_folder_sizes(window_panes(ui), ctx);
  shape_all_ui_texts(ui, fonts);
  // A window the session does not describe (a first start, a new window)
  // opens its sidebar as the last focused window left it.
  if (sidebar) {
    restore_sidebar_state(*ui.sidebar, *sidebar);
  } else {
    restore_sidebar_settings(*ui.sidebar, store::sidebar_settings_record());
  }
}

void record_start_visit(const UiState& ui) {
  const Pane& pane = focused_pane_ro(ui);
  if (!pane.tabs.empty()) record_tab_visit(active_tab(pane).location);
}

std::size_t focused_tab_entry_count(const UiState& ui) { return active_tab(focused_pane_ro(ui)).entries.size(); }

}  // namespace quorin::ui
