// Reinforcing-bar helpers and the bar-area sheet.
#include "widgets/rebar.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/orvantwin/zekgui.h"
#include "widgets/world_draw.h"
#include "zeklib/zekgeom.h"

// Holds the bar diameters in metres, formulas for areas, counts and spacings, and a sheet that
// adds up the area of bars entered by diameter. The formulas keep no state; areas are in square
// metres when diameters are in metres. The table must stay in ascending order, because the
// searches take the first fit as the smallest. The sheet uses the same table by row and keeps its
// counts, texts and position from one call to the next.
const double Bar_Diameters[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                  0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

// Inverse of the circle factor: a bar has the area pi / 4 * d * d, so a count is area * 4 / pi /
// (d * d).
const double Four_By_Pi = 1.2732395447351628;
const double Quarter_Pi = M_PI / 4.0;

// Six decimals of a square metre are 0.01 cm², the last digit the sheet shows.
double Round6(double value) {
  return Round_To_Decimals(value, 6);
}

// A count that cannot be an int (NaN, infinite, out of range) is 0.
int To_Count(double value) {
  // Tested before the cast, because converting such a value to int is undefined. This is also what
  // turns a zero diameter or spacing into a count of 0 in the functions below.
  if (!std::isfinite(value) || value > INT_MAX || value < INT_MIN) return 0;
  return static_cast<int>(value);
}

double Bar_Area(double count, double d) {
  return Round6(count * Quarter_Pi * d * d);
}

} // namespace

double Get_Next_Smaller_Bar_Diameter(double d) {
  // Runs from the largest down and compares strictly: 0.012 gives 0.010, 0.013 gives 0.012, and
  // 0.006 gives -1.
  for (int i = BAR_DIAMETER_COUNT - 1; i >= 0; --i)
    if (Bar_Diameters[i] < d) return Bar_Diameters[i];
  return -1;
}

double Calc_Bar_Centre_Distance(double cover, double stirrup, int layers, double d) {
  // With cover 0.03, stirrup 0.008 and d = 0.02 the result is 0.048 for one layer and 0.058 for
  // more.
  return layers < 2 ? cover + stirrup + d / 2 : cover + stirrup + d;
}

int Calc_Bar_Count(double area, double d) {
  // Rounds up, so that the bars reach the area: 0.0005 with d = 0.012 needs 4.42 bars and gives 5.
  return To_Count(std::ceil(area * Four_By_Pi / (d * d)));
}

int Calc_Bar_Count_For_Rest(double area, double d, int bars_per_group, double area_given) {
  // Counts groups, not bars. With 0.001 wanted, 0.0004 given, d = 0.012 and 2 bars a group, 2.65
  // becomes 3. If more is given than wanted, the result is 0 or negative.
  return To_Count(std::ceil((area - area_given) * Four_By_Pi / (d * d * std::abs(bars_per_group))));
}

double Calc_Bars_Area(double count, double d) {
  return Bar_Area(count, d);
}

double Calc_Bundle_Area(double count, double bars_per_bundle, double d) {
  // Diameter of a single bar with the area of the whole bundle. Unlike Calc_Bars_Area, the result
  // is not rounded.
  const double side = std::sqrt(bars_per_bundle) * d;
  const double area = count * Quarter_Pi * side * side;
  return area >= 0 ? area : 0; // also for a negative bar number (NaN)
}

double Calc_Bar_Area_Per_Length(double spacing, double d) {
  if (std::abs(spacing) < 1e-8) return 0;
  return Round6(Quarter_Pi * d * d / spacing);
}

double Calc_Bar_Area_Per_Length_Rounded(double spacing, double d) {
  if (std::abs(spacing) < 1e-8) return 0;
  const double c = 100 * Quarter_Pi * d * d / spacing;
  const double whole = std::floor(c);
  // Rounds c down to a whole or a half: 7.3 becomes 7 and 7.54 becomes 7.5, returned as 0.07 and
  // 0.075. The limit just under 0.5 lets a half that came out slightly low still count.
  return c - whole > 0.4999 ? (whole + 0.5) * 0.01 : whole * 0.01;
}

int Find_Bar_Diameter_Index(double area, double count, double multiplier) {
  // Rounding the difference lets a diameter pass that falls short by less than half a unit of the
  // sixth decimal. Four bars for 0.0004 give index 3, since 10 mm reaches only 0.000314 and 12 mm
  // reaches 0.000452.
  for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
    if (Round6(Bar_Area(count, Bar_Diameters[i]) * multiplier - area) >= 0) return i;
  return -1;
}

int Find_Bar_Count_And_Diameter(double area, int start_count, int first, int last,
                                double multiplier, int *count, int *position) {
  // Set beforehand, so that a failed search leaves 0 and -1. Both pointers may be null.
  if (count) *count = 0;
  if (position) *position = -1;
  if (first < 0) first = 0;
  if (last > BAR_DIAMETER_COUNT - 1) last = BAR_DIAMETER_COUNT - 1;
  if (first > last) return 0;
  // The search stops at a limit: a multiplier of 0 or less never fits.
  const long end = static_cast<long>(start_count) + BAR_COUNT_SEARCH_LIMIT;
  // The count is the outer loop, so fewer bars win over thinner ones. For 0.0004 from 2 bars on,
  // with the full table and multiplier 1, two bars of 16 mm (0.000402) are found before three
  // thinner ones are tried.
  for (long n = start_count; n <= end; ++n)
    for (int i = first; i <= last; ++i)
      if (area <= multiplier * Bar_Area(static_cast<double>(n), Bar_Diameters[i])) {
        if (count) *count = static_cast<int>(n);
        if (position) *position = i;
        return 1;
      }
  return 0;
}

int Calc_Bar_Count_For_Spacing(double length, double spacing) {
  // One bar more than there are gaps, cut to a whole number: 1.0 / 0.3 + 1 = 4.33 gives 4. The
  // least is 2, also for a spacing of 0.
  const int count = To_Count(length / spacing + 1);
  return count < 2 ? 2 : count;
}

int Calc_Bar_Gaps_In_Width(double width, double cover, double spacing, double d) {
  // Distance between the centres of the outermost bars. The spacing is the clear one, so each gap
  // takes spacing + d: width 0.30, cover 0.03, d = 0.02 and spacing 0.05 leave 0.22 / 0.07, which
  // is 3 gaps.
  const double room = width - d - 2 * cover;
  if (spacing + d > room) return 0;
  return To_Count(std::floor(room / (spacing + d)));
}

double Calc_Bar_Spacing(int count, double length) {
  // Too few bars have no spacing, and the huge value passes any test for a least one.
  return count < 2 ? 1e100 : length / (count - 1);
}

double Calc_Bar_Spacing_On_Circle(int count, double radius) {
  // The straight distance between neighbours, not the arc: 6 bars on radius 0.2 are 0.2 apart.
  return count < 1 ? 1e100 : 2 * radius * std::sin(M_PI / count);
}

int Calc_Bar_Count_On_Circle(double spacing, double radius) {
  // Inverse of Calc_Bar_Spacing_On_Circle, rounded down so that the spacing is kept. A spacing
  // above the circle's diameter makes asin NaN, which gives 0.
  return To_Count(std::trunc(M_PI / std::asin(spacing / (2 * radius))));
}

// ---- The bar-area sheet ---------------------------------------------------

namespace {

enum { Cancel_Code = 1, Accept_Code = 2 };

// The sheet's fields write here directly, so entries survive to the next call, even after
// cancelling.
double Sheet_Counts[BAR_AREA_SHEET_ROWS];
int Sheet_Centre_Known = 0;
int Sheet_Centre_X = 0, Sheet_Centre_Y = 0;
// One text for each row and a last one for the sum.
char Sheet_Texts[BAR_AREA_SHEET_ROWS + 1][BAR_AREA_TEXT_SIZE];

// Row i must name Bar_Diameters[i], since the areas are computed by the same index.
const char *const Row_Labels[BAR_AREA_SHEET_ROWS] = {
    "î  6 =", "î  8 =", "î 10 =", "î 12 =", "î 14 =", "î 16 =", "î 20 =", "î 25 =", "î 28 ="};

// Clears the box of 11 characters at the base point and draws the text.
void Show_Area_Text(int x, int y, int row, double area) {
  snprintf(Sheet_Texts[row], sizeof Sheet_Texts[row], "%6.2f cm²", area * 10000);
  Clear_Text_Field_Box(x, y, 11);
  Draw_State_Text(x, y, Sheet_Texts[row], ZEK_FONT_FIXED, 1);
}

} // namespace

const char *Get_Bar_Area_Sheet_Text(int row) {
  // The row equal to BAR_AREA_SHEET_ROWS is valid: it holds the sum.
  if (row < 0 || row > BAR_AREA_SHEET_ROWS) return "";
  return Sheet_Texts[row];
}

double Edit_Bar_Area_Sheet(void) {
  const int target = pxBuff(ZEK_BUFF_BEGIN);
  if (!Sheet_Centre_Known) {
    Sheet_Centre_X = NPIXEL_X / 2;
    Sheet_Centre_Y = NPIXEL_Y / 2;
    Sheet_Centre_Known = 1;
  }
  int left = Sheet_Centre_X - 109, top = Sheet_Centre_Y - 165;
  int right = Sheet_Centre_X + 108, bottom = Sheet_Centre_Y + 164;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  // Taken back from the checked frame, which may have been moved.
  Sheet_Centre_X = left + 109;
  Sheet_Centre_Y = top + 165;
  if (Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Bew.fläche Stabstahl", 29, 1) <= 0) {
    pxBuff(target);
    return -1;
  }
  for (int i = 0; i < BAR_AREA_SHEET_ROWS; ++i)
    Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * i, Row_Labels[i], 0, 2);
  Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
  Draw_Funny_Text_to_PS(left + 91, top + 283, "▓ =", 0, 2);
  // The fields' tops at T + 42 + 25 i, beside their labels; the sheet's
  // number field is placed by its base line, 13 px below its top.
  for (int i = 0; i < BAR_AREA_SHEET_ROWS; ++i) {
    const int field =
        Add_Float_to_PS(left + 13, top + 42 + 13 + 25 * i, 2, "%2.0f", 1, 10, &Sheet_Counts[i]);
    Add_SingleStep_to_Float(field, 0, 1, 99);
  }
  const int cancel =
      Add_Single_Button_to_PS(left + 12, top + 301, 1, Cancel_Code, 0, SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int accept =
      Add_Single_Button_to_PS(left + 179, top + 302, 1, Accept_Code, 0, SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(accept, "übernehmen");
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  pxBuff(target);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  double result = -1;
  for (;;) {
    double sum = 0;
    for (int i = 0; i < BAR_AREA_SHEET_ROWS; ++i) {
      // Only whole bars count: an entry of 2.7 is taken as 2.
      const double area = Bar_Area(std::trunc(Sheet_Counts[i]), Bar_Diameters[i]);
      sum += area;
      Show_Area_Text(left + dx + 123, top + dy + 54 + 25 * i, i, area);
    }
    Show_Area_Text(left + dx + 123, top + dy + 283, BAR_AREA_SHEET_ROWS, sum);
    // Any code other than those handled below goes round again, which recomputes and redraws all
    // areas from the current counts.
    const int code = Edit_Prop_Sheet();
    // Without a running sheet the loop would never end.
    if (code == Cancel_Code || code == ZEK_EDIT_NO_SHEET) break;
    if (code == Accept_Code) {
      // The sum of the rounded row areas, in square metres, so it agrees with the figures shown.
      result = sum;
      break;
    }
  }
  // Carries the user's shift of the sheet over to the next opening, after cancelling as well as
  // accepting.
  Sheet_Centre_X += dx;
  Sheet_Centre_Y += dy;
  Undefine_Prop_Sheet();
  return result;
}
