#pragma once

#include "text/font_context.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {

struct UiState;

// The window's side of the settings pages: what a page asks of the window
// is done on this window's state, with its fonts and tab services.
class WindowPageServices final : public PageServices {
 public:
  WindowPageServices(UiState& ui, text::FontContext& fonts, const TabContext& tabs)
      : ui_(ui), fonts_(fonts), tabs_(tabs) {}

  text::FontContext& fonts() override { return fonts_; }
  PaletteState& palette() override;
  ToastList& toasts() override;
  WindowColumnSets column_sets() override;
  void open_page(SettingsPage page) override;
  void pick_folder(FolderPickerPurpose purpose, std::optional<std::string> start) override;
  FocusedItems focused_items() override;
  void run_command(std::string_view command_id, const ops::CommandContext& context) override;

  // The visibility and quick bar pages' changes.
  void listings_changed() override;
  void quick_bar_changed() override;
  std::optional<std::string> focused_location() override;
  // The key pages.
  std::optional<store::MenuKind> loading_context_menu() override;
  // The look pages.
  void relayout_texts(float factor) override;

 private:
  UiState& ui_;
  text::FontContext& fonts_;
  const TabContext& tabs_;
};

}  // namespace quorin::ui
