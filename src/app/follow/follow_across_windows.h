#pragma once

#include "app/app.h"

namespace quorin::app {

// Once per loop iteration: which groups previews follow from other windows;
// every window's follow state (its number while any such follow exists, its
// groups followed from elsewhere, the group a hovered follow button or menu
// row points at, the followed group of another window whose badge the
// pointer is on); every such preview takes the followed group's current
// item and its window and group numbers; each preview's chip follows. Only
// windows where something changed are redrawn.
void update_follow_state(App& app);

// Serves every window's follow-menu request: the menu under the preview's
// follow button lists the window's own groups (numbered by place), the
// groups of every other window (numbered by tree order), "Follow focus" and
// "Pin current file" (only while the preview shows a file).
void build_follow_menu(App& app);

// After the session's windows exist: each restored follow of a group of
// another window (named by the window's and the group's positions) becomes a
// live follow; one naming a window or group that is not there is dropped.
void resolve_remote_follows(App& app);

}  // namespace quorin::app
