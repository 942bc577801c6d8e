// The member-export import of the load editor: which cuts of a sibling
// program's export describe the joint, where their forces go in a table
// row, and the geometry checks of the picked members.
#ifndef STAHL_EC3_ANSCHLUSS_LOADS_EDIT_LASTEN_MEMBER_IMPORT_H
#define STAHL_EC3_ANSCHLUSS_LOADS_EDIT_LASTEN_MEMBER_IMPORT_H

#include "stahl_ec3/anschluss/loads/edit_lasten.h"

struct ZekMember_System_Array;

enum {
  MEMBER_IMPORT_MAX_CUTS = 4,
  MEMBER_IMPORT_MAX_COMBINATIONS = 10000,
  MEMBER_IMPORT_DROPPED = -1 // target of a cut whose forces are not used
};

// Results of the geometry checks, 1 = check passed.
struct Axis_Check_Result {
  int Not_Twisted;
  int Parallel;
  int In_One_Plane;
};

// What a table layout asks of the import.
struct Member_Import_Layout {
  int Cut_Count;      // 1 for a splice (single-cut picker)
  int Values_Per_Row; // shown in the explanation dialog
  const char *Cut_Names[MEMBER_IMPORT_MAX_CUTS];
  int Cut_Flags[MEMBER_IMPORT_MAX_CUTS]; // per-member flags of the node systems
  // First value slot (N, M, V follow) of the member end that takes each
  // cut in Forces_Table_Row::Values, or MEMBER_IMPORT_DROPPED.
  int Target[MEMBER_IMPORT_MAX_CUTS];
};

// The layout of the import for the table codes and the further-cut flag.
void Get_Member_Import_Layout(const Forces_Table_Codes *codes, int further_cut,
                              Member_Import_Layout *layout);

// Axis checks over the members of the system array and the node distance;
// returns the number of failed checks (0 to 3). A null array has no members.
int Check_Member_Axes(const ZekMember_System_Array *systems, double distance,
                      Axis_Check_Result *result);

#endif
