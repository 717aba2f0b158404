/*
 * Looks up the title, confirm and prefix texts for the picker's purpose and shapes them, with the
 * shared ones, into the layouts the dialog is measured and drawn from. The result lives in the
 * picker itself. An open picker also gets its rail rebuilt in the same call.
 */
#include "ui/overlays/picker/folder_picker.h"

#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

struct PurposeTexts {
  TextId title, confirm, prefix;
};

PurposeTexts purpose_texts(FolderPickerPurpose purpose) {
  switch (purpose) {
    case FolderPickerPurpose::new_tab:
      return {TextId::fp_title_new_tab, TextId::fp_confirm_new_tab, TextId::fp_preview_new_tab};
    case FolderPickerPurpose::extract:
      return {TextId::fp_title_extract, TextId::fp_confirm_extract, TextId::fp_preview_extract};
    case FolderPickerPurpose::pane_dir:
      return {TextId::fp_title_pane_dir, TextId::fp_confirm_pane_dir, TextId::fp_preview_pane_dir};
    case FolderPickerPurpose::vis_scope:
      return {TextId::fp_title_vis_scope, TextId::fp_confirm_vis_scope, TextId::fp_preview_vis_scope};
    case FolderPickerPurpose::plugin_zip:
      return {TextId::fp_title_plugin_zip, TextId::fp_confirm_plugin_zip, TextId::fp_preview_plugin_zip};
  }
  // Reached only by a value none of the cases names; it gets the new-tab texts, so the ids are
  // valid for whatever comes in.
  return {TextId::fp_title_new_tab, TextId::fp_confirm_new_tab, TextId::fp_preview_new_tab};
}

text::TextLayout picker_label(text::FontContext& fonts, std::string_view s) {
  return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT);
}

}  // namespace

void folder_picker_reshape(FolderPicker& picker, text::FontContext& fonts) {
  const PurposeTexts t = purpose_texts(picker.purpose);
  // The set is replaced as a whole, so no text of an earlier purpose stays behind.
  picker.texts = FolderPickerTexts{.title = picker_label(fonts, i18n::tr(t.title)),
                                   .confirm = picker_label(fonts, i18n::tr(t.confirm)),
                                   .prefix = picker_label(fonts, i18n::tr(t.prefix)),
                                   .cancel = picker_label(fonts, i18n::tr(TextId::drop_menu_cancel)),
                                   .ellipsis = picker_label(fonts, "…")};
  // The label is a snapshot: a later change to `destination` doesn't alter it by itself.
  picker.destination_label = picker_label(fonts, picker.destination);
  // Rail rows hold labels shaped with these fonts too, so they must follow; a closed picker skips
  // that work.
  if (picker.open) folder_picker_rebuild(picker, fonts);
}

}  // namespace quorin::ui
