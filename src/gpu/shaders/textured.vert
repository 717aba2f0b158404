#version 450
#extension GL_GOOGLE_include_directive : require
// Quads that sample a cell of an atlas: grey glyphs, colour glyphs, icons.
#include "ui_common.glsl"

layout(location = 0) in vec4 rect;   // x, y, width, height
layout(location = 1) in vec4 uv;     // left, top, right, bottom (0..1)
layout(location = 2) in vec4 color;

layout(location = 0) out vec4 v_color;
layout(location = 1) out vec2 v_uv;

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  gl_Position = pixel_to_clip(rect.xy + corner * rect.zw);
  v_color = color;
  v_uv = mix(uv.xy, uv.zw, corner);
}
