// EN 1999 (aluminium) parameters of a national-annex set: the second
// preset, equality and copy of the record, its rule switches, its editor
// page and its output table.
#ifndef NAD_NAD_EC9_PAGE_H
#define NAD_NAD_EC9_PAGE_H

#include <cstdio>

#include "nad/nad_ec9.h"

// Positions of the EN 1999 rule string.
enum {
  EC9_GROUP_SECTIONS = 0, // partial factors of cross-sections and members
  EC9_GROUP_GAMMA_M2 = 1, // the gamma_M2 row
  EC9_GROUP_JOINTS = 2,   // partial factors of joints
  EC9_RULE_GROUP_COUNT = 3
};
// Switches of the EN 1999 rule groups, set by Select_EC9_Rule_Groups.
extern int EC9_Rule_Groups[EC9_RULE_GROUP_COUNT];

// Switch word 1, version 5 and the standard values; returns the record
// (null for null).
NAD_EC9_Record *Preset_EC9_NAD_Record(NAD_EC9_Record *record);
// 1 when both exist, their switch words agree and each of the ten values
// differs by at most 0.0001 (the version is not compared); else 0.
int Equal_EC9_NAD_Record(const NAD_EC9_Record *a, const NAD_EC9_Record *b);
// Switch word and the ten values, not the version; nothing when either is
// null.
void Copy_EC9_NAD_Record(NAD_EC9_Record *destination, const NAD_EC9_Record *source);

// The switches from the current program's rule string; all set when its
// definition gives none.
void Select_EC9_Rule_Groups(void);
// The page on the view area; its fields edit the record in place, and with
// editable 0 none of them can be edited. Returns 0.
int Draw_EC9_NAD_Sheet(int area, NAD_EC9_Record *record, int editable);
// The EN 1999 table of the active set; nothing without document.
void Write_EC9_NAD_Tables(FILE *document);

#endif
