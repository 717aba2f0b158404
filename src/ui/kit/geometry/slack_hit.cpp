/*
 * Hit test with a fixed margin: a target from x 20 to 30 takes points from 17 to 33.
 */
#include "ui/kit/geometry/slack_hit.h"

namespace quorin::ui {

namespace {
constexpr float kSlack = 3.0F;
}

bool rect_contains_slack(const Rect& rect, float px, float py) {
  return rect.x - kSlack <= px && px <= rect.x + rect.width + kSlack && rect.y - kSlack <= py &&
         py <= rect.y + rect.height + kSlack;
}

}  // namespace quorin::ui
