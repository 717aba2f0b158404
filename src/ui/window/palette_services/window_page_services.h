#pragma once

#include <expected>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "text/font_context.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// The window's side of the settings pages: what a page asks of the window
// is done on this window's state, with its fonts and tab services.
class WindowPageServices final : public PageServices {
 public:
  WindowPageServices(UiState& ui, text::FontContext& fonts, const TabContext& tabs)
      : ui_(ui), fonts_(fonts), tabs_(tabs) {}
  // With the given way of handing a path to the desktop (a test's double).
  using ExternalOpener = std::function<std::expected<void, std::string>(const std::string&)>;
  WindowPageServices(UiState& ui, text::FontContext& fonts, const TabContext& tabs, ExternalOpener opener)
      : ui_(ui), fonts_(fonts), tabs_(tabs), opener_(std::move(opener)) {}

  text::FontContext& fonts() override { return fonts_; }
  PaletteState& palette() override;
  ToastList& toasts() override;
  WindowColumnSets column_sets() override;
  void open_page(SettingsPage page) override;
  void require_plugin_terms(AfterPluginTerms after) override;
  void pick_folder(FolderPickerPurpose purpose, std::optional<std::string> start) override;
  FocusedItems focused_items() override;
  void run_command(std::string_view command_id, const ops::CommandContext& context) override;

  // The visibility and quick bar pages' changes.
  void listings_changed() override;
  void quick_bar_changed() override;
  std::optional<std::string> focused_location() override;
  // The key pages.
  std::optional<store::MenuKind> loading_context_menu() override;
  std::vector<store::MenuKind> start_system_item_probes(std::span<const store::MenuKind> kinds) override;
  SystemItemProbes take_probed_system_items() override;
  // The look pages.
  void relayout_texts(float factor) override;
  std::function<void()> waker() override;
  void request_quit() override;
  void open_externally(const std::string& target) override;
  void open_page_at(SettingsPage page, std::uint8_t row) override;

 private:
  UiState& ui_;
  text::FontContext& fonts_;
  const TabContext& tabs_;
  ExternalOpener opener_;  // none: the desktop's default application
};

}  // namespace quorin::ui
