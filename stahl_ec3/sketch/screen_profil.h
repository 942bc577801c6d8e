// The cross-section of a member profile on screen, with its web plates and
// stiffener, for the input pages and the on-screen joint drawing.
#ifndef STAHL_EC3_SKETCH_SCREEN_PROFIL_H
#define STAHL_EC3_SKETCH_SCREEN_PROFIL_H

struct Profile_Record;
struct Plate_Record;

struct Profile_Screen_Params {
  int x, y;       // with a scale the reference point, else the box's top-left corner
  int x2, y2;     // the box's bottom-right corner (without a scale)
  double scale;   // pixels per mm; below 0.001 fitted into the box
  int fill_color; // -1 no fill
  int line_width;
  int line_color;       // -1 no outline
  int background_color; // void of thick tubes and box girders; below 0 UI_Env_Color
  int flip;             // an angle's second leg down, a T's web up
  int option;           // not read by the drawing
  int show_axes;        // axes, centroid "S" and shear centre "M"
  Profile_Record *profile;
  int web_plate_count; // 0 none, 1 left face, 2 both faces
  Plate_Record *web_plate;
  double web_plate_weld;
  int stiffener_flag;
  Plate_Record *stiffener;
  double stiffener_cope;
  int stiffener_at_top;
  double angle_deg; // counter-clockwise on the screen
};

// Everything 0, the fill, line and background colours -1.
Profile_Screen_Params *Clear_Profile_Screen_Params(Profile_Screen_Params *params);
// mode bit 1: the leg numbers of an angle.
void Draw_Screen_Profile_Section(Profile_Screen_Params *params, int mode);

// Pieces the section drawing shares with its web plates and stiffener.
// Root size at a web-to-flange corner of an I or T shape (bottom non-zero:
// the bottom flange): the root radius of a rolled section; the weld leg
// a·√2 of a welded one, 0 for a full-penetration weld or a throat of at
// least min(t_w, t_f) − 0.001.
double Screen_Profile_Root_Size(const Profile_Record *profile, int bottom);
// The stiffener and web plates that the params ask for, on the I shape drawn
// at the scale (pixels per mm) from the reference point (x, y).
void Draw_Screen_Profile_Web_Parts(const Profile_Screen_Params *params, double scale, int x, int y);

#endif
