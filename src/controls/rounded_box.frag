#version 440

layout(location = 0) in vec2 v_local;    // item units from the box's centre
layout(location = 1) in vec2 v_half;
layout(location = 2) in vec3 v_shape;
layout(location = 3) in vec2 v_offset;
layout(location = 4) in vec4 v_fill;
layout(location = 5) in vec4 v_border;
layout(location = 6) in vec4 v_shadow;

layout(location = 0) out vec4 frag_color;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

float rounded_box(vec2 p, vec2 b, float r)
{
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    float radius = v_shape.x;
    float border = v_shape.y;
    float shadow = v_shape.z;
    // One pixel in item units, so edges stay one pixel soft at any scale.
    float aa = max(length(fwidth(v_local)) * 0.7071, 1e-4);

    float d = rounded_box(v_local, v_half, radius);
    float inside = clamp(0.5 - d / aa, 0.0, 1.0);
    float inner = border > 0.0 ? clamp(0.5 - (d + border) / aa, 0.0, 1.0) : inside;

    vec4 fill = vec4(v_fill.rgb * v_fill.a, v_fill.a);
    vec4 edge = vec4(v_border.rgb * v_border.a, v_border.a);
    vec4 color = fill * inner + edge * (inside - inner);

    if (shadow > 0.0 && v_shadow.a > 0.0) {
        float ds = rounded_box(v_local - v_offset, v_half, radius);
        float t = clamp(ds / shadow, 0.0, 1.0);
        float falloff = (1.0 - t) * (1.0 - t);
        // The shadow lies outside the box only, so a see-through box shows no glow within.
        float a = v_shadow.a * falloff * (1.0 - inside);
        color += vec4(v_shadow.rgb * a, a);
    }
    frag_color = color * qt_Opacity;
}
