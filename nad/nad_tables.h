// Tables of the nationally determined EN 1993 and EN 1992-1-1 parameters in
// the output list.
#ifndef NAD_NAD_TABLES_H
#define NAD_NAD_TABLES_H

#include <cstdio>

// EN 1993-1-1 table and, with the fire rule group, the EN 1993-1-2 table.
void Print_NAD_EC3_1_Table(FILE *document);
// EN 1993-1-5 table when the plate-buckling rule group is on.
void Print_NAD_EC3_1_5_Table(FILE *document);
// EN 1993-1-9 table of the fatigue factors gamma_Mf by design concept and
// consequence of failure, when the fatigue rule group is on.
void Write_EC3_Fatigue_NAD_Table(FILE *document);
// EN 1993-1-8 table of the joint factors (partial factors and joints rule
// groups both on) and EN 1993-6 table of gamma_M,ser (crane runways).
void Write_EC3_Joints_NAD_Table(FILE *document);
void Write_EC3_Crane_NAD_Table(FILE *document);
// Head block and the EN 1993 tables (1-1 with 1-2, 1-8, 1-5, 1-9, 6) of the
// active set; nothing without document.
void Write_EC3_NAD_Tables(FILE *document);

// EN 1992-1-1 table of the active set's concrete parameters, the rows
// chosen by the EN 1992 rule groups; nothing without document or record.
void Write_EC2_NAD_Table(FILE *document);

#endif
