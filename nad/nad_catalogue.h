// Further routines of the national-annex catalogue: the code of the active
// set, the country flags, the getters of the remaining Eurocode records of
// the active set and the wind and snow values of "DIN 1055-(4+5)".
#ifndef NAD_NAD_CATALOGUE_H
#define NAD_NAD_CATALOGUE_H

#include "nad/nad_sets.h"

enum {
  NAD_FLAG_STEP = 19,    // rows of one flag in EuroFlags.bmp
  NAD_FLAG_LAST_ROW = 19 // highest flag index Draw_EuroFlag takes as given
};

// The code of the active set; chooses "Deutschland" when none is active.
int Get_Active_NAD_Code(void);

// The flag of a set's code from <DATA>\NAD\EuroFlags.bmp, 25 x 19 pixels
// with (x, y) its top left corner. Without DATA nothing is drawn.
void Draw_NAD_Code_Flag(int code, int x, int y);
// The flag of the active code (that of the last activation, 0 before any:
// no set is chosen here).
void Draw_NAD_Flag(int x, int y);
// Forwards to Draw_NAD_Flag.
void Draw_Active_NAD_Flag(int x, int y);
// Flag picture `index` into the rectangle (x1, y1)-(x2, y2) by the placement
// mode; an index outside 0 to 19 draws the picture of index 17.
void Draw_EuroFlag(int x1, int y1, int x2, int y2, int mode, int index);

// Records of the active set, filled on first use like Get_NAD_EC2_Record.
NAD_EC0_Record *Get_NAD_EC0_Record(void);
NAD_EC1_Tables *Get_NAD_EC1_Tables(void);
NAD_EC5_Record *Get_NAD_EC5_Record(void);
NAD_EC6_Record *Get_NAD_EC6_Record(void);

// The wind and snow values of the built-in set "DIN 1055-(4+5)" into the
// active set's tables; 0 when the value file cannot be opened, else 1.
int Load_DIN_1055_Wind_Snow_Values(void);

#endif
