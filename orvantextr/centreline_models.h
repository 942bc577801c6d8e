// Simplified centreline models of profile shapes: nodes on the centre lines
// of the plates, one line per plate, and the plate elements of the
// classification with their kinds and c/t.
#ifndef ORVANTEXTR_CENTRELINE_MODELS_H
#define ORVANTEXTR_CENTRELINE_MODELS_H

#include <cstdint>

// Shapes of the centreline models.
enum {
  CENTRELINE_NONE = 0,
  CENTRELINE_I = 1,
  CENTRELINE_T = 2,
  CENTRELINE_CHANNEL = 3,
  CENTRELINE_RHS = 4,
  CENTRELINE_ANGLE = 5,
  CENTRELINE_Z = 6,
  CENTRELINE_CHS = 7,
  CENTRELINE_Q31 = 8,
  CENTRELINE_Q23 = 9,
  CENTRELINE_Q24 = 10,
  CENTRELINE_Q22 = 13
};

// Shape of a profile: by its family when the catalogue result is 1 or more
// and the name has one, else by the name.
int Get_Centreline_Shape(int32_t catalogue, const char *name);

// Adds the nodes and lines of the shape to the thin-walled model, fills the
// description table (counts, coordinates, end indices, thicknesses) and the
// plate elements of the section values (kinds, c/t). values: 36 profile
// values. Marks the section as built from a simplified model. Returns 0.
int Build_Profile_Line_Model(int32_t catalogue, const char *name, const float *values);

#endif
