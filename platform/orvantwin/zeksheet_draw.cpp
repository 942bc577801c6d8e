// Drawing of the sheet code: fills, edges, one-bit pictures, texts and pixel
// blocks on the current target, independent of the program's drawing state,
// and the library's button pictures.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"
#include "platform/orvantwin/zekpx_record.h"
#include "platform/orvantwin/zeksheet_int.h"

namespace {

// A canvas on the whole target with the copy operation; 0 without a frame.
int Open_Sheet_Canvas(Zek_Canvas *c) {
  // Where no canvas opens the callers get 0 and return without drawing; Zek_Sheet_Read_Pixels
  // alone goes on and fills its buffer another way.
  if (!Zek_Canvas_Open_Unclipped(c)) return 0;
  // The operation is set on this canvas alone, so there is nothing to put back afterwards, unlike
  // the pxSBop pair in Zek_Sheet_Text.
  c->bop = ZEK_BOP_COPY;
  return 1;
}

// Both corners belong to the rectangle: Ring passes y1 twice to get a line one pixel high.
void Span(Zek_Canvas *c, int x1, int y1, int x2, int y2, uint32_t rgb) {
  Zek_Canvas_Fill_Rect(c, x1, y1, x2, y2, rgb);
}

// One ring: top and left in one colour, bottom and right in the other.
void Ring(Zek_Canvas *c, int x1, int y1, int x2, int y2, uint32_t top_left, uint32_t bottom_right) {
  // An inner ring can come out empty: for an edge from x 5 to 6 it would run from 6 to 5, and
  // nothing of it is drawn.
  if (x1 > x2 || y1 > y2) return;
  Span(c, x1, y1, x2, y1, top_left);
  Span(c, x1, y1, x1, y2, top_left);
  // Drawn after top and left, so the shared corners at bottom left and top right end in the
  // bottom_right colour.
  Span(c, x1, y2, x2, y2, bottom_right);
  Span(c, x2, y1, x2, y2, bottom_right);
}

// The break picture: a cross.
unsigned char Break_Bits[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20,
    0x04, 0x00, 0x00, 0x70, 0x0E, 0x00, 0x00, 0x38, 0x1C, 0x00, 0x00, 0x1C, 0x38, 0x00,
    0x00, 0x0E, 0x70, 0x00, 0x00, 0x07, 0xE0, 0x00, 0x00, 0x03, 0xC0, 0x00, 0x00, 0x03,
    0xC0, 0x00, 0x00, 0x07, 0xE0, 0x00, 0x00, 0x0E, 0x70, 0x00, 0x00, 0x1C, 0x38, 0x00,
    0x00, 0x38, 0x1C, 0x00, 0x00, 0x70, 0x0E, 0x00, 0x00, 0x20, 0x04, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The OK picture: a tick.
unsigned char OK_Bits[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x80, 0x00, 0x00, 0x07, 0x00,
                           0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x3C, 0x00,
                           0x00, 0x80, 0x78, 0x00, 0x01, 0xC0, 0xF0, 0x00, 0x00, 0xE1, 0xE0, 0x00,
                           0x00, 0x73, 0xC0, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00, 0x1F, 0x00, 0x00,
                           0x00, 0x0E, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The "more" picture: three dots.
unsigned char More_Bits[] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x71, 0xC7, 0x00, 0x00, 0x71,
    0xC7, 0x00, 0x00, 0x71, 0xC7, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The help picture: a question mark, 16 x 21, 2 bytes a row.
unsigned char Help_Bits[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xC0, 0x0F, 0xF0, 0x0E,
                             0x70, 0x1C, 0x38, 0x1C, 0x38, 0x08, 0x38, 0x00, 0x30, 0x00, 0xF0,
                             0x01, 0xE0, 0x01, 0xC0, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x01,
                             0x80, 0x01, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The close box of a title bar: a small cross, 8 x 7.
unsigned char Close_Bits[] = {0xC3, 0x66, 0x3C, 0x18, 0x3C, 0x66, 0xC3};

} // namespace

// Size and row length must agree with the array: 21 rows of 4 bytes are the 84 bytes of
// Break_Bits. Whoever resizes a picture changes both.
const Button_Raster Zek_Break_Raster = {32, 21, 4, Break_Bits};
const Button_Raster Zek_OK_Raster = {32, 21, 4, OK_Bits};
const Button_Raster Zek_More_Raster = {32, 21, 4, More_Bits};
const Button_Raster Zek_Help_Raster = {16, 21, 2, Help_Bits};
const Button_Raster Zek_Close_Raster = {8, 7, 1, Close_Bits};

void Zek_Sheet_Fill(int x1, int y1, int x2, int y2, int colour) {
  const Zek_Layout_Scope layout(ZEK_LAYOUT_FILL, Zek_Colour_RGB(colour), "Zek_Sheet_Fill");
  if (Zek_Layout_Item *item = layout.item()) {
    item->shape = ZEK_SHAPE_RECT;
    // The record takes ordered corners, whichever way round the caller gave them.
    item->points = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // The widest possible clip, since the canvas is opened unclipped as well.
    item->clip = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  }
  Zek_Canvas c;
  if (!Open_Sheet_Canvas(&c)) return;
  Span(&c, x1, y1, x2, y2, Zek_Colour_RGB(colour));
  Zek_Canvas_Close(&c);
}

// Draws a one or two pixel border just inside the given corners and leaves the interior alone. A
// sunken edge from 10,10 to 20,20 has its outer ring there and its inner ring from 11,11 to 19,19.
void Zek_Sheet_Edges(int x1, int y1, int x2, int y2, int kind) {
  // Ring draws nothing for reversed corners, so they are ordered first.
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  const Zek_Layout_Scope layout(ZEK_LAYOUT_LINE, Zek_Colour_RGB(ZEK_ENV_EDGE_SHADOW),
                                "Zek_Sheet_Edges");
  if (Zek_Layout_Item *item = layout.item()) {
    item->shape = ZEK_SHAPE_SEGMENTS;
    // Four segments of four numbers each, running round the outline: top, right, bottom, left.
    item->points = {x1, y1, x2, y1, x2, y1, x2, y2, x2, y2, x1, y2, x1, y2, x1, y1};
    item->clip = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  }
  Zek_Canvas c;
  if (!Open_Sheet_Canvas(&c)) return;
  const uint32_t light = Zek_Colour_RGB(ZEK_ENV_EDGE_LIGHT);
  const uint32_t face = Zek_Colour_RGB(ZEK_ENV_WINDOW);
  const uint32_t shadow = Zek_Colour_RGB(ZEK_ENV_EDGE_SHADOW);
  const uint32_t dark = Zek_Colour_RGB(ZEK_ENV_EDGE_DARK);
  switch (kind) {
  case ZEK_EDGE_SUNKEN:
    Ring(&c, x1, y1, x2, y2, shadow, light);
    Ring(&c, x1 + 1, y1 + 1, x2 - 1, y2 - 1, dark, face);
    break;
  case ZEK_EDGE_RAISED_THIN:
    Ring(&c, x1, y1, x2, y2, light, shadow);
    break;
  case ZEK_EDGE_SUNKEN_THIN:
    Ring(&c, x1, y1, x2, y2, shadow, light);
    break;
  // An unknown kind is drawn as the raised double edge.
  case ZEK_EDGE_RAISED:
  default:
    Ring(&c, x1, y1, x2, y2, light, dark);
    Ring(&c, x1 + 1, y1 + 1, x2 - 1, y2 - 1, face, shadow);
    break;
  }
  Zek_Canvas_Close(&c);
}

// Plots the set bits in one colour; clear bits leave the target as it was, so the picture has a
// transparent ground.
void Zek_Sheet_Bits(int x, int y, int width, int height, int bytes_per_row,
                    const unsigned char *bits, int colour) {
  // A bytes_per_row of 0 is let through: every row then starts at bits again and width is not cut
  // down, so the caller must supply enough bytes for it.
  if (!bits || width <= 0 || height <= 0 || bytes_per_row < 0) return;
  // A row never reads beyond its bytes, whatever the width says.
  if (bytes_per_row > 0) width = std::min(width, bytes_per_row * 8);
  const Zek_Layout_Scope layout(ZEK_LAYOUT_PICTURE, Zek_Colour_RGB(colour), "Zek_Sheet_Bits");
  Zek_Canvas c;
  if (!Open_Sheet_Canvas(&c)) return;
  const uint32_t rgb = Zek_Colour_RGB(colour);
  for (int r = 0; r < height; ++r) {
    const unsigned char *row = bits + static_cast<long>(r) * bytes_per_row;
    // The highest bit is the leftmost pixel: k = 10 looks in byte 1 and shifts by 5.
    for (int k = 0; k < width; ++k)
      if ((row[k / 8] >> (7 - k % 8)) & 1) Zek_Canvas_Plot(&c, x + k, y + r, rgb);
  }
  Zek_Canvas_Close(&c);
}

// Text goes through the library's own drawing state, so view, colour and operation are saved,
// changed for this one call and then restored.
void Zek_Sheet_Text(int x, int y, const char *text, int font, int colour, int cx1, int cy1, int cx2,
                    int cy2) {
  if (!text || !*text) return;
  // The probe supplies the current operation, and shows before any state is touched whether there
  // is a target at all.
  Zek_Canvas probe;
  if (!Zek_Canvas_Open(&probe)) return;
  const int operation = probe.bop;
  int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  const int previous = pxQFgc(nullptr);
  pxSBop(ZEK_BOP_COPY);
  pxView(cx1, cy1, cx2, cy2);
  pxFgc(colour);
  // Pop_RFont comes before the text and Push_RFont after it; Zek_Sheet_Text_Width keeps the same
  // order, so both work with the same font.
  Pop_RFont(font);
  pxText(x, y, text, -1);
  Push_RFont();
  pxFgc(previous);
  pxView(vx1, vy1, vx2, vy2);
  pxSBop(operation);
}

int Zek_Sheet_Text_Width(const char *text, int font) {
  if (!text || !*text) return 0;
  int extent[2] = {0, 0};
  Pop_RFont(font);
  pxQTxX(text, -1, 0, 0, extent, 0);
  Push_RFont();
  // The width is the distance between the two extents: 3 and 45 give 42. Both start at 0, so an
  // array left unfilled gives 0.
  return extent[1] - extent[0];
}

// Fills the whole buffer, row by row with no gaps; the caller provides (x2 - x1 + 1) * (y2 - y1 +
// 1) entries. Pixels off the target, or all of them without a frame, get the window colour.
void Zek_Sheet_Read_Pixels(int x1, int y1, int x2, int y2, unsigned int *pixels) {
  if (!pixels || x1 > x2 || y1 > y2) return;
  const uint32_t face = Zek_Colour_RGB(ZEK_ENV_WINDOW);
  const long w = static_cast<long>(x2) - x1 + 1;
  Zek_Canvas c;
  const int open = Open_Sheet_Canvas(&c);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      uint32_t v = face;
      // The open test must come first, as the canvas fields count only after a successful open.
      // The bounds are checked here because the pixel memory is read directly.
      if (open && x >= 0 && y >= 0 && x < c.width && y < c.height)
        v = reinterpret_cast<const uint32_t *>(c.data + static_cast<long>(y) * c.stride)[x] &
            0xFFFFFFu;
      // With x1 = 10, x2 = 19 and y1 = 5, pixel 12,6 lands at 1 * 10 + 2 = 12.
      pixels[(static_cast<long>(y) - y1) * w + (x - x1)] = v;
    }
}

// Takes the buffer layout of Zek_Sheet_Read_Pixels, so the same corners must be passed to both.
void Zek_Sheet_Write_Pixels(int x1, int y1, int x2, int y2, const unsigned int *pixels) {
  if (!pixels || x1 > x2 || y1 > y2) return;
  const long w = static_cast<long>(x2) - x1 + 1;
  // Pixels put back: the layout record keeps the items it last saw drawn.
  const Zek_Layout_Unowned restored;
  Zek_Canvas c;
  if (!Open_Sheet_Canvas(&c)) return;
  // Only the loops are cut to the target; the index still counts from the uncut x1 and y1. With x1
  // = -2, column 0 takes entry 2 of its row.
  for (int y = std::max(y1, 0); y <= std::min(y2, c.height - 1); ++y)
    for (int x = std::max(x1, 0); x <= std::min(x2, c.width - 1); ++x)
      Zek_Canvas_Plot(&c, x, y, pixels[(static_cast<long>(y) - y1) * w + (x - x1)]);
  Zek_Canvas_Close(&c);
}

void Zek_Sheet_Xor_Outline(int x1, int y1, int x2, int y2) {
  // The loops below count upwards and would miss reversed corners.
  Zek_Order_Corners(&x1, &y1, &x2, &y2);
  Zek_Canvas c;
  if (!Open_Sheet_Canvas(&c)) return;
  c.bop = ZEK_BOP_XOR;
  // Exclusive-or with white flips all 24 colour bits: 0x123456 becomes 0xEDCBA9, and flipping
  // again brings it back.
  const uint32_t white = 0xFFFFFFu;
  // Every pixel of the outline once, so that a second call takes it away.
  for (int x = x1; x <= x2; ++x) {
    Zek_Canvas_Plot(&c, x, y1, white);
    // On an outline one row high a second plot would cancel the first and leave nothing visible.
    if (y2 != y1) Zek_Canvas_Plot(&c, x, y2, white);
  }
  // The corner pixels were done with the rows, so the columns leave out y1 and y2.
  for (int y = y1 + 1; y < y2; ++y) {
    Zek_Canvas_Plot(&c, x1, y, white);
    if (x2 != x1) Zek_Canvas_Plot(&c, x2, y, white);
  }
  Zek_Canvas_Close(&c);
}
