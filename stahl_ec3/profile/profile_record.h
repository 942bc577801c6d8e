// stahl_ec3/profile/ (library profile): the member profile.
//   profile_record (this header), profile_samples, stiffener_profile
//   profile_class, profile_section_class   c/t classes
//   profile_values, profile_model, profile_model_plates, profile_builtup
//                            section values through the section library
//   profile_check, profile_block, profile_print   check, file block, list
//   profile_manager, profile_panel   the manager link and the input panel
//   profile_catalogue_fill   a profile filled from the catalogue
//
// Check_Profile_Record (profile_check) is what every user calls first: it
// corrects the dimensions, runs the section model, lays the closed forms
// over it and picks the design strengths; it keeps the last sixteen records
// it met, so a calculation checks the same members once for all
// combinations.
//
// The cross-section of one member of a joint: a catalogue profile named by
// its designation, a parametric profile of one of 18 shape types, or a
// section imported from Sektan. The record's family: init, copy, compare,
// shape families, catalogue names and the small geometry helpers.
#ifndef STAHL_EC3_PROFILE_PROFILE_RECORD_H
#define STAHL_EC3_PROFILE_PROFILE_RECORD_H

#include <cstdint>

#include "material/stbmat.h"

struct Catalogue_Profile_Lookup;

// Profile classes.
enum {
  PROFILE_CLASS_PARAMETRIC = 0,
  PROFILE_CLASS_CATALOGUE = 1,
  PROFILE_CLASS_IMPORTED = 2 // section imported from Sektan
};

// Profile types 0 to 17.
enum {
  PROFILE_TYPE_NONE = 0,
  PROFILE_TYPE_FLAT = 1,
  PROFILE_TYPE_ROUND = 2,
  PROFILE_TYPE_ANGLE = 3,
  PROFILE_TYPE_I = 4,
  PROFILE_TYPE_H = 5,
  PROFILE_TYPE_C = 6,
  PROFILE_TYPE_DIL = 7,
  PROFILE_TYPE_RHS = 8,
  PROFILE_TYPE_TUBE = 9,
  PROFILE_TYPE_S = 10,
  PROFILE_TYPE_T = 11,
  PROFILE_TYPE_U = 12,
  PROFILE_TYPE_W = 13,
  PROFILE_TYPE_Z = 14,
  PROFILE_TYPE_HALF_I = 15,
  PROFILE_TYPE_BOX = 16,
  PROFILE_TYPE_TRAPEZOID = 17,
  PROFILE_TYPE_COUNT = 18
};

// Bit sets over the type numbers: the I-shape group (4, 5, 7, 10, 13) and
// the single-root shapes (3, 6, 12).
const uint32_t PROFILE_I_SHAPE_SET = 0x24B0;
const uint32_t PROFILE_SINGLE_ROOT_SET = 0x1048;

const int PROFILE_NAME_SIZE = 40;
const int PROFILE_TYPE_NAME_SIZE = 12;

// Type names, blank-padded to 10 characters (code page 850).
extern const char Profile_Type_Names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE];

// Lengths in mm, areas mm², moduli mm³, second moments mm⁴, warping mm⁶.
struct Profile_Record {
  int32_t profile_class; // PROFILE_CLASS_*
  int32_t type;          // PROFILE_TYPE_*, 0 no profile
  double h;              // overall height; diameter; leg l1 of an angle
  double t_w;            // web thickness; flat/tube thickness; leg t1
  double b_fo;           // top flange width; RHS width; leg l2; trapezoid top
  double t_fo;           // top flange thickness; leg t2
  double b_fu;           // bottom flange width; trapezoid foot
  double t_fu;           // bottom flange thickness
  double overhang_o;     // box girder: top flange beyond the web
  double overhang_u;     // box girder: bottom flange beyond the web
  int32_t rolled;        // 1 rolled (root radii), 0 welded
  double r_o;            // root radius at the top flange; RHS outer corner
  double r_u;            // root radius at the bottom flange
  double r_2o;           // toe radius at the top flange; RHS inner corner
  double r_2u;           // toe radius at the bottom flange
  double a_o;            // throat of the web-to-top-flange fillet welds
  double a_u;            // throat of the web-to-bottom-flange fillet welds
  int32_t weld_kind_o;   // 0 fillet welds, non-zero full-penetration butt weld
  int32_t weld_kind_u;
  int32_t hot_formed; // hollow sections: 1 hot-finished, 0 cold-formed
  double d_w;         // clear web depth without roots or welds
  double c_fo;        // flat width of the top flange outstand
  double c_fu;        // flat width of the bottom flange outstand
  double A_vy;        // shear area parallel to the flanges
  double A_vz;        // shear area parallel to the web
  double A;           // area
  double U;           // perimeter
  double y_s;         // centroid from the left edge, negative to the left
  double z_s;         // centroid below the top edge
  double y_M;         // shear centre from the centroid, horizontal
  double z_M;         // shear centre from the centroid, vertical
  double I_y;
  double I_z;
  double I_yz;  // product moment
  double I_T;   // torsion constant
  double I_w;   // warping constant
  double alpha; // principal-axis rotation in degrees
  double W_pl_y;
  double W_pl_z;
  double W_ep_y; // elastic-plastic modulus of class 3 sections
  double W_ep_z;
  int32_t symmetric; // 1 top and bottom flange agree within 0.01 mm
  int32_t manager;   // 1 when the profile manager is installed
  Steel_Material_Record material;
  char name[PROFILE_NAME_SIZE]; // designation, blank-padded to 39 characters
};

// Trimmed type name of a type, "" outside 0 to 17 (static, overwritten by
// the next call).
const char *Get_Profile_Type_Name(int type);

void Init_Profile_Record(Profile_Record *profile);
// Initialises the target and, with a source, copies the profile into it.
void Copy_Profile_Record(const Profile_Record *source, Profile_Record *target);
// 1 when both describe the same profile (lengths within 0.01), else 0.
int Compare_Profile_Records(const Profile_Record *a, const Profile_Record *b);
// 1 when the type belongs to the family (4 I shapes, 12 channels, 9 hollow
// sections, 11 T shapes, any other type only itself).
int Is_Profile_Of_Family(int family, int type);
// Sets the type for the lookup's catalogue name (type 0 on entry) or tests
// whether the set type fits it; 1 when it fits or was set.
int Match_Profile_Type_To_Name(const Catalogue_Profile_Lookup *lookup, int32_t *type);
// Rewrites HEA/HEB/HEM designations in place: "HEB300" to "HE300B".
void Normalise_HE_Profile_Name(char *name);
// Sizes that roots or welds add at the four web-to-flange corners.
void Get_Profile_Root_Sizes(const Profile_Record *profile, double *top, double *bottom,
                            double *top_2, double *bottom_2);
// Web inclination of a box girder or trapezoid in radians, else 0.
double Calc_Profile_Web_Angle(const Profile_Record *profile);
// Governing element thickness for the thickness-dependent strength.
double Get_Profile_Max_Thickness(const Profile_Record *profile);

#endif
