// Member diagrams (values drawn as ordinates along a member axis, the way
// internal-force diagrams are drawn), x-y chart frames with axes, ticks and
// grid, and a quick chart of one point series.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

// Plot_Diagram_Frame sets this on each call and clears it when it refuses a range. While it is 0,
// Close_Diagram_Frame writes no end record and Plot_Simple_Curve draws nothing. It starts at 1 so
// that a quick curve needs no frame before it.
int Diagram_Frame_Valid = 1;

namespace {

enum { DASH_SOLID = 0, DASH_FIBRE = 1, DASH_DOTTED = 2 };
// printf with more decimals than a double holds only pads with noise.
enum { LABEL_DECIMALS_MAX = 15 };

// Callers pass a positive count, use the block without testing it and hand it back through
// Free_Doubles.
double *Alloc_Doubles(int count) {
  return static_cast<double *>(Calloc_Or_Exit(static_cast<size_t>(count) * sizeof(double)));
}

void Free_Doubles(double **block) {
  Mem_Free_Null(reinterpret_cast<void **>(block));
}

// "%.Nf" with N clamped to the decimals a label can sensibly show.
void Decimal_Format(char (&format)[16], int decimals) {
  // The clamp also bounds the text: the longest result, "%.15f", fits the 16 characters. A count
  // of 3 gives "%.3f", and -2 gives "%.0f".
  if (decimals < 0) decimals = 0;
  if (decimals > LABEL_DECIMALS_MAX) decimals = LABEL_DECIMALS_MAX;
  snprintf(format, sizeof format, "%%.%df", decimals);
}

// Decimals of tick labels: two below 0.1, one below 1, else none.
int Tick_Decimals(double step) {
  // The difference is rounded before the test, so noise in a step meant as 0.1 does not cost it a
  // decimal more. A step of 0.05 gives 2 decimals, 0.5 gives 1 and 2.0 gives none.
  if (Round_To_Decimals(step - 0.1, 2) < 0.0) return 2;
  if (Round_To_Decimals(step - 1.0, 1) < 0.0) return 1;
  return 0;
}

void Tick_Label(char (&label)[64], const char *format, double value) {
  snprintf(label, sizeof label, format, value);
}

// Ticks of the x axis with their labels and optional grid lines.
void Plot_X_Ticks(const Diagram_Frame *frame, double uy) {
  // Must be positive, or the loops below may never reach their limit; Plot_Diagram_Frame checks
  // this before the call.
  const double step = frame->X_Step;
  char format[16], label[64];
  Decimal_Format(format, Tick_Decimals(step));
  Plot_Set_Text_Height(0.2);
  for (int side = -1; side <= 1; side += 2) {
    // Each side counts outwards from k = 1, so the origin gets no tick. Multiplying by k instead
    // of adding up steps keeps rounding errors from piling up.
    for (int k = 1;; ++k) {
      const double v = side * k * step;
      // A tick falling on the end of the axis is left out. With 0 to 100 and a step of 25, the
      // left pass stops at once at -25 and the right pass draws 25, 50 and 75.
      if (side < 0 ? !(v > frame->X_Min) : !(v < frame->X_Max)) break;
      Tick_Label(label, format, v);
      const int y_up = frame->Y_Direction == 0;
      if (side < 0) {
        Plot_Text_Aligned_Rotated(v, y_up ? -2.0 * uy : 1.5 * uy, y_up ? PLOT_V_TOP : PLOT_V_BOTTOM,
                                  PLOT_H_CENTRE, "%s", label);
      } else {
        Plot_Text_Aligned_Rotated(v, y_up ? -2.0 * uy : -1.5 * uy,
                                  y_up ? PLOT_V_BOTTOM : PLOT_V_TOP, PLOT_H_CENTRE, "%s", label);
      }
      // Width and dash are set for each tick because the grid line of the tick before leaves them
      // thin and dotted.
      Plot_Set_Line_Width_Class(2);
      Plot_Set_Dash(DASH_SOLID);
      Plot_Line(v, -uy, v, uy);
      if (frame->Grid) {
        Plot_Set_Line_Width_Class(1);
        Plot_Set_Dash(DASH_DOTTED);
        Plot_Line(v, frame->Y_Min, v, frame->Y_Max);
      }
    }
  }
}

// Ticks of the y axis, labels on the side away from the chart.
void Plot_Y_Ticks(const Diagram_Frame *frame, double ux) {
  // Needs a positive step for the same reason as in Plot_X_Ticks; the walk outwards from 0 is also
  // the same.
  const double step = frame->Y_Step;
  char format[16], label[64];
  Decimal_Format(format, Tick_Decimals(step));
  Plot_Set_Text_Height(0.2);
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 1;; ++k) {
      const double v = side * k * step;
      if (side < 0 ? !(v > frame->Y_Min) : !(v < frame->Y_Max)) break;
      Tick_Label(label, format, v);
      if (frame->X_Direction == 1)
        Plot_Text_Aligned_Rotated(-1.5 * ux, v, PLOT_V_MIDDLE, PLOT_H_RIGHT, "%s", label);
      else
        Plot_Text_Aligned_Rotated(1.5 * ux, v, PLOT_V_MIDDLE, PLOT_H_LEFT, "%s", label);
      Plot_Set_Line_Width_Class(2);
      Plot_Set_Dash(DASH_SOLID);
      Plot_Line(-ux, v, ux, v);
      if (frame->Grid) {
        Plot_Set_Line_Width_Class(1);
        Plot_Set_Dash(DASH_DOTTED);
        Plot_Line(frame->X_Min, v, frame->X_Max, v);
      }
    }
  }
}

// Smallest and largest value of a series, widened to contain 0.
void Range_With_Zero(int count, const double *values, double *low, double *high) {
  // Needs at least one value. A series from 3 to 8 yields 0 to 8, one from -5 to -2 yields -5 to
  // 0, and all zeros yield an empty range, which Plot_Simple_Curve turns away.
  const double smallest = values[Find_MinMax_Index(count, values, 0)];
  const double largest = values[Find_MinMax_Index(count, values, 1)];
  *low = smallest < 0.0 ? smallest : 0.0;
  *high = largest > 0.0 ? largest : 0.0;
}

} // namespace

// ---- Member diagram ---------------------------------------------------

void Init_Member_Diagram(Member_Diagram *diagram, int count) {
  // Overwrites the array pointers without freeing them, so a diagram that already owns arrays must
  // go through Free_Member_Diagram first. A count of 0 or less leaves both pointers null.
  if (!diagram) return;
  memset(diagram, 0, sizeof *diagram);
  diagram->Fill_Color = 11;
  diagram->Fibre_Line = 1;
  diagram->Option = 2;
  diagram->Count = count;
  diagram->Value_Scale = 1.0;
  diagram->Label_Offset = 0.3;
  diagram->Decimals = 2;
  // With Flip set, positive values are drawn on the side of the fibre line; with 0 they go to the
  // other side.
  diagram->Flip = 1;
  if (count > 0) {
    diagram->Positions = Alloc_Doubles(count);
    diagram->Values = Alloc_Doubles(count);
    for (int i = 0; i < count; ++i) diagram->Positions[i] = diagram->Values[i] = 0.0;
  }
}

// Makes a deep copy: each diagram owns its arrays. The destination must have been initialised
// before, because its old pointers are resized or freed here.
void Copy_Member_Diagram(Member_Diagram *destination, const Member_Diagram *source) {
  if (!destination || !source || destination == source) return;
  Copy_Text_Bounded(destination->Name, source->Name, sizeof destination->Name);
  destination->Fill_Color = source->Fill_Color;
  destination->X1 = source->X1;
  destination->Y1 = source->Y1;
  destination->X2 = source->X2;
  destination->Y2 = source->Y2;
  destination->Fibre_Line = source->Fibre_Line;
  destination->Option = source->Option;
  destination->Count = source->Count;
  destination->Value_Scale = source->Value_Scale;
  destination->Label_Offset = source->Label_Offset;
  destination->Decimals = source->Decimals;
  destination->Flip = source->Flip;
  // An empty source releases the destination's arrays, so none from an earlier, longer series stay
  // behind a count of 0.
  if (source->Count <= 0) {
    Free_Doubles(&destination->Positions);
    Free_Doubles(&destination->Values);
    return;
  }
  const size_t size = static_cast<size_t>(source->Count) * sizeof(double);
  destination->Positions = static_cast<double *>(Realloc_Or_Exit(destination->Positions, size, 0));
  destination->Values = static_cast<double *>(Realloc_Or_Exit(destination->Values, size, 0));
  for (int i = 0; i < source->Count; ++i) {
    // A source with a count but no arrays is copied as a series of zeros.
    destination->Positions[i] = source->Positions ? source->Positions[i] : 0.0;
    destination->Values[i] = source->Values ? source->Values[i] : 0.0;
  }
}

void Free_Member_Diagram(Member_Diagram *diagram) {
  if (!diagram) return;
  Free_Doubles(&diagram->Positions);
  Free_Doubles(&diagram->Values);
}

// Works out all points in a frame turned so that the member lies parallel to x, turns them back to
// model coordinates and only then draws. Needs an open graphic, since paper sizes are divided by
// Plot_State.scale_y.
void Plot_Member_Diagram(const Member_Diagram *diagram) {
  if (!diagram) return;
  const int n = diagram->Count;
  const double length = hypot(diagram->X2 - diagram->X1, diagram->Y2 - diagram->Y1);
  // Members shorter than 0.1 cm on paper are skipped: at 0.5 cm per unit, a length of 0.15 gives
  // 0.075. Returning here, before the arrays are allocated, leaves nothing to free.
  if (length * Plot_State.scale_y < 0.1 || n <= 0) return;
  // Free_Member_Diagram leaves Count as it was, so a positive count alone does not prove that the
  // arrays exist.
  if (!diagram->Positions || !diagram->Values) return;

  // X, Y: ordinate points, then the end and the start point; A, B: feet on
  // the axis; C, D: label points.
  double *X = Alloc_Doubles(n + 2), *Y = Alloc_Doubles(n + 2);
  double *A = Alloc_Doubles(n), *B = Alloc_Doubles(n);
  double *C = Alloc_Doubles(n), *D = Alloc_Doubles(n);
  // Label_Offset is in cm on paper: 0.3 at a scale of 0.5 becomes 0.6 model units.
  const double label_offset = diagram->Label_Offset / Plot_State.scale_y;
  const double angle = Line_Angle(diagram->X1, diagram->Y1, diagram->X2, diagram->Y2);
  const double sign = diagram->Flip ? -1.0 : 1.0;

  // In the member's frame the axis runs parallel to x.
  X[n] = diagram->X2;
  // The end comes before the start so that the outline runs along the ordinates, down to the end
  // of the member and back to its start without crossing itself.
  Y[n] = diagram->Y2;
  X[n + 1] = diagram->X1;
  Y[n + 1] = diagram->Y1;
  // Turns about the origin without a shift, so the same call with -angle undoes it exactly.
  Transform_Points_To_Local(X + n, Y + n, 2, 0.0, 0.0, angle, 1.0);
  for (int i = 0; i < n; ++i) {
    // Positions count from the first point of the member. One past the end, such as 4.001 on a
    // length of 4, is pulled back to the end.
    const double p = fmin(diagram->Positions[i], length);
    A[i] = X[n + 1] + p;
    B[i] = Y[n + 1];
    X[i] = A[i];
    // With Flip set, a scale of 0.5 and a value of 3, the point lies 1.5 below the axis in the
    // turned frame.
    Y[i] = B[i] + sign * diagram->Value_Scale * diagram->Values[i];
    C[i] = A[i];
    // The label moves on in the direction of its ordinate, so it stands beyond the tip and not on
    // the line. A value of 0 is treated like a negative one.
    D[i] = diagram->Values[i] > 0.0 ? Y[i] + sign * label_offset : Y[i] - sign * label_offset;
  }
  Transform_Points_To_Local(X, Y, n + 2, 0.0, 0.0, -angle, 1.0);
  Transform_Points_To_Local(A, B, n, 0.0, 0.0, -angle, 1.0);
  Transform_Points_To_Local(C, D, n, 0.0, 0.0, -angle, 1.0);

  // Filled area and its outline: ordinates, end point, start point.
  Plot_Set_Dash(DASH_SOLID);
  Plot_Set_Line_Width_Class(1);
  // A negative colour writes no record, so the fill already in force applies.
  if (diagram->Fill_Color >= 0) Plot_Write_Fill_Record(diagram->Fill_Color);
  if (Plot_State.filling_switch) Plot_Polygon(n + 2, X, Y);
  Plot_Polyline(n + 2, X, Y);

  // Ordinates; labels at both ends and where the slope turns, the turning
  // points marked by a circled sign.
  char format[16];
  Decimal_Format(format, diagram->Decimals);
  const double mark_diameter = 0.25 / Plot_State.scale_y;
  double previous = 0.0;
  for (int i = 0; i < n; ++i) {
    const double next = i < n - 1 ? diagram->Values[i + 1] - diagram->Values[i] : previous;
    // A slope of 0 counts as rising. For 0, 5, 3 the slopes are 5 and -2, so the middle point
    // turns and is marked; the last point reuses the slope before it and so cannot turn.
    const int turns = (previous < 0.0 && next >= 0.0) || (previous >= 0.0 && next < 0.0);
    Plot_Line(A[i], B[i], X[i], Y[i]);
    if (i == 0 || i == n - 1 || turns) {
      char label[64];
      snprintf(label, sizeof label, format, diagram->Values[i]);
      Plot_Text_Aligned(C[i], D[i], PLOT_V_MIDDLE, PLOT_H_CENTRE, "%s", label);
    }
    if (turns) {
      const double mx = (A[i] + X[i]) / 2.0, my = (B[i] + Y[i]) / 2.0;
      // The disc is drawn first, then its outline and the sign, so that the fill does not cover
      // them.
      Plot_Write_Fill_Record(0);
      Plot_Filled_Circle(mx, my, mark_diameter);
      Plot_Set_Line_Width_Class(1);
      Plot_Arc(mx, my, mark_diameter, 0.0, 360.0);
      Plot_Text_Aligned(mx, my, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%c",
                        diagram->Values[i] < 0.0 ? '-' : '+');
    }
    previous = next;
  }

  // Member axis, and the fibre line beside it on the right.
  Plot_Set_Dash(DASH_SOLID);
  Plot_Set_Line_Width_Class(3);
  Plot_Line(diagram->X1, diagram->Y1, diagram->X2, diagram->Y2);
  if (diagram->Fibre_Line) {
    double fx[2] = {diagram->X1, diagram->X2};
    double fy[2] = {diagram->Y1, diagram->Y2};
    // The line is shifted in the turned frame, where sideways is simply y, by 0.1 cm on paper.
    // Flip has no influence on its side.
    Transform_Points_To_Local(fx, fy, 2, 0.0, 0.0, angle, 1.0);
    fy[0] -= 0.1 / Plot_State.scale_y;
    fy[1] -= 0.1 / Plot_State.scale_y;
    Transform_Points_To_Local(fx, fy, 2, 0.0, 0.0, -angle, 1.0);
    Plot_Set_Line_Width_Class(1);
    Plot_Set_Dash(DASH_FIBRE);
    Plot_Line(fx[0], fy[0], fx[1], fy[1]);
  }

  Free_Doubles(&X);
  Free_Doubles(&Y);
  Free_Doubles(&A);
  Free_Doubles(&B);
  Free_Doubles(&C);
  Free_Doubles(&D);
}

// ---- Chart frame and quick curve --------------------------------------

Diagram_Frame *Init_Diagram_Frame(Diagram_Frame *frame) {
  if (!frame) return frame;
  memset(frame, 0, sizeof *frame);
  frame->Width = frame->Height = 5.0;
  frame->Margin_Top = frame->Margin_Right = frame->Margin_Bottom = frame->Margin_Left = 0.5;
  frame->X_Min = frame->Y_Min = 0.0;
  frame->X_Max = frame->Y_Max = 100.0;
  frame->X_Direction = 1;
  frame->Y_Direction = 0;
  // Ticks are drawn only for a positive step, so -1 means an axis without ticks until the caller
  // sets one.
  frame->X_Step = frame->Y_Step = -1.0;
  frame->Grid = 0;
  return frame;
}

int Plot_Diagram_Frame(FILE *stream, const Diagram_Frame *frame) {
  Diagram_Frame_Valid = 1;
  // Ranges are rounded to 3 decimals, so one of 0.0004 is refused as well as an empty or reversed
  // one. This keeps the divisions below from a zero range.
  if (!frame || Round_To_Decimals(frame->X_Max - frame->X_Min, 3) <= 0.0 ||
      Round_To_Decimals(frame->Y_Max - frame->Y_Min, 3) <= 0.0) {
    Diagram_Frame_Valid = 0;
    return 1;
  }
  // Paper cm per value unit, after the margins are taken off. The defaults give (5 - 0.5 - 0.5) /
  // 100 = 0.04.
  const double sx =
      (frame->Width - frame->Margin_Left - frame->Margin_Right) / (frame->X_Max - frame->X_Min);
  const double sy =
      (frame->Height - frame->Margin_Top - frame->Margin_Bottom) / (frame->Y_Max - frame->Y_Min);

  double xa, xb, ya, yb;
  // The corners are in value units, so margins are divided by the scale: at 0.04 the defaults give
  // -12.5 and 112.5. In the other direction the window runs from the high value to the low one,
  // which mirrors the axis.
  if (frame->X_Direction == 1) {
    xa = frame->X_Min - frame->Margin_Left / sx;
    xb = frame->X_Max + frame->Margin_Right / sx;
  } else {
    xa = frame->X_Max + frame->Margin_Left / sx;
    xb = frame->X_Min - frame->Margin_Right / sx;
  }
  if (frame->Y_Direction == 0) {
    ya = frame->Y_Min - frame->Margin_Bottom / sy;
    yb = frame->Y_Max + frame->Margin_Top / sy;
  } else {
    ya = frame->Y_Max + frame->Margin_Bottom / sy;
    yb = frame->Y_Min - frame->Margin_Top / sy;
  }
  Plot_Open_Grafic(stream, xa, ya, xb, yb, sx, sy, 0.0, nullptr);
  const double ux = 0.1 / sx, uy = 0.1 / sy; // 0.1 cm in value units

  // x axis with its arrow head and title.
  Plot_Set_Text_Height(0.25);
  Fprintf_Checked(Oli_Graphic_File, " 16 %lf\n", 2.0);
  Plot_Set_Dash(DASH_SOLID);
  Plot_Line(frame->X_Min, 0.0, frame->X_Max, 0.0);
  if (Plot_State.filling_switch) {
    // The tip lies 0.2 cm beyond the axis end. Adding to X_Max also points it outwards when the
    // axis is mirrored, because the window is mirrored with it.
    double hx[3] = {frame->X_Max + 2.0 * ux, frame->X_Max, frame->X_Max};
    double hy[3] = {0.0, -uy, uy};
    Plot_Triangle(hx, hy);
  }
  Plot_Text_Aligned_Rotated(frame->X_Max + 3.0 * ux, 0.0, PLOT_V_MIDDLE,
                            frame->X_Direction == 3 ? PLOT_H_RIGHT : PLOT_H_LEFT, "%s",
                            frame->X_Title);
  if (frame->X_Step > 0.0) Plot_X_Ticks(frame, uy);

  // y axis with its arrow head and title.
  Plot_Set_Line_Width_Class(2);
  Plot_Set_Text_Height(0.25);
  Plot_Set_Dash(DASH_SOLID);
  Plot_Line(0.0, frame->Y_Min, 0.0, frame->Y_Max);
  if (Plot_State.filling_switch) {
    double hx[3] = {0.0, -ux, ux};
    double hy[3] = {frame->Y_Max + 2.0 * uy, frame->Y_Max, frame->Y_Max};
    Plot_Triangle(hx, hy);
  }
  // The title stands beyond the arrow head: above it while y grows upwards
  // (hanging from the point would lay it over the head).
  int title_vertical =
      frame->Y_Direction == 0 || frame->Y_Direction == 2 ? PLOT_V_BOTTOM : PLOT_V_TOP;
  Plot_Text_Aligned_Rotated(0.0, frame->Y_Max + 2.5 * uy, title_vertical, PLOT_H_CENTRE, "%s",
                            frame->Y_Title);
  if (frame->Y_Step > 0.0) Plot_Y_Ticks(frame, ux);
  return 0;
}

void Close_Diagram_Frame(void) {
  // A refused frame opened no graphic, so an end record would have nothing to close.
  if (Diagram_Frame_Valid) Fprintf_Checked(Oli_Graphic_File, " -1\n");
}

// Writes a whole graphic by itself, from header to end record, and replaces the current output
// stream and the scales in Plot_State. No Close_Diagram_Frame call may follow for it, as that
// would write a second end record.
void Plot_Simple_Curve(FILE *stream, int count, const double *x, const double *y, int x_direction,
                       int y_direction, double width, double height) {
  if (!Diagram_Frame_Valid) return;
  // No points, or a series along one axis only, leaves no range to scale.
  if (count < 1 || !x || !y) return;
  double x_low, x_high, y_low, y_high;
  Range_With_Zero(count, x, &x_low, &x_high);
  Range_With_Zero(count, y, &y_low, &y_high);
  // Written as a negated comparison so that a range that is not a number is turned away too.
  if (!(x_high - x_low > 0.0) || !(y_high - y_low > 0.0)) return;

  Oli_Graphic_File = stream;
  Plot_State.dimension_stagger = 0;
  // Width and height cover the values alone; the margins come on top. A width of 8 for x from 0 to
  // 4 gives a scale of 2 and a window from -1 to 9.
  Plot_State.scale_x = width / (x_high - x_low);
  Plot_State.scale_y = height / (y_high - y_low);
  Plot_State.scale_min = fmin(Plot_State.scale_x, Plot_State.scale_y);
  Plot_State.scale_max = fmax(Plot_State.scale_x, Plot_State.scale_y);
  Plot_State.text_factor = 0.3 / Plot_State.scale_max;
  Plot_State.text_angle = 0.0;
  Plot_State.rotation = 0.0;
  Plot_State.orientation = 1;

  // The window with 1 cm of margin on every side.
  const double sx = Plot_State.scale_x, sy = Plot_State.scale_y;
  // These corners are already in cm, unlike the value units that Plot_Diagram_Frame hands to
  // Plot_Open_Grafic.
  const double xa = x_low * sx - 1.0, xb = x_high * sx + 1.0;
  const double ya = y_low * sy - 1.0, yb = y_high * sy + 1.0;
  Fprintf_Checked(Oli_Graphic_File, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
  Fprintf_Checked(Oli_Graphic_File, "%d\n", -1);
  Fprintf_Checked(Oli_Graphic_File, "%lf %lf %lf %lf\n", x_direction == 1 ? xa : xb,
                  x_direction == 1 ? xb : xa, y_direction == 0 ? ya : yb,
                  y_direction == 0 ? yb : ya);

  Plot_Line(x_low, 0.0, x_high, 0.0);
  Plot_Line(0.0, y_low, 0.0, y_high);
  // A single point draws no segment, only the two axes.
  for (int i = 0; i + 1 < count; ++i) Plot_Line(x[i], y[i], x[i + 1], y[i + 1]);
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
}
