// Label builders on the widget state.
#include "widgets/labels.h"

#include <cstdarg>
#include <cstdio>

#include "platform/orvantwin/zekgui.h"
#include "widgets/view_draw.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// Places labels, formula symbols and clickable links in the selected view area and returns the
// horizontal room they take, so that a caller can add the result to x for the next item. Text goes
// through Add_Text, while its width is measured separately, so both steps have to agree on the
// font. The selected area, the widget font and the text colours are state of the widget builder
// and must be set before a label is added. Entry points that test for a selected area return 0
// without one; the others rely on their caller having tested it.
const int Symbol_Font = WIDGET_FONT_NORMAL;
const int Index_Font = WIDGET_FONT_SMALL;
const int Link_Cursor = 18;

int Label_Colour(int state) {
  return state ? Get_Widget_Text_Color() : Get_Widget_Grey_Color();
}

// A null state pointer counts as enabled. The value is read once while the label is built, so a
// later change shows only when the label is added again.
int State_Of(const int *state) {
  return state ? *state : 1;
}

// Area numbers start at 0, so only a negative number means that no area is selected.
int Has_View_Area() {
  return Get_Widget_View_Area() >= 0;
}

// Turns null into an empty text before it is measured or drawn.
const char *Shown(const char *text) {
  return text ? text : "";
}

// Width of the text in the font word, style bits left out.
int Measure_In_Font(const char *text, int font) {
  // The measurement has to stay between these two calls, because Measure_Markup_Text_Width takes
  // no font argument of its own.
  Pop_RFont(font & ~WIDGET_STYLE_MASK);
  const int width = Measure_Markup_Text_Width(text);
  Push_RFont();
  return width;
}

void Add_Text(int x, int y, const char *text, int font, int colour) {
  Add_Text_to_Scrollable_View_Area(Get_Widget_View_Area(), x, y, Shown(text), font, colour, 0);
}

// With x 100 and width 40 the text starts at 60 for right and at 80 for centre; any other mode
// keeps x as the left edge. Dividing by 2.0 keeps the half pixel of an odd width for the rounding.
int Aligned_X(int x, int width, int horizontal_mode) {
  if (horizontal_mode == LABEL_ALIGN_RIGHT) return x - width;
  if (horizontal_mode == LABEL_ALIGN_CENTRE) return x - Round_Half_Away(width / 2.0);
  return x;
}

// y grows downwards, so both modes push the base line below y: 100 becomes 109 for top and 105 for
// centre. Top is the value 0, so a caller that wants y itself as the base line must pass some
// other mode.
int Aligned_Y(int y, int vertical_mode) {
  if (vertical_mode == LABEL_ALIGN_TOP) return y + 9;
  if (vertical_mode == LABEL_ALIGN_CENTRE) return y + 5;
  return y;
}

// Draws and measures with the same font word, style bits included, so the returned width fits what
// was added.
int Add_Styled_Text_Label(int x, int y, const char *text, int font, int state) {
  Add_Text(x, y, text, font, Label_Colour(state));
  return Measure_Label_Width(Shown(text), font);
}

// The horizontal centre of the selected area's page, in the area's own
// coordinates: from its dialog context, else from the area's window.
int Area_Centre_X() {
  const int area = Get_Widget_View_Area();
  // The result is half the page's extent and leaves out its position: x1 100 and x2 500 give 200,
  // not 300.
  if (const Dialog_Context *context = Find_Dialog_Context(area))
    return Round_Half_Away((context->x2 - context->x1) / 2.0);
  int width = 0, height = 0;
  Get_Scrollable_View_Area_Size(area, &width, &height);
  return Round_Half_Away(width / 2.0);
}

// Draws the symbol and, one pixel lower, its index, and reports through with_index whether there
// was one. For a plain font with a symbol 10 wide and an index 6 wide, s is 13, the index starts
// at x + 14 and the result is 13 + 10 = 23; in bold it is 15 + 12 = 27.
int Symbol_Label(int x, int y, const char *symbol, const char *index, const int *state,
                 int *with_index) {
  const int bold = (Get_Widget_Font() & WIDGET_STYLE_BOLD) != 0;
  const int pad = bold ? 2 : 0;
  const int colour = Label_Colour(State_Of(state));
  Add_Text(x, y, symbol, bold ? (WIDGET_STYLE_BOLD | Symbol_Font) : Symbol_Font, colour);
  // The measurement ignores bold, so the extra room for bold comes from pad alone.
  const int m = Measure_In_Font(Shown(symbol), Symbol_Font);
  const int s = m > 0 ? m + 3 + pad : pad;
  *with_index = index && *index;
  if (!*with_index) return s;
  Add_Text(x + s + 1, y + 1, index, bold ? (WIDGET_STYLE_BOLD | Index_Font) : Index_Font, colour);
  const int mi = Measure_In_Font(index, Index_Font);
  // An index that is present but measures 0 still takes 1 pixel, or 3 in bold.
  const int i = mi > 0 ? mi + 4 + pad : (bold ? 3 : 1);
  return s + i;
}

// The whole width must be known before anything is drawn, since right and centre alignment shift
// the start by it. Plain, with widths 10 and 6, s is 13 and total is 13 + 12 - 2 = 23, the same as
// Symbol_Label gives. Here any style bit of the widget font is passed on and widens the label,
// while Symbol_Label looks at bold only.
int Aligned_Symbol_Label(int x, int y, const char *symbol, const char *index, int vertical_mode,
                         int horizontal_mode, const int *state) {
  const int style = Get_Widget_Font() & WIDGET_STYLE_MASK;
  const int m = Measure_In_Font(Shown(symbol), Symbol_Font);
  const int s = (m > 0 ? m + 3 : 0) + (style ? 2 : 0);
  const int has_index = index && *index;
  int total = s;
  if (has_index) {
    const int mi = Measure_In_Font(index, Index_Font);
    total = s + (mi > 0 ? mi + 6 : 3) - (style ? 0 : 2);
  }
  const int ax = Aligned_X(x, total, horizontal_mode);
  const int ay = Aligned_Y(y, vertical_mode);
  const int colour = Label_Colour(State_Of(state));
  Add_Text(ax, ay, symbol, Symbol_Font | style, colour);
  if (has_index) Add_Text(ax + s + 1, ay + 1, index, Index_Font | style, colour);
  return total;
}

int Link_Label(int x, int y, const char *text, int value, int *target, const int *state) {
  const int on = State_Of(state);
  const int width = Add_Text_Label(x, y, text, on);
  // A disabled link is only grey text without a click area. The area reaches from 10 pixels above
  // the base line down to it, and target is written on a later click, so it must outlive the
  // label.
  if (on) {
    const int area = Get_Widget_View_Area();
    Add_Click_Area_to_Scrollable_View_Area(area, x, y - 10, x + width, y, value, target);
    // This call names only the view area, not the click area, so it belongs directly behind the
    // call that adds one.
    Set_Click_Area_Cursor(area, Link_Cursor);
  }
  return width;
}

// An enabled label of the formatted text (at most 255 bytes) in the widget
// font with the style bits added.
int Add_Formatted_Styled_Label(int x, int y, int style, const char *format, va_list args) {
  // A null format skips vsnprintf and leaves this empty text to be shown.
  char text[256] = "";
  if (format) vsnprintf(text, sizeof text, format, args);
  return Add_Styled_Text_Label(x, y, text, Get_Widget_Font() | style, 1);
}

} // namespace

int Add_Text_Label(int x, int y, const char *text, int state) {
  return Add_Styled_Text_Label(x, y, text, Get_Widget_Font(), state);
}

int Add_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  return Add_Text_Label(x, y, text, State_Of(state));
}

// The width is measured first because the start position depends on it; the shift itself is not
// part of the result.
int Add_Aligned_Label(int x, int y, const char *text, int vertical_mode, int horizontal_mode,
                      const int *state) {
  if (!Has_View_Area()) return 0;
  const int font = Get_Widget_Font();
  const int width = Measure_Label_Width(Shown(text), font);
  Add_Text(Aligned_X(x, width, horizontal_mode), Aligned_Y(y, vertical_mode), text, font,
           Label_Colour(State_Of(state)));
  return width;
}

int Add_Formatted_Label(int x, int y, const char *format, ...) {
  // Leaving before va_start means that there is no argument list to end on this path.
  if (!Has_View_Area()) return 0;
  va_list args;
  va_start(args, format);
  const int width = Add_Formatted_Styled_Label(x, y, 0, format, args);
  va_end(args);
  return width;
}

int Add_Centered_Label(int x, int y, const char *text, const int *state) {
  const int font = Get_Widget_Font();
  const int width = Measure_Label_Width(Shown(text), font);
  Add_Text(x - Round_Half_Away(width / 2.0), y, text, font, Label_Colour(State_Of(state)));
  return width;
}

int Add_Area_Centered_Label(int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  return Add_Centered_Label(Area_Centre_X(), y, text, state);
}

// Writes the widget font back after the label, so the font on return is the one found on entry.
int Add_Area_Centered_Label_Keep_Font(int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  const int font = Get_Widget_Font();
  const int width = Add_Centered_Label(Area_Centre_X(), y, text, state);
  Set_Widget_Font(font);
  return width;
}

// The heading bit goes only into the font word passed along; the widget font itself stays as it
// is.
int Add_Heading_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  return Add_Styled_Text_Label(x, y, text, Get_Widget_Font() | WIDGET_STYLE_HEADING,
                               State_Of(state));
}

int Add_Formatted_Heading_Label(int x, int y, const char *format, ...) {
  if (!Has_View_Area()) return 0;
  va_list args;
  va_start(args, format);
  const int width = Add_Formatted_Styled_Label(x, y, WIDGET_STYLE_HEADING, format, args);
  va_end(args);
  return width;
}

int Add_Small_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  return Add_Styled_Text_Label(x, y, text, Get_Widget_Font() | 2, State_Of(state));
}

int Add_Small_Bold_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  return Add_Styled_Text_Label(x, y, text, Get_Widget_Font() | WIDGET_STYLE_BOLD | 2,
                               State_Of(state));
}

int Add_Link_Label(int x, int y, const char *text, int value, int *target, const int *state) {
  if (!Has_View_Area()) return 0;
  return Link_Label(x, y, text, value, target, state);
}

int Add_Link_Label_Unchecked(int x, int y, const char *text, int value, int *target,
                             const int *state) {
  return Link_Label(x, y, text, value, target, state);
}

int Add_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *state) {
  if (!Has_View_Area()) return 0;
  return Add_Symbol_Label_Unchecked(x, y, symbol, index, state);
}

int Add_Symbol_Label_Unchecked(int x, int y, const char *symbol, const char *index,
                               const int *state) {
  int with_index = 0;
  return Symbol_Label(x, y, symbol, index, state, &with_index);
}

int Add_Bold_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *state) {
  if (!Has_View_Area()) return 0;
  const int font = Get_Widget_Font();
  // Symbol_Label reads bold from the widget font and takes no font argument, so the font has to be
  // switched for the call and put back afterwards.
  Set_Widget_Font(font | WIDGET_STYLE_BOLD);
  const int width = Add_Symbol_Label_Unchecked(x, y, symbol, index, state);
  Set_Widget_Font(font);
  return width;
}

// Sets the exponent 5 pixels above the base line behind the symbol and index, moved 1 pixel left
// when there is an index. With plain widths 10, 6 and 5 the symbol part is 23, the exponent starts
// at x + 22 and the result is 23 + 8 - 1 = 30.
int Add_Symbol_Label_With_Exponent(int x, int y, const char *symbol, const char *index,
                                   const char *exponent, const int *state) {
  if (!Has_View_Area()) return 0;
  int with_index = 0;
  int width = Symbol_Label(x, y, symbol, index, state, &with_index);
  if (!exponent || !*exponent) return width;
  const int bold = (Get_Widget_Font() & WIDGET_STYLE_BOLD) != 0;
  Add_Text(x + width - (with_index ? 1 : 0), y - 5, exponent,
           bold ? (WIDGET_STYLE_BOLD | Index_Font) : Index_Font, Label_Colour(State_Of(state)));
  const int m = Measure_In_Font(exponent, Index_Font);
  width += (m > 0 ? m + 3 : 0) + (bold ? 2 : 0) - (with_index ? 1 : 0);
  return width;
}

int Add_Aligned_Symbol_Label(int x, int y, const char *symbol, const char *index, int vertical_mode,
                             int horizontal_mode, const int *state) {
  if (!Has_View_Area()) return 0;
  return Aligned_Symbol_Label(x, y, symbol, index, vertical_mode, horizontal_mode, state);
}

int Add_Aligned_Symbol_Label_Unchecked(int x, int y, const char *symbol, const char *index,
                                       int vertical_mode, int horizontal_mode, const int *state) {
  return Aligned_Symbol_Label(x, y, symbol, index, vertical_mode, horizontal_mode, state);
}

int Add_Underlined_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  const int width = Measure_Label_Width(Shown(text), Get_Widget_Font());
  // The line sticks out 2 pixels on both sides while the text still starts at x, which gives the 4
  // extra pixels of the result.
  Draw_View_Line(x - 2, y + 3, x + width + 2, y + 3);
  Add_Label(x, y, text, state);
  return width + 4;
}

int Add_Boxed_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  const int width = Measure_Label_Width(Shown(text), Get_Widget_Font());
  // The box is filled before the label is added so that the text comes on top. It reaches 3 pixels
  // beyond the text on each side, hence the 6 in the result.
  Fill_View_Box(x - 3, y + 5, x + width + 3, y - 12);
  Add_Label(x, y, text, state);
  return width + 6;
}

int Add_Boxed_Heading_Label(int x, int y, const char *text, const int *state) {
  if (!Has_View_Area()) return 0;
  // Measured with the heading bit, because Add_Heading_Label draws with it and the box must fit
  // that width.
  const int width = Measure_Label_Width(Shown(text), Get_Widget_Font() | WIDGET_STYLE_HEADING);
  Fill_View_Box(x - 3, y + 5, x + width + 3, y - 12);
  Add_Heading_Label(x, y, text, state);
  return width + 6;
}

// Rounds the widest text down to a multiple of 8 and adds 33, which leaves 26 to 33 pixels beside
// it: 50 gives 48 + 33 = 81. Null texts or a count of 0 give 33.
int Measure_Choice_Width(const char *texts, int stride, int count, int font) {
  int widest = 0;
  for (int i = 0; texts && i < count; ++i) {
    const int width = Measure_Label_Width(texts + static_cast<long>(i) * stride, font);
    if (width > widest) widest = width;
  }
  return 8 * (widest / 8) + 33;
}
