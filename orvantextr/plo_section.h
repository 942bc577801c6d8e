// The computed thin-walled model as a general section: every wall becomes an
// area group bounded by its real outline, with an initial strain plane that
// approximates its warping ordinate; and the plastic section moduli of the
// model found with the load-factor iteration of the section engine.
// The model is in cm; the engine section is built in m with stresses in kN/m².
#ifndef ORVANTEXTR_PLO_SECTION_H
#define ORVANTEXTR_PLO_SECTION_H

#include <cstdint>

#include "orvantextr/dwqb.h"
#include "orvantextr/querschnitt.h"

// The caller's law of the plastic limit state, in this order.
struct DWQB_Plastic_Material {
  double fy;              // kN/cm²
  double E;               // kN/cm²
  double eps_limit;       // per mille; 0 or below means 150
  double hardening;       // ratio of the hardening modulus to fu / limit strain
  double extra_stiffness; // extra linear stiffness factor
};

// Context of one build of an engine section from the result buffer.
struct DWQB_Querschnitt_Build {
  Querschnitt *section;
  Querschnittsgruppe *group; // current area group
  Querschnittsknoten *first; // first node of the current wall's polygon
  Querschnittsknoten *previous;
  const double *law; // the fourteen law parameters
  int32_t sections;  // section counter
  int32_t lines;     // stress-strain line counter
  int32_t nodes;     // node counter
  int32_t edges;     // edge counter
  double yM, zM;     // shear centre (cm)
  double sum_wM2;    // sum of the integrals of wM² dA'
  double sum_f2;     // sum of the integrals of f² dA
  double sum_f;      // f dA
  double sum_fy;     // f·y dA
  double sum_fz;     // f·z dA
};

// Indices of a plastic limit record.
enum DWQB_Plastic_Limit_Index {
  DWQB_PL_Y = 0, // reference point (the centroid), cm
  DWQB_PL_Z = 1,
  DWQB_PL_ANGLE = 2,  // bending axis from the y axis, radians
  DWQB_PL_W = 3,      // plastic section modulus, cm³; -1.0 when none was found
  DWQB_PL_AXIS_Y = 4, // where the plastic neutral axis crosses the reference line, cm
  DWQB_PL_AXIS_Z = 5,
  DWQB_PL_PHI = 6,      // angle of the neutral axis in the turned system
  DWQB_PL_W_OTHER = 7,  // moment about the other axis over the largest stress, cm³
  DWQB_PL_BIMOMENT = 8, // bimoment over the largest stress, cm⁴
  DWQB_PL_CURVATURE = 9,
  DWQB_PL_D = 10,
  DWQB_Plastic_Limit_Count = 11
};

// One direction of the plastic limits.
struct DWQB_Plastic_Limit {
  double v[DWQB_Plastic_Limit_Count];
};

// [0] to [3]: axis angles 0, pi/2, alpha, alpha + pi/2 from a fixed start
// plane; [4] to [7] the same angles searched without a start plane.
struct DWQB_Plastic_Limits {
  DWQB_Plastic_Limit limit[8];
};

// Status bits of the two engine sections in the model's plastic flags: the
// last build of the slot failed.
const int32_t DWQB_Plastic_Slot0_Failed = 0x10000000;
const int32_t DWQB_Plastic_Slot1_Failed = 0x20000000;

// Builds slot 1 from the given fourteen law parameters, or slot 0 from the
// default law when none is given; 1 or 0.
int Build_DWQB_Plastic_Querschnitt(const double *params);

// Slot 1 built for a material (reused while the material stays the same).
Querschnitt *Get_DWQB_Material_Querschnitt(const DWQB_Plastic_Material *material);

// The slot-1 section when the extended analysis is on and its build did not fail.
Querschnitt *Get_DWQB_Plastic_Querschnitt(void);

// The area group of the wall with this line id.
Querschnittsgruppe *Find_DWQB_Plastic_Group(const Querschnitt *section, int id);

// Plastic moduli about y, z and the principal axes; 1 or 0.
int Calc_DWQB_Plastic_Limits(DWQB_Plastic_Limits *out);

int Calc_DWQB_Plastic_Limit_Pair(Querschnitt *section, DWQB_Plastic_Limit *a, DWQB_Plastic_Limit *b,
                                 double sigma, double y, double z, double angle);

// saved_scale: the resultant scale to restore (four values), or null for none.
int Calc_DWQB_Plastic_Limit(Querschnitt *section, DWQB_Plastic_Limit *record,
                            const Law_Options *saved_options, double sigma, double y, double z,
                            double angle, const double *saved_scale, int second);

// The default law's fourteen parameters for the current model, made on first use.
const double *Get_DWQB_Default_Plastic_Law(void);

// Steps of the build.
// Walk start step: raises the build's section counter and creates an empty
// section with that id; 0 when it cannot be created, 1 without group or user.
int New_DWQB_Group_Querschnitt(DWQB_Result_Record *group, void *user);
// Shear-entry step: the entry's wall as an area group; user is the build.
int Add_DWQB_Line_Area_Group(DWQB_Shear_Entry *entry, void *user);
// The fitted warping plane of a wall (cm, f = e + ky·y + kz·z) added to the
// build's sums; out gets the initial strain plane in m.
int Calc_DWQB_Line_Warping_Plane(const DWQB_Line_Result *result, DWQB_Querschnitt_Build *build,
                                 Initial_Strain_Plane *out);
int Finish_DWQB_Warping_Planes(DWQB_Result_Record *root, DWQB_Querschnitt_Build *build);

#endif
