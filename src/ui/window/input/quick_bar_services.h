#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "ui/views/file_view/tab_context.h"
#include "store/keys/action.h"
#include "text/font_context.h"
#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the quick bar asks of one window: the stores it is built from, the
// focused tab it acts on. An action item is only noted here; whoever
// carried out the press runs it afterwards.
class WindowQuickBarServices final : public QuickBarServices {
 public:
  WindowQuickBarServices(UiState& ui, text::FontContext& fonts, const TabContext& tabs)
      : ui_(ui), fonts_(fonts), tabs_(tabs) {}
  QuickBarRevisions current_revisions() const override;
  void rebuild(QuickBar& bar) override;
  std::vector<QuickBarDropDownEntry> folder_entries(std::uint32_t folder_id) override;
  void navigate_in_place(std::string_view path) override;
  void set_pending_action(store::Action action) override { pending_ = action; }
  void run_command(std::string_view id, const ops::CommandContext& context) override;
  FocusedSelection focused_selection() const override;

  std::optional<store::Action> take_pending_action() { return std::exchange(pending_, std::nullopt); }

 private:
  UiState& ui_;
  text::FontContext& fonts_;
  const TabContext& tabs_;
  std::optional<store::Action> pending_;
};

}  // namespace quorin::ui
