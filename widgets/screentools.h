// Small screen tools: a rubber-band rectangle, the hit test of a line, a
// picture dialog, the photo viewer of the environment, button resets and
// word-wrapped text in a view area.
#pragma once

// Follows the mouse from (x, y) with an exclusive-or rectangle while the
// left button is down; the last mouse position goes to x2, y2.
void Drag_Rubber_Rectangle(int x, int y, int *x2, int *y2);

void Set_Line_Hit_Tolerance(int pixels);
int Get_Line_Hit_Tolerance(void);
// 1 when the point lies within the tolerance of the segment, else 0 (also
// for a segment of length 0).
int Is_Point_Near_Line(int x1, int y1, int x2, int y2, int px, int py);

// A sheet centred on the screen with the picture and a close button.
void Show_Picture_Dialog(const char *title, const char *picture, int width, int height);

// The process of the photo viewer started last (-1: none).
extern long Photo_View_Process;
// The viewer program in the EXEC directory, and the name shown for it.
extern const char PHOTO_VIEW_PROGRAM[];
// Shows the picture in the photo viewer, or brings a running viewer to the
// front. 1 when a viewer was started or raised, 0 after a message.
int Start_Photo_View_Tool(const char *picture_path);

// The button without frame and action state; snap non-zero takes the
// screen under it as its picture, a comment becomes its hover text.
void Reset_Button_State(int button, int snap, const char *comment);

enum { WRAPPED_LINE_BYTES = 312 };
// The text word-wrapped to max_width pixels in the font, one text item per
// line from *y down; *y grows by line_step for every line.
void Add_Wrapped_Text_to_Scrollable_View_Area(int area, int x, int max_width, int *y,
                                              const char *text, int font, int colour,
                                              int line_step);
