// Text widths in pixels from the fixed metric table.
#include "platform/orvantwin/font_metrics.h"

double Font_Metric_Pixel_Width(int font, const char *text, int n, double em_pixels) {
  if (!text) return 0.0;
  long units = 0;
  for (int i = 0; i < n && text[i] != '\0'; ++i)
    units += Font_Metric_Width(font, static_cast<unsigned char>(text[i]));
  return static_cast<double>(units) * em_pixels / Font_Metric_Units_Per_Em();
}
