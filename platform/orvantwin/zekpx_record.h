// Recording of the px calls, for tests of drawing code. Off by default;
// drawing is the same with it on. While it runs, every px call the program
// makes is kept as one text line: the name and the arguments, blank-separated
// ("pxTkLn 10 20 30 40 1"). Calls the library makes inside another px call
// (pxTri filling through pxFill, pxBTxt writing through pxText) are not kept
// again, and the queries (pxQFgc, pxQVwp, pxQTxX, pxQGTX, pxQCR) are not kept.
// Formats beyond the plain integers:
//   pxFill n x0 y0 x1 y1 ...        the corners as pairs
//   pxMask x1 y1 x2 y2 70 F8 .. 1   the mask bytes in hex (at most 64, then
//                                   "..."), then the mode; "null" for none
//   pxSUFA 8000 4000 ...            the 16 rows in hex
//   pxText x y "text" n             the n bytes (all for n < 0) in quotes,
//   pxBTxt x1 y1 x2 y2 "text" n f   null texts as null
//   Pop_RFont f, Push_RFont, pxSFnt f, pxDrawDIB "file" x1 y1 x2 y2 mode f
//   pxGBTt x1 y1 x2 y2 "text" f     the graphic text, all its bytes
//   pxChH h, pxExpF e, pxSpac s     doubles as "%g" (6 significant digits:
//   pxOrnt a b                      0.7, 12, 8.4, 3.14159)
//
// The layout record runs with it: one item for every drawing call that puts
// pixels on the target (texts, lines and outlines, fills, pictures; the
// library's sheet fills and edges too), in drawing order, and the map of
// which item plotted each pixel last. A text item carries the inked box of
// every glyph as it was rasterised (the pixels its outline inked, faintly or
// fully); a text drawn again at most 1 px beside itself right
// after (bold, shadow) stays the same item. Pixels drawn outside any item
// (sliders, the library's own widgets) belong to none; screen copies put
// back (a closed dialog's background) leave the map as it was, so that it
// still shows what was drawn last. A second map keeps which picture drawn
// from a file plotted each pixel last, whatever was drawn over it after.
// The layout check (zekpx_layout_check.h) reads this record.
#ifndef ORVANTWIN_ZEKPX_RECORD_H
#define ORVANTWIN_ZEKPX_RECORD_H

#include <cstdint>
#include <string>
#include <vector>

// Empties the list and starts recording.
void Zek_Px_Record_Start(void);
// Stops recording; the list stays until the next start.
void Zek_Px_Record_Stop(void);
// 1 while recording runs.
int Zek_Px_Recording(void);
// The lines kept since the last start.
const std::vector<std::string> &Zek_Px_Recorded(void);

enum {
  ZEK_LAYOUT_TEXT = 1,
  ZEK_LAYOUT_LINE = 2,   // lines, outlines, edges, dots
  ZEK_LAYOUT_FILL = 3,   // filled rectangles and polygons
  ZEK_LAYOUT_PICTURE = 4 // bitmaps, masks, one-bit pictures
};
// How an item's points describe its shape.
enum {
  ZEK_SHAPE_PIXELS = 0,   // only what it plotted
  ZEK_SHAPE_SEGMENTS = 1, // x1 y1 x2 y2 per segment
  ZEK_SHAPE_RECT = 2,     // x1 y1 x2 y2, both corners inside
  ZEK_SHAPE_POLYGON = 3   // x y per corner; a pixel is inside when its centre is
};

// A box of pixels, both corners inside; empty when x1 > x2 or y1 > y2.
struct Zek_Layout_Box {
  int x1, y1, x2, y2;
};

struct Zek_Layout_Item {
  int kind;                           // ZEK_LAYOUT_*
  const char *call;                   // the drawing call ("pxText", "pxRect", ...)
  uint32_t rgb;                       // its colour 0xRRGGBB (pictures: 0)
  int group;                          // the group it was drawn in (0 none)
  std::string text;                   // a text's bytes, a picture's file
  int x, y, font;                     // a text's origin on its base line and its font
  int end_x;                          // where a text's advance ends (the next pen x)
  int shape;                          // ZEK_SHAPE_*
  std::vector<int> points;            // the shape
  Zek_Layout_Box clip;                // the clip rectangle of the call
  std::vector<Zek_Layout_Box> glyphs; // a text's inked glyphs
  Zek_Layout_Box drawn;               // the box of the pixels it plotted
};

struct Zek_Layout_Record {
  int width, height;                  // of the map: the frame's size
  std::vector<int> owner;             // per pixel, row by row: item index + 1, 0 none
  std::vector<Zek_Layout_Item> items; // in drawing order
  std::vector<int> picture;           // per pixel: the last picture drawn from a file
                                      // that plotted it (item index + 1), 0 none
};

// The layout record since the last start (the running one while recording).
const Zek_Layout_Record &Zek_Layout_Recorded(void);

// Groups: every item drawn between begin and end carries the same new
// group number, so that a check can tell the parts of one figure (a
// dimension line with its marks and label). Groups do not nest: a begin
// inside a group starts the next one. Nothing happens while not recording.
void Zek_Layout_Group_Begin(void);
void Zek_Layout_Group_End(void);

#endif
