#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ops/jobs/setup_notices.h"
#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// The install and integration page on the window. This build installs
// nothing: the install and uninstall requests come back refused, and a
// switch flipped over an installation comes back off.

// The per-user install folder (Applications/quorin under the home folder).
std::optional<std::filesystem::path> user_applications_install_dir();
// The version the folder's "version.txt" names; none without one.
std::optional<std::string> read_installed_version(const std::filesystem::path& folder);

// Opens the page on the per-user install folder, its path in the query
// field, selected whole.
void open_setup_page(UiState& ui, text::FontContext& fonts);
// The primary button: while the page is open and idle with a folder in
// the query field, the page turns busy until the request answers.
void start_install(UiState& ui);
// What came back from an install or uninstall request.
void report_setup_result(UiState& ui, text::FontContext& fonts, const ops::SetupOutcome& outcome);
// Whether the window shows the install page (the setup results go there).
bool shows_setup_page(const UiState& ui);
// Takes both setup queues and applies them to the window; true when
// something arrived.
bool take_setup_results(UiState& ui, text::FontContext& fonts);

// Registers the page's hooks and input handlers.
void register_setup_page();

}  // namespace quorin::ui
