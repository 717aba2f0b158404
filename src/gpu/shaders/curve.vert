#version 450
#extension GL_GOOGLE_include_directive : require
// Arcs and line segments; the shape is found per pixel from a signed
// distance in the fragment stage. The turns are worked out here, once a
// corner, not once a pixel. Boxes take the rect pipelines, which skip the
// turns and the curves' per-pixel work.
#include "ui_common.glsl"

layout(location = 0) in vec4 rect;   // x, y, width, height
layout(location = 1) in vec4 color;  // straight rgba
layout(location = 2) in vec4 shape;  // radius, stroke, arc_dir, arc_half

layout(location = 0) out vec4 v_color;
// The flat outputs keep a quad on a software rasteriser's two-triangle path:
// set up as one rectangle (as it would be with none) the plane of v_local
// differs in the last bits, which moves some anti-aliased edge pixels by one
// level.
layout(location = 1) flat out vec4 v_shape;
layout(location = 2) out vec2 v_local;
// sin and cos of arc_dir, sin and cos of arc_half.
layout(location = 4) flat out vec4 v_turn;

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  gl_Position = pixel_to_clip(rect.xy + corner * rect.zw);
  v_color = color;
  v_shape = shape;
  v_local = corner * rect.zw - rect.zw / 2.0;
  v_turn = vec4(sin(shape.z), cos(shape.z), sin(shape.w), cos(shape.w));
}
