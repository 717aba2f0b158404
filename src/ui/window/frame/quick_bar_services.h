#pragma once

#include <cstdint>
#include <optional>

#include "app/app.h"
#include "store/keys/action.h"
#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/chrome/quickbar/quick_bar_paint.h"

namespace quorin::app {

// What the quick bar asks of one window: the stores it is built from, the
// focused tab it acts on. An action item is only noted here; whoever
// carried out the press runs it afterwards.
class WindowQuickBarServices final : public ui::QuickBarServices {
 public:
  WindowQuickBarServices(App& app, AppWindow& window) : app_(app), window_(window) {}
  ui::QuickBarRevisions current_revisions() const override;
  void rebuild(ui::QuickBar& bar) override;
  std::vector<ui::QuickBarDropDownEntry> folder_entries(std::uint32_t folder_id) override;
  void navigate_in_place(std::string_view path) override;
  void set_pending_action(store::Action action) override { pending_ = action; }
  void run_command(std::string_view id, const ops::CommandContext& context) override;
  ui::FocusedSelection focused_selection() const override;

  std::optional<store::Action> take_pending_action() { return std::exchange(pending_, std::nullopt); }

 private:
  App& app_;
  AppWindow& window_;
  std::optional<store::Action> pending_;
};

// Which actions can run now, one bit per action id, as the quick bar reads
// them.
std::uint64_t quick_bar_enable_word(const ui::UiState& ui);

}  // namespace quorin::app
