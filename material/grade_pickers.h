// Pickers of the older concrete and reinforcing-steel grade records:
// colour-coded grade lists, choice fields on them, the parameter rows of a
// user-defined ("frei") grade and the two dialogs that edit those rows on a
// page of their own.
#ifndef MATERIAL_GRADE_PICKERS_H
#define MATERIAL_GRADE_PICKERS_H

#include "material/old_grades.h"

enum {
  GRADE_FLAG_OLD_CONCRETE = 1,
  GRADE_FLAG_LIGHTWEIGHT = 2,
  GRADE_FLAG_FREE_CONCRETE = 4,
  GRADE_FLAG_OLD_STEEL = 0x10,
  GRADE_FLAG_FREE_STEEL = 0x20,
  GRADE_FLAG_SEPARATOR = 0x1000,
  CONCRETE_GRADE_FREE = 20,
  STEEL_GRADE_FREE = 5,
  CONCRETE_GRADE_TEXT_LENGTH = 9,
  STEEL_GRADE_TEXT_LENGTH = 13,
  CONCRETE_GRADE_LIST_MAX = 35,
  STEEL_GRADE_LIST_MAX = 8,
  CONCRETE_PARAMETER_PAGE_HEIGHT = 183,
  STEEL_PARAMETER_PAGE_HEIGHT = 107
};

struct Grade_List {
  int full;       // 0 short; steel: 2 the EN names
  int show_alpha; // concrete option bit 3: the α row below the choice
  int count;
  int text_length;
  char *texts; // count x text length
  int *colours;
  int *flags;
  int *values; // grade number, -1 for separators
};

// Option bits: 1 old DIN grades, 2 lightweight classes, 4 "frei", 8 α row.
Grade_List *Build_Concrete_Grade_List(int full, int options);
// Mode 0 short, 1 full, 2 full with the EN names.
Grade_List *Build_Reinforcing_Steel_List(int mode);
void Free_Grade_List(Grade_List *list);

// Index of the first entry with the value (and a flag in a non-zero mask);
// 0 when there is none.
int Find_Grade_List_Entry(const Grade_List *list, int value, int mask);
// A separator gives the entry above it; value -1 and flags 0 outside.
void Get_Grade_List_Value(const Grade_List *list, int index, int *value, int *flags);

int Add_Grade_Choice_Field(int x, int y, Grade_List *list, int *current, int *state);
int Add_Concrete_Grade_Choice(int unused, int x, int y, int unused2, Grade_List *list,
                              int *current);
int Add_Steel_Grade_Choice(int unused, int x, int y, int unused2, Grade_List *list, int *current);
int Add_Labelled_Concrete_Picker(int area, int x, int y, Old_Concrete_Record *record,
                                 Grade_List *list, int *current);
// Height of the rows added below the choice row.
int Add_Concrete_Picker(int area, int x, int y, Old_Concrete_Record *record, Grade_List *list,
                        int *current);
int Add_Reinforcing_Steel_Picker(int area, int x, int y, Old_Reinforcing_Steel_Record *record,
                                 Grade_List *list, int *current);
int Add_Concrete_Parameter_Page(int area, int x, int y, Old_Concrete_Record *record);
int Add_Steel_Parameter_Page(int area, int x, int y, Old_Reinforcing_Steel_Record *record);

// Non-null: a "frei" grade shows a link to its dialog in place of the rows.
void *Set_Grade_Parameter_Link_Mode(void *pointer);

// 1 confirmed, 0 cancelled (the record as it was before).
int Edit_Free_Concrete_Parameters(Old_Concrete_Record *record);
int Edit_Free_Steel_Parameters(Old_Reinforcing_Steel_Record *record);
void Build_Free_Concrete_Page(int view_area, int table);
void Build_Free_Steel_Page(int view_area, int table);

// State cells of the picker groups: 0 concrete choice, 1 concrete
// parameters, 2 steel choice, 3 steel parameters.
int *Get_Grade_Picker_State(int group);

#endif
