/*
 * Shapes a tab's labels from the texts of its model, in two ways. sync_tab_labels compares texts
 * through set_label_text and so can run after a model step without shaping everything again. The
 * functions that use make_label build labels anew, which is needed when the font or scale changed
 * but the text did not.
 */
#include "ui/views/file_view/tab_labels.h"

#include <optional>
#include <string>

#include "fs/rows/size_texts.h"
#include "fs/tabs/tab_status.h"
#include "fs/tabs/tab_title.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "ui/kit/paint/label_text.h"
#include "ui/views/file_view/follow_model_changes.h"

namespace quorin::ui {

namespace {

std::string loading_text() { return std::string(i18n::tr(i18n::TextId::tab_loading_dir)); }

// Zero hidden entries give no text, which makes the label disappear. Otherwise the count first
// picks the plural form and then fills its placeholder, so both agree.
std::optional<std::string> hidden_count_text(const Tab& tab) {
  const std::uint64_t hidden = tab.listing_extra.hidden_count;
  if (hidden == 0) return std::nullopt;
  return i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::footer_hidden_count, hidden), "n",
                                std::to_string(hidden));
}

// An optional label follows an optional text: shaped again when the text
// changed, gone with it.
void sync_optional_label(std::optional<TabLabel>& label, std::optional<std::string> text, const LabelShaper& shape) {
  if (!text) {
    label.reset();
    return;
  }
  // An empty label is put in place first, so that set_label_text has one to compare with and fill.
  if (!label) label.emplace();
  set_label_text(*label, std::move(*text), shape);
}

}  // namespace

void sync_tab_labels(Tab& tab, const TabContext& ctx) {
  const LabelShaper& shape = ctx.shape_label;
  set_label_text(tab.display_name_label, tab.display_name, shape);
  // Resizing keeps the leading labels: going from three parts to four with the first three titles
  // unchanged shapes only the fourth. A shorter path drops the labels at the end.
  tab.breadcrumb_labels.resize(tab.breadcrumb_parts.size());
  for (std::size_t i = 0; i < tab.breadcrumb_parts.size(); ++i) {
    set_label_text(tab.breadcrumb_labels[i], fs::breadcrumb_title(tab.breadcrumb_parts[i], ctx), shape);
  }
  set_label_text(tab.folder_count_label, fs::format_count_short(tab.folder_count), shape);
  set_label_text(tab.file_count_label, fs::format_count_short(tab.file_count), shape);
  sync_optional_label(tab.hidden_count_label, hidden_count_text(tab), shape);
  sync_optional_label(tab.listing_status_label, fs::listing_status_message(tab.listing_status), shape);
  // The text depends on the language alone, so the label is made once and kept after loading ends;
  // reshape_listing_labels renews it when the language or font changes.
  if (tab.loading && !tab.loading_label) tab.loading_label = make_label(shape, loading_text());
}

std::size_t update_listing_labels(Tab& tab, const TabContext& ctx, std::uint8_t status) {
  // The model takes the new status first, since the labels brought in line by the next call are
  // made from it.
  const std::size_t shown = fs::update_listing_status(tab, status);
  follow_model_changes(tab, ctx);
  return shown;
}

void reshape_listing_labels(Tab& tab, const TabContext& ctx) {
  // Only a label that exists is made again, from a message fetched anew because the language may
  // have changed. Creating a missing one is left to sync_tab_labels.
  if (tab.listing_status_label) {
    if (auto message = fs::listing_status_message(tab.listing_status)) {
      tab.listing_status_label = make_label(ctx.shape_label, std::move(*message));
    } else {
      tab.listing_status_label.reset();
    }
  }
  if (tab.loading_label) tab.loading_label = make_label(ctx.shape_label, loading_text());
}

void update_count_labels(Tab& tab, const TabContext& ctx) {
  tab.folder_count_label = make_label(ctx.shape_label, fs::format_count_short(tab.folder_count));
  tab.file_count_label = make_label(ctx.shape_label, fs::format_count_short(tab.file_count));
  if (std::optional<std::string> hidden = hidden_count_text(tab)) {
    tab.hidden_count_label = make_label(ctx.shape_label, std::move(*hidden));
  } else {
    tab.hidden_count_label.reset();
  }
}

void shape_breadcrumb_labels(Tab& tab, const TabContext& ctx) {
  // Cleared rather than resized, so that parts with unchanged titles are shaped again too.
  tab.breadcrumb_labels.clear();
  tab.breadcrumb_labels.reserve(tab.breadcrumb_parts.size());
  for (const fs::Location& part : tab.breadcrumb_parts) {
    tab.breadcrumb_labels.push_back(make_label(ctx.shape_label, fs::breadcrumb_title(part, ctx)));
  }
}

}  // namespace quorin::ui
