// Text records of a graphic block with their alignment codes, and dimension
// lines with extension lines, end marks and the length text with its raised
// tenths. Every text goes into the plot file too when one is open.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;
const double DEGREES_PER_RADIAN = 180.0 / PI;

// Record codes 9 and 10: 200 + horizontal part + vertical part.
enum { RECORD_ALIGN_BASE = 200, RECORD_ALIGN_TURNED = 256 };
// Both are fixed results of the sum above: 210 is 200 + 2 (centre) + 8 (middle), and 212 is 200 +
// 4 (right) + 8 (middle). They must stay in step with Plot_Record_Alignment.
enum { RECORD_CENTRE_MIDDLE = 210, RECORD_RIGHT_MIDDLE = 212 };
// Plot-file alignments 1 to 9: rows bottom, middle, top; columns left to right.
enum { PLOT_ALIGN_LEFT_TOP = 7, PLOT_ALIGN_CENTRE_MIDDLE = 5, PLOT_ALIGN_RIGHT_MIDDLE = 6 };

// Turns null into an empty text, so later code can use strlen or read the first character without
// its own check.
const char *Text_Or_Empty(const char *text) {
  return text ? text : "";
}

// printf-style texts: at most 254 characters, longer ones are cut.
void Format_Text(char (&buffer)[PLOT_TEXT_MAX], const char *format, va_list args) {
  buffer[0] = '\0';
  if (!format) return;
  // A negative result means the formatting failed and the buffer content can't be relied on, so
  // the text becomes empty.
  if (vsnprintf(buffer, sizeof buffer, format, args) < 0) buffer[0] = '\0';
}

// Record " 14": the angle of the following turned text in degrees.
void Write_Text_Angle_Record(void) {
  // The record gets the text angle less the rotation, while Plot_File_Text_Angle adds the two. It
  // has to be written directly before the record 3 or 10 it applies to.
  Fprintf_Checked(Oli_Graphic_File, " 14 %lf 0\n",
                  (Plot_State.text_angle - Plot_State.rotation) * DEGREES_PER_RADIAN);
}

// Angle of turned texts in the plot file, in degrees.
double Plot_File_Text_Angle(void) {
  return (Plot_State.rotation + Plot_State.text_angle) * DEGREES_PER_RADIAN;
}

// Records 9 and 10: the point twice, the alignment code and the framed text.
void Write_Box_Text_Record(int code, double x, double y, int alignment, const char *text) {
  // Without a graphic file only this record is dropped; the callers still go on to
  // Plot_File_Text_Entity.
  if (!Oli_Graphic_File) return;
  Plot_Note_Label_Record();
  // Only the record gets scaled coordinates. The plot-file call in each caller receives x and y
  // unscaled.
  const double sx = x * Plot_State.scale_x;
  const double sy = y * Plot_State.scale_y;
  Fprintf_Checked(Oli_Graphic_File, " %d %lf %lf %lf %lf %d ", code, sx, sy, sx, sy, alignment);
  Plot_Write_Framed_Text(Oli_Graphic_File, text);
  Fprintf_Checked(Oli_Graphic_File, "\n");
}

// Records 2 and 3: the scaled point and the framed text.
void Write_Point_Text_Record(int code, double x, double y, const char *text) {
  if (!Oli_Graphic_File) return;
  Plot_Note_Label_Record();
  Fprintf_Checked(Oli_Graphic_File, " %d %lf %lf ", code, x * Plot_State.scale_x,
                  y * Plot_State.scale_y);
  Plot_Write_Framed_Text(Oli_Graphic_File, text);
  Fprintf_Checked(Oli_Graphic_File, "\n");
}

// Shared path of the turned, aligned texts. The angle is tested before anything is written, so an
// infinite or NaN angle leaves no lone record 14 behind.
void Text_Aligned_Rotated(double x, double y, int vertical, int horizontal, const char *text) {
  if (!std::isfinite(Plot_State.text_angle)) return; // no direction to turn the text to
  Plot_Rotate_Point(&x, &y);
  Write_Text_Angle_Record();
  Write_Box_Text_Record(10, x, y, Plot_Record_Alignment(vertical, horizontal), text);
  Plot_File_Text_Entity(x, y, Plot_File_Alignment(vertical, horizontal), Plot_File_Text_Angle(),
                        nullptr, text);
}

} // namespace

// Bottom left gives 200 + 1 + 0 = 201, and top right gives 200 + 4 + 24 = 228.
int Plot_Record_Alignment(int vertical, int horizontal) {
  int v = 24; // top, also for unknown codes
  if (vertical == PLOT_V_BOTTOM)
    v = 0;
  else if (vertical == PLOT_V_MIDDLE)
    v = 8;
  int h = 1; // left, also for unknown codes
  if (horizontal == PLOT_H_CENTRE)
    h = 2;
  else if (horizontal == PLOT_H_RIGHT)
    h = 4;
  return RECORD_ALIGN_BASE + h + v;
}

// Middle right gives 3 + 3 = 6. One unknown code is enough to return 5 (centre middle), whereas
// Plot_Record_Alignment replaces just the unknown part, with top or left.
int Plot_File_Alignment(int vertical, int horizontal) {
  int row;
  if (vertical == PLOT_V_BOTTOM)
    row = 0;
  else if (vertical == PLOT_V_MIDDLE)
    row = 3;
  else if (vertical == PLOT_V_TOP)
    row = 6;
  else
    return PLOT_ALIGN_CENTRE_MIDDLE;
  int column;
  if (horizontal == PLOT_H_LEFT)
    column = 1;
  else if (horizontal == PLOT_H_CENTRE)
    column = 2;
  else if (horizontal == PLOT_H_RIGHT)
    column = 3;
  else
    return PLOT_ALIGN_CENTRE_MIDDLE;
  return row + column;
}

// The point is used as given, without Plot_Rotate_Point, and the text lies at angle 0.
void Plot_Text(double x, double y, const char *text) {
  text = Text_Or_Empty(text);
  Write_Point_Text_Record(2, x, y, text);
  Plot_File_Text_Entity(x, y, PLOT_ALIGN_LEFT_TOP, 0.0, "0.", text);
}

// Follows the same order as Text_Aligned_Rotated, but record 3 has no alignment code and the plot
// file is always given left top.
void Plot_Text_Rotated(double x, double y, const char *text) {
  text = Text_Or_Empty(text);
  if (!std::isfinite(Plot_State.text_angle)) return; // no direction to turn the text to
  Plot_Rotate_Point(&x, &y);
  Write_Text_Angle_Record();
  Write_Point_Text_Record(3, x, y, text);
  Plot_File_Text_Entity(x, y, PLOT_ALIGN_LEFT_TOP, Plot_File_Text_Angle(), nullptr, text);
}

void Plot_Text_Centered_Rotated(double x, double y, const char *text) {
  Text_Aligned_Rotated(x, y, PLOT_V_MIDDLE, PLOT_H_CENTRE, Text_Or_Empty(text));
}

void Plot_Text_Aligned_Rotated(double x, double y, int vertical, int horizontal, const char *format,
                               ...) {
  char text[PLOT_TEXT_MAX];
  va_list args;
  va_start(args, format);
  Format_Text(text, format, args);
  va_end(args);
  Text_Aligned_Rotated(x, y, vertical, horizontal, text);
}

void Plot_Text_Aligned(double x, double y, int vertical, int horizontal, const char *format, ...) {
  char text[PLOT_TEXT_MAX];
  va_list args;
  va_start(args, format);
  Format_Text(text, format, args);
  va_end(args);
  Write_Box_Text_Record(9, x, y, Plot_Record_Alignment(vertical, horizontal), text);
  Plot_File_Text_Entity(x, y, Plot_File_Alignment(vertical, horizontal), Plot_File_Text_Angle(),
                        nullptr, text);
}

void Plot_Text_Right_Middle(double x, double y, const char *text) {
  text = Text_Or_Empty(text);
  Write_Box_Text_Record(9, x, y, RECORD_RIGHT_MIDDLE, text);
  Plot_File_Text_Entity(x, y, PLOT_ALIGN_RIGHT_MIDDLE, 0.0, "0.", text);
}

void Plot_Text_Vertical(double x, double y, const char *text) {
  text = Text_Or_Empty(text);
  // 210 + 256 gives code 466. The turn is part of the code here, so no record 14 is needed.
  Write_Box_Text_Record(9, x, y, RECORD_CENTRE_MIDDLE + RECORD_ALIGN_TURNED, text);
  Plot_File_Text_Entity(x, y, PLOT_ALIGN_CENTRE_MIDDLE, 90.0, "90.", text);
}

// The new bits replace the old set completely; Plot_Dimension_Line tests them for suppressed
// extension lines and for dots.
void Plot_Set_Dimension_Style(unsigned int bits) {
  Plot_State.dimension_style = bits;
}

double Plot_Dimension(double x1, double y1, double x2, double y2, double text_height, int side) {
  const double length = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 1);
  // The small addition keeps a length stored just below a whole number, such as 12.9999999, from
  // being floored to 12. A length of 12.3 gives the text "12" and the raised "3"; a length of 12.0
  // leaves raised as one blank, which is not empty and is therefore still written.
  const double whole = floor(length + 0.0001);
  // The tenths stand raised behind the whole number.
  char raised[32] = " ";
  if (length - whole >= 0.05) snprintf(raised, sizeof raised, "%.0lf", (length - whole) * 10.0);
  char text[32];
  snprintf(text, sizeof text, "%.0f", whole);
  // Reckons two text heights per digit: "12" at height 0.2 and scale_max 1 is 0.8 wide.
  const double width = strlen(text) * 2.0 * text_height / Plot_State.scale_max;

  int text_side = 0;
  double text_width = width;
  // Sides -2 and 2 move the text outside only if it is wider than the whole-number length.
  // Otherwise a width of 0 makes it count as fitting, so it stays centred and is never staggered.
  if (side == -2 || side == 2) {
    if (width > whole)
      text_side = side / 2;
    else
      text_width = 0.0;
  } else if (side == -1 || side == 1) {
    text_side = side;
  }
  return Plot_Dimension_Line(x1, y1, x2, y2, text_height, text, raised, text_width, text_side);
}

// Returns how much further out a staggered text stands than the usual 0.8, in units of twice the
// text height: 2.8 - 0.8 = 2.0 or 4.0 - 0.8 = 3.2. It returns 0 for texts that are not staggered
// and for dimensions too short to draw.
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double text_height,
                           const char *text, const char *raised, double text_width, int side) {
  const double h = text_height;
  text = Text_Or_Empty(text);
  raised = Text_Or_Empty(raised);
  double result = 0.0;

  // The group and the label hold opened here are closed at the end of the function, so don't
  // return early in between.
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  // A dimension's numbers stand where the dimension puts them.
  Plot_Hold_Labels(1);
  // The points are turned once here; everything below draws unturned.
  Plot_Rotate_Point(&x1, &y1);
  Plot_Rotate_Point(&x2, &y2);
  // Both points must be turned before this reset. With rotation 0, record 14 and the plot file
  // both get the plain text_angle, which is derived from the turned points.
  Plot_State.rotation = 0.0;

  const double length = Round_To_Decimals(hypot(x2 - x1, y2 - y1), 2);
  // Nearly coincident points give no usable direction, so nothing is drawn and the stagger state
  // stays as it was.
  if (length >= 0.01) {
    const double sx = Plot_State.scale_x;
    const double sy = Plot_State.scale_y;
    Plot_Set_Line_Width_Class(1);
    Plot_File_Set_Pen(1);
    Plot_Set_Dash(0);
    Plot_File_Set_Linetype(0);

    const double a = Line_Angle(x1, y1, x2, y2);
    const double c = cos(a);
    const double s = sin(a);
    // The line runs one text height past each point. Sizes are divided by the scale because the
    // coordinates are multiplied by it on output.
    Plot_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);

    const double px[2] = {x1, x2};
    const double py[2] = {y1, y2};
    const unsigned int no_extension[2] = {DIMENSION_NO_FIRST_EXTENSION,
                                          DIMENSION_NO_SECOND_EXTENSION};
    for (int i = 0; i < 2; ++i) {
      if (Plot_State.dimension_style & no_extension[i]) continue;
      // Reaches four text heights towards the side where the text stands and two towards the
      // other.
      Plot_Line(px[i] - 4.0 * s * h / sx, py[i] + 4.0 * c * h / sy, px[i] + 2.0 * s * h / sx,
                py[i] - 2.0 * c * h / sy);
    }
    for (int i = 0; i < 2; ++i) {
      if (Plot_State.dimension_style & DIMENSION_DOTS) {
        Plot_Set_Fill_Color(0);
        Plot_Filled_Circle(px[i], py[i], 0.075 / sx);
        Plot_Arc(px[i], py[i], 0.075 / sx, 0.0, 360.0);
      } else {
        // Half the stroke's length. On a horizontal line the 45 degree turn leaves 0.4 * 1.5 = 0.6
        // text heights each way from the point.
        const double tick = h * 0.4 * sqrt(2.0) * 1.5;
        const double tx = cos(a + PI / 4.0) * tick / sx;
        double ty = sin(a + PI / 4.0) * tick / sy;
        if (Plot_State.y_descending) ty = -ty;
        Plot_Line(px[i] - tx, py[i] - ty, px[i] + tx, py[i] + ty);
      }
    }

    double angle = a;
    if (Plot_State.y_descending) angle += PI;
    angle *= Plot_State.orientation;
    while (angle > 2.0 * PI) angle -= 2.0 * PI;
    // Both text calls below read this angle, so it must be set before them.
    Plot_State.text_angle = angle;

    Plot_File_Set_Font(2);
    Plot_Set_Text_Height(2.1 * h);
    Plot_Set_Font_Selector(6);

    const double characters = static_cast<double>(strlen(text));
    double offset;
    double bx, by;
    // Without the stagger option a text that does not fit stays on the line.
    if (text_width <= length || side != 0 || !Plot_State.dimension_text_stagger) {
      offset = 2.0 * h * (0.8 / sy);
      // Half the width that Plot_Dimension reckons, because the text is centred on its point: "12"
      // at height 0.2 and scale_max 1 moves out by 0.4 and so ends at the dimension point.
      const double outwards = characters * h / Plot_State.scale_max;
      if (side == -1) {
        bx = x1 - c * outwards;
        by = y1 - s * outwards;
      } else if (side == 1) {
        bx = x2 + c * outwards;
        by = y2 + s * outwards;
      } else {
        bx = (x1 + x2) / 2.0;
        by = (y1 + y2) / 2.0;
      }
      // A text that is not staggered restarts the alternation, so the next long one takes the
      // nearer offset.
      Plot_State.dimension_stagger = 0;
    } else {
      // Texts too long for their lines: consecutive ones alternate two
      // offsets so that neighbouring texts do not overlap.
      if (Plot_State.dimension_stagger) {
        offset = 2.0 * h * (4.0 / sy);
        result = 3.2;
        Plot_State.dimension_stagger = 0;
      } else {
        offset = 2.0 * h * (2.8 / sy);
        result = 2.0;
        Plot_State.dimension_stagger = 1;
      }
      bx = (x1 + x2) / 2.0;
      by = (y1 + y2) / 2.0;
    }
    // Moves the text at right angles to the line, towards the longer part of the extension lines.
    const double text_x = bx - s * offset;
    const double text_y = by + c * offset;
    Plot_Text_Centered_Rotated(text_x, text_y, text);

    if (raised[0] != '\0') {
      Plot_Set_Text_Height(0.75 * h);
      // Steps from the centre of the number to its end, at 0.4 of the 2.1 h character height for
      // each half character width: "12" with h 0.2, sx 1 and orientation 1 gives 0.336.
      const double along = Plot_State.orientation * 0.4 * characters * (2.1 * h) / sx;
      const double across = 2.1 * h * 0.25 / sy;
      Plot_Text_Rotated(text_x + c * along - s * across, text_y + s * along + c * across, raised);
    }
  }
  Plot_Hold_Labels(0);
  Plot_End_Own_Group(&save);
  return result;
}
