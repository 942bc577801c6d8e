// Which Eurocodes' national-annex tables go into the output list: the
// output entries the running program cites per Eurocode, and the dispatches
// that call each Eurocode's output driver.
#ifndef NAD_NAD_OUTPUT_DISPATCH_H
#define NAD_NAD_OUTPUT_DISPATCH_H

#include <cstdio>

// Number of cited output entries of each Eurocode.
int Count_EC0_NAD_Entries(void);
int Count_EC2_NAD_Entries(void);
int Count_EC3_NAD_Entries(void);
int Count_EC5_NAD_Entries(void);
int Count_EC6_NAD_Entries(void);
int Count_EC9_NAD_Entries(void);

// The parameter tables of EN 1992, 1993, 1995, 1996 and 1999 in this order,
// each only when its Eurocode has cited entries. 0 (the drivers report
// nothing). Nothing is written without document.
int Write_NAD_Parameter_Tables(FILE *document);
// The EN 1990 load-factor tables when any of the five Eurocodes has cited
// entries; their driver's result, else 0.
int Write_NAD_Load_Factor_Tables(FILE *document);
void Write_NAD_Load_Factor_Output(FILE *document);
void Write_NAD_Load_Factor_Output_2(FILE *document);

#endif
