/*
 * Maps the details panel's side numbers to PanelSide and back through two switches that must stay
 * each other's inverse.
 */
#include "store/folder_views/folder_view.h"

namespace quorin::store {

PanelSide panel_side_of_preview_side(std::uint8_t preview_side) {
  switch (preview_side) {
    case 0: return PanelSide::Left;
    case 1: return PanelSide::Right;
    case 2: return PanelSide::Top;
    default: return PanelSide::Bottom;
  }
}

std::uint8_t preview_side_of_panel_side(PanelSide side) {
  switch (side) {
    case PanelSide::Left: return 0;
    case PanelSide::Right: return 1;
    case PanelSide::Top: return 2;
    case PanelSide::Bottom: return 3;
  }
  // Reached only for a PanelSide value outside the four names.
  return 3;
}

}  // namespace quorin::store
