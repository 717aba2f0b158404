#version 450
#extension GL_GOOGLE_include_directive : require
// Rounded rectangles and inner strokes, found per pixel from a signed
// distance in the fragment stage. The same sums as the curve pipeline's for
// a box, so a box looks the same in either; this one leaves out the turns
// and the arc and segment distances, which a software rasteriser would
// otherwise work out for every pixel of every box.
#include "ui_common.glsl"

layout(location = 0) in vec4 rect;   // x, y, width, height
layout(location = 1) in vec4 color;  // straight rgba
layout(location = 2) in vec4 shape;  // radius, stroke, unused, 0

layout(location = 0) out vec4 v_color;
// radius, stroke, half width, half height. Flat: see curve.vert.
layout(location = 1) flat out vec4 v_box;
layout(location = 2) out vec2 v_local;

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  gl_Position = pixel_to_clip(rect.xy + corner * rect.zw);
  v_color = color;
  vec2 half_size = rect.zw / 2.0;
  v_box = vec4(shape.xy, half_size);
  v_local = corner * rect.zw - half_size;
}
