// Pixel sketches of the element-check input pages: the fastener through the
// clamped plates and the welded plates with their seams. Screen coordinates,
// x to the right and y downward; colours from UI_Palette, outlines black.
#ifndef STAHL_EC3_SKETCH_SCREEN_INPUT_SKETCH_H
#define STAHL_EC3_SKETCH_SCREEN_INPUT_SKETCH_H

struct Bolt_Record;

// Weld kinds and sides of the weld sketches.
enum { SKETCH_WELD_FILLET = 0, SKETCH_WELD_SLOT = 1, SKETCH_WELD_BUTT = 2, SKETCH_WELD_PLUG = 3 };
enum { SKETCH_WELD_BOTH_SIDES = 0, SKETCH_WELD_LEFT_SIDE = 1, SKETCH_WELD_RIGHT_SIDE = 2 };

// One seam: a filled triangle with its root corner at (x, y), the base of
// length L to the right (to the left with left set), the apex b above the
// base and c back from its far end. e and f place the end of a fillet weld's
// throat dimension; turned (butt welds) gives the seam a quarter turn about
// the corner. Kinds other than fillet and butt draw nothing.
void Draw_Weld_Triangle(int x, int y, int L, int b, int c, int e, int f, int left, int kind,
                        int label_off, int width, int turned, int dims);
// The seams of a fillet or butt weld at plate 2's foot (x0, y0) under the
// opening angle r (radians); r below 0.001 is the square butt weld.
void Draw_Weld_Input_Sketch(int x0, int y0, int E, int g, int T2, int TP, int J, int kind,
                            int full_pen, int sides, double r, int width, int dims);
// Plate 1 flat, plate 2 standing on it under beta (radians) or beside it
// (in_line), and the filler plate between them.
void Draw_Welded_Plates_Sketch(int x0, int y0, int H, int C, int B, int TP, int T1, int T2, int i1,
                               int i2, double beta, int width, int in_line, int dims);

// A hexagon head or nut seen from the side: y is the bottom of the lower
// chamfer, h the body height, cu and cl the chamfer heights, w the width.
void Draw_Hex_Side_View(int x, int y, int h, int cu, int cl, int w, int fill);
// A trapezoid wb wide at y and wt wide at y + h (h negative: upwards).
void Draw_Trapezoid_Side_View(int x, int y, int wt, int h, int wb, int fill);
// The fastener on the axis x through the plates t1 to t4 (pixels) about the
// reference line y; lengths of the fastener times scale (px per mm).
void Draw_Bolt_Input_Sketch(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2,
                            int t3, int t4);

#endif
