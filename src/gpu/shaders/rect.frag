#version 450
#extension GL_GOOGLE_include_directive : require
#include "ui_common.glsl"

layout(location = 0) in vec4 v_color;
layout(location = 1) flat in vec4 v_box;
layout(location = 2) in vec2 v_local;

layout(location = 0) out vec4 out_color;

void main() {
  float radius = v_box.x;
  float stroke = v_box.y;
  float d = rounded_box_distance(v_local, v_box.zw, radius);
  // An outline is a band inside the edge: drawn outwards the quad would
  // cut it off.
  if (stroke > 0.0) d = abs(d + stroke / 2.0) - stroke / 2.0;
  float coverage = edge_coverage(d);
  if (coverage <= 0.0) discard;
  out_color = vec4(v_color.rgb, v_color.a * coverage);
}
