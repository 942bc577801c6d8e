// The input page of a welded connection checked on its own: the record in
// its page units before the page is built and back after editing, the page
// in a scrollable view area and its live sketch of the weld and the plates.
#ifndef STAHL_EC3_SKETCH_WELDED_CONNECTION_PAGE_H
#define STAHL_EC3_SKETCH_WELDED_CONNECTION_PAGE_H

struct Welded_Connection_Record;

// What the page edits as widgets of its own while it is up.
struct Welded_Page_State_Record {
  int directional_method; // 1: option bit 0x8 (directional method), 0: simplified
  int eccentricity;       // option bit 0x20; 1 after every preparation
};

extern Welded_Page_State_Record Welded_Page_State;

// Into page units: the internal forces in kN and kNm, the weld forces in kN
// over the effective length of a fillet or butt weld, else in kN/m; fills
// the page state. The result of the weld's own preparation.
int Prepare_Welded_Connection_For_Input(Welded_Connection_Record *connection);
// Back into N, Nmm and N/m; the option bits from the page state alone. The
// result of the weld's input check (1 on an error).
int Accept_Welded_Connection_Input(Welded_Connection_Record *connection);

// Adds the page below *y: the weld and plates in two columns, the method,
// the loads, the maximum utilisation and the sketch. line_step separates the
// rows, item_step the radio buttons of one group; editable 0 builds it
// read-only. Returns the y below the page, also stored in *y.
int Add_Welded_Connection_Input_to_PS(Welded_Connection_Record *connection, int area, int x, int *y,
                                      int line_step, int item_step, int right_edge, int editable);

// Draw function of the page's sketch item: the record (page form) converted
// back, checked, drawn into the rectangle scaled to fit, and prepared again.
// Sets Element_Sketch_Height.
void Draw_Welded_Connection_Page_Sketch(int x1, int y1, int x2, int y2, void *connection);

#endif
