// The output-list protocol of the force transformation of one joint side:
// sign convention, angles and distances, the intermediate force lists, the
// haunch cut and the table of the forces at the cuts. Used only by the
// transformation itself; values are in N, Nmm, mm and radians.
#ifndef STAHL_EC3_ANSCHLUSS_FORCES_CUT_FORCES_PROTOCOL_H
#define STAHL_EC3_ANSCHLUSS_FORCES_CUT_FORCES_PROTOCOL_H

#include <cstdio>

// What the protocol shows of a side besides the forces.
struct Cut_Forces_Setup {
  int kind;            // reference kind of the load table
  int configuration;   // JOINT_*
  int two_sides;       // the joint has both sides
  int side;            // 0 right, 1 left
  int connection_kind; // CONNECTION_* of the side computed
  int additional_checks;
  double alpha_b, alpha_v, alpha;     // the side computed
  double alpha_b2, alpha_v2, alpha_2; // the other side
  double e_1, e_2, e_2l, e_3, e_4, e_5, e_6, e_7;
  int e_4_present; // e_4 was computed (splice, haunch switch or haunch)
  int splice;      // end-plate splice in the beam of a frame corner
};

// Families of the force lists: members b, b2, c, c2 at the node, at their
// connection cuts, or as design forces.
enum { CUT_FAMILY_NODE = 0, CUT_FAMILY_CONNECTION = 1, CUT_FAMILY_DESIGN = 2 };

// Sign convention, angles and, with the geometry switch, the distances.
void Print_Cut_Forces_Header(FILE *document, int detail, int geometry_switch,
                             const Cut_Forces_Setup *setup);
// A heading and the four groups b, b2, c, c2 of values (N, M, V each, in
// the order of a load-table row). ec3_shears negates the shears of b2 and
// of the lower column, which the transformation carries reversed.
void Print_Cut_Forces_List(FILE *document, const char *heading, int family, const double *values,
                           int ec3_shears);
// Heading of the lists of beams moved to the inclined system axis.
void Print_Beam_Axis_Heading(FILE *document);
// One moved beam: b2 selects the label of the second beam of the row.
void Print_Beam_Axis_List(FILE *document, int b2, const double *nmv, double dz_moved, double dz);
// Forces at the haunch cut or at the end-plate splice in the beam.
void Print_Haunch_Cut_List(FILE *document, int splice, const double *vd, double dx, double dz);
// The table of the forces perpendicular to the connection planes. The
// arrays hold N, M, V of the own beam, the haunch cut, the other beam and
// the two column cuts; V of the other beam and of the lower column reversed.
void Print_Cut_Forces_Table(FILE *document, int detail, const Cut_Forces_Setup *setup,
                            const double *d, const double *vd, const double *d2, const double *c,
                            const double *c2);
// The lower column computed from equilibrium (V reversed).
void Print_Computed_Lower_Column(FILE *document, int detail, const double *c);
// The upper column of a one-sided joint computed from equilibrium, with
// the design forces it came from (V_d2 reversed).
void Print_Computed_Upper_Column(FILE *document, int detail, const double *c2, const double *d2);

#endif
