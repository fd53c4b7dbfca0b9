#version 440

layout(location = 0) in vec4 qt_VertexPosition;
layout(location = 0) out vec2 v_local;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float ripple_progress;
    float flash;
    float state_mix;
    vec4 seat_color;
    vec4 ripple_color;
    vec4 flash_color;
    vec4 state_color;
    vec2 card_size;
    vec2 focus;
    vec2 ripple_center;
    float intensity;
    float corner_radius;
};

void main()
{
    v_local = qt_VertexPosition.xy;
    gl_Position = qt_Matrix * qt_VertexPosition;
}
