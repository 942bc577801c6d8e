// The state shared by the widget builders: the view area they add to, the
// font word and colours of the next items, the measuring of screen texts, the
// table of dialog page areas and the value bindings of number fields.
#ifndef WIDGETS_WIDGET_BUILDER_H
#define WIDGETS_WIDGET_BUILDER_H

enum {
  WIDGET_FONT_NORMAL = 4096,
  WIDGET_FONT_SMALL = 4098,
  WIDGET_STYLE_BOLD = 0x10000,
  WIDGET_STYLE_HEADING = 0x20000,
  WIDGET_STYLE_MASK = 0x70000
};

enum {
  WIDGET_STATE_INACTIVE = 0,
  WIDGET_STATE_ACTIVE = 1,
  WIDGET_STATE_READ_ONLY = -1,
  // What Get_Bound_Int_Value answers for an int that is not bound.
  WIDGET_UNBOUND_INT = -99999999,
  // Dialog levels that keep bindings of their own (1 .. 5; 0 outside dialogs).
  WIDGET_MAX_DIALOG_LEVEL = 5,
  // Room of each binding list before it grows.
  WIDGET_BINDING_INITIAL_SIZE = 99,
  DIALOG_CONTEXT_SIZE = 20
};

// The process-wide builder state. Builders read it; the dialogs and picture
// items fill the escape area, origin, scroll cells and hover counts.
struct Widget_Builder_State {
  int view_area; // -1: none, builders add nothing and return 0
  int font;
  int text_colour;
  int fill_colour;
  int read_only_colour; // -1 until first needed
  int escape_area;
  int origin_x1, origin_y1; // -1000 when unknown
  int *scroll_x, *scroll_y; // the dialog's displacement cells
  int last_x1, last_x2, last_y1, last_y2;
  int last_state; // hover help attaches only while non-zero
  int always_active;
  int never_active;
  int hover_help_count;
  int text_button_count;
};

Widget_Builder_State *Get_Widget_Builder_State(void);

// Makes the area the builders' target (-1: none): font word 4096, text
// colour black, fill colour white, origin unknown, hover counts 0; escape
// area, origin and displacement cells come from the last dialog context of
// the area when there is one.
void Select_Widget_View_Area(int area);
int Get_Widget_View_Area(void);
void Set_Widget_Font(int font);
int Get_Widget_Font(void);
int Set_Widget_Text_Color(int colour);
int Get_Widget_Text_Color(void);
void Set_Widget_Fill_Color(int colour);
int Get_Widget_Fill_Color(void);
// -1: the default light grey is chosen at the next use.
int Set_Widget_Read_Only_Color(int colour);
int Get_Widget_Read_Only_Color(void);
// The grey of inactive texts.
int Get_Widget_Grey_Color(void);
// The text colour of a widget in the given state: grey when inactive.
int Get_Widget_State_Color(int state);
// The enabled cell handed to the view area: always-active for state 1,
// never-active otherwise.
int *Get_Widget_Enabled_Cell(int state);
void Set_Widget_Last_Item(int x1, int x2, int y1, int y2, int state);

// Width in pixels of a screen text in the current font; markup stretches
// (byte 0xCE and a letter) count only their shown text.
int Measure_Markup_Text_Width(const char *text);
// Width of a label in the font word: the text measured without the style
// bits, + 3 when not empty, + 2 with a style bit.
int Measure_Label_Width(const char *text, int font);

// ---- Dialog page areas ----
struct Dialog_Context {
  int escape_area;
  int view_area;
  int x1, y1, x2, y2; // page area on the screen
  int *dx, *dy;       // the dialog's displacement cells
};

// Appends an entry; its index, or -1 when the table is full.
int Add_Dialog_Context_Entry(int escape_area, int view_area, int x1, int y1, int x2, int y2,
                             int *dx, int *dy);
// Drops the last entry; the count left.
int Remove_Last_Dialog_Context_Entry(void);
int Get_Dialog_Context_Count(void);
// The entry at the index, null outside the table.
Dialog_Context *Get_Dialog_Context(int index);
// The last entry for the view area, null without one.
Dialog_Context *Find_Dialog_Context(int view_area);
void Clear_Dialog_Contexts(void);

// ---- Value bindings, kept per dialog level ----
// Opens the next dialog level: its number (1 .. 5), or -1 when five levels
// are open already (nothing changes then).
int Begin_Binding_Level(void);
// Closes the innermost level: scaled values divided back, int shadows
// written back, every entry of the level dropped. The level left open.
int End_Binding_Level(void);
int Get_Binding_Level(void);
// Divides the level's scaled values back and drops them.
void Commit_Scaled_Bindings(int level);
// Writes the level's int shadows back (rounded half away from zero); drops
// them unless keep is set.
void Commit_Int_Shadow_Bindings(int level, int keep);
// Drops the level's limits.
void Discard_Float_Limit_Bindings(int level);
// Drops every entry of the level without writing anything back.
void Discard_Binding_Level(int level);
// Entries of one list in a level (level -1: the total).
int Count_Float_Limit_Bindings(int level);
int Count_Int_Shadow_Bindings(int level);
int Count_Scaled_Bindings(int level);

// Registers limits for the cell in the current level: 1, or 0 when it is
// registered there already.
int Bind_Float_Limits(double *cell, double lower, double upper);
// Registers the cell with the factor and multiplies it in place: 1, or 0
// (nothing multiplied) when it is registered in the current level already.
int Bind_Scaled_Value(double *cell, double factor);
// Change function of limited number fields: clamps the cell to the limits
// registered for it in the current level.
void Clamp_Bound_Float_Value(double *cell);
// The double an int is edited through; a known int first takes its
// rounded shadow.
double *Bind_Int_Shadow(int *cell);
void Set_Bound_Int_Value(int *cell, int value);
int Get_Bound_Int_Value(const int *cell);

// Rounds half away from zero.
int Round_Half_Away(double value);

#endif
