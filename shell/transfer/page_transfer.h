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

// The page-side copies and switches that the joint input pages bind in
// place of model fields.
struct Joint_Page_State {
  int unused; // the members come with the joint input pages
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
// The joint-geometry halves of the two directions: both sides, and after
// the packing the silent data check of the geometry.
void Geometry_To_Pages(Joint_Geometry_Block *geometry);
void Pages_To_Geometry(Joint_Geometry_Block *geometry);
// One connection side (0 right, 1 left); no page binds a side's values
// yet, so both leave the side as it is.
void Side_To_Page(Connection_Side *side, int s);
void Page_To_Side(Connection_Side *side, int s);

#endif
