#version 440

layout(location = 0) in vec2 v_local;
layout(location = 0) out vec4 frag_color;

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

// Signed distance to a rounded box centred at the origin.
float rounded_box(vec2 p, vec2 half_size, float r)
{
    vec2 q = abs(p) - half_size + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

// e^-x for x >= 0 as (1 - x/32)^32: a few multiplications where exp() costs a software
// rasterizer tens of instructions on every pixel.
float soft_exp(float x)
{
    float t = max(1.0 - x * 0.03125, 0.0);
    t *= t;
    t *= t;
    t *= t;
    t *= t;
    t *= t;
    return t;
}

// A little noise breaks up the banding of wide dark gradients (interleaved gradient noise:
// no trigonometry, so it stays cheap on software renderers).
float dither(vec2 p)
{
    return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))) - 0.5;
}

void main()
{
    vec2 size = max(card_size, vec2(1.0));
    float unit = min(size.x, size.y);
    vec3 glow_color = mix(seat_color.rgb, state_color.rgb, state_mix);

    // Glow round the digits: a tight core and a wide, faint skirt.
    vec2 d = (v_local - focus) / unit;
    d.y *= 1.2;
    float r2 = dot(d, d);
    float core = soft_exp(r2 * 7.0);
    float skirt = soft_exp(r2 * 1.6);

    vec3 base = vec3(0.035, 0.038, 0.045);
    vec3 col = base + glow_color * (0.42 * core + 0.13 * skirt) * intensity;

    // Rim light just inside the edge, in the glow colour.
    float sd = rounded_box(v_local - size * 0.5, size * 0.5, corner_radius);
    float rim = soft_exp(abs(sd + 2.0) * 0.45) * 0.32 + soft_exp(abs(sd) * 0.04) * 0.05;
    col += glow_color * rim * intensity;

    // Ripple: a ring that spreads from the tap and fades as it goes. The branches test
    // uniforms, so idle panels skip the work as a whole.
    float p = clamp(ripple_progress, 0.0, 1.0);
    if (p > 0.0 && p < 0.9999) {
        vec2 far = max(ripple_center, size - ripple_center);
        float reach = length(far);
        float dist = length(v_local - ripple_center);
        float radius = p * reach;
        float width = unit * (0.035 + 0.09 * p);
        float t = (dist - radius) / width;
        float ring = soft_exp(t * t);
        float inner = (1.0 - smoothstep(0.0, max(radius, 1.0), dist)) * 0.35;
        float fade = (1.0 - p) * (1.0 - p);
        col += ripple_color.rgb * (ring * 0.55 + inner * 0.25) * fade;
    }

    // Flash: a passing wash, strongest toward the edges.
    if (flash > 0.0) {
        float edge = 1.0 - skirt;
        col += flash_color.rgb * flash * (0.18 + 0.42 * edge);
    }

    col += vec3(dither(v_local) / 255.0);

    float alpha = 1.0 - smoothstep(-1.0, 0.5, sd);
    frag_color = vec4(col * alpha, alpha) * qt_Opacity;
}
