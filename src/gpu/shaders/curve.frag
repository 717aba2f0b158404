#version 450
#extension GL_GOOGLE_include_directive : require
#include "ui_common.glsl"

layout(location = 0) in vec4 v_color;
layout(location = 1) flat in vec4 v_shape;
layout(location = 2) in vec2 v_local;
layout(location = 4) flat in vec4 v_turn;

layout(location = 0) out vec4 out_color;

void main() {
  float radius = v_shape.x;
  float stroke = v_shape.y;
  float sin_a = v_turn.x;
  float cos_a = v_turn.y;
  float arc_half = v_shape.w;
  float d;
  // Only arcs (arc_half > 0) and segments (arc_half < 0) come here: boxes
  // have pipelines of their own.
  if (arc_half < 0.0) {
    // Segment of half length `radius` along direction a, round ends.
    vec2 p = vec2(v_local.x * cos_a + v_local.y * sin_a, -v_local.x * sin_a + v_local.y * cos_a);
    vec2 q = vec2(max(abs(p.x) - radius, 0.0), p.y);
    d = length(q) - stroke / 2.0;
  } else {
    // Arc of centre-line radius `radius` and width `stroke`, round ends;
    // arc_half = pi closes it into a ring.
    vec2 p = vec2(v_local.x * sin_a - v_local.y * cos_a, v_local.x * cos_a + v_local.y * sin_a);
    float s = v_turn.z;
    float c = v_turn.w;
    vec2 q = vec2(abs(p.x), p.y);
    float rb = stroke / 2.0;
    if (c * q.x > s * q.y) {
      d = length(q - vec2(s, c) * radius) - rb;
    } else {
      d = abs(length(q) - radius) - rb;
    }
  }
  float coverage = edge_coverage(d);
  if (coverage <= 0.0) discard;
  out_color = vec4(v_color.rgb, v_color.a * coverage);
}
