// stahl_ec3/anschluss/model/ (library joint_model): the joint of one
// position. Three models live for the whole run: Current_Joint_Model (the one
// the shell edits), Working_Joint_Model (the copy one calculation runs on)
// and Column_Splice_Model; a model is never copied by assignment. Every path
// that makes or changes a joint ends with the silent Check_Joint_Data.
//   joint_model, joint_geometry, column_part, connection_side, cover_plate,
//   combination_result       the records
//   joint_init, joint_copy, joint_upkeep, joint_part_checks,
//   joint_accessors.h        defaults, copies, derivation, accessors
//   joint_data_file.h, data_file_fields.h   the data file (versioned items)
//   joint_data_check.h, joint_check_*, cover_plate_check   the data check
//   joint_protocol*          the input protocol
//
// The steel joint of one position: calculation options, the uniform
// material and bolt, the geometry block (column, both sides, plates, cover
// plates, detail options), the load table, the output properties and the
// results of the last calculation. Lengths in mm, forces in N, moments in
// Nmm, angles in degrees, stresses in N/mm².
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_MODEL_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_MODEL_H

#include <cstdint>

#include "material/bolt.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/oliprops.h"

struct Combination_Result;

// Values of Rule_Edition.
enum { RULE_EDITION_2005 = 0, RULE_EDITION_NEWER = 1 };

// Values of Section_Method.
enum {
  SECTION_METHOD_ELASTIC = 0, // "Nachweisverfahren 'Elastisch-Elastisch'"
  SECTION_METHOD_PLASTIC = 1  // "Nachweisverfahren 'Elastisch-Plastisch'"
};

// Values of Load_Sharing (cover-plate splice).
enum {
  LOAD_SHARING_PROFILES = 0,    // "Profilsteifigkeiten"
  LOAD_SHARING_COVER_PLATES = 1 // "Laschensteifigkeiten"
};

// Values of Buckling_Method.
enum {
  BUCKLING_REDUCED_STRESSES = 0, // "Methode der reduzierten Spannungen"
  BUCKLING_EFFECTIVE_AREAS = 1   // "Verfahren der wirksamen Querschnittsflächen"
};

// Values of Weld_Method.
enum {
  WELD_METHOD_DIRECTIONAL = 0, // "Nachweis mit dem richtungsbezogenen Verfahren"
  WELD_METHOD_SIMPLIFIED = 1   // "Nachweis mit dem vereinfachten Verfahren"
};

// Values of Calculation_Scope.
enum {
  SCOPE_COMPLETE = 0,     // "komplette Berechnung"
  SCOPE_SELECTED = 1,     // "Berechnung ausgewählter Grundkomponenten"
  SCOPE_NO_COMPONENTS = 2 // "keine Berechnung der Grundkomponenten"
};

// Ids of the basic components; Component_Set holds id k in bit k - 1.
enum {
  COMPONENT_COLUMN_WEB_SHEAR = 1,
  COMPONENT_COLUMN_WEB_COMPRESSION = 2,
  COMPONENT_COLUMN_WEB_TENSION = 3,
  COMPONENT_COLUMN_FLANGE_BENDING = 4,
  COMPONENT_END_PLATE_BENDING = 5,
  COMPONENT_FLANGE_CLEAT_BENDING = 6,
  COMPONENT_BEAM_FLANGE_COMPRESSION = 7,
  COMPONENT_BEAM_WEB_TENSION = 8,
  COMPONENT_PLATE_TENSION_COMPRESSION = 9,
  COMPONENT_BOLTS_TENSION = 10,
  COMPONENT_BOLTS_SHEAR = 11,
  COMPONENT_BOLTS_BEARING = 12,
  COMPONENT_THERMAL_LAYER = 15,
  COMPONENT_WELDS = 19,
  COMPONENT_HAUNCHED_BEAM = 20,
  COMPONENT_PAGE_COUNT = 15 // components on the settings page
};

// All components but 9 and 15.
const uint32_t COMPONENT_SET_DEFAULT = 790271u;

// The components in the order of the settings page: 1 to 12, 19, 20, 15.
extern const int Component_Page_Order[COMPONENT_PAGE_COUNT];

// Extreme values of the last calculation, written by the verification
// driver.
struct Result_Extremes_Record {
  double Values[9];
  int32_t Words[4];
};

// The model owns the arrays of its load table, its remarks text and (for
// the verification driver) its results: it is copied only through the
// copy functions of its parts, never by assignment.
struct Joint_Model {
  int32_t Rule_Edition;     // RULE_EDITION_*; published by every derivation
  int32_t Further_Settings; // 1 the user's options stay; 0 defaults re-applied
  Safety_Factor_Record Safety_Factors;
  int32_t Uniform_Steel_Grade; // every profile and plate takes Material
  Steel_Material_Record Material;
  int32_t Uniform_Bolts; // every bolt record takes Bolt
  Bolt_Record Bolt;
  uint32_t Component_Set; // Component_Bit of the selected components
  int32_t Checks_Enabled; // "Nachweise führen"
  int32_t Section_Method; // SECTION_METHOD_*
  int32_t Load_Sharing;   // LOAD_SHARING_*
  int32_t Cut_Section_Check;
  int32_t Include_Member_Check;
  int32_t Component_Method;
  int32_t Weld_Check;
  int32_t Include_Shear;
  int32_t Partial_Forces_Method;
  int32_t Rotational_Stiffness;
  int32_t Additional_Checks;
  int32_t Stiffener_Check;
  int32_t Buckling_Check;
  int32_t Buckling_Method; // BUCKLING_*
  int32_t Elastic_Shear_Panel;
  int32_t Column_Web_Panel;
  int32_t Weld_Method; // WELD_METHOD_*
  int32_t Neglect_Deviation_Forces;
  int32_t Calculation_Scope;  // SCOPE_*; SCOPE_SELECTED uses Component_Set
  int32_t Column_Equilibrium; // one-sided joints only
  int32_t Equilibrium_Check;
  int32_t Show_Graphics; // keep the separate graphics viewer supplied
  // Not stored: options of the joint resistance with their fixed defaults.
  int32_t Moments_At_Compression_Centre; // design moments refer to the centre of compression (0)
  int32_t Show_Joint_Moments;            // the stiffness lists the joint moments (1)
  int32_t Verify_Haunch_Connection;      // the haunch's connection to the beam is verified (0)
  Joint_Geometry_Block Geometry;         // Configuration to Calculation_State
  Load_Table Loads;
  Output_Properties Output;
  Combination_Result *Results; // one per combination of Loads, or null
  Result_Extremes_Record Result_Extremes;

  Joint_Model() = default;
  Joint_Model(const Joint_Model &) = delete;
  Joint_Model &operator=(const Joint_Model &) = delete;
};

// The joint being edited (program shell), the copy one calculation runs on
// and the second model of the column-side checks of a column splice
// (verification driver).
extern Joint_Model Current_Joint_Model;
extern Joint_Model Working_Joint_Model;
extern Joint_Model Column_Splice_Model;

#endif
