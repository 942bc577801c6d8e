// The sections of the connection page that follow its connection-kind
// radio buttons: the welded and end-plate inputs with the beam's welds,
// the flange angles, the bolts and the bolt rows. The page hands them one
// context; each adds its items from (x, *y) on and moves *y below them.
#ifndef SHELL_PAGES_CONNECTION_SECTIONS_H
#define SHELL_PAGES_CONNECTION_SECTIONS_H

struct Joint_Geometry_Block;
struct Joint_Model;
struct Connection_Side;

struct Connection_Page_Context {
  Joint_Model *model;             // the edited model (its switches and uniform records)
  Joint_Geometry_Block *geometry; // its geometry block
  Connection_Side *connection;    // geometry->Side[side]
  int side;                       // 0 right, 1 left
  int area;                       // the page's view area
  int x;                          // left edge of the inputs
  int right;                      // right edge of the inputs (x + 450, or + 420)
  int *y;                         // in/out: the next line
  int line_step, paragraph_step;  // 22, 18
  int page_width;
  int enabled;
  int variant_hints;
  int page_type; // CONNECTION_PAGE_*
  int further_settings;
  int mode; // the product mode (153, 154, 161, 165)
};

// Welded connection (kind 0), after its radio button.
void Fill_Welded_Connection_Inputs(const Connection_Page_Context *c);
// End-plate connection (kind 1), after its radio button or heading.
void Fill_End_Plate_Inputs(const Connection_Page_Context *c);
// The beam's three welds, the contact share and the weld options (kinds 0
// and 1).
void Fill_Beam_Weld_Inputs(const Connection_Page_Context *c);
// Flange-angle connection (kind 2), after its radio button.
void Fill_Flange_Angle_Inputs(const Connection_Page_Context *c);
// Bolts, bolt rows and their options (kinds 1 and 2, and kind 0 with an
// end-plate splice).
void Fill_Bolt_And_Row_Inputs(const Connection_Page_Context *c);

#endif
