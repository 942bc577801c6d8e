// N-M-V interaction of a joint as a linear program: how far the variable part
// of the load can grow before a bolt row, a contact flange or a group is
// exhausted. Units are the caller's (kN, kNm, m in the joint program).
#ifndef ORVANTEXTR_JOINTNMV_H
#define ORVANTEXTR_JOINTNMV_H

#include <cstdint>
#include <cstdio>

// Model flags set by the caller.
const int32_t JOINTNMV_REFERENCE_ROW = 0x2000;
const int32_t JOINTNMV_REFERENCE_WEIGHTED = 0x4000;
const int32_t JOINTNMV_ELASTIC = 0x8000;
const int32_t JOINTNMV_ELASTIC_AXIS = 0x10000;
// Bits derived by the solver into the result's flags.
const int32_t JOINTNMV_NO_NM = 0x100;
const int32_t JOINTNMV_NO_SHEAR = 0x200;
const int32_t JOINTNMV_NO_INTERACTION = 0x1000;
const int32_t JOINTNMV_HELD_N = 0x10000000;
const int32_t JOINTNMV_HELD_M = 0x20000000;
const int32_t JOINTNMV_HELD_V = 0x40000000;
// Item, variable, group and row state bits.
const int32_t JOINTNMV_OUT = 0x1;
const int32_t JOINTNMV_SHEAR_GOES = 0x1000;

struct JointNMV_Component {
  double F_Rd;
  double V_Rd;
  double z;
  double w;
  int32_t flags;
};

struct JointNMV_Group {
  double F_Rd;
  int32_t first;
  int32_t last;
  int32_t flags;
};

struct JointNMV_Model {
  int32_t flags;
  int32_t nT, nC, nGT, nGC;
  JointNMV_Component *tension;
  JointNMV_Component *compression;
  JointNMV_Group *tensionGroups;
  JointNMV_Group *compressionGroups;
  double dN, dM, dV;
  double N0, M0, V0;
  double kT;
  double kV;
  double tol;
  int32_t referenceRow;
  double zc;
  int32_t axisDirection;
  double axisPosition;
};

struct JointNMV_Result {
  int32_t flags;
  int32_t status;
  int32_t nT, nC, nGT, nGC;
  int32_t activeTension, activeCompression, activeShear;
  int32_t activeTensionGroups, activeCompressionGroups, activeInteraction;
  double *tensionForce;
  double *compressionForce;
  double *shearForce;
  double *tensionUtil;
  double *compressionUtil;
  double *shearUtil;
  double *tensionGroupUtil;
  double *compressionGroupUtil;
  double *interactionUtil;
  int32_t *tensionState;
  int32_t *compressionState;
  int32_t *shearState;
  int32_t *tensionGroupState;
  int32_t *compressionGroupState;
  int32_t *interactionState;
  int32_t axisDirection;
  double axisPosition;
  double N, M, V;
  double dN, dM, dV, N0, M0, V0;
  double VI, VII, VIII;
  double residualN, residualM, residualV;
  double sumT, sumC, zT, zC, leverArm;
  double U;
  double lambda;
};

// Result status codes.
const int32_t JOINTNMV_OK = 0;
const int32_t JOINTNMV_NOMEMORY = 1;
const int32_t JOINTNMV_BADARGS = 2;
const int32_t JOINTNMV_LPFAILED = 3;
const int32_t JOINTNMV_NUMFAILURE = 4;
const int32_t JOINTNMV_INFEASIBLE = 5;
const int32_t JOINTNMV_UNBOUNDED = 6;
const int32_t JOINTNMV_DEGENERATE = 7;

JointNMV_Model *New_JointNMV_Model(int nT, int nC, int nGT, int nGC);
void Reset_JointNMV_Model(JointNMV_Model *model);
JointNMV_Model *Clear_JointNMV_Forces(JointNMV_Model *model);
void Free_JointNMV_Model(JointNMV_Model *model);

JointNMV_Result *New_JointNMV_Result(int nT, int nC, int nGT, int nGC);
void Reset_JointNMV_Result(JointNMV_Result *result);
void Free_JointNMV_Result(JointNMV_Result *result);

// 1 when the result holds a solution (or there was nothing to solve), 0 on
// failure with the reason in result->status.
int Solve_JointNMV(const JointNMV_Model *model, JointNMV_Result *result);

// Result status for a return value of lp_solve's solve().
int32_t JointNMV_Solve_Status(int solveReturn);

// Elastic neutral axis for N0 + step*dN, M0 + step*dM; out pointers may be null.
int jointNMV_Neutral_Axis_Elastic(const JointNMV_Model *model, double step, double *position,
                                  int32_t *direction, int32_t *state);

// M-N interaction curve of a joint: a closed polygon of limit points (N, M,
// tension-side shear VI) traced around the origin and refined adaptively.
struct JointNMV_Interaction_Point {
  double N, M, Vzug;
};

// One block with its points; the bounds are taken over all points.
struct JointNMV_Interaction {
  int32_t count;
  JointNMV_Interaction_Point *points;
  double maxN, minN, maxM, minM, maxVzug, minVzug;
};

// Node flags of the tracing work list.
const int32_t JOINTNMV_NODE_FREE = 0x1000;
const int32_t JOINTNMV_NODE_NEXT_FINAL = 0x1;
const int32_t JOINTNMV_NODE_PREV_FINAL = 0x2;
const int32_t JOINTNMV_TRACE_GROWTH = 20;

struct JointNMV_Trace_Node {
  double N, M, Vzug;
  int32_t flags;
  int32_t index;
  int32_t prev;
  int32_t next;
};

// Two rings over one node array: the points of the curve and the free nodes.
struct JointNMV_Trace {
  JointNMV_Trace_Node *nodes;
  int32_t first;
  int32_t firstFree;
  int32_t count;
  int32_t freeCount;
  int32_t allocated;
};

// Refined curve, or the four extremes (max M, max N, min M, min N) alone; both
// overwrite the model's options word, dN, dM and dV and leave the last solve in
// result. Null on any failure.
JointNMV_Interaction *Calc_JointNMV_Interaction(JointNMV_Model *model, JointNMV_Result *result,
                                                int noRefinement, double tolerance);
JointNMV_Interaction *Calc_JointNMV_Interaction_Curve(JointNMV_Model *model,
                                                      JointNMV_Result *result, double tolerance);
JointNMV_Interaction *Calc_JointNMV_Interaction_Extremes(JointNMV_Model *model,
                                                         JointNMV_Result *result, double tolerance);
void Free_JointNMV_Interaction(JointNMV_Interaction *curve);

// Work-list upkeep: insert the result's limit point before the point at
// position (negative only into an empty ring); remove the point at index.
int Insert_Interaction_Point(JointNMV_Trace *trace, const JointNMV_Result *result, int position);
int Remove_Interaction_Point(JointNMV_Trace *trace, int index);
void Free_Interaction_Trace(JointNMV_Trace *trace);

// Stiffness sums of the items that carry force for a neutral axis at z on
// side: S2 = sum k (zi - z)^2, Sz = sum k (zi - z) zi, position -S1/z.
int Calc_JointNMV_Axis_Sums(const JointNMV_Model *model, double z, int side, double *S2, double *Sz,
                            double *position);
int Get_Signed_Truncated_Value(double a, int kind, double b, double m);

// Plain-text listings of a solve, its governing items and a curve.
void Print_JointNMV_Result(FILE *stream, const char *title, const JointNMV_Model *model,
                           const JointNMV_Result *result);
int Get_JointNMV_Governing_Items(const JointNMV_Model *model, const JointNMV_Result *result,
                                 int offset, char *text, int size, double tolerance);
void Format_JointNMV_Governing_Items(const JointNMV_Model *model, const JointNMV_Result *result,
                                     int offset, char *text, int size, double tolerance);
void Print_JointNMV_Interaction(FILE *stream, const char *title, const JointNMV_Interaction *curve,
                                int offset);
void Print_JointNMV_Interaction_Limits(FILE *stream, const char *title,
                                       const JointNMV_Interaction *curve, JointNMV_Model *model,
                                       JointNMV_Result *result, int offset);

#endif
