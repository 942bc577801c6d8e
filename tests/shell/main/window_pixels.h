// The pixels of the main window as a PNG of the headless frame or a window
// on an X server show them, and the check that the window is laid out for
// its size as the window it opened with.
#ifndef TESTS_SHELL_MAIN_WINDOW_PIXELS_H
#define TESTS_SHELL_MAIN_WINDOW_PIXELS_H

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/shell/main/main_window_layout.h"

namespace window_pixels {

using main_window_layout::Point;

// Pixels row by row, 0xRRGGBB (or the raw pixel values of a screen of
// another format); -1 outside.
struct Pixels {
  int width = 0, height = 0;
  std::vector<long> values;
  long At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? values[size_t(y) * width + x] : -1;
  }
  std::vector<long> Region(int x1, int y1, int x2, int y2) const {
    std::vector<long> r;
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++) r.push_back(At(x, y));
    return r;
  }
};

inline Pixels Of_Png(const std::string &path) {
  Pixels p;
  cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const unsigned char *data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; y++)
      for (int x = 0; x < p.width; x++) {
        uint32_t v;
        memcpy(&v, data + y * stride + 4 * x, 4);
        p.values.push_back(long(v & 0xFFFFFF));
      }
  }
  cairo_surface_destroy(s);
  return p;
}

// The window's pixels as the server holds them (raw values; 0xRRGGBB on a
// screen of 24 bits).
inline Pixels Of_Window(Display *display, Window window) {
  Pixels p;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return p;
  XImage *image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                            unsigned(attributes.height), AllPlanes, ZPixmap);
  if (!image) return p;
  p.width = attributes.width;
  p.height = attributes.height;
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) p.values.push_back(long(XGetPixel(image, x, y) & 0xFFFFFF));
  XDestroyImage(image);
  return p;
}

// The window now shows the main window laid out for its size as the window
// it opened with shows it: the tabs at the left, each tile of the toolbar as
// far from the right edge, the margins below and right of the page area
// (with the register's edges) in the colours of the opening window's, and
// the page's items where they were, as far as both show the page inside
// its sliders.
inline void Expect_Laid_Out(const Pixels &start, const Pixels &now, const std::string &what) {
  using main_window_layout::Tile;
  ASSERT_GT(start.width, 700) << what;
  const int w = now.width, h = now.height, w0 = start.width, h0 = start.height;
  EXPECT_TRUE(now.Region(0, 0, 429, 54) == start.Region(0, 0, 429, 54)) << what << ": the tabs";
  for (int command = TOOLBAR_PRINT_SETTINGS; command <= TOOLBAR_ANNEX; command++) {
    const Point a = Tile(command, w0), b = Tile(command, w);
    EXPECT_TRUE(now.Region(b.x - 20, 9, b.x + 20, 45) == start.Region(a.x - 20, 9, a.x + 20, 45))
        << what << ": tile " << command;
  }
  int wrong = 0;
  for (int k = 1; k <= 13; k++) {
    for (int x = 20; x < w - 40; x++) wrong += now.At(x, h - k) != start.At(500, h0 - k);
    for (int y = 70; y < h - 40; y++) wrong += now.At(w - k, y) != start.At(w0 - k, 400);
  }
  EXPECT_EQ(wrong, 0) << what << ": pixels of the margins";
  const int x2 = std::min(w, w0) - 32, y2 = std::min(h, h0) - 32;
  EXPECT_TRUE(now.Region(10, 56, x2, y2) == start.Region(10, 56, x2, y2)) << what << ": the page";
}

} // namespace window_pixels

#endif
