#pragma once

namespace quorin::base {

// The signed distance from (px, py) to the rectangle (x0, y0)–(x1, y1) with
// corners of radius r: negative inside, 0 on the edge. Painters of soft
// shapes turn it into coverage.
float rounded_rect_distance(float px, float py, float x0, float y0, float x1, float y1, float r);

}  // namespace quorin::base
