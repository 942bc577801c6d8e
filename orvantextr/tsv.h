// Partial-internal-forces method: the internal forces of a section are split
// into the forces of two flanges and a web (I-type sections), or taken by one
// part (circular tube, flat bar); shear, flange bending, normal force and
// y-moment give the utilisation, and a load factor search its reciprocal at
// the limit. Forces in kN and kNcm, strengths in kN/cm², lengths in cm.
#ifndef ORVANTEXTR_TSV_H
#define ORVANTEXTR_TSV_H

#include <cstdint>

#include "orvantextr/dwqb.h"

struct Section_Request;

// Check block of a section check. The first twenty words are its header, the
// eight dimension floats of a parametric section follow (the dimension block
// of the section values), then the partial-section model.
struct Section_Check_Block {
  float q[6];        // values of the interaction formulae
  float method_word; // requested primary method (packed codes)
  float ct_word;     // nonzero: width-to-thickness check
  float stress_word; // bits: normal, shear, comparison stress
  float rule_word;   // rule bits
  float A, W_o, W_u; // section without geometry: area and moduli
  float header_rest[7];
  float dims[8];              // dimensions of a parametric section, cm
  uint32_t section_kind_word; // shape (low 4 bits), caller value, bit 24
  float tsv_record[16];       // partial-section record, below
  float strain_params[4];
  float beta_y, L_y, beta_z, L_z;
  float k_y_theta, k_E_theta;
  float fire_temperature; // °C, for the protocol
  float shear_tolerance;  // of the strain iteration's shear utilisation
};

// Indices of the partial-section record.
enum {
  TSV_REF_Y = 0,
  TSV_REF_Z,
  TSV_UPPER_Y,
  TSV_UPPER_Z,
  TSV_WEB_Y,
  TSV_WEB_Z,
  TSV_LOWER_Y,
  TSV_LOWER_Z,
  TSV_UPPER_W, // width and thickness of the upper flange
  TSV_UPPER_T,
  TSV_WEB_H, // height and thickness of the web (tube: diameter, wall)
  TSV_WEB_T,
  TSV_LOWER_W,
  TSV_LOWER_T,
  TSV_ALPHA_PL_Y,
  TSV_ALPHA_PL_Z,
  TSV_Record_Size
};

// Shapes of the partial-section model and the kind word.
enum {
  TSV_SHAPE_TUBE = 1,
  TSV_SHAPE_ONE_FLANGE = 2,
  TSV_SHAPE_TWO_FLANGES = 3,
  TSV_SHAPE_ROUND_BAR = 14,
  TSV_SHAPE_FLAT_BAR = 15,
  TSV_KIND_SHAPE_MASK = 0xf,
  TSV_KIND_VALID = 0x1000000
};

// Internal forces of the method, in this order.
enum { TSV_N = 0, TSV_VY, TSV_VZ, TSV_T, TSV_MY, TSV_MZ, TSV_TW, TSV_B, TSV_Force_Count };

// Input of one run: the record unpacked with the section values.
struct TSV_Input {
  int32_t caller_value;
  int32_t shape;
  double alpha;   // principal angle
  double yc, zc;  // centroid
  double yM, zM;  // shear centre
  double geo[14]; // record values 0 to 13
};

// Flags of a result.
enum {
  TSV_OK_SHEAR = 0x1,
  TSV_OK_FLANGE_BENDING = 0x2,
  TSV_OK_NORMAL = 0x4,
  TSV_OK_MOMENT = 0x8,
  TSV_CHECK_BITS = 0xf,
  TSV_COMPUTED = 0x10,
  TSV_FLAT_BAR = 0x80000,
  TSV_UPPER_PRESENT = 0x100000,
  TSV_LOWER_PRESENT = 0x200000,
  TSV_WEB_PRESENT = 0x400000,
  TSV_TUBE = 0x800000,
  TSV_UTILISATION = 0x1000000
};

struct TSV_Result {
  uint32_t flags;
  double V_o, V_u, V_s;
  double Mxp_o, Mxp_u, Mxp_s;
  double MSa_o, MSa_u;
  double N;
  double My_ref, My_s;
  double No_min, No_max, Nu_min, Nu_max, Ns_min, Ns_max;
  double N_min, N_max;
  double M_min, M_max;
  double Ms_min, Ms_max;
  double fy, tau_R;
  double rho_o, rho_u, rho_s;
  double U_V, U_V_o, U_V_u, U_V_s;
  double U_MS, U_MS_o, U_MS_u;
  double U_N, U_My;
  double U;
};

// Per-line record of the method on the line model.
struct TSV_Line_Record {
  DWQB_TSG_Line line;
  int32_t piece;     // index of the arc piece, -1 for the whole line
  double N, V, T, M; // line forces
  double U_V, U_N, U;
};

struct TSV_Line_List {
  TSV_Line_Record *items;
  int32_t count, capacity;
};

// Flags of the line-model result.
enum {
  TSV_LINE_COMPUTED = 0x10,
  TSV_LINE_WARPING_IMBALANCE = 0x10000,
  TSV_LINE_SUCCESS = 0x1000000
};

struct TSV_Line_Result {
  uint32_t flags;
  double f_pl; // load factor
  double U_pl; // -1.0 before every run
  double bimoment;
  double F_y, F_z;
  TSV_Line_List *lines;
};

// Shear stress of one partial-section line for a set of internal forces.
struct TSG_Shear_Stress {
  int32_t id;
  double yc, zc, direction;
  double F_y, F_z; // line forces
  double T_line;   // St. Venant torsional moment of the line
  double tau;      // combined shear stress
  double ratio;    // sqrt(3) tau / f_y
};

// Fills the partial-section record and the kind word of the block (with the
// plastic shape factors): 3 when the method applies, 2 otherwise.
int Prepare_TSV_Section(int32_t caller_value, const Section_Request *request,
                        Section_Check_Block *block, const char *text, uint32_t flags);

// forces: the eight internal forces; limits: f_y, f_yd. 1 when computed.
int Calc_TSV_Section(const double *forces, const double *limits, const Section_Request *request,
                     const Section_Check_Block *block, const char *text, TSV_Result *result);

// Runs the method, searching the load factor when the utilisation is not near
// 1; 1 when the parts were computed.
int Search_TSV_Load_Factor(const double *forces, const double *limits, const TSV_Input *input,
                           TSV_Result *result);

// One run of the method.
void Check_TSV_Parts(TSV_Result *result, const double *limits, const TSV_Input *input,
                     const double *forces);

// The method on the line model: zeroes the result, presets U_pl = -1.0 and
// asks the plastic analysis. 1 when computed.
int Calc_TSV_Ex_Section(const double *forces, const double *limits, const void *hook_record,
                        TSV_Line_Result *result, TSV_Line_List **lines);
// The plastic analysis' answer; 0 when no analysis hook is registered.
int Calc_TSV_Ex_Line_Forces(const double *forces, const double *limits, const void *hook_record,
                            TSV_Line_Result *result, TSV_Line_List **lines);

// Shear stress of a partial-section line: 1, 0 when an argument is missing.
int Calc_TSG_Point_Shear_Stresses(const double *forces, const DWQB_TSG_Line *point, double fy,
                                  TSG_Shear_Stress *out);

#endif
