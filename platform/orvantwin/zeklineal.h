// The ruler: scale bands with ticks along the edges of a viewport, the tick
// values read through the drawing's own screen transform. The settings stay
// until changed; Draw_Lineal draws with those in force.
#ifndef ORVANTWIN_ZEKLINEAL_H
#define ORVANTWIN_ZEKLINEAL_H

// Section coordinate to screen pixel and back, one pair per screen axis.
typedef int (*Zek_Lineal_To_Screen)(float value);
typedef float (*Zek_Lineal_From_Screen)(int pixel);

// Sides that carry a band (ZEK_LINEAL_ bits); 15 all four.
enum {
  ZEK_LINEAL_TOP = 1,
  ZEK_LINEAL_BOTTOM = 2,
  ZEK_LINEAL_LEFT = 4,
  ZEK_LINEAL_RIGHT = 8,
};
void Set_Lineal_Type(int type);
// Band colour, tick colour and tick length in pixels.
void Set_Lineal_Color(int band_colour, int tick_colour, int tick_length);
// Band width in pixels and the viewport; the bands lie inside its edges.
void Set_Lineal_Viewport(int band_width, int x1, int y1, int x2, int y2);
// The transform of the drawing: screen x belongs to the section's first
// coordinate, screen y to its second.
void Set_Lineal_Transform(Zek_Lineal_To_Screen to_x, Zek_Lineal_To_Screen to_y,
                          Zek_Lineal_From_Screen from_x, Zek_Lineal_From_Screen from_y);
// Draws the bands and a tick at every multiple of a 1-2-5 step that keeps
// ticks at least 40 pixels apart; nothing without a transform or on an empty
// viewport. The drawing colour is kept.
void Draw_Lineal(void);

#endif
