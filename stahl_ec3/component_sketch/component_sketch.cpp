// The colour table and the bolt readings shared by the component sketches.
#include "stahl_ec3/component_sketch/component_sketch.h"

#include "material/bolt.h"
#include "stahl_ec3/sketch/sketch_colors.h"

// Keeps one process-wide colour table, usable from its initial numbers and overwritten in place on
// refresh, and derives two yes/no answers from a bolt record without changing it.
int Component_Sketch_Colors[COMPONENT_SKETCH_COLOR_COUNT] = {26, 13, 43, 5,  34, 6,  59, 2,
                                                             59, 10, 43, 16, 26, 15, 34, 6};

void Refresh_Component_Sketch_Colors(void) {
  // Readers find a colour by position alone, fill at even and slot at odd indices: washer fill
  // sits at 6 and 8, with grey at 7 and green at 9.
  const int pairs[COMPONENT_SKETCH_COLOR_COUNT] = {
      Sketch_Fill_Marked,  Sketch_Brown,      Sketch_Fill_Weld,    Sketch_Light_Blue,
      Sketch_Fill_Section, Sketch_Blue,       Sketch_Fill_Washer,  Sketch_Grey,
      Sketch_Fill_Washer,  Sketch_Green,      Sketch_Fill_Weld,    Sketch_Slate,
      Sketch_Fill_Marked,  Sketch_Light_Grey, Sketch_Fill_Section, Sketch_Blue};
  for (int i = 0; i < COMPONENT_SKETCH_COLOR_COUNT; i++) Component_Sketch_Colors[i] = pairs[i];
}

int Component_Sketch_Head_Washer(const Bolt_Record *bolt) {
  // A null bolt gives 0, as does any washer count other than exactly 2.
  return bolt && bolt->Washers == 2;
}

int Component_Sketch_Bolt_Label_Hidden(const Bolt_Record *bolt) {
  if (!bolt) return 1;
  // The non-standard flag hides the label even when the index is within 0 to BOLT_SIZE_COUNT - 1.
  return bolt->Non_Standard_Size || bolt->Size_Index < 0 || bolt->Size_Index >= BOLT_SIZE_COUNT;
}
