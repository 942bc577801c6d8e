// The state shared by the widget builders: the view area they add to, the
// font word and colours of the next items, and the measuring of screen texts.
#ifndef WIDGETS_WIDGET_BUILDER_H
#define WIDGETS_WIDGET_BUILDER_H

enum {
  WIDGET_FONT_NORMAL = 4096,
  WIDGET_FONT_SMALL = 4098,
  WIDGET_STYLE_BOLD = 0x10000,
  WIDGET_STYLE_HEADING = 0x20000,
  WIDGET_STYLE_MASK = 0x70000
};

// Makes the area the builders' target (-1: none, builders then add nothing):
// font word 4096, text colour black, fill colour white.
void Select_Widget_View_Area(int area);
int Get_Widget_View_Area(void);
void Set_Widget_Font(int font);
int Get_Widget_Font(void);
int Set_Widget_Text_Color(int colour);
int Get_Widget_Text_Color(void);
void Set_Widget_Fill_Color(int colour);
int Get_Widget_Fill_Color(void);
// The grey of inactive texts.
int Get_Widget_Grey_Color(void);

// Width in pixels of a screen text in the current font; markup stretches
// (byte 0xCE and a letter) count only their shown text.
int Measure_Markup_Text_Width(const char *text);
// Width of a label in the font word: the text measured without the style
// bits, + 3 when not empty, + 2 with a style bit.
int Measure_Label_Width(const char *text, int font);

#endif
