// The live sketch of the T-stub in tension page: the cross-section of the
// stub in pixels, as the list's section view draws it in millimetres.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_tension_page.h"
#include "stahl_ec3/component_sketch/element_t_stub_drawing.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

// Model millimetres to pixels: x from the picture's left edge, y from its
// top (the top of the web).
struct Pixel_Map {
  int x0, y0;
  double s, top;
  int X(double x) const { return x0 + Round_To_Int(x * s); }
  int Y(double y) const { return y0 + Round_To_Int((y - top) * s); }
  int L(double length) const { return Round_To_Int(length * s); }
};

void Draw_Section(const T_Stub_Tension_Record &st, int x1, int y1, int x2, int y2) {
  T_Stub_Drawing_Layout l;
  if (Calc_T_Stub_Tension_Layout(&st, &l)) return;
  const int kind = st.Stub_Kind;
  const bool four = st.n_sr == 4, lstub = T_Stub_L_Stub_Active(&st) != 0;
  const bool extension = kind == T_STUB_EXTENSION;
  const double tf = st.Flange_Plate.t, r = l.r, h0 = l.hole, twd = l.tw_drawn;
  const double edge = extension ? l.e1 : l.e;
  const double inner_m = extension ? st.m_1 : l.m;
  const double outer = extension ? l.e1 : l.ee;
  const double hw = outer + inner_m + 0.8 * r + twd / 2.0;
  const double w = four ? st.w_2 : 0.0;
  const double xc = hw, xo = hw - edge, xi = xo - w;
  const double yb = l.h1, yt = l.h1 - tf;
  const double web_top = yt - 3.0 * (st.Bolt.t_p + st.Bolt.t_k + l.tb);
  const double top = std::fmin(0.0, web_top);
  const double width = lstub ? hw + twd / 2.0 : 2.0 * hw, height = yb - top;
  if (!(width >= 1.0) || !(height >= 1.0) || !std::isfinite(width) || !std::isfinite(height))
    return;
  const double s = std::fmin((x2 - x1 - 25) / width, (y2 - y1 - 25) / height);
  if (!(s > 0.0)) return;
  const Pixel_Map px{x1 + 22, y1 + 20, s, top};
  const int right = x1 + 25 + Round_To_Int(width * s), bottom = y1 + 25 + Round_To_Int(height * s);

  const int black = UI_Palette.UI_Black, plate = UI_Palette.UI_Pale_Blue;
  pxFgc(UI_Palette.UI_Env_Color);
  pxRect(x1, y1, right, bottom);

  // Flange pieces between the holes; the L-stub ends at the web.
  const int Yt = px.Y(yt), Yb = px.Y(yb);
  Draw_Screen_Rectangle(px.X(xc - hw), Yt, px.X(xc - xo - h0 / 2.0), Yb, plate, 1, black);
  if (!lstub)
    Draw_Screen_Rectangle(px.X(xc + xo + h0 / 2.0), Yt, px.X(xc + hw), Yb, plate, 1, black);
  if (four) {
    Draw_Screen_Rectangle(px.X(xc - xo + h0 / 2.0), Yt, px.X(xc - xi - h0 / 2.0), Yb, plate, 1,
                          black);
    if (!lstub)
      Draw_Screen_Rectangle(px.X(xc + xi + h0 / 2.0), Yt, px.X(xc + xo - h0 / 2.0), Yb, plate, 1,
                            black);
  }
  const double inner_left = xc - (four ? xi : xo) + h0 / 2.0;
  const double inner_right = lstub ? xc + twd / 2.0 : xc + (four ? xi : xo) - h0 / 2.0;
  Draw_Screen_Rectangle(px.X(inner_left), Yt, px.X(inner_right), Yb, plate, 1, black);

  // The web (the beam web or flange of an end plate) on the middle piece.
  const int Wl = px.X(xc - twd / 2.0), Wr = px.X(xc + twd / 2.0), Wt = px.Y(web_top);
  const int web = kind == T_STUB_COLUMN_FLANGE ? plate : UI_Palette.UI_Light_Blue;
  Fill_Screen_Rectangle(Wl, Wt, Wr, Yt, web);
  pxFgc(black);
  pxLine(Wl, Wt, Wr, Wt);
  pxLine(Wl, Wt, Wl, Yt);
  pxLine(Wr, Wt, Wr, lstub ? Yb : Yt);
  // Root fillets of a rolled column, welds of a welded-on plate.
  const int leg = px.L(r);
  if (leg >= 1) {
    if (kind == T_STUB_COLUMN_FLANGE) {
      Draw_Screen_Quarter_Disc(Wl, Yt, leg, 1, plate, 1);
      if (!lstub) Draw_Screen_Quarter_Disc(Wr, Yt, leg, 0, plate, 1);
    } else {
      Draw_Screen_Weld_Triangle(Wl, Yt, leg, 1, UI_Palette.UI_Grey);
      if (!lstub) Draw_Screen_Weld_Triangle(Wr, Yt, leg, 0, UI_Palette.UI_Grey);
    }
  }
  // Where m is measured: 0.8 r from the web faces.
  const double xm = twd / 2.0 + 0.8 * r;
  pxFgc(black);
  pxSLn(ZEK_LINE_DASHED);
  pxLine(px.X(xc - xm), Yt, px.X(xc - xm), Wt);
  if (!lstub) pxLine(px.X(xc + xm), Yt, px.X(xc + xm), Wt);
  pxSLn(ZEK_LINE_SOLID);

  // Bolt axes, backing plates and fasteners.
  double axes[4];
  const int n = T_Stub_Bolt_Axes(xc, xo, xi, four, lstub, axes);
  const int TB = px.L(l.tb), TF = Yb - Yt;
  for (int i = 0; i < n && TB >= 1; ++i) {
    const bool left = axes[i] < xc;
    const double hole_out = axes[i] + (left ? -h0 : h0) / 2.0;
    const double hole_in = axes[i] + (left ? h0 : -h0) / 2.0;
    const double end = left ? xc - hw : xc + hw;
    const double web_face = left ? xc - twd / 2.0 - r : xc + twd / 2.0 + r;
    Draw_Screen_Rectangle(px.X(end), Yt - TB, px.X(hole_out), Yt, UI_Palette.UI_Beige, 1, black);
    Draw_Screen_Rectangle(px.X(hole_in), Yt - TB, px.X(web_face), Yt, UI_Palette.UI_Beige, 1,
                          black);
  }
  for (int i = 0; i < n; ++i)
    Draw_Bolt_Input_Sketch(px.X(axes[i]), Yb, s, &st.Bolt, TF + TB, 0, 0, 0);
  const int Yd = y1 + 14;
  pxFgc(black);
  pxSLn(ZEK_LINE_CENTRE);
  for (int i = 0; i < n; ++i) pxLine(px.X(axes[i]), Yd, px.X(axes[i]), Yb + 5);
  pxSLn(ZEK_LINE_SOLID);

  // Dimensions: across the top, and the thicknesses at the left.
  Draw_Screen_Dimension_Line(px.X(xc - xo), Yd, px.X(xc - hw), Yd, extension ? "e1" : "e", 0);
  if (w > 0.001) Draw_Screen_Dimension_Line(px.X(xc - xi), Yd, px.X(xc - xo), Yd, "w", 0);
  Draw_Screen_Dimension_Line(px.X(xc - xm), Yd, px.X(xc - (four ? xi : xo)), Yd,
                             extension ? "m1" : "m", 0);
  const double web_t = extension ? st.Stiffener_Plate.t : st.t_w;
  if (four && web_t > 0.1) Draw_Screen_Dimension_Line(Wl, Yd, Wr, Yd, extension ? "tst" : "tw", 0);
  Draw_Screen_Dimension_Line(x1 + 5, Yt, x1 + 5, Yb, "tf", 1);
  if (TB >= 1) Draw_Screen_Dimension_Line(x1 + 5, Yt - TB, x1 + 5, Yt, "tp", 1);
  Element_Sketch_Height = bottom - y1;
}

} // namespace

void Draw_T_Stub_Tension_Page_Sketch(int x1, int y1, int x2, int y2, void *data) {
  T_Stub_Tension_Record *stub = static_cast<T_Stub_Tension_Record *>(data);
  if (!stub) return;
  // The check and the drawing work on a copy in calculation form; the page
  // record keeps its own values except what the check corrects.
  T_Stub_Tension_Record work = *stub;
  Accept_T_Stub_Tension_Input(&work);
  const double share = work.L_Stub_Share;
  Element_Sketch_Height = 0;
  if (Check_T_Stub_Flange_Length(&work, nullptr, 0))
    Draw_Element_Sketch_Error_Notice(x1, y1);
  else
    Draw_Section(work, x1, y1, x2, y2);
  const int corrected_share = work.L_Stub_Share != share;
  const double rows = T_Stub_Page_State.row_count;
  Prepare_T_Stub_Tension_For_Input(&work);
  for (int i = 0; i < T_STUB_MAX_ROWS; ++i) work.F_t_Ed[i] = stub->F_t_Ed[i];
  if (!corrected_share) work.L_Stub_Share = stub->L_Stub_Share;
  if (work.n_b == T_Stub_Page_Rows(rows)) T_Stub_Page_State.row_count = rows;
  *stub = work;
}
