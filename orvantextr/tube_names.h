// Round tubes by standard outer diameter and wall thickness: the two tables,
// their choice lists, keeping the two choice indices consistent, parsing a
// tube name and finding it in the rolled-section file.
#ifndef ORVANTEXTR_TUBE_NAMES_H
#define ORVANTEXTR_TUBE_NAMES_H

#include <cstdint>

enum { TUBE_THICKNESS_COUNT = 38, TUBE_DIAMETER_COUNT = 55 };
// Records of the tube run in PROFIL that the name lookup walks at most.
enum { TUBE_PROFIL_RECORDS = 1237 };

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

// Adds every diameter text, in table order, to the string list through
// Fill_Stringlist_of_PS (list, color, text); the result of the last call.
int Fill_Tube_Diameter_List(int list, int color);
// Adds the thickness texts of the diameter's row the same way; 0 and nothing
// added for a diameter index outside the table.
int Fill_Tube_Thickness_List(int32_t diameter, int list, int color);
// The PROFIL name of the tube (at least 16 bytes): the first record of the
// tube run in DATA's PROFIL whose two numbers match the table's diameter and
// absolute thickness; " ??? " when the indices are outside the table, the
// file is missing or holds no such tube.
void Get_Tube_Profile_Name(int32_t diameter, int32_t thickness, char *name);

#endif
