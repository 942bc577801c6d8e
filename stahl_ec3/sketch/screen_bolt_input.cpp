// Side view of a fastener through the clamped plates on the bolted-connection
// and T-stub input pages. Lengths of the fastener are rounded to pixels; the
// plate thicknesses arrive in pixels: t1 above the reference line, t3 and
// then t2 below it, t4 the packing of a pin.
#include <cmath>

#include "material/bolt.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

// A length in mm as pixels.
int Px(double length, double scale) {
  return Round_To_Int(length * scale);
}

// A share of a pixel length, cut toward zero.
int Cut(double v) {
  return Trunc_To_Pixel(v);
}

void Draw_Rivet(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2, int t3) {
  const int green = UI_Palette.UI_Pale_Green, black = UI_Palette.UI_Black;
  // The head overhangs the shank by s on each side: D = 22 gives s = 4, h = 11 and a round head of
  // radius 15.
  const int D = Px(bolt->d0, scale), s = D / 5, h = D / 2;
  int top = y - t1, bottom = y + t3 + t2;
  int ds = 0, dm = 0;
  if (bolt->Countersunk) {
    ds = Px(bolt->t_ks, scale);
    dm = Px(bolt->t_ms, scale);
    // A countersunk head lies within the plates, so the shank is shortened by its depth and the
    // trapezoid fills the gap up to the plate face.
    if (ds > 0) top += ds;
    if (dm > 0) bottom -= dm;
  }
  Fill_Screen_Rectangle(x - h, top, x + h, bottom, green);
  if (bolt->Countersunk)
    Draw_Trapezoid_Side_View(x, top - ds, D, ds, D + 2 * s, green);
  else
    Draw_Screen_Sector(x, top, h + s, 180.0, 180.0, green, black, 1);
  if (bolt->Countersunk)
    Draw_Trapezoid_Side_View(x, bottom + dm, D, -dm, D + 2 * s, green);
  else
    Draw_Screen_Sector(x, bottom, h + s, 0.0, 180.0, green, black, 1);
  // The outlines come after the fills, which would otherwise cover them.
  Draw_Screen_Line(x - h, top, x - h, bottom, black, 1);
  Draw_Screen_Line(x + h, top, x + h, bottom, black, 1);
  Draw_Screen_Line(x - h, top, x - h - s, top, black, 1);
  Draw_Screen_Line(x + h, top, x + h + s, top, black, 1);
  Draw_Screen_Line(x - h, bottom, x - h - s, bottom, black, 1);
  Draw_Screen_Line(x + h, bottom, x + h + s, bottom, black, 1);
  Draw_Screen_Dimension_Line(x - h, top - 5, x + h, top - 5, "d0", 0);
}

void Draw_Pin(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2, int t4) {
  const int r = Px(bolt->Pin_Diameter / 2.0, scale), c = Px(0.15 * bolt->Pin_Diameter, scale);
  // Unlike for bolts and rivets, y is here the middle of plate t1, and the other layers repeat on
  // both sides. With t1 = 20, t4 = 2, t2 = 10 and r = 8 the pin runs from y - 30 to y + 30, plus
  // the chamfers.
  const int top = y - t1 / 2 - t4 - t2 - r, bottom = y + t1 / 2 + t2 + t4 + r;
  int xs[8] = {x - r, x - r, x - r + c, x + r - c, x + r, x + r, x + r - c, x - r + c};
  int ys[8] = {top, bottom, bottom + c, bottom + c, bottom, top, top - c, top - c};
  Draw_Screen_Polygon(8, xs, ys, UI_Palette.UI_Pale_Green, 1, UI_Palette.UI_Black);
  Draw_Screen_Dimension_Line(x - r, top, x + r, top, "d", 0);
}

void Draw_Bolt(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2, int t3) {
  const int green = UI_Palette.UI_Pale_Green, pink = UI_Palette.UI_Pink,
            black = UI_Palette.UI_Black;
  const int anchor = bolt->Kind == 4;
  const int r = Px(bolt->d / 2.0, scale), rw = Px(bolt->d_p / 2.0, scale);
  int c = anchor ? 0 : Px(0.15 * bolt->d, scale);
  const int tw = Px(bolt->t_p, scale), tk = Px(bolt->t_k, scale), tm = Px(bolt->t_m, scale);
  const int de = Px(bolt->e, scale);
  int tks = 0, tms = 0, dks = 0;
  if (bolt->Countersunk) {
    tks = Px(bolt->t_ks, scale);
    tms = Px(bolt->t_ms, scale);
    dks = Px(bolt->d_m, scale);
  }
  // The test is on pixels, so a countersink that rounds to 0 at a small scale is drawn as an
  // ordinary hexagon.
  const int cs_head = tks > 0, cs_nut = tms >= 1;
  const int wu = bolt->Washers == 2 && !cs_head ? tw : 0;
  const int wl = cs_nut ? 0 : tw;
  const int hole = Px(bolt->Engagement_Length, scale);
  // L is measured from the upper face of the top washer, or of the top plate without one, down to
  // the start of the end chamfer.
  int L = t1 + t3 + wu;
  int nut = 0;
  if (bolt->Threaded_Hole && t2 >= 1) {
    // Leaving out c lets the tip of the chamfer end exactly at the engagement depth.
    L += hole - c;
  } else if (t2 >= 1) {
    nut = 1;
    // The end stands out below the nut by half a head height, while with a countersunk nut it is
    // flush with the lowest plate. For t1 = 20, t3 = 0, t2 = 15, both washers 3, tm = 8 and tk =
    // 6, L is 52 and the shank ends 3 below the nut.
    L += t2 + wl;
    if (!cs_nut)
      L += tm + tk / 2;
    else
      c = 0;
  } else {
    // Without a lower plate the shank is cut off at the underside of t3; its end stays open, as
    // only the two sides are outlined below.
    c = 0;
  }
  const int top = y - t1 - wu, bottom = top + L;
  // Shank, for an anchor bolt standing out above its nut with a chamfered end.
  int xs[8] = {x - r, x - r, x - r + c, x + r - c, x + r, x + r};
  int ys[8] = {top, bottom, bottom + c, bottom + c, bottom, top};
  int n = 6;
  if (anchor) {
    // The nut takes up about tk, which leaves half of tk of the rod visible above it.
    const int ta = top - Round_To_Int(1.5 * tk), ca = Px(0.15 * bolt->d, scale);
    ys[0] = ys[5] = ta;
    // Points 6 and 7 close the outline across the upper chamfer, so n has to grow to 8 with them.
    xs[6] = x + r - ca;
    ys[6] = ta - ca;
    xs[7] = x - r + ca;
    ys[7] = ta - ca;
    n = 8;
  }
  if (t2 > 0) {
    Draw_Screen_Polygon(n, xs, ys, green, 1, black);
  } else {
    Draw_Screen_Polygon(n, xs, ys, green, -1, -1);
    Draw_Screen_Line(xs[0], ys[0], xs[1], ys[1], black, 1);
    Draw_Screen_Line(xs[4], ys[4], xs[5], ys[5], black, 1);
  }
  const int under = y + t3 + t2; // lower face of the lowest plate
  // Washers, nut and head are painted over the shank, so they have to follow it.
  if (nut && wl > 0) Draw_Screen_Rectangle(x - rw, under, x + rw, under + wl, pink, 1, black);
  if (wu > 0) Draw_Screen_Rectangle(x - rw, top, x + rw, y - t1, pink, 1, black);
  if (nut) {
    if (cs_nut) {
      Draw_Trapezoid_Side_View(x, under - tms, dks, tms, 2 * r, green);
    } else {
      const int body = Cut(0.7 * tm), chamfer = Cut(0.15 * tm);
      // Adding up the truncated parts keeps the upper face on the washer: tm = 8 gives 5 + 2 * 1 =
      // 7 pixels.
      Draw_Hex_Side_View(x, under + wl + body + 2 * chamfer, body, chamfer, chamfer, de, green);
    }
  }
  // An anchor has c = 0, so in a threaded hole its shank ends at y + t3 + hole, just where this
  // plate begins.
  if (anchor && !nut && hole > 0 && bolt->Anchor_Plate && bolt->d_h > 0.1) {
    const int hh = Px(bolt->d_h / 2.0, scale), th = Px(bolt->t_h, scale);
    Draw_Screen_Rectangle(x - hh, y + t3 + hole, x + hh, y + t3 + hole + th, green, 1, black);
  }
  if (anchor) {
    const int chamfer = Cut(0.15 * tk);
    Draw_Hex_Side_View(x, top, Cut(0.7 * tk), chamfer, chamfer, de, green);
  } else if (cs_head) {
    Draw_Trapezoid_Side_View(x, top, 2 * r, tks, dks, green);
  } else {
    Draw_Hex_Side_View(x, top, 4 * tk / 5, tk / 5, 0, de, green);
  }
}

} // namespace

// y is the lower edge, and the total height is h + cu + cl. The inner edges at a quarter of w show
// three faces in the ratio 1:2:1; w = 48 puts them 12 from the axis and insets the chamfers by 4.
void Draw_Hex_Side_View(int x, int y, int h, int cu, int cl, int w, int fill) {
  const int c = w / 12, x0 = x - w / 2, x1 = x + w / 2;
  const int yb = y - cl, yt = yb - h;
  int xs[8] = {x0, x0, x0 + c, x1 - c, x1, x1, x1 - c, x0 + c};
  int ys[8] = {yb, yt, yt - cu, yt - cu, yt, yb, y, y};
  const int black = UI_Palette.UI_Black;
  Draw_Screen_Polygon(8, xs, ys, fill, 1, black);
  const int edges[2] = {x - w / 4, x + w / 4};
  for (int edge : edges) {
    Draw_Screen_Line(edge, yb, edge, yt, black, 1);
    if (cu > 0) {
      Draw_Screen_Line(edge, yt, edge - c, yt - cu, black, 1);
      Draw_Screen_Line(edge, yt, edge + c, yt - cu, black, 1);
    }
    if (cl > 0) {
      Draw_Screen_Line(edge, yb, edge - c, y, black, 1);
      Draw_Screen_Line(edge, yb, edge + c, y, black, 1);
    }
  }
}

// wb is the width at y and wt the one at y + h; h may be negative to build upwards.
void Draw_Trapezoid_Side_View(int x, int y, int wt, int h, int wb, int fill) {
  int xs[4] = {x - wb / 2, x - wt / 2, x + wt / 2, x + wb / 2};
  int ys[4] = {y, y + h, y + h, y};
  Draw_Screen_Polygon(4, xs, ys, fill, 1, UI_Palette.UI_Black);
}

void Draw_Bolt_Input_Sketch(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2,
                            int t3, int t4) {
  if (!bolt || !std::isfinite(scale)) return;
  // Kinds 0, 2 and 4 share one routine, which singles out 4 as the anchor. Only the pin uses t4,
  // and it ignores t3.
  switch (bolt->Kind) {
  case 0:
  case 2:
  case 4:
    Draw_Bolt(x, y, scale, bolt, t1, t2, t3);
    break;
  case 1:
    Draw_Rivet(x, y, scale, bolt, t1, t2, t3);
    break;
  case 3:
    Draw_Pin(x, y, scale, bolt, t1, t2, t4);
    break;
  default:
    break;
  }
}
