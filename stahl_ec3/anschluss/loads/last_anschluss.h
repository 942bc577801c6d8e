// stahl_ec3/anschluss/loads/ (library loads): the load table (this header,
// with its data-file block), keyword_text_files, and the load editor
// edit_lasten with its text-file and member-export imports, which append rows
// and stop at the table's 10000 rows.
//
// The load combinations of a joint: per combination a name and N, M, V at the
// four member ends that meet in the joint, kept in three parallel arrays, one
// per reference point. Forces in N, moments in Nmm.
#ifndef STAHL_EC3_ANSCHLUSS_LOADS_LAST_ANSCHLUSS_H
#define STAHL_EC3_ANSCHLUSS_LOADS_LAST_ANSCHLUSS_H

#include <cstdint>
#include <cstdio>

enum {
  LOAD_NAME_SIZE = 48,        // name field; the data file keeps 40 characters
  LOAD_VALUE_COUNT = 12,      // N, M, V at four member ends
  LOAD_ARRAY_CUT_AXES = 0,    // forces at the connection cut in the system axes
  LOAD_ARRAY_NODE = 1,        // forces at the intersection of the system axes
  LOAD_ARRAY_CUT_NORMAL = 2,  // forces at the cut, normal to the connection plane
  LOAD_FILE_NAME_LENGTH = 40, // characters of a name in the data file
  LOAD_BLOCK_VERSION = 6,     // version of the block in the joint data file
  LOAD_COUNT_MAX = 10000      // rows of the load editor; more come from a damaged file
};

// Reference kinds of the user's input.
enum {
  LOAD_KIND_CUT_AXES = 0,   // connection cut, system axes, EN 1993-1-8 signs
  LOAD_KIND_NODE = 1,       // node, sign convention of statics
  LOAD_KIND_CUT_NORMAL = 2, // connection cut, normal to the plane, EN 1993-1-8 signs
  LOAD_KIND_RESERVED = 3,   // accepted from a file, never produced
  LOAD_KIND_CUT_STATICS = 4 // connection cut, system axes, sign convention of statics
};

// Positions in Load_Combination::Values: beam end 1 (right beam, b1), beam
// end 2 (left beam or cantilever, b2), column lower end (c1), upper end (c2).
enum {
  LOAD_N_B1 = 0,
  LOAD_M_B1 = 1,
  LOAD_V_B1 = 2,
  LOAD_N_B2 = 3,
  LOAD_M_B2 = 4,
  LOAD_V_B2 = 5,
  LOAD_N_C1 = 6,
  LOAD_M_C1 = 7,
  LOAD_V_C1 = 8,
  LOAD_N_C2 = 9,
  LOAD_M_C2 = 10,
  LOAD_V_C2 = 11
};

struct Load_Combination {
  char Name[LOAD_NAME_SIZE]; // a new combination's name is a single blank
  double Values[LOAD_VALUE_COUNT];
};

struct Load_Table {
  int32_t Count;                // combinations in each array, at least 1
  int32_t Reference_Kind;       // LOAD_KIND_*: which array holds the user's input
  Load_Combination *Cut_Axes;   // array 0
  Load_Combination *Node;       // array 1
  Load_Combination *Cut_Normal; // array 2
  int32_t Further_Cut;          // 1: the member import also takes a further cut (cantilever)
  int32_t Unhaunched_Axis;      // 1: node forces refer to the beam axis without haunch
};

// Replaces the three arrays by count (at least 1) cleared combinations of the
// given kind; both options become 0. Ends the session when memory runs out.
void Alloc_Load_Table(Load_Table *table, int count, int kind);
// Deep copy of count, kind, options and all three arrays; null does nothing.
void Copy_Load_Table(const Load_Table *source, Load_Table *target);
// Frees the three arrays and leaves an empty table (count 0, null arrays).
void Free_Load_Table(Load_Table *table);
// Replaces array target (LOAD_ARRAY_*) by a copy of array source, names and
// values. A target outside 0 to 2, a source outside 0 to 2 or equal to the
// target, or a table without the source array does nothing.
void Copy_Load_Table_Array(Load_Table *table, int source, int target);
// The array that holds the user's input (kind 0 and 4 the first, 1 the
// second, 2 the third); null for kind 3, other kinds or no table.
Load_Combination *Load_Table_Input_Array(const Load_Table *table);
// 1 when a value of combination index in the array of the table's kind
// exceeds 0.001 (N, Nmm) in magnitude, else 0; kind 3 and other kinds, an
// index outside the table or a missing array give 0.
int Load_Combination_Has_Values(const Load_Table *table, int index);
// Removes the combinations without values from the array of the kind, the
// following ones moving up; the last one stays even when empty. Kind 3 and
// kinds outside 0 to 4 (no array of input) change nothing.
void Purge_Empty_Load_Combinations(Load_Table *table);

// Writes the load-table block of the joint data file; names in memory end up
// cut at 40 characters and trimmed. 0 on success, 1 on null or a failed write.
int Write_Load_Table(FILE *file, Load_Table *table);
// Reads the block and brings older versions up to date. 0 on success, 1 when
// a token does not convert, a number is not finite, the version is newer, or
// the count (above LOAD_COUNT_MAX) or kind (outside 0-4) is out of range;
// the table then holds what was read so far and stays consistent.
int Read_Load_Table(FILE *file, Load_Table *table);

#endif
