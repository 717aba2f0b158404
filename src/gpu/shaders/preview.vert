#version 450
#extension GL_GOOGLE_include_directive : require
// A whole texture on a quad turned by an angle about its centre, with
// corners rounded in the picture's own frame.
#include "ui_common.glsl"

layout(location = 0) in vec4 rect;   // x, y, width, height before turning
layout(location = 1) in vec4 rot;    // angle (radians), corner radius, unused, unused
layout(location = 2) in vec4 color;

layout(location = 0) out vec4 v_color;
layout(location = 1) out vec2 v_uv;
layout(location = 2) out vec2 v_local;
layout(location = 3) flat out vec2 v_half;
layout(location = 4) flat out float v_radius;

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  vec2 centre = rect.xy + rect.zw / 2.0;
  vec2 d = rect.xy + corner * rect.zw - centre;
  float a = rot.x;
  vec2 p = centre + vec2(d.x * cos(a) - d.y * sin(a), d.x * sin(a) + d.y * cos(a));
  gl_Position = pixel_to_clip(p);
  v_uv = corner;
  v_color = color;
  v_local = (corner - vec2(0.5)) * rect.zw;
  v_half = rect.zw / 2.0;
  v_radius = rot.y;
}
