#version 450
// Opaque, square-cornered boxes on whole pixels: every pixel under the quad
// is covered fully, so the colour is written as it is, with no distance or
// blending work.

layout(location = 0) in vec4 v_color;

layout(location = 0) out vec4 out_color;

void main() { out_color = v_color; }
