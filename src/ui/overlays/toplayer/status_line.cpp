/*
 * Keeps the shaped status texts together with the strings they came from, so that later calls can
 * compare and skip shaping.
 */
#include "ui/overlays/toplayer/status_line.h"

namespace quorin::ui {

void set_status_line(StatusLine& status, bool visible, std::string_view label, std::string_view detail,
                     text::FontContext& fonts) {
  if (!visible) {
    status = StatusLine{};
    return;
  }
  // The label must be present too: a hidden line has empty strings, which would otherwise match
  // empty input and leave it unshaped.
  if (status.label && status.label_text == label && status.detail_text == detail) return;
  const text::MeasuredLabel shaped_label = text::shape_measured_label(fonts, label);
  status.label = shaped_label.layout;
  status.label_width = shaped_label.width;
  if (detail.empty()) {
    status.detail.reset();
    status.detail_width = 0;
  } else {
    const text::MeasuredLabel shaped_detail = text::shape_measured_label(fonts, detail);
    status.detail = shaped_detail.layout;
    status.detail_width = shaped_detail.width;
  }
  status.label_text = std::string(label);
  status.detail_text = std::string(detail);
}

}  // namespace quorin::ui
