// The rules that the geometry and the side halves of the page transfer
// share: counts, web plates and stiffeners of the column and of a beam,
// the bolts in page units.
#ifndef SHELL_TRANSFER_PAGE_TRANSFER_INT_H
#define SHELL_TRANSFER_PAGE_TRANSFER_INT_H

#include <cstdint>

struct Bolt_Record;
struct Plate_Record;

// The page's forms of the butt welds of a welded splice (Splice_Weld_Form).
enum { SPLICE_FORM_PARTIAL = 0, SPLICE_FORM_FULL = 1, SPLICE_FORM_INTERMEDIATE_PLATE = 2 };

// A count edited with decimals goes to the model as the integer part of
// value + 0.1, held within low to high before the conversion: a value
// typed far outside (1e30, or not a number) stays within the room of the
// arrays the count indexes.
int Page_Count_To_Model(double value, int low, int high);

// Supplementary web plates: switch and number (1 or 2) on the page, the
// count (0 none) in the model.
void Web_Plates_To_Page(int32_t count, int *on, double *number);
int32_t Web_Plates_To_Model(int on, double number);

// Stiffeners: switch and diagonal switch on the page, the kind (0 none, 1
// transverse, 2 with diagonals) in the model. A stiffener that is given but
// thinner than the checks count (2.5 mm) becomes 2.5 mm, the diagonal one
// too for kind 2.
void Stiffeners_To_Page(int32_t kind, int *on, int *diagonals);
int32_t Stiffeners_To_Model(int on, int diagonals, Plate_Record *transverse,
                            Plate_Record *diagonal);

// A bolt of the pages in page units (areas in cm², preload in kN) between
// an unpacking and the next packing: a record that holds a bolt (its
// diameter given) is prepared and marked, and the packing accepts what was
// marked. A cleared record stays as it is, so that no derivation invents a
// bolt for it.
void Prepare_Page_Bolt(Bolt_Record *bolt, int *prepared);
void Accept_Page_Bolt(Bolt_Record *bolt, int *prepared);

// The cover-plate equalities are decided again by the next unpacking.
void Reset_Cover_Plate_Markers(void);

#endif
