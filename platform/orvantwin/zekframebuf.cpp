// The frame buffer: one RGB image surface that every px call draws into,
// the changed region that the back end is asked to show, and PNG output.
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"

int NPIXEL_X = 1024;
int NPIXEL_Y = 768;

namespace {

// Larger frames are refused: no screen is that large, and the size would
// overflow the surface's stride arithmetic long before memory runs out.
const int MAX_FRAME_SIDE = 16384;
// The window colour (RGB 212, 208, 200) of the pixels a larger frame gains.
const uint32_t NEW_PIXEL_RGB = 0xD4D0C8;

cairo_surface_t *Frame = nullptr;

// Changed region not yet shown, inclusive; empty when Damage_X1 > Damage_X2.
int Damage_X1 = 1, Damage_Y1 = 1, Damage_X2 = 0, Damage_Y2 = 0;

void Clear_Damage(void) {
  Damage_X1 = Damage_Y1 = 1;
  Damage_X2 = Damage_Y2 = 0;
}

cairo_surface_t *New_Surface(int width, int height) {
  if (width < 1 || height < 1 || width > MAX_FRAME_SIDE || height > MAX_FRAME_SIDE) return nullptr;
  cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

} // namespace

int Zek_Frame_Create(int width, int height) {
  cairo_surface_t *s = New_Surface(width, height);
  if (!s) return 0;
  if (Frame) cairo_surface_destroy(Frame);
  Frame = s;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  Clear_Damage();
  Zek_Px_Frame_Changed(0);
  return 1;
}

void Zek_Frame_Destroy(void) {
  if (!Frame) return;
  cairo_surface_destroy(Frame);
  Frame = nullptr;
  Clear_Damage();
  Zek_Px_Frame_Changed(0);
}

cairo_surface_t *Zek_Frame_Surface(void) {
  return Frame;
}

int Zek_Frame_Resize(int width, int height) {
  if (!Frame) return 0;
  const int old_w = cairo_image_surface_get_width(Frame);
  const int old_h = cairo_image_surface_get_height(Frame);
  if (width == old_w && height == old_h) return 1;
  cairo_surface_t *s = New_Surface(width, height);
  if (!s) return 0;
  cairo_surface_flush(Frame);
  const unsigned char *src = cairo_image_surface_get_data(Frame);
  const int src_stride = cairo_image_surface_get_stride(Frame);
  unsigned char *dst = cairo_image_surface_get_data(s);
  const int dst_stride = cairo_image_surface_get_stride(s);
  const int keep_w = width < old_w ? width : old_w;
  const int keep_h = height < old_h ? height : old_h;
  for (int y = 0; y < height; ++y) {
    uint32_t *row = reinterpret_cast<uint32_t *>(dst + static_cast<long>(y) * dst_stride);
    int x = 0;
    if (y < keep_h) {
      memcpy(row, src + static_cast<long>(y) * src_stride, static_cast<size_t>(keep_w) * 4);
      x = keep_w;
    }
    // What the window shows beyond the old frame is the window colour until
    // the program draws there, never black.
    for (; x < width; ++x) row[x] = NEW_PIXEL_RGB;
  }
  cairo_surface_mark_dirty(s);
  cairo_surface_destroy(Frame);
  Frame = s;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  Clear_Damage();
  Zek_Frame_Damage(0, 0, width - 1, height - 1);
  Zek_Px_Frame_Changed(1);
  return 1;
}

void Zek_Frame_Damage(int x1, int y1, int x2, int y2) {
  if (!Frame) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int w = cairo_image_surface_get_width(Frame);
  const int h = cairo_image_surface_get_height(Frame);
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 > w - 1) x2 = w - 1;
  if (y2 > h - 1) y2 = h - 1;
  if (x1 > x2 || y1 > y2) return;
  if (Damage_X1 > Damage_X2) {
    Damage_X1 = x1;
    Damage_Y1 = y1;
    Damage_X2 = x2;
    Damage_Y2 = y2;
    return;
  }
  if (x1 < Damage_X1) Damage_X1 = x1;
  if (y1 < Damage_Y1) Damage_Y1 = y1;
  if (x2 > Damage_X2) Damage_X2 = x2;
  if (y2 > Damage_Y2) Damage_Y2 = y2;
}

void Zek_Frame_Present(void) {
  if (!Frame || Damage_X1 > Damage_X2) return;
  const int x1 = Damage_X1, y1 = Damage_Y1, x2 = Damage_X2, y2 = Damage_Y2;
  Clear_Damage();
  cairo_surface_flush(Frame);
  const Zek_Backend *backend = Zek_Active_Backend();
  if (backend && backend->present) backend->present(x1, y1, x2, y2);
}

int Zek_Frame_Write_PNG(const char *path) {
  if (!Frame || !path || !*path) return 0;
  cairo_surface_flush(Frame);
  return cairo_surface_write_to_png(Frame, path) == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

long Zek_Frame_Pixel(int x, int y) {
  if (!Frame) return -1;
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(Frame) ||
      y >= cairo_image_surface_get_height(Frame))
    return -1;
  cairo_surface_flush(Frame);
  const unsigned char *row = cairo_image_surface_get_data(Frame) +
                             static_cast<long>(y) * cairo_image_surface_get_stride(Frame);
  uint32_t v;
  memcpy(&v, row + static_cast<long>(x) * 4, 4);
  return static_cast<long>(v & 0xFFFFFFu);
}
