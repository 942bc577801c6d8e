// Dimension texts in a chosen unit or in metres, dimensions moved off their
// points, and dimension chains over a list of point records.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "priv/wtools/polygon.h"
#include "priv/wtools/sorting.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekgeom.h"

namespace {

// Passed to every Zek_Malloc and Zek_Free in this file together with the current line and the tag
// "point".
const char *const Source = "wtools/woliplot_dimensions";
// Keeps lengths of 100 units and more whole and lengths below 1 m in metres.
const unsigned int DIMENSION_WHOLE_UNITS = 0x10;
// Compared with fabs(divisor), so a negative divisor passes as long as its magnitude is large
// enough.
const double DIVISOR_MIN = 1e-5;
// Neighbours closer than this along an axis chain get no dimension.
const double AXIS_PAIR_MIN = 1e-5;

// Size of the buffers for the main text and for the raised digit.
enum { TEXT_SIZE = 64 };

// A centimetre fraction that earns the raised "5".
bool Is_Half(double fraction) {
  // Rounding to two decimals first decides values next to the limits: 0.246 becomes 0.25 and
  // counts as a half, 0.746 becomes 0.75 and does not.
  const double f = Round_To_Decimals(fraction, 2);
  return f >= 0.25 && f < 0.74999;
}

// One dimension between two point records in the unit the chain names.
double Dimension_In_Unit(const double *p, const double *q, const char *unit, double text_height,
                         double divisor, int side) {
  // Only "cm" uses the divisor. A null unit or any other name than "cm" and "mm" ends in the metre
  // text, which ignores side as well.
  if (unit && strcmp(unit, "cm") == 0) {
    if (fabs(divisor) < DIVISOR_MIN) return 0.0;
    return Plot_Dimension_Scaled(side, p[0], p[1], q[0], q[1], text_height, divisor);
  }
  if (unit && strcmp(unit, "mm") == 0)
    return Plot_Dimension(p[0], p[1], q[0], q[1], text_height, side);
  return Plot_Dimension_Metres(p[0], p[1], q[0], q[1], text_height);
}

// Clears the slot after freeing its record, so that a later pass over the list finds null there
// and not a dangling pointer.
void Free_Point(PtrArr *list, int index) {
  Zek_Free(Source, __LINE__, "point", Get_PtrArr_Item(list, index));
  Set_PtrArr_Item(list, index, nullptr);
}

// Frees every point record and empties the list.
void Free_Points(PtrArr *list) {
  // Free_PtrArr comes last because the loop still reads the slots.
  const int count = Get_PtrArr_Count(list);
  for (int i = 0; i < count; ++i) Free_Point(list, i);
  Free_PtrArr(list);
}

// Null records go last in every order.
bool Order_Nulls(const double *a, const double *b, int *result) {
  // Returns false when both records exist, leaving the comparison to the caller; otherwise *result
  // is final, with 0 for two nulls.
  if (a && b) return false;
  *result = a ? -1 : (b ? 1 : 0);
  return true;
}

// The arguments are the point records themselves, not addresses of list slots as qsort would pass
// them. Coordinate 0 is x and 1 is y.
int Compare_Coordinate(const void *a, const void *b, int coordinate, int descending) {
  const double *p = static_cast<const double *>(a);
  const double *q = static_cast<const double *>(b);
  int result;
  if (Order_Nulls(p, q, &result)) return result;
  if (p[coordinate] == q[coordinate]) return 0;
  const bool p_first = descending ? p[coordinate] > q[coordinate] : p[coordinate] < q[coordinate];
  return p_first ? -1 : 1;
}

} // namespace

double Plot_Dimension_Scaled(int side, double x1, double y1, double x2, double y2,
                             double text_height, double divisor) {
  // The divisor's magnitude scales the length, while its sign picks the form of the raised digit
  // further down.
  const double magnitude = fabs(divisor);
  // A divisor of 0 has no length to show; it would print "inf".
  if (!(magnitude > 0.0)) return 0.0;
  // With a divisor of 0.01, a distance of 2.534 gives 253.4. The small addend before floor keeps a
  // value stored just under a whole number from losing a full unit.
  double value = Round_To_Decimals(hypot(x2 - x1, y2 - y1) / magnitude, 1);
  if (!std::isfinite(value)) return 0.0;
  double whole = floor(value + 0.0001);

  char raised[TEXT_SIZE] = "";
  // A negative divisor shows the exact tenth: 12.3 becomes "12" with a raised "3", and 12.0 gets a
  // raised "0".
  if (divisor <= 0.0) {
    snprintf(raised, sizeof raised, "%.0lf", (value - whole) * 10.0);
  } else {
    // A positive divisor rounds to halves. As value has one decimal, 12.2 gives "12", 12.3 to 12.7
    // give "12" with a raised "5", and 12.8 gives "13".
    const double fraction = value - whole;
    if (fraction >= 0.74999) {
      whole += 1.0;
      // The width test below compares against value, so it has to follow the rounded-up number.
      value = whole;
    } else if (fraction >= 0.25) {
      strcpy(raised, "5");
    }
  }

  char text[TEXT_SIZE];
  // From 100 units on the text is divided by 100, so 253 prints as "2.53", unless the style bit
  // keeps it whole.
  if (whole < 100.0 || (Plot_State.dimension_style & DIMENSION_WHOLE_UNITS))
    snprintf(text, sizeof text, "%.0f", whole);
  else
    snprintf(text, sizeof text, "%.2f", whole / 100.0);

  // Estimated text width in the same unit as value, which is why magnitude is in the denominator.
  // The raised digit is not counted.
  const double width =
      static_cast<double>(strlen(text)) * 2.0 * text_height / (magnitude * Plot_State.scale_max);
  int text_side;
  double shift = 0.0;
  // Side 2 or -2 moves the text aside only if it is wider than the dimension: it becomes 1 or -1
  // then and 0 otherwise, with no shift in either case.
  if ((side == -2 || side == 2) && width > value) {
    text_side = side / 2;
  } else if (side == -2 || side == 2) {
    text_side = 0;
  } else {
    text_side = (side == -1 || side == 1) ? side : 0;
    // Multiplying by magnitude turns the width back into drawing units.
    shift = width * magnitude;
  }
  return Plot_Dimension_Line(x1, y1, x2, y2, text_height, text, raised, shift, text_side);
}

// Sets a higher bar than Plot_Dimension_Scaled, which itself turns away only a divisor without
// magnitude: anything below DIVISOR_MIN draws nothing. Note that side stands last here and first
// there.
double Plot_Dimension_Scaled_Checked(double x1, double y1, double x2, double y2, double text_height,
                                     double divisor, int side) {
  if (fabs(divisor) < DIVISOR_MIN) return 0.0;
  return Plot_Dimension_Scaled(side, x1, y1, x2, y2, text_height, divisor);
}

double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double text_height) {
  const double metres = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 3);
  // Lengths under 1 cm draw nothing. The negated comparison also catches NaN.
  if (!(metres >= 0.01) || !std::isfinite(metres)) return 0.0;
  const double centimetres = 100.0 * metres;
  // 0.29 * 100 comes out slightly below 29 in floating point; the addend still makes whole 29, and
  // fraction is then a tiny negative number that counts as no half.
  double whole = floor(centimetres + 0.0001);
  const double fraction = centimetres - whole;

  char text[TEXT_SIZE];
  char raised[TEXT_SIZE] = "";
  // 0.365 gives "36" with a raised "5", while 0.368 is no half and prints rounded as "37".
  if (metres < 1.0 && !(Plot_State.dimension_style & DIMENSION_WHOLE_UNITS)) {
    // Below 1 m in centimetres, a half centimetre raised.
    if (Is_Half(fraction)) {
      snprintf(text, sizeof text, "%d", static_cast<int>(whole));
      strcpy(raised, "5");
    } else {
      snprintf(text, sizeof text, "%.0f", centimetres);
    }
  } else {
    // In metres; a length below 1 m keeps its "0." in front of the
    // centimetres here as well.
    if (Round_To_Decimals(centimetres - 0.75 - whole, 2) >= 0.0) whole += 1.0;
    snprintf(text, sizeof text, "%.2f", whole / 100.0);
    if (Is_Half(fraction)) strcpy(raised, "5");
  }
  const double shift = static_cast<double>(strlen(text)) * 1.68 * text_height / Plot_State.scale_x;
  return Plot_Dimension_Line(x1, y1, x2, y2, text_height, text, raised, shift, 0);
}

// Moves both points by offset along the normal of the line, so the measured length stays the same.
// From (0, 0) to (4, 0) with offset 0.5 the dimension lies at y = 0.5; a negative offset puts it
// on the other side. For coinciding points atan2 gives 0 and the shift runs along y.
double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                             double text_height, int side) {
  const double t = atan2(y2 - y1, x2 - x1);
  const double dx = -sin(t) * offset;
  const double dy = cos(t) * offset;
  return Plot_Dimension(x1 + dx, y1 + dy, x2 + dx, y2 + dy, text_height, side);
}

void Plot_Dimension_Points_Along(int count, const double *x, const double *y, double x1, double y1,
                                 double x2, double y2, double text_height) {
  if (count < 2 || !x || !y) return;
  // The projection overwrites its arrays, so it works on copies and the caller's points stay as
  // they are.
  double *px = nullptr;
  double *py = nullptr;
  Copy_Double_Array_Alloc(count, &px, x);
  Copy_Double_Array_Alloc(count, &py, y);
  Project_Points_On_Line(count, px, py, x1, y1, x2, y2);

  // Sorting an index leaves px and py untouched, so that each x keeps its y.
  int *order = static_cast<int *>(Calloc_Or_Exit(static_cast<size_t>(count) * sizeof(int)));
  // A line that is vertical to five decimals has no usable x order and is sorted by y. The flag
  // follows the direction from the first line point to the second.
  if (Round_To_Decimals(fabs(x2 - x1), 5) != 0.0)
    Sort_Index_By_Values_Dir(count, px, order, x1 < x2);
  else
    Sort_Index_By_Values_Dir(count, py, order, y1 < y2);
  for (int i = 0; i + 1 < count; ++i) {
    const int a = order[i];
    const int b = order[i + 1];
    Plot_Dimension_Metres(px[a], py[a], px[b], py[b], text_height);
  }
  Mem_Free_Null(reinterpret_cast<void **>(&px));
  Mem_Free_Null(reinterpret_cast<void **>(&py));
  Mem_Free_Null(reinterpret_cast<void **>(&order));
}

// Appends a record of two doubles, x then y, which the list owns from then on; the chain routines
// free it. Returns 1 on success and 0 for a null list or a failed allocation or insertion.
int Add_Dimension_Point(PtrArr *list, double x, double y) {
  if (!list) return 0;
  double *point = static_cast<double *>(Zek_Malloc(Source, __LINE__, "point", 2 * sizeof(double)));
  if (!point) return 0;
  point[0] = x;
  point[1] = y;
  if (!Insert_PtrArr_Item(list, Get_PtrArr_Count(list), point)) {
    // The list did not take the record, so it has to be freed here.
    Zek_Free(Source, __LINE__, "point", point);
    return 0;
  }
  return 1;
}

// Sort code 2 orders the points by ascending x.
double Plot_Dimension_Chain(PtrArr *list, const char *unit, double x, double y, double angle,
                            double text_height, double divisor, int side) {
  return Plot_Dimension_Chain_Sorted(list, unit, x, y, angle, text_height, divisor, side, 2);
}

// Draws one dimension between each pair of neighbours and returns the largest result. With two or
// more entries the records are moved, freed and the list emptied; with fewer the list stays as it
// came.
double Plot_Dimension_Chain_Sorted(PtrArr *list, const char *unit, double x, double y, double angle,
                                   double text_height, double divisor, int side, int sort_code) {
  const int count = Get_PtrArr_Count(list);
  if (count < 2) return 0.0;

  // Every point onto the line through the reference point.
  Transform_Points_To_Local(&x, &y, 1, 0.0, 0.0, angle, 1.0);
  for (int i = 0; i < count; ++i) {
    double *point = static_cast<double *>(Get_PtrArr_Item(list, i));
    if (!point) continue;
    Transform_Points_To_Local(&point[0], &point[1], 1, 0.0, 0.0, angle, 1.0);
    // In the turned frame the chain runs along x, so taking over the reference point's y is the
    // projection. At angle 0 with reference y = 2, the point (3, 5) becomes (3, 2).
    point[1] = y;
    Transform_Points_To_Global(&point[0], &point[1], 1, 0.0, 0.0, angle, 1.0);
    Set_PtrArr_Item(list, i, point);
  }

  // Sorting has to follow the projection, since it compares the moved coordinates. Any other code
  // keeps the order of the list.
  switch (sort_code) {
  case 1:
    Sort_PtrArr(list, Compare_Points_X_Descending);
    break;
  case 2:
    Sort_PtrArr(list, Compare_Points_X_Ascending);
    break;
  case 3:
    Sort_PtrArr(list, Compare_Points_Y_Descending);
    break;
  case 4:
    Sort_PtrArr(list, Compare_Points_Y_Ascending);
    break;
  default:
    break;
  }

  double result = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    const double *p = static_cast<const double *>(Get_PtrArr_Item(list, i));
    const double *q = static_cast<const double *>(Get_PtrArr_Item(list, i + 1));
    if (p && q) result = fmax(result, Dimension_In_Unit(p, q, unit, text_height, divisor, side));
    // Record i has served both its dimensions by now; record i + 1 is still needed as the next
    // start.
    Free_Point(list, i);
  }
  // Frees the last record, which the loop never reaches, and then the list.
  Free_Points(list);
  return result;
}

// Directions 0 and 2 run along x, 1 and 3 along y; 0 and 1 sort descending, 2 and 3 ascending.
// Fewer than two entries or another direction returns before the list is touched; otherwise it is
// used up.
double Plot_Dimension_Chain_Axis(PtrArr *list, const char *unit, int direction, double position,
                                 double text_height, double divisor, int side) {
  const int count = Get_PtrArr_Count(list);
  if (count < 2) return 0.0;
  int (*compare)(const void *, const void *);
  switch (direction) {
  case 0:
    compare = Compare_Points_X_Descending;
    break;
  case 1:
    compare = Compare_Points_Y_Descending;
    break;
  case 2:
    compare = Compare_Points_X_Ascending;
    break;
  case 3:
    compare = Compare_Points_Y_Ascending;
    break;
  default:
    return 0.0;
  }
  // Horizontal chains sort by x and lie at y = position; vertical ones the
  // other way round.
  const int along = direction % 2 == 0 ? 0 : 1;
  const int across = 1 - along;
  Sort_PtrArr(list, compare);

  double result = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    double *p = static_cast<double *>(Get_PtrArr_Item(list, i));
    double *q = static_cast<double *>(Get_PtrArr_Item(list, i + 1));
    // Compares only along the chain, so points that differ just across it count as one place and
    // get no dimension of length 0.
    if (!p || !q || fabs(q[along] - p[along]) < AXIS_PAIR_MIN) continue;
    // Overwriting the cross coordinate makes the dimension measure along the axis only: (1, 7) and
    // (4, 9) at position 2 become (1, 2) and (4, 2), length 3.
    p[across] = position;
    q[across] = position;
    result = fmax(result, Dimension_In_Unit(p, q, unit, text_height, divisor, side));
  }
  Free_Points(list);
  return result;
}

// The four comparators bind coordinate and direction, as Sort_PtrArr takes a function of two
// arguments only.
int Compare_Points_X_Descending(const void *a, const void *b) {
  return Compare_Coordinate(a, b, 0, 1);
}

int Compare_Points_X_Ascending(const void *a, const void *b) {
  return Compare_Coordinate(a, b, 0, 0);
}

int Compare_Points_Y_Descending(const void *a, const void *b) {
  return Compare_Coordinate(a, b, 1, 1);
}

int Compare_Points_Y_Ascending(const void *a, const void *b) {
  return Compare_Coordinate(a, b, 1, 0);
}
