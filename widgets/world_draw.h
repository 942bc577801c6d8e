// Screen drawing helpers in pixel coordinates: text-field boxes and texts in
// a colour or an element state.
#ifndef WIDGETS_WORLD_DRAW_H
#define WIDGETS_WORLD_DRAW_H

// Box of a text field of n characters of 8 pixels whose base line is y:
// (x - 1, y + 3) to (x + n·8, y - 10), filled in the colour, which stays set.
void Fill_Text_Field_Box(int x, int y, double n, int colour);
// The same box in the background colour; the foreground colour is restored.
void Clear_Text_Field_Box(int x, int y, double n);
// Text in the font and colour; font and foreground colour are restored.
void Draw_Coloured_Text(int x, int y, const char *text, int font, int colour);
// State -1 inactive, 0 background, any other active text colour.
void Draw_State_Text(int x, int y, const char *text, int font, int state);

// Scales the colour's lightness (HLS) by 1 + p/100, in place; channels above
// 255 are passed on as they come out.
void Lighten_RGB(int *r, int *g, int *b, double p);
// The nearest colour of the colour lightened by p percent.
int Lighten_Colour(int colour, double p);

#endif
