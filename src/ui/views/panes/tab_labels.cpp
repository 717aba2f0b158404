/*
 * Turns a tab's listing state and counts into shaped labels that are kept in the tab. Texts come
 * from the current language and are shaped through the context, so a stored label stays as it was
 * until one of these functions makes it again.
 */
#include "fs/tabs/tab_labels.h"

#include <string>

#include "fs/locations/breadcrumbs.h"
#include "fs/listing/dir_listing.h"
#include "fs/rows/size_texts.h"
#include "i18n/message_formatters.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::fs {

namespace {

using i18n::TextId;

std::string loading_text() { return std::string(i18n::tr(TextId::tab_loading_dir)); }

// A listed status gives no label, and assigning that result clears the message of an earlier
// failure.
std::optional<TabLabel> status_label_for(std::uint8_t status, const TabContext& ctx) {
  auto message = listing_status_message(status);
  if (!message) return std::nullopt;
  return make_label(ctx.shape_label, std::move(*message));
}

}  // namespace

std::optional<std::string> listing_status_message(std::uint8_t status) {
  switch (status) {
    case kListed: return std::nullopt;
    case kListingNotFound: return std::string(i18n::tr(TextId::tab_missing_dir));
    case kListingPermissionDenied: return std::string(i18n::tr(TextId::tab_missing_denied));
    default: return std::string(i18n::tr(TextId::tab_missing_unavailable));
  }
}

std::size_t update_listing_labels(FileTab& tab, const TabContext& ctx, std::uint8_t status) {
  // The message is shaped only when the status changes; a repeated failure keeps its label.
  if (status != tab.listing_status) {
    tab.listing_status = status;
    tab.listing_status_label = status_label_for(status, ctx);
  }
  if (tab.loading && !tab.loading_label) tab.loading_label = make_label(ctx.shape_label, loading_text());
  // After a failed listing, or when the breadcrumbs were built for another location, some parts
  // may no longer hold, so breadcrumb_shown_count decides how many to show. Otherwise all of them
  // are shown.
  const bool trail_may_be_stale = status != kListed || tab.breadcrumb_base != tab.location;
  tab.breadcrumb_shown =
      trail_may_be_stale ? breadcrumb_shown_count(tab.breadcrumb_parts) : tab.breadcrumb_parts.size();
  return tab.breadcrumb_shown;
}

void reshape_listing_labels(FileTab& tab, const TabContext& ctx) {
  // The stored status is enough to build the message again, so no new listing is needed.
  if (tab.listing_status_label) tab.listing_status_label = status_label_for(tab.listing_status, ctx);
  if (tab.loading_label) tab.loading_label = make_label(ctx.shape_label, loading_text());
}

void update_count_labels(FileTab& tab, const TabContext& ctx) {
  tab.folder_count_label = make_label(ctx.shape_label, format_count_short(tab.folder_count));
  tab.file_count_label = make_label(ctx.shape_label, format_count_short(tab.file_count));
  const std::uint64_t hidden = tab.listing_extra.hidden_count;
  if (hidden > 0) {
    tab.hidden_count_label = make_label(
        ctx.shape_label,
        i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::footer_hidden_count, hidden), "n",
                               std::to_string(hidden)));
  } else {
    // Clears the note of an earlier rebuild once nothing is hidden.
    tab.hidden_count_label.reset();
  }
}

void update_status_label(FileTab& tab, const TabContext& ctx) {
  const std::uint64_t total = tab.folder_count + tab.file_count;
  bool plus = tab.big_directory;
  // A big directory already has its plus, so the archive is asked only otherwise, and only when
  // the context supplies the callback. An archive with no answer counts as complete.
  if (!plus && is_archive_location(tab.location) && ctx.archive_listing_incomplete) {
    plus = ctx.archive_listing_incomplete(tab.location).value_or(false);
  }
  tab.status_label = make_label(ctx.shape_label, i18n::msg_footer_filter(total, plus, tab.selection.size()));
}

}  // namespace quorin::fs
