/*
 * Computes the distance by folding the point into one quadrant around the centre and measuring
 * from the corner circle's centre.
 */
#include "base/rounded_rect_distance.h"

#include <algorithm>
#include <cmath>

namespace quorin::base {

float rounded_rect_distance(float px, float py, float x0, float y0, float x1, float y1, float r) {
  const float cx = (x0 + x1) / 2.0F;
  const float cy = (y0 + y1) / 2.0F;
  const float qx = std::abs(px - cx) - (x1 - x0) / 2.0F + r;
  const float qy = std::abs(py - cy) - (y1 - y0) / 2.0F + r;
  const float ox = std::max(qx, 0.0F);
  const float oy = std::max(qy, 0.0F);
  // For a 10 by 10 rectangle with r 2, the centre gives -3 + 0 - 2 = -5.
  return std::min(std::max(qx, qy), 0.0F) + std::sqrt(ox * ox + oy * oy) - r;
}

}  // namespace quorin::base
