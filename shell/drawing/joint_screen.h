// shell/drawing/ (library joint_drawing): the joint on screen, shared by
// the input pages and scenex, below the page transfer. Draw_Joint_Screen
// (this header) runs an extent pass, the fit and the side passes over the
// blocks of joint_drawing_blocks.h in painting order, which read the frame
// values of joint_drawing_state.h; scenex's face views are face_view.h with
// face_view_welds, face_view_dimensions and the cover-plate views
// (cover_plate_*).
//
// The on-screen drawing of the whole joint to scale: the live picture of
// Trelix's input pages (mode 1, the elevation) and the picture of scenex's
// window (mode 0, with the face views of the connections).
#ifndef SHELL_DRAWING_JOINT_SCREEN_H
#define SHELL_DRAWING_JOINT_SCREEN_H

struct Joint_Geometry_Block;
struct Plate_Record;
struct Profile_Record;

// The mode of the next drawings (1 Trelix's pages, 0 scenex) and the sides
// they show; the first call fills the palette. Returns sides.
int Set_Joint_Drawing_Mode(int mode, int sides);
extern int Joint_Drawing_Mode;
extern int Joint_Drawing_Sides;

// The load data of one side (0 right, 1 left) of a bracket drawing: load
// point a from the side's reference face, height b of the horizontal load,
// the member resting on the bracket and its bearing plate (none without a
// member), bearing length e (0 with a member but no plate); option (labels
// and horizontal load left out) holds for both sides. Kept until the next
// call. Returns 0, or 1 for a side outside 0-1 (nothing stored).
int Set_Joint_Drawing_Side(int side, double a, double b, const Profile_Record *member,
                           const Plate_Record *plate, double e, int option);

// Draws the joint into the screen rectangle (x0, y0) - (x1, y1) at scale
// pixels per mm, or fitted into it for a scale below 0.001. Returns the
// pixel height of the area used, 0 when the joint cannot be drawn (nothing
// is drawn then).
int Draw_Joint_Screen(int x0, int y0, int x1, int y1, double scale, Joint_Geometry_Block *geometry);

#endif
