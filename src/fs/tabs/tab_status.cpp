/*
 * Derives what a tab says about its listing: the failure message, how much of the breadcrumb trail
 * is shown, and the footer's counts.
 */
#include "fs/tabs/tab_status.h"

#include "fs/listing/dir_listing.h"
#include "fs/locations/breadcrumbs.h"
#include "i18n/message_formatters.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::fs {

std::optional<std::string> listing_status_message(std::uint8_t status) {
  using i18n::TextId;
  switch (status) {
    case kListed: return std::nullopt;
    case kListingNotFound: return std::string(i18n::tr(TextId::tab_missing_dir));
    case kListingPermissionDenied: return std::string(i18n::tr(TextId::tab_missing_denied));
    // Any status without a case of its own reads as temporarily unavailable.
    default: return std::string(i18n::tr(TextId::tab_missing_unavailable));
  }
}

std::size_t update_listing_status(FileTab& tab, std::uint8_t status) {
  tab.listing_status = status;
  // The parts count as certain only when the listing succeeded and the trail ends at the tab's own
  // folder; otherwise `breadcrumb_shown_count` decides how many to show.
  const bool trail_may_be_stale = status != kListed || tab.breadcrumb_base != tab.location;
  tab.breadcrumb_shown =
      trail_may_be_stale ? breadcrumb_shown_count(tab.breadcrumb_parts) : tab.breadcrumb_parts.size();
  note_change(tab, TabChange::Kind::TextsChanged);
  return tab.breadcrumb_shown;
}

void update_status_text(FileTab& tab, const TabContext& ctx) {
  const std::uint64_t total = tab.folder_count + tab.file_count;
  bool plus = tab.big_directory;
  // `big_directory` already settles the plus, so the archive lookup runs only without it. An
  // archive with no cached listing gets no plus.
  if (!plus && is_archive_location(tab.location) && ctx.archive_listing_incomplete) {
    plus = ctx.archive_listing_incomplete(tab.location).value_or(false);
  }
  tab.status_text = i18n::msg_footer_filter(total, plus, tab.selection.size());
}

}  // namespace quorin::fs
