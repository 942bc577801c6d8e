// The input page of a stand-alone bolted connection: the record converted
// into its page form and back, the page built into a scrollable view area
// (fastener, plates, check parameters, loads, utilisation) and its live
// sketch of the connection.
#ifndef STAHL_EC3_SKETCH_BOLTED_CONNECTION_PAGE_H
#define STAHL_EC3_SKETCH_BOLTED_CONNECTION_PAGE_H

#include "widgets/viewarea.h"

struct Bolted_Connection_Record;

enum { BOLTED_SLIP_CLASS_COUNT = 5 };

// The parts of the record that the page edits as separate widgets while it
// is up; one for the program run.
struct Bolted_Page_State_Record {
  int thread_in_shear_plane;  // option 0x8
  int single_lap_one_row;     // option 0x10
  int symmetric_group;        // option 0x40 (not shown)
  int second_plate_unchecked; // option 0x800
  int first_plate_unchecked;  // option 0x10000 (pins only)
  double bolts_per_row;
  double slip_factor;      // mu of the slip class, shown read-only
  int pin_geometry_check;  // eye_bar_option > 0
  int pin_geometry_choice; // 1 option A, 2 option B
  int long_joint;          // -1 not yet derived, 0 off, 1 on
  // The record prepared last: another one derives the long-joint switch
  // from its own joint length.
  const Bolted_Connection_Record *prepared;
};
extern Bolted_Page_State_Record Bolted_Page_State;

// The entries of the page's choice fields, filled at the first build.
struct Bolted_Page_Choice_Table_Record {
  int ready;
  Scrollable_View_Choice_Entry shear[4];   // "--", " A", " B", " C"
  Scrollable_View_Choice_Entry tension[3]; // "--", " D", " E"
  Scrollable_View_Choice_Entry slip[BOLTED_SLIP_CLASS_COUNT];
  char one[8], two[8]; // "   1", "   2"
};
extern Bolted_Page_Choice_Table_Record Bolted_Page_Choice_Tables;

// mu of the slip class 0..4; 0 for a class outside the table.
double Get_Bolted_Slip_Factor(int slip_class);

// Value callback of the anchor bolt's degree of fixity: held within 1 to 2.
void Clamp_One_To_Two(int value, double *number);

// The record into its page form (kN, cm², the switches into
// Bolted_Page_State) before the page is built; 0.
int Prepare_Bolted_Connection_For_Input(Bolted_Connection_Record *record);
// Back into the stored form after editing; nonzero when the fastener's
// table values cannot be derived.
int Accept_Bolted_Connection_Input(Bolted_Connection_Record *record);

// Adds the page below *y and returns (and stores in *y) the y below it.
// line_step between rows, item_step between the two pin options, the page
// ends at right_edge; editable 0 builds every item disabled and grey.
int Add_Bolted_Connection_Input_to_PS(Bolted_Connection_Record *record, int area, int x, int *y,
                                      int line_step, int item_step, int right_edge, int editable);

// The draw function of the page's sketch item (user data: the record in
// page form). Sets Element_Sketch_Height.
void Draw_Bolted_Connection_Page_Sketch(int x1, int y1, int x2, int y2, void *record);

#endif
