#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 frag_color;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 cell;
    vec2 texel;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    frag_color = texture(source, qt_TexCoord0) * qt_Opacity;
}
