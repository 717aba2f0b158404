#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// What floats above the panes: the palette, menus, dialogs, pickers, forms,
// the floating editors and the toasts. Their steps, as the frame list runs
// them; the paints of all but the main menu go to the overlay layer, later
// ones over earlier ones.

// The bookmark form and the bookmarks pop-up: their springs and texts.
void bookmark_overlays_lay_out(FrameRun& run);
void bookmark_form_paint(FrameRun& run);
void bookmarks_popup_paint(FrameRun& run);

void folder_picker_lay_out(FrameRun& run);
void folder_picker_paint(FrameRun& run);

// Toasts fade and count down while shown, so a window with toasts keeps
// drawing; a pointer resting on one holds it.
void toasts_advance(FrameRun& run);

// A confirmation opened since the last frame gets its texts shaped before
// it is drawn; the hide-by-pattern dialog counts what a newly typed pattern
// matches; a tab that browses into an archive waiting for its password
// asks for it.
void dialogs_lay_out(FrameRun& run);
void confirm_dialog_paint(FrameRun& run);
void archive_password_dialog_paint(FrameRun& run);
void hide_pattern_dialog_paint(FrameRun& run);
void layout_template_dialog_paint(FrameRun& run);
void paste_conflict_dialog_paint(FrameRun& run);

// The palette's open spring and flash, then what it paints: value texts,
// the update notice and its switches' knobs.
void palette_lay_out(FrameRun& run);
// The palette, then what floats over it (the scheme editor, the choice
// pop-up of its settings rows, the editor's reset list, the icon-size
// preview), each from the whole surface whatever clip the one before left.
void palette_paint(FrameRun& run);

void main_menu_paint(FrameRun& run);
void drop_confirm_menu_paint(FrameRun& run);
// The text menu of a preview, and the chooser of where a preview tab goes.
void text_menu_paint(FrameRun& run);
void preview_placement_paint(FrameRun& run);
// The preview follow menu while it is open.
void follow_menu_paint(FrameRun& run);
void context_menu_paint(FrameRun& run);

// The item rename and batch rename editors placed over their names.
void editors_lay_out(FrameRun& run);
// Each under a clip of the whole surface.
void item_rename_editor_paint(FrameRun& run);
void batch_rename_editor_paint(FrameRun& run);

}  // namespace quorin::ui
