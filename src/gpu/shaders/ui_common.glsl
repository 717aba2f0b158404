// Shared by the five UI pipelines: the 16-byte uniform block, the six
// corners of an instance's quad, and the pixel-to-clip mapping.

layout(set = 0, binding = 0) uniform Uniforms {
  vec2 screen_size;
  vec2 pad;
} u;

// Two triangles per instance, picked by the vertex index.
const vec2 kCorners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1), vec2(0, 1));

// Pixels (origin top left, y down) to clip space. Vulkan's clip space
// already points y down, so no flip is needed to keep the top at y = 0.
vec4 pixel_to_clip(vec2 p) {
  return vec4(p.x / u.screen_size.x * 2.0 - 1.0, p.y / u.screen_size.y * 2.0 - 1.0, 0.0, 1.0);
}

// Signed distance to a rounded box centred on the origin (negative inside).
// The radius is not clamped: callers keep it within half the short side.
float rounded_box_distance(vec2 local, vec2 half_size, float r) {
  vec2 q = abs(local) - half_size + vec2(r, r);
  return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

// One pixel wide antialiased edge: 0.5 exactly on the edge.
float edge_coverage(float d) {
  return 1.0 - smoothstep(-0.5, 0.5, d);
}
