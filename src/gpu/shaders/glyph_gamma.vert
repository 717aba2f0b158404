#version 450
#extension GL_GOOGLE_include_directive : require
// Grey glyph masks with a contrast correction chosen by the text colour:
// the colour is quantised to two bits a channel and picks one of four
// coverage curves, once per instance.
#include "ui_common.glsl"

layout(location = 0) in vec4 rect;
layout(location = 1) in vec4 uv;
layout(location = 2) in vec4 color;

layout(location = 0) out vec4 v_color;
layout(location = 1) out vec2 v_uv;
layout(location = 2) flat out int v_row;

// Start of the curve in the fragment stage's table (curve number × 9), by
// 16 × b(r) + 4 × b(g) + b(b). Dark text takes the weakest curve.
const int kRow[64] = int[](
    0, 0, 0, 0, 0, 0, 0, 9, 9, 9, 9, 9, 18, 18, 18, 18,
    0, 0, 0, 0, 9, 9, 9, 9, 9, 9, 18, 18, 18, 18, 18, 18,
    0, 0, 0, 0, 9, 9, 9, 9, 18, 18, 18, 18, 18, 18, 27, 27,
    0, 0, 0, 0, 9, 9, 9, 9, 18, 18, 18, 18, 27, 27, 27, 27);

int bucket(float v) {
  // Rounded to a byte first, so 254.99999 counts as 255.
  float byte_value = floor(clamp(v, 0.0, 1.0) * 255.0 + 0.5);
  return clamp(int(floor(byte_value / 64.0)), 0, 3);
}

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  gl_Position = pixel_to_clip(rect.xy + corner * rect.zw);
  v_color = color;
  v_uv = mix(uv.xy, uv.zw, corner);
  v_row = kRow[16 * bucket(color.r) + 4 * bucket(color.g) + bucket(color.b)];
}
