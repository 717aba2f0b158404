/*
 * Decides which prompts over the focused pane's preview should be open. wanted_password looks for
 * something locked, first in the previewed item and then in the tab's own location, and
 * prepare_preview_prompts passes the answer on to the password prompt and closes a page jump that
 * no longer fits. Archive questions go through ArchivePasswordFacts, so the decisions do not
 * depend on the system's archive state directly.
 */
#include "ui/window/frame/preview_prompts.h"

#include <algorithm>
#include <variant>

#include "fs/archives/archive_browsable.h"
#include "fs/archives/archive_listing.h"
#include "fs/archives/archive_passwords.h"
#include "fs/locations/location.h"
#include "fs/locations/path_hash.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/image_records.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

class SystemArchiveFacts final : public ArchivePasswordFacts {
 public:
  bool password_known(std::string_view archive) const override { return fs::archive_password_known(archive); }
  bool entry_encrypted(std::string_view archive, std::string_view inner) const override {
    const fs::SharedListing listing = fs::archive_listing_ok(archive);
    // While no listing is at hand the entry counts as not encrypted, so no prompt is wanted for it
    // yet.
    if (!listing) return false;
    const std::string key = fs::archive_path_key(inner);
    // Both names go through the same key function, since the raw spelling in the listing may
    // differ from the one in the location.
    return std::ranges::any_of(listing->entries, [&](const fs::ArchiveEntry& e) {
      return e.encrypted && fs::archive_path_key(e.name) == key;
    });
  }
  bool needs_password(std::string_view archive) const override { return fs::archive_needs_password(archive); }
  bool listing_pending(std::string_view location) const override {
    return fs::archive_waiting_for_password(location).has_value();
  }
};

bool modal_dialog_open(const UiState& ui) {
  return ui.confirm_dialog.open || ui.archive_password_dialog.open || ui.hide_pattern_dialog.open ||
         ui.layout_template_dialog.open ||
         ui.paste_conflict_dialog.open || ui.bookmark_form.open || ui.picker.has_value();
}

std::optional<PasswordWant> archive_entry_want(const std::string& item, const ArchivePasswordFacts& facts) {
  const std::optional<fs::ArchiveParts> parts = fs::parse_archive_location(item);
  // An empty inner path means the archive itself, which is handled by the pending-listing case in
  // wanted_password. The known-password test comes before the search through the listing's
  // entries.
  if (!parts || parts->inner.empty() || facts.password_known(parts->archive)) return std::nullopt;
  if (!facts.entry_encrypted(parts->archive, parts->inner)) return std::nullopt;
  return PasswordWant{.path = item, .wrong = facts.needs_password(parts->archive), .archive = true};
}

// A locked decode wants the prompt; a password on its way keeps an open
// one only while that prompt still waits for its check.
std::optional<PasswordWant> pdf_want(const UiState& ui, const std::string& item) {
  if (!preview::is_pdf_file(item)) return std::nullopt;
  const auto it = ui.preview.pdf_passwords.find(fs::path_hash(item));
  if (it == ui.preview.pdf_passwords.end()) return std::nullopt;
  if (const auto* locked = std::get_if<preview::PdfLocked>(&it->second)) {
    return PasswordWant{.path = item, .wrong = locked->wrong_password};
  }
  const std::optional<PreviewPasswordPrompt>& open = ui.preview_password;
  // Once a password is sent the record may no longer be PdfLocked. Without this case the want
  // would vanish and the prompt could close before the check has answered; the path test keeps a
  // prompt for another file from being held open.
  if (open && open->path == item && open->verifying) {
    return PasswordWant{.path = item, .wrong = open->wrong, .verifying = true};
  }
  return std::nullopt;
}

}  // namespace

const ArchivePasswordFacts& system_archive_facts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const SystemArchiveFacts facts;
  return facts;
}

bool text_input_elsewhere(const UiState& ui, const PreviewFindBar& find_bar) {
  return modal_dialog_open(ui) || filter_focus_pane(ui).has_value() || ui.sidebar->filter.focused ||
         find_bar.open_and_focused() || ui.inline_rename.has_value() || ui.batch_rename.has_value();
}

std::optional<PasswordWant> wanted_password(const UiState& ui, const ArchivePasswordFacts& facts) {
  const Pane& pane = focused_pane_ro(ui);
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  // The order sets which prompt wins: a locked archive entry, then a locked PDF, then the folder
  // listing. The location is tried even when the previewed item wants nothing.
  if (const std::optional<std::string> item = shown_preview_item(ui, tab)) {
    if (auto want = archive_entry_want(*item, facts)) return want;
    if (auto want = pdf_want(ui, *item)) return want;
  }
  if (const std::optional<fs::ArchiveParts> parts = fs::parse_archive_location(tab.location);
      parts && facts.listing_pending(tab.location)) {
    return PasswordWant{.path = tab.location, .wrong = facts.needs_password(parts->archive), .archive = true};
  }
  return std::nullopt;
}

bool prepare_preview_prompts(UiState& ui, const ArchivePasswordFacts& facts, const PreviewFindBar& find_bar,
                             text::FontContext& fonts) {
  const bool elsewhere = text_input_elsewhere(ui, find_bar);
  // Called on each pass, even with no want, so the prompt's state can follow a want that has gone
  // away.
  bool changed = follow_password_want(ui.preview_password, wanted_password(ui, facts), elsewhere, fonts);
  if (ui.page_jump) {
    const Pane& pane = focused_pane_ro(ui);
    const std::optional<std::string> item =
        pane.tabs.empty() ? std::nullopt : shown_preview_item(ui, active_tab(pane));
    const std::optional<std::uint16_t> pages = item ? preview::cached_page_count(ui.preview, *item) : std::nullopt;
    // The jump lives only while its pane has the focus, no other text input is active and the page
    // count is known to be at least 2; a one-page document closes it. The test for a missing count
    // must come before the count is read.
    if (elsewhere || ui.page_jump->pane_id != pane.id || !pages || *pages < 2) {
      ui.page_jump.reset();
      changed = true;
    }
  }
  return changed;
}

}  // namespace quorin::ui
