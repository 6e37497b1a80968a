#version 440

// Genie-style collapse of a picture into the middle of its bottom edge. As
// the amount grows from 0 to 1 the sides first pinch in along a smooth curve
// towards a narrow neck at the bottom, then the picture drains down through
// it: its top edge sinks to the bottom, the rows squeezed into what is left.
// An amount of 0 draws the picture unchanged; 1 (or more) leaves nothing.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float width;    // of the picture, in pixels
    float height;
    float amount;   // 0: none, 1: fully collapsed
};

layout(binding = 1) uniform sampler2D source;

// Half the neck's width at full pinch, as a fraction of the picture's width.
const float kNeck = 0.06;

void main() {
    vec2 uv = qt_TexCoord0;
    if (amount <= 0.0) {
        fragColor = texture(source, uv) * qt_Opacity;
        return;
    }
    float t = min(amount, 1.0);
    float pinch = smoothstep(0.0, 0.6, t);
    float top = smoothstep(0.25, 1.0, t);   // where the picture's top edge has sunk to
    if (uv.y < top || top >= 1.0) {
        fragColor = vec4(0.0);
        return;
    }
    // The picture's half width at this row: whole at the top of the frame,
    // narrowing towards the neck at the bottom edge.
    float halfWidth = mix(0.5, kNeck, pinch * smoothstep(0.0, 1.0, uv.y));
    vec2 from = vec2(0.5 + (uv.x - 0.5) * 0.5 / halfWidth, (uv.y - top) / (1.0 - top));
    if (from.x < 0.0 || from.x > 1.0) {
        fragColor = vec4(0.0);
        return;
    }
    fragColor = texture(source, from) * qt_Opacity;
}
