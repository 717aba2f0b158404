/*
 * Resolves the tab's parent location and enters it, refusing when that equals the current
 * location.
 */
#include "ui/nav/go_up.h"

#include "fs/tabs/navigation.h"

namespace quorin::ui {

bool go_up_one_folder(fs::FileTab& tab, const fs::TabContext& ctx) {
  const auto parent = fs::parent_location(tab);
  if (!parent || *parent == tab.location) return false;
  fs::enter_folder(tab, ctx, *parent);
  return true;
}

}  // namespace quorin::ui
