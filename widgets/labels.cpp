// Label builders on the widget state.
#include "widgets/labels.h"

#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

int Label_Colour(int state) {
  return state ? Get_Widget_Text_Color() : Get_Widget_Grey_Color();
}

} // namespace

int Add_Text_Label(int x, int y, const char *text, int state) {
  const char *shown = text ? text : "";
  const int font = Get_Widget_Font();
  Add_Text_to_Scrollable_View_Area(Get_Widget_View_Area(), x, y, shown, font, Label_Colour(state),
                                   0);
  return Measure_Label_Width(shown, font);
}

int Add_Label(int x, int y, const char *text, const int *state) {
  if (Get_Widget_View_Area() < 0) return 0;
  return Add_Text_Label(x, y, text, state ? *state : 1);
}

int Add_Heading_Label(int x, int y, const char *text, const int *state) {
  if (Get_Widget_View_Area() < 0) return 0;
  const char *shown = text ? text : "";
  const int font = Get_Widget_Font() | WIDGET_STYLE_HEADING;
  Add_Text_to_Scrollable_View_Area(Get_Widget_View_Area(), x, y, shown, font,
                                   Label_Colour(state ? *state : 1), 0);
  return Measure_Label_Width(shown, font); // text width + 5, 2 when empty
}
