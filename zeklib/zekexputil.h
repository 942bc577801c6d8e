// Coordinate systems of exported members: each member's own system, its end
// points, the node where the members meet and, per member, the matrices that
// carry its force and moment vectors into a member system at the node.
#ifndef ZEKLIB_ZEKEXPUTIL_H
#define ZEKLIB_ZEKEXPUTIL_H

struct ZekExportObject;

// Origin and the three axes; the default is origin 0 with the unit axes.
struct Zek_Coord_System {
  double origin[3];
  double x_axis[3];
  double y_axis[3];
  double z_axis[3];
};

// Per member: force and moment matrix (row by row) and the angles between
// the member's axes and those of its system at the node (radians).
struct ZekMember_System_Entry {
  double force[9];
  double moment[9];
  double angles[3];
};

struct ZekMember_System_Array {
  int count;
  int capacity;
  ZekMember_System_Entry *entries;
};

// Header type of a member object and of a plain system object.
const int ZEK_EXPORT_TYPE_MEMBER = 3;
const int ZEK_EXPORT_TYPE_SYSTEM = 4;

void Init_Zek_Coord_System(Zek_Coord_System *system);

// Mode 2 reads only the member's rotation angle, mode 1 turns the axes by
// it, mode 0 takes the axes as stored. 1, or 0 for an absent argument.
int Get_ZekExportParam_Coord_System(const ZekExportObject *object, Zek_Coord_System *system,
                                    int mode, int transpose);
void Calc_ZekMember_End_Points(const Zek_Coord_System *system, double start[3], double end[3],
                               double length, double fraction);
// Node system of the members that meet at a joint; distance (may be null)
// is how far the members leave the node's plane. 0 when node is null.
int Calc_ZekMembers_Node_System(ZekExportObject *const *members, int count, int mode,
                                Zek_Coord_System *node, double *distance);
void Turn_Coord_System_About_X(Zek_Coord_System *system);

// Creates the array on first use; 1, or 0 when memory is missing.
int Resize_ZekMember_System_Array(ZekMember_System_Array **array, int count);
void Free_ZekMember_System_Array(ZekMember_System_Array **array);

// end_flags, member_systems and node_member_systems may be null; the two
// system outputs hold count entries. 1, or 0 when the array cannot be sized.
int Build_ZekMember_Systems(const Zek_Coord_System *node, ZekExportObject *const *members,
                            const int *end_flags, int count, int mode,
                            ZekMember_System_Array **array, Zek_Coord_System *member_systems,
                            Zek_Coord_System *node_member_systems);
void Calc_ZekMember_Systems(const Zek_Coord_System *node, ZekExportObject *const *members,
                            const int *end_flags, int count, int mode,
                            ZekMember_System_Array *array, Zek_Coord_System *member_systems,
                            Zek_Coord_System *node_member_systems);
void Calc_ZekMember_Orientation(const Zek_Coord_System *reference, const ZekExportObject *member,
                                ZekMember_System_Entry *entry);

// Six values per member (force x, y, z, moment x, y, z); input may be null
// (zeros) and may be the output. 0 for an absent array, else 1.
int Transform_ZekMember_Forces(const ZekMember_System_Array *array, const double *input,
                               double *output);

// Where member A meets member B: system 1 lies at B (x along B, y the
// common normal), system 2 at A; the foot point on B's axis, the offsets and
// the crossing angle (radians).
struct ZekMember_Pair_Geometry {
  Zek_Coord_System system_1;
  Zek_Coord_System system_2;
  double foot[3];
  double offset_along;
  double zero;
  double offset_term;
  double normal_offset;
  double gap;
  double crossing_angle;
};

// Mode 1 turns both systems and the signs of the normal offset and the gap.
// 1, or 0 (the default in out) when a member is missing or not of type 3.
int Calc_ZekMember_Pair(const ZekExportObject *member_a, const ZekExportObject *member_b,
                        ZekMember_Pair_Geometry *out, int mode);
int Calc_ZekMember_Pair_Default(const ZekExportObject *member_a, const ZekExportObject *member_b,
                                ZekMember_Pair_Geometry *out);
// Calc_ZekMember_Orientation with the default in the record when it cannot
// be computed (result 0).
int Calc_ZekMember_Orientation_Checked(const Zek_Coord_System *reference,
                                       const ZekExportObject *member,
                                       ZekMember_System_Entry *entry);
// With the second of the two reference systems for selector 1, else the
// first; the default entry, result 0, without systems or member.
int Calc_ZekMember_Orientation_Default(const Zek_Coord_System *references,
                                       const ZekExportObject *member, ZekMember_System_Entry *entry,
                                       int selector);
// One force and one moment vector through the record's matrices; outputs
// whose input is missing are zero. 0 (outputs zero) without a record.
int Transform_ZekMember_Vectors(const ZekMember_System_Entry *entry, const double *force_in,
                                const double *moment_in, double *force_out, double *moment_out);
// Per member the orientation against references[selectors[i] == 1]; the
// default entry for a missing member. 0 when the array cannot be sized.
int Build_ZekMember_List_Systems(const Zek_Coord_System *references,
                                 ZekExportObject *const *members, const int *selectors, int count,
                                 ZekMember_System_Array **array);
int Build_ZekMember_Systems_Plain(const Zek_Coord_System *node, ZekExportObject *const *members,
                                  int count, int mode, ZekMember_System_Array **array,
                                  Zek_Coord_System *member_systems,
                                  Zek_Coord_System *node_member_systems);
// The angle between the two directions (radians); a missing one is x.
double Calc_Vector_Angle(const double *u, const double *v);
// The direction's angle in the system's x-z plane, atan2(-z, x).
double Calc_Angle_In_System(const Zek_Coord_System *system, const double *direction);
// placement: x, y and angle about the base's y axis. points: per system x,
// y and angle in the turned plane. 1, or 0 without systems.
int Project_Systems_To_Plane(const Zek_Coord_System *base, const double *placement,
                             const Zek_Coord_System *systems, int count, double *points,
                             Zek_Coord_System *plane);

#endif
