// The plate input (thickness, width or diameter, length, optionally the
// plate's steel grade) and the input of the partial safety factors, drawn
// into a scrollable view area of an input page and bound to their records.
#ifndef MATERIAL_PLATE_INPUT_H
#define MATERIAL_PLATE_INPUT_H

#include "material/plate.h"
#include "material/safety.h"

enum {
  PLATE_LABELS_LONG = 0,  // "Blechdicke", label column 110 px
  PLATE_LABELS_SHORT = 1, // "Dicke", label column 80 px
  PLATE_LABELS_NONE = 2   // symbols only, label column 30 px
};

// Label style of the following plate inputs (any other style is taken as
// the long one); returns the label column width.
int Set_Plate_Input_Label_Style(int style);

// Adds the plate's lines from *y on and returns the line below them in *y.
// Flag bits: 0x40 thickness, 0x20 width, 0x10 length, 0x100 a circular plate
// (one diameter line for 0x20 or 0x10, length = diameter), 0x1 the steel
// grade input after the dimensions (with the same flags). The subscript is
// written under the symbols; null or empty for none.
void Add_Plate_Input_to_PS(Plate_Record *plate, int area, int x, int *y, int line_step,
                           int row_step, int spare, int enabled, int colour, int flags,
                           const char *subscript);

// Adds the head line with the switch "genormt)" and the factors that the
// mask selects (0: all twelve) from *y on; returns the line below in *y.
// label_mode 1 long labels with dotted leaders, 0 or below short labels,
// 0 also the narrow columns. The factor fields are inert while the record
// follows the standard.
void Add_Safety_Factor_Input_to_PS(Safety_Factor_Record *factors, int area, int x, int *y,
                                   int line_step, int spare, int spare2, int enabled, int mask,
                                   int label_mode);

#endif
