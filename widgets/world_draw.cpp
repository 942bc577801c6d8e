// Screen drawing helpers in pixel coordinates.
#include "widgets/world_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/orvantwin/zekgui.h"

namespace {

// Channel of the HLS to RGB conversion for a hue in sixths.
double Hls_Channel(double m, double q, double hue) {
  while (hue < 0.0) hue += 6.0;
  while (hue >= 6.0) hue -= 6.0;
  // Below 0 or from 6 up, the hue has been wrapped, so callers may pass hue + 2 or hue - 2 as they
  // are. The channel climbs from m to q, stays at q, falls back and rests at m: hue 3.5 lies
  // halfway between the two.
  if (hue < 1.0) return m + (q - m) * hue;
  if (hue < 3.0) return q;
  if (hue < 4.0) return m + (q - m) * (4.0 - hue);
  return m;
}

// Nothing is clamped here, so a lightness of 1.2 comes out as 306.
int Round_Channel(double value) {
  return static_cast<int>(value >= 0.0 ? value * 255.0 + 0.5 : value * 255.0 - 0.5);
}

} // namespace

void Fill_Text_Field_Box(int x, int y, double n, int colour) {
  pxFgc(colour);
  pxRect(x - 1, y + 3, x + static_cast<int>(n * 8.0), y - 10);
}

void Clear_Text_Field_Box(int x, int y, double n) {
  // Fill_Text_Field_Box leaves its colour set, so the old one is read first and put back
  // afterwards.
  const int saved = pxQFgc(nullptr);
  Fill_Text_Field_Box(x, y, n, GetZekColor(ZEK_ENV_WINDOW));
  pxFgc(saved);
}

void Draw_Coloured_Text(int x, int y, const char *text, int font, int colour) {
  const int saved = pxQFgc(nullptr);
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, y, text, -1);
  Push_RFont();
  pxFgc(saved);
}

void Draw_State_Text(int x, int y, const char *text, int font, int state) {
  const int colour =
      state == -1 ? ZEK_ENV_TEXT_INACTIVE : (state == 0 ? ZEK_ENV_WINDOW : ZEK_ENV_TEXT);
  Draw_Coloured_Text(x, y, text, font, colour);
}

// Worked example with p = 20: (100, 150, 200) has lightness 0.588, saturation 0.476 and hue 3.5;
// lightness rises to 0.706 and the result is (144, 180, 216).
void Lighten_RGB(int *r, int *g, int *b, double p) {
  const double red = *r / 255.0, green = *g / 255.0, blue = *b / 255.0;
  const double high = std::max({red, green, blue}), low = std::min({red, green, blue});
  double lightness = (high + low) / 2.0, saturation = 0.0, hue = 0.0;
  if (lightness > 0.0 && high - low != 0.0) {
    const double delta = high - low;
    saturation = high + low <= 1.0 ? delta / (high + low) : delta / (2.0 - high - low);
    // The exact comparison holds because high is a copy of one of the three channels.
    if (red == high)
      hue = (green - blue) / delta;
    else if (green == high)
      hue = 2.0 + (blue - red) / delta;
    else
      hue = 4.0 + (red - green) / delta;
  }
  lightness *= 1.0 + p / 100.0;
  const double q = lightness <= 0.5 ? lightness * (1.0 + saturation)
                                    : lightness + saturation - lightness * saturation;
  // Reached for black, or when p is -100 or lower.
  if (q <= 0.0) {
    *r = *g = *b = 0;
    return;
  }
  const double m = 2.0 * lightness - q;
  // Greys have no hue, so the three channels simply take the new lightness.
  if (saturation == 0.0) {
    *r = *g = *b = Round_Channel(lightness);
    return;
  }
  *r = Round_Channel(Hls_Channel(m, q, hue + 2.0));
  *g = Round_Channel(Hls_Channel(m, q, hue));
  *b = Round_Channel(Hls_Channel(m, q, hue - 2.0));
}

int Lighten_Colour(int colour, double p) {
  int r = 0, g = 0, b = 0;
  pxQCR(colour, &r, &g, &b);
  Lighten_RGB(&r, &g, &b, p);
  return Nearest_RGB_Color(r, g, b);
}
