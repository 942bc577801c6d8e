// Round tubes by standard outer diameter and wall thickness: the two tables,
// keeping the two choice indices consistent and parsing a tube name.
#ifndef ORVANTEXTR_TUBE_NAMES_H
#define ORVANTEXTR_TUBE_NAMES_H

#include <cstdint>

enum { TUBE_THICKNESS_COUNT = 38, TUBE_DIAMETER_COUNT = 55 };

struct Tube_Diameter_Row {
  char diameter[8]; // mm, six characters right-aligned
  int32_t first;    // index range into Tube_Thickness_Texts
  int32_t last;
};

extern const char Tube_Thickness_Texts[TUBE_THICKNESS_COUNT][5];
extern const Tube_Diameter_Row Tube_Diameter_Table[TUBE_DIAMETER_COUNT];

// Limits the diameter index to the table and the thickness index to its row;
// relative (may be null) receives the thickness index less the row's first.
void Clamp_Tube_Indices(int32_t *diameter, int32_t *thickness, int32_t *relative);
// "R<d>X<t>" into the indices (each -1 when not found); 1 when both found.
int Parse_Tube_Profile_Name(const char *name, int32_t *diameter, int32_t *relative,
                            int32_t *absolute);

#endif
