// The rules that the geometry and the side halves of the page transfer
// share: counts, web plates and stiffeners, the bolts in page units.
#include "material/bolt_input.h"
#include "shell/transfer/page_transfer_int.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/column_part.h"

namespace {

const double STIFFENER_MIN_THICKNESS = 2.5;

} // namespace

// Adding 0.1 absorbs small rounding errors without rounding up in general: 2.95 becomes 3.05 and
// gives 3, while 2.5 becomes 2.6 and gives 2.
int Page_Count_To_Model(double value, int low, int high) {
  const double v = value + 0.1;
  // Written as a negated comparison so that a value that is not a number also ends at low; the
  // cast below then sees only values between low and high.
  if (!(v >= low)) return low;
  if (v >= high) return high;
  return static_cast<int>(v);
}

// A count of 0 still puts the number 1 on the page, so switching the plates on there starts with
// one plate.
void Web_Plates_To_Page(int32_t count, int *on, double *number) {
  *on = count > 0;
  *number = count > 1 ? count : 1;
}

int32_t Web_Plates_To_Model(int on, double number) {
  return on ? Page_Count_To_Model(number, COLUMN_WEB_PLATES_ONE, COLUMN_WEB_PLATES_TWO) : 0;
}

void Stiffeners_To_Page(int32_t kind, int *on, int *diagonals) {
  *on = kind > 0;
  *diagonals = kind == 2;
}

int32_t Stiffeners_To_Model(int on, int diagonals, Plate_Record *transverse,
                            Plate_Record *diagonal) {
  const int32_t kind = !on ? 0 : diagonals ? 2 : 1;
  // A thickness up to 0.01 counts as not given and stays as it is.
  if (transverse->t > 0.01 && Is_Stiffener_Too_Thin(transverse->t))
    transverse->t = STIFFENER_MIN_THICKNESS;
  if (kind == 2 && diagonal->t > 0.01 && Is_Stiffener_Too_Thin(diagonal->t))
    diagonal->t = STIFFENER_MIN_THICKNESS;
  return kind;
}

void Prepare_Page_Bolt(Bolt_Record *bolt, int *prepared) {
  *prepared = bolt->d > 0.0;
  if (*prepared) Prepare_Bolt_Record_For_Input(bolt);
}

void Accept_Page_Bolt(Bolt_Record *bolt, int *prepared) {
  // The mark is cleared after use, so a second packing without a new unpacking does not convert
  // the bolt twice.
  if (*prepared) Accept_Bolt_Record_Input(bolt);
  *prepared = 0;
}
