#version 440

// One window into a shared blurred picture: the part of `source` under the
// item, given as `window` (its x, y, width and height as fractions of the
// picture). Where the item reaches past the picture it draws nothing.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 window;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 at = window.xy + qt_TexCoord0 * window.zw;
    vec2 inside = step(vec2(0.0), at) * step(at, vec2(1.0));
    fragColor = texture(source, at) * inside.x * inside.y * qt_Opacity;
}
