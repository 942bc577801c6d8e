// orvantextr/ (library orvantextr): the shared cross-section library, below
// the profiles and the joint; it reads named profiles through the profile
// catalogue (the one cycle of the layers).
//   stguete, alguete        steel and aluminium grades
//   profil*, tube_*         closed-form values, rolled-section file, tubes
//   section_descriptor*, querschnittswerte*, centreline_models
//                           section descriptors and their values
//   querschnitt*, spannungsdehnung*   the general section engine
//   dwqb*, dwqbtri*         the thin-walled model (this header) and its mesh
//   qimport*, sektan_ein_writer   imported sections and the Sektan exchange
//   jointNMV*, hybrj        the joint N-M-V program (lp_solve), Powell solver
//   tsv*, plo*, tsg*, class_limits   partial internal forces, plastic limit
//                           state, class limits
//   nchwdata, check_*, plate_check   the cross-section check and its protocol
//
// A named profile: Calc_Querschnittswerte finds its values (Get_Profil_Record:
// the catalogue, else PROFIL), builds the thin-walled model from the
// centreline model of its shape, runs the analysis and keeps the result
// under a cache key. The thin-walled model runs dwqb (fill), dwqb_topology
// (faces, cells, parts, Euler's formula), dwqb_outline (wall outlines that
// tile the section) and dwqb_analysis (result tree, part values, shear
// flows, warping, section values, stress points). Run_Querschnittsnachweis
// (nchwdata) classifies by c/t and runs the elastic stresses, the partial
// internal forces (tsv) or the plastic limit state (plo, solved by Newton's
// method in plo_limit with the engine's iteration as fallback).
//
// The thin-walled section model: one process-wide network of nodes and walls
// (straight or arc strips of linearly varying thickness), its topology, the
// outlines of its walls and the result tree of its analysis.
// The model has no unit of its own; every caller fills it in cm.
#ifndef ORVANTEXTR_DWQB_H
#define ORVANTEXTR_DWQB_H

#include <cstddef>
#include <cstdint>

struct DWQB_Line;
struct Querschnitt;

// Capacity of the description table (nodes and lines).
const int DWQB_Table_Max = 100;

// ---------------------------------------------------------------- geometry

// One wall's geometry: local e from -1 (start) to +1 (end), c across from
// -1 (right edge) to +1 (left edge), half thickness hm + hd*e.
struct DWQB_Line_Geometry {
  double y1, z1, y2, z2;
  double sagitta;    // signed, positive to the left of start->end; 0 straight
  double hm, hd;     // (t1 + t2) / 4 and (t2 - t1) / 4
  double length;     // chord length, or the arc length |2 R phi|
  double half_chord; // straight walls only
  double ym, zm;     // chord midpoint (straight) or circle centre (arc)
  double R;          // signed radius of an arc; 0 straight
  double alpha;      // chord direction atan2(z2 - z1, y2 - y1)
  double phi;        // signed half opening angle; 0 straight
  double cos_a, sin_a;
  double tolerance; // always 0.001
  int32_t segments; // chords of an arc; below 1 means straight
};

// Flag bits of an outline piece; the low four bits hold the piece number.
const int32_t DWQB_Piece_Built = 0x10000000;
const int32_t DWQB_Piece_Curved = 0x20000000;
const int32_t DWQB_Piece_Joined = 0x40000000; // other walls meet at this end
const int32_t DWQB_Piece_Empty = (int32_t)0x80000000u;

struct DWQB_Outline_Piece {
  int32_t flags;
  int32_t segments;
  double y1, z1, y2, z2;
  double sagitta; // of an arc piece that follows no wall
  double e1, e2;  // range of e on the followed wall
  double c1, c2;  // range of c on the followed wall
  DWQB_Line *follow;
};

const int DWQB_Outline_Pieces = 10;

// True when the piece is drawn and integrated: built and not empty.
inline bool Is_DWQB_Piece_Present(const DWQB_Outline_Piece *piece) {
  return (piece->flags & DWQB_Piece_Built) != 0 && (piece->flags & DWQB_Piece_Empty) == 0;
}

// ---------------------------------------------------------------- results

// Indices of the 50 doubles of an integral block.
enum DWQB_Integral_Index {
  DWQB_I1_A = 0, // set 1, the outline: A, y, z, y2, yz, z2, y3, y2z, yz2, z3
  DWQB_I1_Y,
  DWQB_I1_Z,
  DWQB_I1_YY,
  DWQB_I1_YZ,
  DWQB_I1_ZZ,
  DWQB_I1_YYY,
  DWQB_I1_YYZ,
  DWQB_I1_YZZ,
  DWQB_I1_ZZZ,
  DWQB_I_YMIN = 10, // the outline's extents
  DWQB_I_YMAX,
  DWQB_I_ZMIN,
  DWQB_I_ZMAX,
  DWQB_I_TMIN = 14, // smallest and largest wall thickness
  DWQB_I_TMAX,
  DWQB_I_WMIN = 16, // smallest and largest warping ordinate (warping stage)
  DWQB_I_WMAX,
  DWQB_I2_A = 18, // set 2, the centre line: the same ten integrals
  DWQB_I2_Y,
  DWQB_I2_Z,
  DWQB_I2_YY,
  DWQB_I2_YZ,
  DWQB_I2_ZZ,
  DWQB_I2_YYY,
  DWQB_I2_YYZ,
  DWQB_I2_YZZ,
  DWQB_I2_ZZZ,
  DWQB_I_STAGE = 28, // 17 values of the shear-flow and warping stages
  DWQB_I_W = 28,     // warping set: w, wy, wz, w2, wy2, wyz, wz2 (dA')
  DWQB_I_WY,
  DWQB_I_WZ,
  DWQB_I_WW,
  DWQB_I_WYY,
  DWQB_I_WYZ,
  DWQB_I_WZZ,
  DWQB_I_TY_Q1 = 35, // flow moments: Ty q1, Ty q2, Tz q1, Tz q2
  DWQB_I_TY_Q2,
  DWQB_I_TZ_Q1,
  DWQB_I_TZ_Q2,
  DWQB_I_Q1Q1 = 39, // A' times the integrals of q1 q1 / t, q1 q2 / t, q2 q2 / t
  DWQB_I_Q1Q2,
  DWQB_I_Q2Q2,
  DWQB_I_Q3_TY = 42, // warping flow moments q3 Ty, q3 Tz and its energy
  DWQB_I_Q3_TZ,
  DWQB_I_Q3_ENERGY,
  DWQB_I_IT_OPEN = 45,  // St. Venant torsion constant of the open walls
  DWQB_I_IT_CELLS = 46, // torsion term of the closed cells
  DWQB_I_FURTHER = 47,
  DWQB_I_PERIM_OUT = 48, // perimeter exposed to the outside
  DWQB_I_PERIM_IN = 49,  // perimeter inside closed cells
  DWQB_Integral_Count = 50
};

struct DWQB_Area_Integrals {
  double v[DWQB_Integral_Count];
};

struct DWQB_Shear_Entry;

// Kinds of a result record.
const int32_t DWQB_Result_Line = 1;
const int32_t DWQB_Result_Line_No_Stress = 2; // a wall added with kind 1
const int32_t DWQB_Result_Group = 3;

// Head of the root, the all-lines record, a part or a line.
struct DWQB_Result_Record {
  int32_t kind;
  int32_t count;       // children of a group; 1 for a line
  int32_t shear_count; // shear entries of a group
  int32_t cell_count;  // closed cells of a part, of the section in the root
  union {
    DWQB_Result_Record **children; // group
    DWQB_Line *line;               // line record
  };
  DWQB_Shear_Entry *shear; // first entry of a group; a line's own entry
  DWQB_Area_Integrals integrals;
};

// What the shear-flow and warping stages keep per line.
struct DWQB_Line_Tail {
  double w1, w2;           // unit warping ordinate at the start and the end
  double yP, zP;           // pole of w1 and w2
  double F1[6];            // line functions: start, end, deviations at -0.6 -0.2 0.2 0.6;
  double F2[6];            //   F1, F2 end as the unit shear flows q1 (Vy) and q2 (Vz)
  double F3[6];            //   F3 ends as the unit warping shear flow
  double qT;               // unit torsion flow of the closed cells
  double qC;               // the same, unscaled, for the warping ordinate
  double ds_t;             // integral of ds/t
  double q1_t, q2_t, q3_t; // integrals of q/t ds
};

struct DWQB_Line_Result {
  DWQB_Result_Record head;
  DWQB_Line_Tail tail;
};

// Flag bits of a shear entry.
const int32_t DWQB_Shear_Forward = 0x1;      // walked start -> end
const int32_t DWQB_Shear_Backward = 0x2;     // walked end -> start
const int32_t DWQB_Shear_Cut = 0x10000;      // chain starts at a cut of a cell
const int32_t DWQB_Shear_First = 0x20000;    // first entry of a chain
const int32_t DWQB_Shear_Last = 0x40000;     // last entry of a chain
const int32_t DWQB_Shear_Scratch = 0x100000; // mark of the warping pass

struct DWQB_Shear_Entry {
  int32_t flags;
  DWQB_Line *line;
};

// The result buffer of the general path: one block reused between analyses
// (root, all-lines record, parts, line records, child arrays) and the shear
// entries; both grow and never shrink.
struct DWQB_Result_Buffer {
  unsigned char *block;
  size_t capacity; // bytes of block
  DWQB_Result_Record *root;
  DWQB_Result_Record *all_lines;
  DWQB_Shear_Entry *shear;
  int32_t shear_capacity; // entries
};

// Section values of a part (or the whole section) from its outline integrals.
struct DWQB_Part_Values {
  double A;
  double yc, zc;
  double Sy, Sz;        // integrals of y dA and z dA
  double Szz, Syy, Syz; // integrals of z2, y2, yz dA
  double Iy, Iz, Iyz;   // about the centroid
  double alpha;         // principal angle, in [-pi/4, pi/4]
  double I_xi, I_eta;   // principal moments
  double r_xi, r_eta;
  double dy_min, dy_max, dz_min, dz_max;
  double t_min, t_max;
  double Wy_min, Wy_max, Wz_min, Wz_max;
  double ky_min, ky_max, kz_min, kz_max;
  double xi_min, xi_max, eta_min, eta_max;
  double Wxi_min, Wxi_max, Weta_min, Weta_max;
};

struct DWQB_Warping_Values {
  double v[9];
};

struct DWQB_Area_Values {
  double v[14];
};

// ---------------------------------------------------------------- analysis

// Status codes of an analysis.
const int32_t DWQB_Status_Ok = 0;
const int32_t DWQB_Status_Empty = 1;       // no node or no line
const int32_t DWQB_Status_Zero_Length = 2; // a line's end nodes coincide
const int32_t DWQB_Status_Zero_Thickness = 3;
const int32_t DWQB_Status_Not_Connected = 4; // classic path
const int32_t DWQB_Status_Singular = 5;      // classic path: a principal moment below 0.0001
const int32_t DWQB_Status_Missing_Node = 6;

// The general path's complete section values.
struct DWQB_Section_Values {
  int32_t parts, cells;
  double ymin, ymax, zmin, zmax;     // input axes
  double dymin, dymax, dzmin, dzmax; // about the centroid
  double umin, umax, vmin, vmax;     // principal axes
  double width_y, height_z, width_u, height_v;
  double tmin, tmax;
  double perim_out, perim_in, perim;
  double A, yc, zc, alpha;
  double Iy0, Iz0, Iyz0;
  double Iy, Iz, Iyz;
  double iy, iz, iyz;
  double Wy_max, Wy_min, Wz_max, Wz_min;
  double Wy, Wz;
  double Iu, Iv, Ip, IpM;
  double iu, iv, ip;
  double Wu_max, Wu_min, Wv_max, Wv_min;
  double Wu, Wv;
  double yM, zM;
  double yM2, zM2; // shear centre about the centroid
  double uM, vM;   // the same in the principal axes
  double Iw_c, Iw;
  double iw; // sqrt |Iw / IpM|
  double Iwz, Iwy;
  double wmin, wmax;
  double Ww1, Ww2, Ww;
  double IT, IT_open, IT_cells;
  double ky, kz, kyz;
  double Avy, Avz;
  double ku, kv;
  double Avu, Avv;
  double iM;
  double beta_v, beta_u;
  double wr2; // integral of w r2 dA over Iw
};

// A closed cell of the current part: the line that represents its face and
// that side's flags.
struct DWQB_Cell_Entry {
  DWQB_Line *face;
  int32_t flags;
};

// Cells buffer of the general path: entries, then an n x n matrix stored by
// rows, then three right-hand sides of n values (n the current count).
struct DWQB_Cells_Buffer {
  int32_t count;
  int32_t capacity;
  DWQB_Cell_Entry *entries;
  double *numbers; // capacity * (capacity + 3) doubles
};

// Stress-point grid of the description table's lines: 11 stations per line
// (e = -1 + 0.2 k), 3 points per station (centre, face 1, face 2).
const int DWQB_Grid_Lines = 100;
const int DWQB_Grid_Stations = 11 * DWQB_Grid_Lines;
const int DWQB_Grid_Points = 33 * DWQB_Grid_Lines;

struct DWQB_Stress_Grid {
  int32_t lines, stations, points;
  double alpha, yc, zc, yM, zM, cos_a, sin_a;
  double qT[DWQB_Grid_Lines], ws[DWQB_Grid_Lines], we[DWQB_Grid_Lines];
  double q1[DWQB_Grid_Stations], q2[DWQB_Grid_Stations], qw[DWQB_Grid_Stations];
  double y[DWQB_Grid_Points], z[DWQB_Grid_Points], w[DWQB_Grid_Points], t[DWQB_Grid_Points];
  double sN[DWQB_Grid_Points], sMu[DWQB_Grid_Points], sMv[DWQB_Grid_Points];
  double tV1[DWQB_Grid_Points], tV2[DWQB_Grid_Points], tT[DWQB_Grid_Points];
  double sB[DWQB_Grid_Points], tTw[DWQB_Grid_Points];
};

// Plate elements of the description table's lines.
struct DWQB_Plate_Table {
  int32_t code[DWQB_Table_Max]; // 0 free at the start, 1 free at the end, 2 internal, -2 none
  double ratio[DWQB_Table_Max]; // c/t
  int32_t point1[DWQB_Table_Max], point2[DWQB_Table_Max]; // grid points at the outer ends
  double frac1[DWQB_Table_Max], frac2[DWQB_Table_Max];    // fillet fractions
};

// A stress point: unit-force stress coefficients at a fixed place of a line.
struct DWQB_Stress_Point {
  int32_t flags; // 1 no normal, 2 no shear, 4 no warping coefficients
  int32_t line_id;
  double y, z;
  double s, o; // along the line (-1..1) and across the thickness (-1..1)
  int32_t force_system;
  int32_t axis_system;
  int32_t torsion_system;
  double e, f;
  double phi;
  double h, l;
  double force_point[2];
  double torsion_point[2];
  double t, rt;
  double omega;
  double c_N, c_My, c_Mz;
  double c_Vy, c_Vz;
  double c_T;
  double c_B;
  double c_Tw;
};

// Partial-section line record, one per model line (and per arc piece).
struct DWQB_TSG_Line {
  int32_t id;
  int32_t kind;
  double yc, zc;
  double direction;
  double forces[6]; // y and z line forces per unit Vy, Vz, Tw
  double torsion_share;
  double torsion_y, torsion_z;
  double A;
  double rA1, rA2;
  double torsion_shape;
  double w_mean;
  double t_mean;
  double length;
  void *pieces; // arc pieces: header of three 32-bit words, then the records
};

// Context of the part walk of the statical moments and shear flows.
struct DWQB_Part_Walk_Context {
  DWQB_Part_Values section; // the whole section
  DWQB_Part_Values part;    // the current part (about the section centroid)
  double flow_moments[4];   // Ty q1, Ty q2, Tz q1, Tz q2
  double quadratic[3];      // q1 q1 / t, q1 q2 / t, q2 q2 / t
  double cell_torsion;
  int32_t cells;
};

// Visitor of the closed cells of a part.
struct DWQB_Cell_Visitor {
  int (*start)(DWQB_Line *face, int32_t flags, void *user);
  int (*line)(DWQB_Line *line, DWQB_Line *face, int32_t flags, void *user2);
  int (*end)(DWQB_Line *face, int32_t flags, void *user);
  void *user;
  void *user2;
};

// ---------------------------------------------------------------- model

struct DWQB_Node {
  int32_t id;
  int32_t use_count; // line ends attached
  int32_t work;      // scratch of the analyses
  double y, z;
  double data[4]; // coordinates about the centroid, running static moments
  double data5;   // further analysis value, not set when the node is added
  DWQB_Node *prev, *next;
  int32_t flags; // general path
  double acc[4]; // general-path accumulators
};

struct DWQB_Line {
  int32_t id;
  DWQB_Node *start, *end; // null when the id was not found
  int32_t kind;           // 0 ordinary; 1 listed apart, carries no stress
  double t1, t2;
  double rot1, rot2; // cut angle of the end face at the start and the end
  double fillet[4];  // start left, start right, end left, end right
  // Plate elements: work[0] mark and element number, work[1] support code,
  // work[2], work[3] orientation of the outer ends, work[4], work[5] list
  // positions of the element's first and last line; plate_a[0] c,
  // plate_a[1] t; plate_b[0], plate_b[1] fillet fractions.
  int32_t work[6];           // visit and orientation marks; plate support codes
  double t_mean;             // (t1 + t2) / 2
  double plate_a[2];         // plate-element data
  double length;             // set by the analysis
  double tL;                 // classic path: t times length
  double w_start, w_end, qT; // classic path: warping ordinates, cell flow
  double table[6][11];       // classic path: Sy, Sz, Sw, qz, qy, qw at u = 0..1
  DWQB_Line *prev, *next;
  // topology
  int32_t left_flags, right_flags;
  DWQB_Line *start_next, *start_prev;
  DWQB_Line *end_prev, *end_next;
  DWQB_Line *left_face, *right_face;
  DWQB_Line *part;
  DWQB_Line_Geometry geometry;
  DWQB_Outline_Piece outline[DWQB_Outline_Pieces];
  DWQB_Line_Result *result; // into the result buffer; null until computed
  double plate_b[2];        // plate-element data
};

// Flag bits of the description table.
const int32_t DWQB_Flag_Exact_Rect = 0x1;
const int32_t DWQB_Flag_Given_Area = 0x2; // area, centroid, principal values
const int32_t DWQB_Flag_Given_IT = 0x4;
const int32_t DWQB_Flag_Given_Iw = 0x8;
const int32_t DWQB_Flag_Given_Wpl = 0x10;
const int32_t DWQB_Flag_Given_Shear_Centre = 0x20;
const int32_t DWQB_Flag_General = 0x1000;

struct DWQB_Model_Table {
  char name[28];
  int32_t ident[3];
  int32_t flags;
  int32_t line_count, node_count;
  int32_t node_ids[DWQB_Table_Max];
  int32_t line_ids[DWQB_Table_Max];
  int32_t line_start[DWQB_Table_Max]; // index in the node arrays, -1 none
  int32_t line_end[DWQB_Table_Max];
  float node_y[DWQB_Table_Max];
  float node_z[DWQB_Table_Max];
  float line_t[DWQB_Table_Max];
};

// Indices of the 49 published section values.
enum DWQB_Value_Index {
  DWQB_V_A = 0,
  DWQB_V_YC,
  DWQB_V_ZC,
  DWQB_V_AYC,
  DWQB_V_AZC,
  DWQB_V_IY0,
  DWQB_V_IZ0,
  DWQB_V_IYZ0,
  DWQB_V_IT = 8,
  DWQB_V_IY,
  DWQB_V_IZ,
  DWQB_V_IYZ,
  DWQB_V_IUV = 12, // Iu + Iv
  DWQB_V_ALPHA,
  DWQB_V_IU,
  DWQB_V_IV,
  DWQB_V_WU_VMAX = 16, // principal moduli
  DWQB_V_WU_VMIN,
  DWQB_V_WV_UMAX,
  DWQB_V_WV_UMIN,
  DWQB_V_RU = 20, // asymmetry integrals over Iu and Iv
  DWQB_V_RV,
  DWQB_V_YM = 22,
  DWQB_V_ZM,
  DWQB_V_IP_A = 24, // (Iu + Iv) / A
  DWQB_V_WR2 = 25,  // integral of w r2 over Iw
  DWQB_V_IWZ,
  DWQB_V_IWY,
  DWQB_V_IW_CORR = 28,
  DWQB_V_IW,
  DWQB_V_YPL = 30,
  DWQB_V_ZPL,
  DWQB_V_SHEAR_Y = 32,
  DWQB_V_SHEAR_Z,
  DWQB_V_WPL_Y = 34,
  DWQB_V_WPL_Z,
  DWQB_V_WMIN = 36,
  DWQB_V_WMAX,
  DWQB_V_TORS_MIN = 38,
  DWQB_V_TORS_MAX,
  DWQB_V_FLOW_MAX = 40, // both negated
  DWQB_V_FLOW_MIN,
  DWQB_V_TAU_MAX = 42, // both negated
  DWQB_V_TAU_MIN,
  DWQB_V_YMIN = 44,
  DWQB_V_YMAX,
  DWQB_V_ZMIN,
  DWQB_V_ZMAX,
  DWQB_V_TMAX = 48,
  DWQB_Value_Count = 49
};

struct DWQB_Model_Values {
  double v[DWQB_Value_Count];
};

// The section record: callers read and write its fields directly.
struct DWQB_Section_Record {
  DWQB_Model_Table table;
  int32_t cells; // closed cells (or -1, -2, -3 from the cycle search)
  DWQB_Model_Values values;
};

// Hooks of an outside plastic analysis; none is registered by the system.
struct DWQB_PLO_Hooks {
  void *(*create)(const void *material, void *user);
  int (*solve)(void *handle, const void *options, const void *forces, const void *material,
               void *result, void *line_results, void *user);
  void (*release)(void *handle, void *user);
  void *user;
};

// Tree record and cycle item of the cycle search of the classic path.
const int DWQB_Tree_Links = 50;
const int DWQB_Cycles_Max = 100;

struct DWQB_Tree_Record {
  DWQB_Node *node;
  DWQB_Tree_Record *parents[DWQB_Tree_Links];
  DWQB_Tree_Record *children[DWQB_Tree_Links];
  int32_t n_parents, n_children;
  int32_t remaining; // parents still to be used as cuts (classic walk)
};

struct DWQB_Cycle_Item {
  DWQB_Node *a, *b;
  DWQB_Line *line;
  DWQB_Cycle_Item *prev, *next;
};

struct DWQB_Model {
  DWQB_Node *first_node, *last_node, *free_nodes;
  DWQB_Line *first_line, *last_line, *free_lines;
  int32_t status;
  int32_t cache_id; // line found last; valid while cache_line is set
  DWQB_Line *cache_line;
  DWQB_Section_Record section;
  int32_t extended_mode;   // general analysis path
  int32_t exact_rect_mode; // exact second moments of the wall rectangles
  // plastic analysis
  Querschnitt *plastic_sections[2];
  void *plastic_handle;
  int32_t plastic_flags;
  DWQB_PLO_Hooks *plo_hooks;
  // intersection problem of two offset curves
  DWQB_Line_Geometry isect_a, isect_b;
  double isect_ca, isect_cb;
  double isect_tol2; // squared distance tolerance
  // cycle search
  DWQB_Tree_Record *tree;
  int32_t tree_capacity;
  DWQB_Cycle_Item *cycles[DWQB_Cycles_Max];
  int32_t last_cycle; // -1 when there is none
  DWQB_Cycle_Item *free_items;
  // analysis
  int32_t work_flags;      // copy of the table flags at the start of an analysis
  int32_t work_exact_rect; // exact-rectangle mode in force
  DWQB_Model_Values saved; // the caller's given values
  DWQB_Result_Buffer results;
  DWQB_Part_Values part_values; // the whole section
  DWQB_Warping_Values warping_values;
  DWQB_Area_Values area_values;
  DWQB_Part_Values *stress_part_values;  // read by the stress routines
  DWQB_Part_Values *publish_part_values; // read when publishing
  DWQB_Warping_Values *warping;
  DWQB_Area_Values *area;
  DWQB_Section_Values section_values; // general path, filled when publishing
  DWQB_Cells_Buffer cells_buffer;
  // classic path: work values of the computed section and the cell state
  double work_A, work_yc, work_zc;
  double work_Iy, work_Iz, work_Iyz; // thin-walled, about the work centroid
  double work_Iw;
  double *classic_matrix;          // cell system, grown on demand
  int32_t classic_matrix_capacity; // doubles
  int32_t cell_current, cell_partner;
  DWQB_Cycle_Item *cell_item;
  // stress-point grid and plate elements of the description table
  DWQB_Stress_Grid grid;
  DWQB_Plate_Table plates;
};

// The one model of the process.
extern DWQB_Model DWQB_Model_State;

// Mode switches, off at start; set once by the catalogue's start-up.
void Set_DWQB_Extended_Mode(int32_t on);
void Set_DWQB_Exact_Rect_Mode(int32_t on);
// 1 when the analysis takes the general path (extended mode or the General
// flag of the description table): walls with outlines, fillets and the
// fillet end zones of their torsion constants; 0 for the classic path.
int Is_DWQB_General_Path(void);

// ---------------------------------------------------------------- filling

void Clear_DWQB_Model(void);
void Reset_DWQB_Model(void);
DWQB_Node *Add_DWQB_Node(int32_t id, double y, double z);
// props: t1, t2, sagitta, start rotation, end rotation, four fillet values.
DWQB_Line *Add_DWQB_Line(int32_t id, int32_t kind, int32_t start_id, int32_t end_id,
                         const double *props);
DWQB_Line *Add_DWQB_Line_Uniform(int32_t id, int32_t start_id, int32_t end_id, double t);
DWQB_Line *Find_DWQB_Line(int32_t id);
DWQB_Outline_Piece *Get_DWQB_Line_Outline(int32_t id);
int Export_DWQB_Model_Table(void);
int Get_DWQB_Model_Extents(double *ymin, double *zmin, double *ymax, double *zmax);
int Move_DWQB_Model(double dy, double dz, double angle);

// Cache key of a computed section: fixed part compared byte for byte.
struct DWQB_Section_Key_Fixed {
  int32_t code;
  int32_t catalogue;
  int32_t placed;
  float values[36];
  double y0, z0, angle;
  char name[36];
  char mirror;
  int32_t length; // bytes of variable data
};

struct DWQB_Section_Key {
  DWQB_Section_Key_Fixed fixed;
  int32_t capacity;
  unsigned char *data;
};

int Compare_DWQB_Section_Key(const DWQB_Section_Key *a, const DWQB_Section_Key *b);
int Copy_DWQB_Section_Key(DWQB_Section_Key *destination, const DWQB_Section_Key *source);
void Free_DWQB_Section_Key(DWQB_Section_Key *key);

// ---------------------------------------------------------------- geometry

void Init_DWQB_Line_Geometry(double y1, double z1, double y2, double z2, double sagitta, double t1,
                             double t2, double tolerance, DWQB_Line_Geometry *geometry);
void Get_DWQB_Line_Geometry_Point(double e, double c, const DWQB_Line_Geometry *geometry, double *y,
                                  double *z);
void Get_DWQB_Line_Geometry_Local(double y, double z, const DWQB_Line_Geometry *geometry, double *e,
                                  double *c);
void Get_DWQB_Line_Geometry_Tangent(double e, double c, const DWQB_Line_Geometry *geometry,
                                    double *dy, double *dz);
// Residual and Jacobian of the intersection problem, in the solver's form.
void Calc_DWQB_Intersection_Residual(int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                                     int *iflag);
int Solve_DWQB_Intersection(double *e_a, double *e_b);
void Get_DWQB_Line_Outline_Point(double e, const DWQB_Outline_Piece *piece, double *y, double *z);

// ---------------------------------------------------------------- topology

// Side flags of a face walk.
const int32_t DWQB_Walk_Left = 0x1;
const int32_t DWQB_Walk_Right = 0x2;
const int32_t DWQB_Walk_Rule_Right = 0x4;
const int32_t DWQB_Walk_Rule_Left = 0x8;
const int32_t DWQB_Walk_From_Right = 0x10;
const int32_t DWQB_Walk_From_Left = 0x20;
const int32_t DWQB_Face_Cell = 0x10000;
const int32_t DWQB_Face_Outline = 0x20000;

void _Winged_Edge_Structure(void);
void _Winged_Edge_Outline(DWQB_Line *wall, int32_t flags);
// qsort comparator on DWQB_Line* entries at the current node.
int Compare_DWQB_Line_Angles(const void *a, const void *b);
void Find_DWQB_Cycles(void);
// Returns the cycle items to the free list (the classic analysis is done).
void Release_DWQB_Cycles(void);
// Frees the cycle items and the tree records for good (end of the process).
void Free_DWQB_Cycle_Buffers(void);

// ---------------------------------------------------------------- outlines

void _Set_Line_Outlines(void);
void _Line_Outline(DWQB_Node *node, DWQB_Line *a, int side_a, DWQB_Outline_Piece *a1,
                   DWQB_Outline_Piece *a2, DWQB_Line *b, int side_b, DWQB_Outline_Piece *b1,
                   DWQB_Outline_Piece *b2);
int _Calc_Line_Node_Rot_Outline(DWQB_Node *node, double angle, DWQB_Line *wall, double c,
                                double *e);
void Join_DWQB_End_Cap(DWQB_Outline_Piece *a, DWQB_Outline_Piece *b, double far_y, double far_z);

// ---------------------------------------------------------------- result walks

struct DWQB_Result_Visitor {
  int (*start)(DWQB_Result_Record *root, void *user0);
  int (*part)(DWQB_Result_Record *part, void *user1);
  int (*line)(DWQB_Line *line, int32_t kind, void *user2);
  int (*shear)(DWQB_Shear_Entry *entry, void *user3);
  int (*end_part)(DWQB_Result_Record *part, void *user1);
  int (*end)(DWQB_Result_Record *root, void *user0);
  void *user[4];
};

// Work record of the sampling of extreme point values.
struct DWQB_Extremes_Work {
  int32_t started;
  int32_t mode; // 1: principal axes
  int32_t points;
  int32_t stress;
  double angle;
  double *minima; // five values
  double *maxima;
};

int Walk_DWQB_Result(DWQB_Result_Visitor *visitor);
int Walk_DWQB_Part(DWQB_Result_Record *part, DWQB_Result_Visitor *visitor);
void Sum_DWQB_Result_Group(DWQB_Result_Record *group);
void Sum_DWQB_Result_Warping(DWQB_Result_Record *group);
int Calc_DWQB_Point_Value_Extremes(int32_t mode, int32_t points, double *minima, double angle,
                                   double *maxima, int32_t stress);
int Accumulate_DWQB_Line_Extremes(DWQB_Line *line, int32_t kind, void *work);
void Calc_DWQB_Normal_Stress_Coefficients(double *out, double y, double z);
int Scale_DWQB_Line_Cell_Flow(DWQB_Shear_Entry *entry, void *factor);
int Compare_Int(const void *a, const void *b);

// Point values of the unit flows of a computed line at e.
double Interpolate_DWQB_Line_Function(const double *deviations, double a, double b, double e);
int Get_DWQB_Line_Shear_Values(const DWQB_Line *line, double e, double angle, int32_t principal,
                               int32_t stress, double *out);

// ---------------------------------------------------------------- analysis driver

// Runs the analysis and marks the cached section values stale; the status.
int Calc_DWQB(void);
int Run_DWQB_Analysis(void);
void _Init_Result_Buffer(int32_t parts, int32_t lines);
int Count_DWQB_Shear_Entries(DWQB_Shear_Entry *entry, void *counter);
void Publish_DWQB_Section_Values(void);

// ---------------------------------------------------------------- section values

void Calc_DWQB_Area_Step(void); // classic path
void Calc_DWQB_Second_Moments(void);
void Calc_DWQB_Plastic_Moduli(double A, double yc, double zc);
// Second moments from given principal values: out = Iy, Iz, Iyz about the
// centroid, then Iy0, Iz0, Iyz0 about the input axes.
void Rebuild_DWQB_Second_Moments(double A, double yc, double zc, double alpha, double Iu, double Iv,
                                 double *out);
int Fill_DWQB_Section_Values(DWQB_Section_Values *out, const DWQB_Result_Record *root,
                             const DWQB_Part_Values *part_values,
                             const DWQB_Warping_Values *warping);
// The section values of the last completed general-path analysis, as
// computed (no given replacement values): 1 when filled; 0 for a null record,
// without results or when the last analysis failed, the record then cleared.
int Get_DWQB_Section_Values(DWQB_Section_Values *out);
// Principal angle in [-pi/4, pi/4] and the moments about the principal axes;
// Iu belongs to the axis at alpha from the y axis.
void Calc_DWQB_Principal_Axes(double Iy, double Iz, double Iyz, double *alpha, double *Iu,
                              double *Iv);
void Calc_DWQB_Area_Values(const DWQB_Area_Integrals *block, DWQB_Area_Values *out);
// Centre-line integrals from the line's start (e = -1) to e; the three
// second-moment outputs may be null.
void Integrate_DWQB_Line(const DWQB_Line *line, double e, double *A, double *Sy, double *Sz,
                         double *Syy, double *Szz, double *Syz);
void Calc_Line_Rectangle_Moments(double y1, double y2, double z1, double z2, double t, double *zz12,
                                 double *yy12, double *yz12);
// factor: smallest ratio of the principal moments kept as it is (1e-6 when
// outside 0..1); d = 1 / (I1 I2) of the tensor, the result 0 when it was regularised.
int Regularise_DWQB_Inertia(double *Iy, double *Iz, double *Iyz, double factor, double *d);
void Add_Triangle_Moments(DWQB_Area_Integrals *block, int first, double y1, double z1, double y2,
                          double z2);
double Calc_Triangle_Moment_Z(int k, double y1, double z1, double y2, double z2);
double Calc_Triangle_Moment_YZ(int k, double y1, double z1, double y2, double z2);
double Calc_Triangle_Moment_YY(int k, double y1, double z1, double y2, double z2);
double Calc_Triangle_Moment_Y3(double y1, double z1, double y2, double z2);

// ---------------------------------------------------------------- part values

int Calc_DWQB_Part_Values(const DWQB_Result_Record *tree, const DWQB_Area_Integrals *integrals,
                          DWQB_Part_Values *out);
int Calc_DWQB_Part_Static_Moments(void);
int Calc_DWQB_Line_Static_Moments(DWQB_Shear_Entry *entry, void *context);
int Begin_DWQB_Part_Walk(DWQB_Result_Record *root, void *context);
int Calc_DWQB_Part_Context(DWQB_Result_Record *part, void *context);
int Normalise_DWQB_Part_Warping_Step(DWQB_Result_Record *part, void *context);
void Calc_DWQB_Line_Torsion_Constant(DWQB_Line *line, double *out);

// ---------------------------------------------------------------- classic path

DWQB_Node *Find_DWQB_Walk_Start_Node(DWQB_Line **closing_line);
DWQB_Line *Next_DWQB_Cell_Line(int *sign);
// Static moments, shear flows, torsion, shear centre, warping and warping
// shear flow of the classic path, after the second moments.
void Calc_DWQB_Classic_Shear_Flows(void);
void Calc_DWQB_Warping(void);

// ---------------------------------------------------------------- cells and solvers

void Solve_DWQB_Cell_System(double *matrix, double *b1, double *b2, double *b3, int n, int mode);
void Solve_DWQB_Linear_System(double *matrix, double *b, int n);
void _Calc_Part_Warping(DWQB_Result_Record *part);
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line *face, int32_t flags, void *user);
// The current part's n x n matrix and right-hand side k (0 to 2).
double *Get_DWQB_Cell_Matrix(void);
double *Get_DWQB_Cell_Rhs(int k);
int Walk_DWQB_Part_Cells(DWQB_Result_Record *part, DWQB_Cell_Visitor *visitor);
int Walk_DWQB_Cell_Lines(DWQB_Result_Record *part, DWQB_Line *face, int32_t flags,
                         DWQB_Cell_Visitor *visitor);

// Five-point Gauss rule over the line's sub-intervals (segment count limited
// to 1 to 4): out[k] = mean of integrand k over e = -1..1 (the weights sum
// to 1; integrands carry the factor L to give integrals along the line).
typedef void (*DWQB_Line_Integrand)(const DWQB_Line *line, int m, double *out, double e,
                                    void *user);
void Integrate_DWQB_Line_Rule(const DWQB_Line *line, DWQB_Line_Integrand integrand, void *user,
                              int m, double *out);

// ---------------------------------------------------------------- shear flows

int Calc_DWQB_Part_Shear_Flows_Step(DWQB_Result_Record *part, void *context);
void Calc_DWQB_Part_Shear_Flows(DWQB_Result_Record *part, DWQB_Part_Walk_Context *context);
void Calc_DWQB_Line_Flow_Integrands(const DWQB_Line *line, int m, double *out, double e);
int Add_DWQB_Cell_Shear_Terms(DWQB_Line *line, int32_t kind, void *user);
int Apply_DWQB_Cell_Shear_Flows(DWQB_Line *line, int32_t kind, void *user);

// ---------------------------------------------------------------- warping

double Calc_DWQB_Line_Warping_At(const DWQB_Line *line, double e);
int Get_DWQB_Line_Point_Values(const DWQB_Line *line, int32_t mode, double *out, double e,
                               double pole_y, double pole_z, int32_t normalised);
void Calc_DWQB_Warping_Values(const DWQB_Area_Integrals *block, DWQB_Warping_Values *out);
int Calc_DWQB_Warping_Integrals(void);
int Shift_DWQB_Line_Warping(DWQB_Shear_Entry *entry, void *context);
int Calc_DWQB_Warping_Stage(void);
void Calc_DWQB_Line_Warping_Integrands(const DWQB_Line *line, int m, double *out, double e);
int Add_DWQB_Cell_Warping_Terms(DWQB_Line *line, int32_t kind, void *user);
int Apply_DWQB_Cell_Warping_Flows(DWQB_Line *line, int32_t kind, void *user);
int Get_DWQB_Result_Cell_Count(const DWQB_Result_Record *record);
// Steps of the warping normalisation and of the warping stage (their
// context and work records are those of the warping code).
struct DWQB_Warping_Normalisation;
void Normalise_DWQB_Part_Warping(DWQB_Result_Record *part, DWQB_Warping_Normalisation *context);
int Begin_DWQB_Warping_Walk(DWQB_Result_Record *root, void *work);
int Begin_DWQB_Part_Warping(DWQB_Result_Record *part, void *work);
int Calc_DWQB_Line_Sectorial_Moments(DWQB_Shear_Entry *entry, void *work);
int End_DWQB_Part_Warping(DWQB_Result_Record *part, void *work);

// ---------------------------------------------------------------- plates and grid

int Calc_DWQB_Plate_Elements(int32_t general, int32_t variant);
DWQB_Line *Find_DWQB_Collinear_Line(DWQB_Line *line, DWQB_Line *previous, DWQB_Node *node);
int Calc_DWQB_Stress_Grid(void);
int Export_DWQB_Plate_Elements(void);

// ---------------------------------------------------------------- stress points

int Calc_DWQB_Stress_Point(int32_t line_id, double y, double z, int32_t flags, int32_t force_system,
                           double e, double f, int32_t axis_system, double phi,
                           int32_t torsion_system, double h, double l, DWQB_Stress_Point *out);
int Calc_DWQB_Point_Stresses(const DWQB_Stress_Point *point, const double *forces, double *out);
void Get_DWQB_Line_Edge_Point(const DWQB_Line *line, double s, double o, double *y, double *z);
int Fill_DWQB_TSG_Line(DWQB_Line *line, DWQB_TSG_Line *out);
// Head of the arc-piece block of a curved line's record; the pieces follow it.
struct DWQB_TSG_Pieces {
  DWQB_TSG_Line *first;
  int32_t count;
  int32_t capacity;
};
// Releases a record's arc-piece block and clears the reference.
void Free_DWQB_TSG_Line_Parts(DWQB_TSG_Line *record);
// Array of partial-section line records handed to Append_DWQB_TSG_Line.
struct DWQB_TSG_Array {
  DWQB_TSG_Line *items;
  int32_t count;
  int32_t capacity;
};
int Append_DWQB_TSG_Line(DWQB_Line *line, int32_t kind, void *array);

// ---------------------------------------------------------------- line walks and cut outlines

// Segment of a walk: end points and their line parameters; 0 stops the walk.
typedef int (*DWQB_Segment_Callback)(double y1, double z1, double y2, double z2, double e1,
                                     double e2, void *user);

// Centre-line point at e of a geometry or of a line's own geometry; (0, 0)
// for a null argument. Outputs may be null.
void Get_DWQB_Line_Geometry_Centre_Point(const DWQB_Line_Geometry *geometry, double e, double *y,
                                         double *z);
void Get_DWQB_Line_Centre_Point(const DWQB_Line *line, double e, double *y, double *z);
// Local parameter e and across offset c of a point relative to a line.
void Find_DWQB_Line_Local_Position(const DWQB_Line *line, double y, double z, double *e, double *c);
// Walks the centre line (n < 0: the geometry's own arc chords) or an outline
// piece (n < 0: its own subdivisions) as n straight segments; 0 when an
// argument is missing or a call returned 0, else the last call's result.
int Walk_DWQB_Line_Geometry(const DWQB_Line_Geometry *geometry, int32_t n,
                            DWQB_Segment_Callback callback, void *user);
int Walk_DWQB_Outline_Piece(const DWQB_Outline_Piece *piece, int32_t n,
                            DWQB_Segment_Callback callback, void *user);
// Point systems: 0 input axes, 1 about the centroid, 2 about the shear
// centre; angle systems: 0 input axes, 1 principal axes. 1 for a known system.
int Convert_DWQB_Point_To_Input_Axes(int32_t system, double y, double z, double *y_out,
                                     double *z_out);
int Convert_DWQB_Angle_To_Input_Axes(int32_t system, double angle, double *angle_out);

// Area integrals of a segment chain as seen from the origin, signed by
// orientation: A, S_z = integral of y dA, S_y = integral of z dA.
struct Cut_Area_Accumulator {
  const DWQB_Line *line; // its id is printed with a break
  int32_t started;
  double e_cut;
  double y, z; // end point of the last segment
  double A, Sz, Sy;
};
// The line's outline before the cut (e <= e_cut), closed along the cut
// through the centre line; 0 for a null line or when a straight piece's
// callback returned 0, else 1.
int Walk_DWQB_Cut_Outline(const DWQB_Line *line, double e_cut, DWQB_Segment_Callback callback,
                          void *user);
// Segment callback summing into the Cut_Area_Accumulator given as user;
// prints a break in the chain to the standard output. Always 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double e1,
                                    double e2, void *user);

#endif
