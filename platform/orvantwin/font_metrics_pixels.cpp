// Text widths in pixels from the fixed metric tables.
#include "platform/orvantwin/font_metrics.h"

namespace {

// Adds up whole font units and scales once at the end, so no rounding builds up from character to
// character. A null text or an n of zero gives 0.
double Pixel_Width(int (*width)(int, unsigned char), int font, const char *text, int n,
                   double em_pixels) {
  if (!text) return 0.0;
  long units = 0;
  // The zero byte ends the sum early, so n may exceed the text's length.
  for (int i = 0; i < n && text[i] != '\0'; ++i)
    units += width(font, static_cast<unsigned char>(text[i]));
  return static_cast<double>(units) * em_pixels / Font_Metric_Units_Per_Em();
}

} // namespace

double Font_Metric_Pixel_Width(int font, const char *text, int n, double em_pixels) {
  return Pixel_Width(Font_Metric_Width, font, text, n, em_pixels);
}

double Font_Metric_Screen_Pixel_Width(int font, const char *text, int n, double em_pixels) {
  return Pixel_Width(Font_Metric_Screen_Width, font, text, n, em_pixels);
}
