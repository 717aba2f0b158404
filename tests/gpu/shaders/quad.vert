#version 450
// One quad per instance: rect (x, y, width, height in pixels) and colour.

layout(set = 0, binding = 0) uniform Uniforms {
  vec2 screen_size;
  vec2 pad;
} u;

layout(location = 0) in vec4 rect;
layout(location = 1) in vec4 color;

layout(location = 0) out vec4 v_color;
layout(location = 1) out vec2 v_uv;

const vec2 kCorners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1), vec2(0, 1));

void main() {
  vec2 corner = kCorners[gl_VertexIndex];
  vec2 p = rect.xy + corner * rect.zw;
  gl_Position = vec4(p / u.screen_size * 2.0 - 1.0, 0.0, 1.0);
  v_color = color;
  v_uv = corner;
}
