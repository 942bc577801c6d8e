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

#endif
