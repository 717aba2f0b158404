/*
 * Drains the two queues of finished setup work into the window. Integration outcomes are shown on
 * the setup page if it is open and recorded as one activity entry; the other outcomes go to the
 * page's report.
 */
#include "ui/window/palette_services/setup_actions.h"

#include <cstdint>
#include <vector>

#include "ops/jobs/record_activity.h"
#include "ops/jobs/setup_notices.h"
#include "ui/overlays/palette/pages/setup/setup.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool shows_setup_page(const UiState& ui) {
  return ui.palette_state && ui.palette_state->is_open<pages::Setup::State>();
}

bool take_setup_results(UiState& ui, text::FontContext& fonts, const TabContext& tabs) {
  WindowPageServices services{ui, fonts, tabs};
  bool changed = false;
  const std::vector<ops::IntegrationOutcome> items = ops::take_integration_outcomes();
  if (!items.empty()) {
    std::uint64_t failed = 0;
    for (const ops::IntegrationOutcome& item : items) {
      if (!item.applied) ++failed;
      // Checked for each outcome: with the page closed it is still counted, just not shown.
      if (shows_setup_page(ui)) pages::Setup::show_integration(services, item);
    }
    // Successes come first, then failures: five outcomes with two failed are recorded as 3 and 2.
    ops::record_activity_counts(store::ActivityKind::sys_integ, items.size() - failed, failed);
    changed = true;
  }
  for (const ops::SetupOutcome& outcome : ops::take_setup_outcomes()) {
    pages::Setup::report_result(services, outcome);
    changed = true;
  }
  return changed;
}

}  // namespace quorin::ui
