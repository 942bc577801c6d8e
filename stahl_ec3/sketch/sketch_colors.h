// The colour state of every sketch in the output list (a table of 30 colour
// slots and the roles that name them) and the two smallest list-graphic
// primitives, a line and a circle, each written as a group of its own.
// Coordinates are drawing units of the graphic block the caller opened.
#ifndef STAHL_EC3_SKETCH_SKETCH_COLORS_H
#define STAHL_EC3_SKETCH_SKETCH_COLORS_H

enum { SKETCH_COLOR_SLOTS = 30 };

// r, g, b 0-255; a slot with a component below 0 is unset.
struct Sketch_Color {
  int r, g, b;
};

extern Sketch_Color Sketch_Color_Table[SKETCH_COLOR_SLOTS];

// Colour roles (slots of the table) and fill roles (fill indices of the list
// graphic), read by the sketches instead of literal numbers.
extern int Sketch_Line_Color;
extern int Sketch_White;
extern int Sketch_Grey;
extern int Sketch_Light_Red;
extern int Sketch_Red;
extern int Sketch_Light_Blue;
extern int Sketch_Blue;
extern int Sketch_Green;
extern int Sketch_Brown;
extern int Sketch_Olive;
extern int Sketch_Light_Grey;
extern int Sketch_Slate;
extern int Sketch_Pale_Grey;
extern int Sketch_Fill_Section;
extern int Sketch_Fill_Marked;
extern int Sketch_Fill_Weld;
extern int Sketch_Fill_Washer;
// The two colours set as a pair by Set_Sketch_Color_Role_Pair (defaults 1, 0).
extern int Sketch_Pair_Color_First;
extern int Sketch_Pair_Color_Second;

// Restores the table and the roles to their defaults.
void Init_Sketch_Colors(void);
// Makes the slot's colour current; nothing for a slot outside 0-29 or unset.
void Set_Sketch_Color(int slot);
// 1 when the slot lies in 0-29 and is set.
int Is_Sketch_Color_Set(int slot);
// 0 and the slot's r, g, b when it lies in 0-29 and is set; else 1 and 0, 0, 0.
int Get_Sketch_Color_RGB(int slot, int *r, int *g, int *b);
// Sets the colour pair (first a, second b) and returns b.
int Set_Sketch_Color_Role_Pair(int a, int b);
// Replaces the screen palette's environment colour; returns the index.
int Set_Palette_Environment_Color(int index);

// The first records of a sketch graphic the caller just opened: extended
// records, the sketch's group, font 6, text style 9, line width 1, solid
// lines and the dimension style with dots.
void Plot_Sketch_Begin(void);

// A line as a group; nothing at all with a negative slot or width class.
void Plot_Sketch_Line(double x1, double y1, double x2, double y2, int slot, int width_class);
// A circle as a group: filled when fill_slot >= 0, outlined always.
void Plot_Sketch_Circle(double x, double y, double radius, int fill_slot, int fill_index,
                        int width_class, int outline_slot);

#endif
