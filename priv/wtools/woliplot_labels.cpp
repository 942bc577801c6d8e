// Labels of the list graphic: texts in a box or a circle painted in fill
// colour 0 (position and point numbers), bold texts written four times with
// a tiny shift, and labels on an underline with a leader to their point.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"

namespace {

// Formatted labels: at most 255 characters, longer ones are cut.
typedef char Label_Text[PLOT_TEXT_MAX + 1];

void Format_Label(Label_Text &buffer, const char *format, va_list args) {
  buffer[0] = '\0';
  if (!format) return;
  if (vsnprintf(buffer, sizeof buffer, format, args) < 0) buffer[0] = '\0';
}

// A label sized by a zero or broken scale has no size: nothing is drawn
// rather than records with infinite coordinates.
int Label_Scale_Usable(double text_height, double scale) {
  return scale != 0.0 && std::isfinite(text_height / scale);
}

// The leader from the point described to the nearer end of the underline,
// then the underline; 1 when the leader went to its far end xe.
int Draw_Leader(double x1, double y1, double x2, double y2, double xe) {
  const int to_end = (x2 - x1) * (x2 - x1) > (xe - x1) * (xe - x1);
  Plot_Line(x1, y1, to_end ? xe : x2, y2);
  Plot_Line(x2, y2, xe, y2);
  return to_end;
}

// The label without its trailing blanks.
size_t Trim_Label(Label_Text &label) {
  size_t n = strlen(label);
  while (n > 0 && label[n - 1] == ' ') label[--n] = '\0';
  return n;
}

} // namespace

void Plot_Boxed_Label(const char *text, double x, double y, double text_height, double scale) {
  if (!text) text = "";
  if (!Label_Scale_Usable(text_height, scale)) return;
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  const double n = static_cast<double>(strlen(text));
  const double f = 0.8 * text_height / scale;
  const double g = n <= 1.0 ? n * f : 0.8 * n * f;
  Plot_Write_Fill_Record(0);
  Plot_Rectangle(x - g, y - f, x + g, y + f);
  Plot_Line(x - g, y - f, x - g, y + f);
  Plot_Line(x - g, y + f, x + g, y + f);
  Plot_Line(x + g, y + f, x + g, y - f);
  Plot_Line(x + g, y - f, x - g, y - f);
  // The text stays inside its frame.
  Plot_Hold_Labels(1);
  Plot_Text_Centered_Rotated(x, y, text);
  Plot_Hold_Labels(0);
  Plot_End_Own_Group(&save);
}

void Plot_Boxed_Label_Thick(double x, double y, double text_height, double scale,
                            const char *text) {
  Plot_Set_Line_Width_Class(2);
  Plot_Boxed_Label(text, x, y, text_height, scale);
}

void Plot_Boxed_Label_Thick_Format(double x, double y, double text_height, double scale,
                                   const char *format, ...) {
  Label_Text text;
  va_list args;
  va_start(args, format);
  Format_Label(text, format, args);
  va_end(args);
  Plot_Boxed_Label_Thick(x, y, text_height, scale, text);
}

void Plot_Boxed_Label_Sized(double x, double y, double text_height, const char *text) {
  Plot_Set_Text_Height(text_height);
  Plot_Boxed_Label(text, x, y, text_height, Plot_State.scale_y);
}

void Plot_Boxed_Number_Sized(double x, double y, double text_height, int number) {
  char text[16];
  snprintf(text, sizeof text, "%d", number);
  Plot_Boxed_Label_Sized(x, y, text_height, text);
}

void Plot_Circled_Label(double x, double y, double text_height, double scale, const char *text) {
  if (!text) text = "";
  if (!Label_Scale_Usable(text_height, scale)) return;
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Dash(0);
  Plot_Write_Fill_Record(0);
  Plot_Set_Line_Width_Class(2);
  const double n = static_cast<double>(strlen(text));
  double d = 1.52 * n * text_height / scale;
  if (n <= 1.0) d *= 1.5;
  Plot_Filled_Circle(x, y, d);
  Plot_Arc(x, y, d, 0.0, 360.0);
  Plot_Hold_Labels(1);
  Plot_Text_Centered_Rotated(x, y, text);
  Plot_Hold_Labels(0);
  Plot_End_Own_Group(&save);
}

void Plot_Circled_Label_Format(double x, double y, double text_height, double scale,
                               const char *format, ...) {
  Label_Text text;
  va_list args;
  va_start(args, format);
  Format_Label(text, format, args);
  va_end(args);
  Plot_Circled_Label(x, y, text_height, scale, text);
}

void Plot_Circled_Number(double x, double y, double text_height, double scale, int number) {
  char text[16];
  snprintf(text, sizeof text, "%d", number);
  Plot_Circled_Label(x, y, text_height, scale, text);
}

void Plot_Text_Bold(double x, double y, const char *text) {
  // Shifts of 0.01 cm of the list graphic.
  const double dx = 0.01 / Plot_State.scale_x;
  const double dy = 0.01 / Plot_State.scale_y;
  Plot_File_Open_Group();
  // The four strokes stay together.
  Plot_Hold_Labels(1);
  Plot_Text(x, y, text);
  Plot_Text(x + dx, y, text);
  Plot_Text(x, y + dy, text);
  Plot_Text(x + dx, y + dy, text);
  Plot_Hold_Labels(0);
  Plot_File_Close_Group();
}

void Plot_Leader_Text(double x1, double y1, double x2, double y2, double text_height,
                      const char *format, ...) {
  Label_Text label;
  va_list args;
  va_start(args, format);
  Format_Label(label, format, args);
  va_end(args);
  const double n = static_cast<double>(Trim_Label(label));
  const double unit = text_height / Plot_State.scale_y;

  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Dash(0);
  const double xe = x2 + (n + 1.0) * unit;
  if (Plot_View_File) {
    Plot_File_Set_Linetype(0);
    Plot_File_Set_Pen(0);
    Plot_File_Set_Fill(5);
    Plot_File_Set_Font(4);
  }
  const int to_end = Draw_Leader(x1, y1, x2, y2, xe);
  // The label stands on its underline (a text hanging from ty would cross it).
  const double ty = Plot_State.y_descending ? y2 - 0.2 * unit : y2 + 0.2 * unit;
  if (to_end)
    Plot_Text_Aligned_Rotated(xe - 0.6 * unit, ty, PLOT_V_BOTTOM, PLOT_H_RIGHT, "%s", label);
  else
    Plot_Text_Aligned_Rotated(x2 + 0.6 * unit, ty, PLOT_V_BOTTOM, PLOT_H_LEFT, "%s", label);
  Plot_End_Own_Group(&save);
}

void Plot_Leader_Text_Marked(double x1, double y1, double x2, double y2, int no_marker,
                             double text_height, const char *format, ...) {
  Label_Text label;
  va_list args;
  va_start(args, format);
  Format_Label(label, format, args);
  va_end(args);
  const double n = static_cast<double>(Trim_Label(label));
  const double sy = Plot_State.scale_y;

  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Dash(0);
  Plot_Set_Text_Height(text_height);
  const double xe = x2 + (n + 2.0) * 0.82 * text_height / sy;
  Draw_Leader(x1, y1, x2, y2, xe);
  // Signed height: the text stands above the underline on the paper.
  const double t = Plot_State.y_descending ? -text_height : text_height;
  Plot_Text_Aligned_Rotated(x2 + 0.1 * text_height / sy, y2 + 0.2 * t / sy, PLOT_V_BOTTOM,
                            PLOT_H_LEFT, "%s", label);
  Plot_Write_Fill_Record(1);
  if (!no_marker) {
    const double g = x2 + n * text_height * 0.96 / sy;
    double px[3] = {g, g + text_height / sy, g};
    double py[3] = {y2, y2, y2 + t / sy};
    if (Plot_View_File) Plot_File_Set_Fill(0);
    if (Plot_State.filling_switch) Plot_Triangle(px, py);
    Plot_Set_Line_Width_Class(2);
    Plot_Line(px[0], py[0], px[1], py[1]);
    Plot_Line(px[1], py[1], px[2], py[2]);
    Plot_Line(px[0], py[0], px[2], py[2]);
  }
  Plot_End_Own_Group(&save);
}
