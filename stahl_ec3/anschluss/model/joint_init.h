// Initialisation of a joint model and its parts, the product variant that
// the running application allows, the option presets per application and
// the default dimensions of a new joint.
//
// A model handed to Init_Joint_Model or Reset_Joint_Model must be zeroed
// (the global instances, or `Joint_Model m{}`) or hold a valid earlier
// state: its load arrays, remarks and results are released and replaced.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_INIT_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_INIT_H

#include <cstdint>

#include "stahl_ec3/anschluss/model/joint_model.h"

// Application numbers of the product modes.
enum {
  APPLICATION_BEAM_COLUMN = 153,   // beam-to-column joints and beam splices
  APPLICATION_FRAME_CORNER = 154,  // frame corners and T-joints
  APPLICATION_THERMAL_LAYER = 161, // end-plate splice with thermal separating layer
  APPLICATION_COVER_PLATES = 165,  // cover-plate splices
  APPLICATION_COVER_PLATES_2 = 167
};

// 1: the thermal separating layer is offered with both approvals (types 1
// and 2); 0: only type 1. Set once at start-up.
extern int32_t Thermal_Layer_Approvals;
// Start-up: sets Thermal_Layer_Approvals for the application number (1 for
// 153, 154 and 161, else 0).
void Set_Thermal_Layer_Approvals(int application);

// Every field initialised, no dimensions; null does nothing.
void Init_Joint_Model(Joint_Model *model);
// Init_Joint_Model plus the defaults of a new joint; null does nothing.
void Reset_Joint_Model(Joint_Model *model);
// Releases the load arrays, the remarks and the results of the model.
void Free_Joint_Model(Joint_Model *model);

// Configuration, column, both sides, plates, strap, cover plates and the
// detail options; ends with Apply_Application_Variant.
void Init_Joint_Geometry(Joint_Geometry_Block *geometry);
void Init_Column_Part(Column_Part *column);
void Init_Connection_Side(Connection_Side *side);
// The beam part of a side, Beam to Diagonal_Angle.
void Init_Side_Beam_Data(Connection_Side *side);

// Forces configuration, sides and side details to what the running
// application allows; idempotent for a joint that already fits.
void Apply_Application_Variant(Joint_Geometry_Block *geometry);
// The variant on the model's geometry plus the application's option presets.
void Apply_Application_Options(Joint_Model *model);
// Default dimensions of a new joint.
void Set_New_Joint_Defaults(Joint_Geometry_Block *geometry);
// Defaults of the calculation options; nothing when further_settings is set.
void Init_Calculation_Options(Joint_Geometry_Block *geometry, int further_settings);
// The application's option defaults unless Further_Settings is set, then
// Derive_Joint_Model, whose result is returned (0 for no model).
int Apply_Application_Defaults(Joint_Model *model);
// The frame-corner variants are offered: always 1.
int Is_Frame_Corner_Variant_Enabled(void);

// Init_Joint_Geometry for a given block; 0 in either case.
int Init_Joint_Geometry_Checked(Joint_Geometry_Block *geometry);
// Unless keep is set: both flanges of the column and of the treated sides'
// beams made equal, and the plate dimensions that the data check derives
// set to 0 (the web plates' widths kept under the newer rules).
void Reset_Derived_Plate_Dimensions(Joint_Geometry_Block *geometry, int keep);

#endif
