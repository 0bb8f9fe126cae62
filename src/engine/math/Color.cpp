/*
 * Blends byte colours and converts float colours between gamma and linear space and between RGB
 * and HSV. Both HSV directions treat hue as a circle of six sectors: RGBToHSV picks the dominant
 * channel and one helper places the hue around it, while HSVToRGB reads the sector back from h *
 * 6.
 */
#include "engine/math/Color.h"

namespace engine {

namespace {

// Drops the fraction: 0 to 255 at t 0.5 is 127.5 and gives 127. The clamp is needed because an
// unclamped t can leave the byte range, where the cast is undefined.
std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float v = static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
    return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}

// offset is the dominant channel's place on a 0..6 circle, and the other two channels pull the hue
// up to 1 either way. For (1, 0, 0.5) the offset is 0 and the pull -0.5, so h is -0.083 and wraps
// to 0.917.
void RGBToHSVHelper(float offset, float dominant, float colorOne, float colorTwo, float& h, float& s, float& v) {
    v = dominant;
    if (v != 0.0f) {
        const float small = colorOne > colorTwo ? colorTwo : colorOne;
        const float diff = v - small;
        if (diff != 0.0f) {
            s = diff / v;
            h = offset + ((colorOne - colorTwo) / diff);
        } else {
            // All three channels are equal here. Ties fall to the red branch with offset 0, so
            // greys get hue 0.
            s = 0.0f;
            h = offset + (colorOne - colorTwo);
        }
        h /= 6.0f;
        if (h < 0.0f) h += 1.0f;
    } else {
        s = 0.0f;
        h = 0.0f;
    }
}

}  // namespace

Color32 Color32::Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(Color32 a, Color32 b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(Color rgbColor, float& h, float& s, float& v) {
    if (rgbColor.b > rgbColor.g && rgbColor.b > rgbColor.r)
        RGBToHSVHelper(4.0f, rgbColor.b, rgbColor.r, rgbColor.g, h, s, v);
    else if (rgbColor.g > rgbColor.r)
        RGBToHSVHelper(2.0f, rgbColor.g, rgbColor.b, rgbColor.r, h, s, v);
    else
        RGBToHSVHelper(0.0f, rgbColor.r, rgbColor.g, rgbColor.b, h, s, v);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result = white();
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
        return result;
    }
    if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
        return result;
    }
    result.r = result.g = result.b = 0.0f;
    const float hToFloor = h * 6.0f;
    const int sector = static_cast<int>(std::floor(hToFloor));
    const float t = hToFloor - static_cast<float>(sector);
    // var1 is the lowest channel, var2 falls and var3 rises across the sector. With h 0.25 and s
    // and v 1, sector is 1 and t 0.5, giving (0.5, 1, 0).
    const float var1 = v * (1.0f - s);
    const float var2 = v * (1.0f - s * t);
    const float var3 = v * (1.0f - s * (1.0f - t));
    switch (sector) {
        case 0:
        // h of exactly 1 lands here with t 0 and gives the same colour as h 0.
        case 6:
            result.r = v;
            result.g = var3;
            result.b = var1;
            break;
        case 1:
            result.r = var2;
            result.g = v;
            result.b = var1;
            break;
        case 2:
            result.r = var1;
            result.g = v;
            result.b = var3;
            break;
        case 3:
            result.r = var1;
            result.g = var2;
            result.b = v;
            break;
        case 4:
            result.r = var3;
            result.g = var1;
            result.b = v;
            break;
        case 5:
        case -1:
            result.r = v;
            result.g = var1;
            result.b = var2;
            break;
        // Hues beyond the neighbouring sectors keep the black set above.
        default:
            break;
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

}  // namespace engine
