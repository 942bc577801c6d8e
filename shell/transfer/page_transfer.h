// shell/transfer/ (library shell_transfer): below the shell and its pages.
//   page_transfer (this header)   the page state, the joint picture of a page
//   page_transfer_geometry        column, cover plates, head plate, strap, and
//                                 the data check after every packing
//   page_transfer_side            one connection side
//   page_transfer_rules           counts, reinforcements, bolts
//
// The page side of the edited joint and the two directions between pages
// and model: counts edited as numbers with decimals, switches that stand for
// counts or kinds, values shown in other units (bolt areas in cm², preloads
// in kN), the component selection as check boxes. Between an unpacking
// (Joint_Model_To_Pages) and the next packing (Pages_To_Joint_Model) the
// model holds the page units; it is calculated, written, exported and copied
// only packed.
#ifndef SHELL_TRANSFER_PAGE_TRANSFER_H
#define SHELL_TRANSFER_PAGE_TRANSFER_H

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"

struct Joint_Model;
struct Joint_Geometry_Block;
struct Connection_Side;

enum { PAGE_SIDES = 2, PAGE_ROWS = 20, PAGE_COVER_SETS = 3, PAGE_COVER_GROUPS = 2 };
// The bolt groups of a cover-plate set on the page.
enum { PAGE_GROUP_LEFT = 0, PAGE_GROUP_RIGHT = 1 };

// The page-side copies and switches that the joint input pages bind in
// place of model fields (lengths in mm, angles in degrees). Counts are
// doubles, as the number fields edit them; switches are 0 or 1. Members
// with [PAGE_SIDES] are indexed by the side (0 right, 1 left).
struct Joint_Page_State {
  // Column reinforcement: web plates and their number, stiffeners and the
  // diagonal stiffener.
  int Column_Web_Plates_On;
  double Column_Web_Plate_Count;
  int Column_Stiffeners_On;
  int Column_Diagonals_On;
  // The spacing checks of the bolts and of the T-stub edge distances; the
  // geometry's Check_Bolt_Spacing word is their model value.
  int Check_Bolt_Spacing;
  int Check_TStub_Edge_Distances;
  // Cover-plate splice: per set (COVER_PLATE_TOP_FLANGE, _WEB,
  // _BOTTOM_FLANGE) and bolt group (PAGE_GROUP_LEFT, PAGE_GROUP_RIGHT) the
  // numbers of rows n_1 and n_2.
  double Cover_Row_Count_1[PAGE_COVER_SETS][PAGE_COVER_GROUPS];
  double Cover_Row_Count_2[PAGE_COVER_SETS][PAGE_COVER_GROUPS];
  // "= unten": the bottom-flange set follows the top one; "= rechts" per
  // set: the right group follows the left one. Decided once per run.
  int Cover_Top_Equals_Bottom;
  int Cover_Right_Equals_Left[PAGE_COVER_SETS];
  // Read-only: the outer and the inner filler thickness of each set.
  double Filler_Thickness[PAGE_COVER_SETS][2];
  // "Versatz OK Träger links - rechts": the top edges' offset, the model
  // keeps the axes' offset.
  double Beam_Offset_Left_Right;
  // "OK Träger links": the web plates' top edge below the left beam's top,
  // the model keeps their centre below its axis.
  double Web_Plate_Offset;
  // "Schrauben gleichmäßig" of the web set's bolt groups.
  int Even_Web_Bolt_Spacing[PAGE_COVER_GROUPS];
  double Tension_Plate_Rows;
  int Head_Plate_On;
  // One pair for both sides of a horizontal frame corner: the beam cut
  // vertically, else the web stiffeners parallel to the column flange (0)
  // or at right angles to the beam flange (2). The data file keeps no code
  // for them, so the transfer leaves both to the page.
  int Corner_Beam_Cut_Vertical;
  int Corner_Stiffener_Orientation;

  // Per side: bolts and rows.
  int Four_Bolts_Per_Row[PAGE_SIDES];
  double Bolt_Rows[PAGE_SIDES];
  double Rows_Tension_Top[PAGE_SIDES];
  double Rows_Tension_Bottom[PAGE_SIDES];
  double Rows_Shear_Top[PAGE_SIDES];
  double Rows_Shear_Bottom[PAGE_SIDES];
  double Angle_Leg_Rows[PAGE_SIDES];
  // Per row of a four-bolt layout the picture chosen: 0 four bolts, 1 the
  // two outer, 2 the two inner bolts.
  int Row_Arrangement[PAGE_SIDES][PAGE_ROWS];
  int Bolt_Shear_Plane[PAGE_SIDES];
  double Friction_Coefficient[PAGE_SIDES]; // read-only
  // Per side: beam inclination and haunch.
  int Beam_Inclined_On[PAGE_SIDES];
  double Beam_Angle[PAGE_SIDES];
  int Haunch_On[PAGE_SIDES];
  double Haunch_Angle[PAGE_SIDES];
  double Haunch_Length[PAGE_SIDES];
  double Haunch_Depth[PAGE_SIDES];
  int Haunch_Both_Sides[PAGE_SIDES];
  int Beam_Diagonal_Type[PAGE_SIDES];
  int End_Plate_Splice_On[PAGE_SIDES];
  // Per side: beam reinforcement.
  int Beam_Web_Plates_On[PAGE_SIDES];
  double Beam_Web_Plate_Count[PAGE_SIDES];
  int Beam_Stiffeners_On[PAGE_SIDES];
  int Beam_Diagonals_On[PAGE_SIDES];
  // Per side: end plate, thermal layer, contact, splice welds.
  double End_Plate_Length[PAGE_SIDES];           // read-only
  double End_Plate_Angle[PAGE_SIDES];            // 90 - the model's angle
  int Thermal_Layer_Thickness_Index[PAGE_SIDES]; // 0 to 3: 5, 10, 15, 20 mm
  int Thermal_Layer_On[PAGE_SIDES];
  int Thermal_Layer_Approval[PAGE_SIDES]; // 0 until 2016, 1 until 2029
  double Contact_Percent[PAGE_SIDES];
  // Welded beam splice: 1 full-penetration, 0 partial-penetration butt
  // welds (one-sided at the flanges or not), 2 intermediate plate.
  int Splice_Weld_Form[PAGE_SIDES];
  int Splice_Weld_One_Sided[PAGE_SIDES];
};
extern Joint_Page_State Page_State;

// One check box per basic component in the order of Component_Display_Order
// (1 to 12, 19, 20, 15); component n is bit n - 1 of the model's set.
extern int Component_Selection_Flags[COMPONENT_CATALOGUE_SIZE];

// One-shot requests of the settings page ("alle an/aus": 1 all but 9, 15
// and 19 on, 2 all off) and of the connection pages ("wie links", "wie
// rechts"); Apply_Settings_Page_Requests acts on them and clears them.
extern int Component_Preset_Request;
extern int Import_Request;
extern int Export_Request;
extern int Copy_From_Left;
extern int Copy_From_Right;
// Set once per run when the two beams of a cover-plate splice are equal;
// the second beam then follows the first.
extern int Same_Beam_Flag;

// After the edited joint was replaced by an import: the page state as at
// the start of the run, so that the next unpacking decides the same beams
// and the cover-plate equalities afresh for the new joint.
void Reset_Page_Markers(void);

// While set (from the start; the start-up clears it in modes 161 and 165)
// the column, beam and connection pages show the hint on further settings.
extern int Show_Settings_Hints;
void Set_Settings_Hint_Flag(int value);

// Model to page values: the uniform bolt in page units (cm², kN), the
// geometry, the component check boxes from the bit set; the first call of
// the run also decides Same_Beam_Flag.
void Joint_Model_To_Pages(Joint_Model *model);
// Page values to model: the uniform bolt back in model units, the geometry,
// the load table being edited taken over and its empty combinations
// purged, the bit set from the check boxes (every other bit cleared).
void Pages_To_Joint_Model(Joint_Model *model);
// The joint-geometry halves of the two directions: column, cover plates,
// the splice offsets, head plate and tension strap, both sides; the packing
// spaces the web bolts evenly where asked and ends with the silent data
// check. Counts go in rounded (value + 0.1, cut) and held to the room of
// their arrays.
void Geometry_To_Pages(Joint_Geometry_Block *geometry);
void Pages_To_Geometry(Joint_Geometry_Block *geometry);
// One connection side (0 right, 1 left): its bolts in page units (cm², kN)
// with the preload per bolt, its welds, counts, switches and angles.
void Side_To_Page(Connection_Side *side, int s);
void Page_To_Side(Connection_Side *side, int s);

// The joint picture of a page: a draw item over the rectangle whose
// callback packs the geometry, draws the joint (mode 1, the joint's sides)
// and unpacks it again; Joint_Picture_Height keeps the drawn height.
extern int Joint_Picture_Height;
void Add_Joint_Picture(int area, int x1, int y1, int x2, int y2, Joint_Geometry_Block *geometry);
void Draw_Joint_Picture(int x1, int y1, int x2, int y2, void *geometry);

#endif
