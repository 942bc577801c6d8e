// Builder state of the widget layer and the measuring of screen texts.
#include "widgets/widget_builder.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"

namespace {

const char Markup_Escape = '\xCE';

struct Widget_Builder_State {
  int view_area;
  int font;
  int text_colour;
  int fill_colour;
};

Widget_Builder_State State = {-1, WIDGET_FONT_NORMAL, 0, 0};

int Width_Of(const std::string &text) {
  return text.empty() ? 0 : Get_Text_Width(text.c_str());
}

} // namespace

void Select_Widget_View_Area(int area) {
  State.view_area = area;
  State.font = WIDGET_FONT_NORMAL;
  State.text_colour = Nearest_Color_Index(0, 0, 0);
  State.fill_colour = Nearest_Color_Index(255, 255, 255);
}

int Get_Widget_View_Area(void) {
  return State.view_area;
}

void Set_Widget_Font(int font) {
  State.font = font;
}

int Get_Widget_Font(void) {
  return State.font;
}

int Set_Widget_Text_Color(int colour) {
  State.text_colour = colour;
  return colour;
}

int Get_Widget_Text_Color(void) {
  return State.text_colour;
}

void Set_Widget_Fill_Color(int colour) {
  State.fill_colour = colour;
}

int Get_Widget_Fill_Color(void) {
  return State.fill_colour;
}

int Get_Widget_Grey_Color(void) {
  return Nearest_RGB_Color(198, 195, 198);
}

int Measure_Markup_Text_Width(const char *text) {
  if (!text) return 0;
  const std::string all(text);
  int width = 0;
  size_t at = 0;
  while (at <= all.size()) {
    size_t open = all.find(Markup_Escape, at);
    if (open == std::string::npos) {
      width += Width_Of(all.substr(at));
      break;
    }
    width += Width_Of(all.substr(at, open - at));
    size_t close = all.find(Markup_Escape, open + 1);
    std::string segment =
        all.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    const int code = segment.empty() ? 0 : toupper(static_cast<unsigned char>(segment[0]));
    if (code == 'C') {
      size_t blank = segment.find(' ');
      if (blank != std::string::npos && segment.size() - blank > 2)
        width += Width_Of(segment.substr(blank + 1));
    } else if (code == 'B' && segment.size() > 2) {
      width += Width_Of(segment.substr(1));
    }
    // Scanning resumes behind the closing escape and its letter.
    if (close == std::string::npos || all.size() - close <= 2) break;
    at = close + 2;
  }
  return width;
}

int Measure_Label_Width(const char *text, int font) {
  const int styled = (font & WIDGET_STYLE_MASK) != 0;
  Pop_RFont(font & ~WIDGET_STYLE_MASK);
  const int width = Measure_Markup_Text_Width(text);
  Push_RFont();
  if (width > 0) return width + 3 + (styled ? 2 : 0);
  return styled ? 2 : 0;
}
