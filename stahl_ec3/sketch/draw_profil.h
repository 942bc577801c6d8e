// The cross-section sketch of a member profile in the output list, with its
// web plates, stiffeners, dimensions and axis marks.
#ifndef STAHL_EC3_SKETCH_DRAW_PROFIL_H
#define STAHL_EC3_SKETCH_DRAW_PROFIL_H

#include <cstdio>

struct Profile_Record;
struct Plate_Record;

struct Profile_Sketch_Params {
  double origin_x, origin_y; // reference point of the section, drawing units
  double scale;              // drawing units per paper cm; below 1e-8 automatic
  int fill_slot;             // 0 writes fill index 0 instead of Sketch_Fill_Section
  int outline_width;
  int outline_slot;
  int flip_y; // mirrored about the horizontal through the origin (L, T)
  int flip_x; // mirrored about the vertical through the origin (flats, L, channels)
  Profile_Record *profile;
  int web_plate_count; // 0 none, 1 one side, 2 both sides (I and T)
  Plate_Record *web_plate;
  int web_plate_weld_kind; // 2 welded through, else fillet welds
  double web_plate_weld;   // throat of the fillet welds
  int stiffener_count;     // 0 none, 1 one side, 2 both sides (I and T)
  Plate_Record *stiffener;
  double stiffener_cope;  // < 0.1: 1.5 root size; < -0.001: no cope
  int stiffener_from_top; // a short stiffener hangs from the top flange
  double angle_deg;       // rotation about the origin
};

// Options of Plot_Sketch_Profile_Section.
enum {
  PROFILE_SKETCH_LEG_NUMBERS = 1, // "1" and "2" on the legs of an L
  PROFILE_SKETCH_NO_INNER = 2,    // no inner outline of tubes and box girders
  PROFILE_SKETCH_NO_INNER_RHS = 8 // no inner outline of rectangular hollow sections
};

// The page size (cm, initially 5) that an automatically scaled section fits
// across its depth, less 0.8 cm and the margins.
extern int Profile_Sketch_Width;
// Keeps the whole-number part of the width.
void Set_Profile_Sketch_Width(double width);

Profile_Sketch_Params *Clear_Profile_Sketch_Params(Profile_Sketch_Params *params);
// Returns the scale used (drawing units per paper cm). axis_mode 0 none,
// 1 labelled axis cross, 2 unlabelled, 3 centroid dot.
double Plot_Sketch_Profile_Section(Profile_Sketch_Params *params, FILE *document, int options,
                                   int axis_mode, int dimensions);

#endif
