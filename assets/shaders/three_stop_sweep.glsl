#version 440

// A horizontal three-stop gradient drawn through the alpha of its source:
// the colour runs from firstColor at firstStop through middleColor at
// middleStop to lastColor at lastStop (fractions of the width; before the
// first stop the first colour, past the last the last). With atop at 0 the
// gradient takes the source's shape and nothing else of it (a text drawn in
// the gradient); with atop at 1 the source is drawn as it is and the
// gradient lies over only what it covers.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 firstColor;    // premultiplied, as the scene graph hands colours over
    vec4 middleColor;
    vec4 lastColor;
    float firstStop;
    float middleStop;
    float lastStop;
    float atop;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    float x = qt_TexCoord0.x;
    vec4 band = x <= middleStop
        ? mix(firstColor, middleColor, clamp((x - firstStop) / max(middleStop - firstStop, 1e-6), 0.0, 1.0))
        : mix(middleColor, lastColor, clamp((x - middleStop) / max(lastStop - middleStop, 1e-6), 0.0, 1.0));
    vec4 texel = texture(source, qt_TexCoord0);
    vec4 shaped = band * texel.a;
    fragColor = mix(shaped, shaped + texel * (1.0 - band.a), atop) * qt_Opacity;
}
