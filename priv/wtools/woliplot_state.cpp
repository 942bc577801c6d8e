// Small state routines of the drawing layer: switches, extent, text angle,
// stream redirection, scale choice, unit conversion, packed colours, the
// pattern block and the lightened colour records.
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

// Keeps the drawing layer's settings in Plot_State; the colour and pattern setters also write a
// record to Oli_Graphic_File at once, provided extended_records is set. Colours are stored without
// lightening and the percentage is applied only while record 50 or 51 is written, so a new
// percentage starts from the full colour again. The extent has to be reset before points widen it,
// and a redirected stream has to be restored before the next redirect. The remaining routines
// convert units, choose a scale or compute colours and leave the state alone.
Plot_Message_Hook Plot_Message_Box = nullptr;

namespace {

const double PI = 3.14159265358979323846;

int Clamp_Color_Part(int part) {
  return part < 0 ? 0 : part > 255 ? 255 : part;
}

// Turns a part of 0 to 1 into 0 to 255, so 0.5 gives 127.5 and rounds to 128. The negated test
// also sends NaN to 0, and both limits are checked before the cast, which is undefined for values
// an int cannot hold.
int Color_Part_Of(double part) {
  double scaled = std::round(part * 255.0);
  if (!(scaled > 0.0)) return 0;
  return scaled > 255.0 ? 255 : static_cast<int>(scaled);
}

// A colour lightened by «percent»; 0 keeps it exactly as given.
void Lightened(int r, int g, int b, double percent, int *out_r, int *out_g, int *out_b) {
  if (percent == 0.0) {
    *out_r = r;
    *out_g = g;
    *out_b = b;
    return;
  }
  // 20 percent gives the factor 1.2; a negative percentage darkens, and -100 gives black.
  Plot_Lighten_RGB(r, g, b, 1.0 + percent / 100.0, out_r, out_g, out_b);
}

// The parts are copies, so overwriting them with the lightened values leaves the colour in
// Plot_State as it was set.
void Write_Color_Record(int code, int r, int g, int b, double percent) {
  if (!Plot_State.extended_records) return;
  Lightened(r, g, b, percent, &r, &g, &b);
  Fprintf_Checked(Oli_Graphic_File, "%d %d %d %d\n", code, r, g, b);
}

} // namespace

int Plot_Set_Fill_Switch(int on) {
  Plot_State.filling_switch = on;
  return on;
}

int Plot_Get_Extended_Records(void) {
  return Plot_State.extended_records;
}

int Set_OLI_Layout_Version(int version) {
  Plot_State.layout_version = version;
  return version;
}

int Plot_Set_Axis_Cross_Switch(int on) {
  Plot_State.axis_cross_on = on;
  return on;
}

void Plot_Set_Dimension_Text_Stagger(void) {
  Plot_State.dimension_text_stagger = 1;
}

void Plot_Clear_Dimension_Text_Stagger(void) {
  Plot_State.dimension_text_stagger = 0;
}

void Plot_Reset_Extent(void) {
  // The bounds start inverted so that the first point becomes both minimum and maximum. A minimum
  // above its maximum therefore means that no point has been added yet.
  Plot_State.extent_x_min = Plot_State.extent_y_min = 1e100;
  Plot_State.extent_x_max = Plot_State.extent_y_max = -1e100;
}

// fmin and fmax return the other operand when one is NaN, so an undefined coordinate does not
// disturb the extent.
void Plot_Widen_Extent(double x, double y) {
  Plot_State.extent_x_min = std::fmin(Plot_State.extent_x_min, x);
  Plot_State.extent_y_min = std::fmin(Plot_State.extent_y_min, y);
  Plot_State.extent_x_max = std::fmax(Plot_State.extent_x_max, x);
  Plot_State.extent_y_max = std::fmax(Plot_State.extent_y_max, y);
}

void Plot_Get_Extent(double *x_min, double *y_min, double *x_max, double *y_max) {
  if (x_min) *x_min = Plot_State.extent_x_min;
  if (y_min) *y_min = Plot_State.extent_y_min;
  if (x_max) *x_max = Plot_State.extent_x_max;
  if (y_max) *y_max = Plot_State.extent_y_max;
}

double Plot_Get_Text_Angle(void) {
  return Plot_State.text_angle;
}

// The angle is multiplied by the orientation first and then brought down to at most one full turn.
// Negative angles are stored as they are.
void Plot_Set_Text_Angle(double angle) {
  const double turn = 2.0 * PI;
  double a = angle * Plot_State.orientation;
  // Whole turns above one are counted rather than taken off one by one, so
  // that a huge angle cannot stall; a value not finite is kept and the
  // turned texts then draw nothing.
  if (std::isfinite(a) && a > turn) {
    // With 2.5 turns the ceiling of 1.5 is 2, which leaves half a turn; exactly 3 turns leave one
    // full turn, not 0. The two lines below catch rounding that lands just outside the range.
    a -= turn * std::ceil((a - turn) / turn);
    if (a > turn) a -= turn;
    if (a <= 0.0) a += turn;
  }
  Plot_State.text_angle = a;
}

// There is one slot for the saved stream, so a second redirect before the restore would replace
// the original. Neither routine closes a stream; that stays with the caller.
FILE *Plot_Redirect_Grafic_File(FILE *stream) {
  Saved_Grafic_File = Oli_Graphic_File;
  Oli_Graphic_File = stream;
  return stream;
}

void Plot_Restore_Grafic_File(void) {
  Oli_Graphic_File = Saved_Grafic_File;
}

void Plot_Open_Grafic_Uniform(FILE *stream, double x1, double y1, double x2, double y2,
                              double scale, double rotation, const Grafic_Captions *captions) {
  Plot_Open_Grafic(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

// For lengths along the axes only: no rotation is applied. Both scales must be non-zero.
void Plot_Length_To_Model(double length, double *model_x, double *model_y) {
  if (model_x) *model_x = length / Plot_State.scale_x;
  if (model_y) *model_y = length / Plot_State.scale_y;
}

void Plot_Model_To_List(double x, double y, double *list_x, double *list_y) {
  // Rotation comes before scaling because the two axes may have different scales; the other order
  // would distort the angle. x and y are copies and serve as the work space.
  Transform_Points_To_Local(&x, &y, 1, 0.0, 0.0, Plot_State.rotation, 1.0);
  if (list_x) *list_x = x * Plot_State.scale_x;
  if (list_y) *list_y = y * Plot_State.scale_y;
}

int Find_Fitting_Scale(double width, double height, double model_width, double model_height,
                       int count, const double *denominators) {
  // The tighter direction decides. For a 20 by 10 area and a 1000 by 800 model the factor is
  // min(0.02, 0.0125) = 0.0125; with denominators 50 and 100, 1/50 is too large and 1/100 fits, so
  // the result is 1. The first match wins, so denominators must ascend to yield the largest
  // fitting scale. An exact fit does not count, and a null list ends in -1.
  double factor = std::fmin(width / model_width, height / model_height);
  for (int i = 0; denominators && i < count; ++i) {
    if (factor > 1.0 / denominators[i]) return i;
  }
  if (Plot_Message_Box) {
    Plot_Message_Box("Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                     "  -> Geometriedaten überprüfen und korrigieren.");
  }
  return -1;
}

// Red takes the lowest byte: (255, 128, 0) gives 255 + 256 * 128 = 33023. Clamping keeps an
// oversized part from spilling into its neighbour.
int Pack_RGB_Color(int r, int g, int b) {
  return Clamp_Color_Part(r) + 256 * Clamp_Color_Part(g) + 65536 * Clamp_Color_Part(b);
}

void Unpack_RGB_Color(int packed, int *r, int *g, int *b) {
  if (r) *r = packed & 0xFF;
  if (g) *g = (packed >> 8) & 0xFF;
  if (b) *b = (packed >> 16) & 0xFF;
}

void Plot_Write_Record_59(void) {
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, "59\n");
}

void Plot_Write_Record_60(void) {
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, "60\n");
}

void Plot_Write_Record_61(void) {
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, "61\n");
}

void Plot_Set_Pattern_Fill(int pattern, int fill_color) {
  if (!Plot_State.extended_records) return;
  // The number is stored even when filling is switched off and only \"20 0\" is written, but not
  // without extended records.
  Plot_State.pattern_number = pattern;
  if (!Plot_State.filling_switch) {
    Fprintf_Checked(Oli_Graphic_File, "20 0\n");
    return;
  }
  Fprintf_Checked(Oli_Graphic_File, "61\n62 %d\n59\n 20  %d\n60\n", pattern, fill_color);
}

// Scales the lightness and keeps hue and saturation. Red (255, 0, 0) with factor 1.2 goes from
// lightness 0.5 to 0.6, so v = 1 and m = 0.2, giving (255, 51, 51). The inputs are copies, so the
// outputs may point to the caller's same variables.
void Plot_Lighten_RGB(int r, int g, int b, double factor, int *out_r, int *out_g, int *out_b) {
  double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
  double max = std::fmax(rf, std::fmax(gf, bf));
  double min = std::fmin(rf, std::fmin(gf, bf));
  double light = (max + min) / 2.0;
  double hue = 0.0, saturation = 0.0;
  double delta = max - min;
  // Black and greys skip this block, whose divisions would be by zero; with saturation 0 they stay
  // grey and only change in brightness.
  if (light > 0.0 && delta > 0.0) {
    saturation = max + min <= 1.0 ? delta / (max + min) : delta / (2.0 - max - min);
    double rc = (max - rf) / delta, gc = (max - gf) / delta, bc = (max - bf) / delta;
    if (rf == max)
      hue = gf == min ? 5.0 + bc : 1.0 - gc;
    else if (gf == max)
      hue = bf == min ? 1.0 + rc : 3.0 - bc;
    else
      hue = rf == min ? 3.0 + gc : 5.0 - rc;
    hue /= 6.0;
  }
  light *= factor;
  double v = light <= 0.5 ? light * (1.0 + saturation) : light + saturation - light * saturation;
  // Must come before the division by v. It catches black, a factor of zero or less and NaN.
  if (!(v > 0.0)) {
    *out_r = *out_g = *out_b = 0;
    return;
  }
  double m = 2.0 * light - v;
  double sv = (v - m) / v;
  double h = 6.0 * hue;
  // A hue of exactly one (reds whose green and blue are equal) is hue 0.
  if (h >= 6.0) h -= 6.0;
  int sextant = static_cast<int>(h);
  double f = h - sextant;
  double vsf = v * sv * f;
  double mid1 = m + vsf, mid2 = v - vsf;
  double parts[6][3] = {{v, mid1, m}, {mid2, v, m}, {m, v, mid1},
                        {m, mid2, v}, {mid1, m, v}, {v, m, mid2}};
  const double *p = parts[sextant < 0 ? 0 : sextant > 5 ? 5 : sextant];
  *out_r = Color_Part_Of(p[0]);
  *out_g = Color_Part_Of(p[1]);
  *out_b = Color_Part_Of(p[2]);
}

void Plot_Set_Packed_Color(int packed) {
  Unpack_RGB_Color(packed, &Plot_State.color_r, &Plot_State.color_g, &Plot_State.color_b);
  Write_Color_Record(50, Plot_State.color_r, Plot_State.color_g, Plot_State.color_b,
                     Plot_State.color_lightening);
}

void Plot_Set_Color_Lightening(double percent) {
  Plot_State.color_lightening = percent;
  Write_Color_Record(50, Plot_State.color_r, Plot_State.color_g, Plot_State.color_b, percent);
}

void Plot_Set_Second_Packed_Color(int packed) {
  Unpack_RGB_Color(packed, &Plot_State.second_r, &Plot_State.second_g, &Plot_State.second_b);
  Write_Color_Record(51, Plot_State.second_r, Plot_State.second_g, Plot_State.second_b,
                     Plot_State.second_lightening);
}

void Plot_Set_Second_RGB_Color(int r, int g, int b) {
  Plot_State.second_r = r;
  Plot_State.second_g = g;
  Plot_State.second_b = b;
  Write_Color_Record(51, r, g, b, Plot_State.second_lightening);
}

// The second colour becomes the current one, so later calls of Plot_Set_Color_Lightening act on
// it.
void Plot_Use_Second_Color(double percent) {
  Plot_State.second_lightening = percent;
  Plot_State.color_r = Plot_State.second_r;
  Plot_State.color_g = Plot_State.second_g;
  Plot_State.color_b = Plot_State.second_b;
  Write_Color_Record(50, Plot_State.color_r, Plot_State.color_g, Plot_State.color_b,
                     Plot_State.color_lightening);
}

namespace {

// Works without Plot_State and returns whatever Nearest_RGB_Color finds for the changed colour.
int Screen_Color(int packed, double factor) {
  int r, g, b;
  Unpack_RGB_Color(packed, &r, &g, &b);
  Plot_Lighten_RGB(r, g, b, factor, &r, &g, &b);
  return Nearest_RGB_Color(r, g, b);
}

} // namespace

int Lighten_Packed_Color(int packed, double percent) {
  return Screen_Color(packed, 1.0 + percent / 100.0);
}

int Darken_Packed_Color(int packed, double percent) {
  return Screen_Color(packed, 1.0 - percent / 100.0);
}
