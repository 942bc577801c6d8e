// The list of cited standards of the national-annex component: the short
// designations used in headings and the full citation lines of the list of
// standards, with the national annex when the German set is active.
#ifndef NAD_NAD_STANDARDS_H
#define NAD_NAD_STANDARDS_H

// Numbers of the cited standards run from 0 to this value.
#define NAD_STANDARD_LAST 36
// Lines of one citation at most.
#define NAD_CITATION_LINES 6
// Size of one citation line (the longest text has 123 characters).
#define NAD_CITATION_LINE_SIZE 128
// Size of the designation text.
#define NAD_DESIGNATION_SIZE 64

// EN 1993 edition switch: 0 the 2005 editions, non-zero the newer ones.
extern int Standards_EC3_NAD_Version;
// Stores the value as the edition switch and returns it.
int Set_EC3_Edition_Switch(int value);
// EN 1992 edition switch (1 at start): chooses the DIN 1045-1 base values of
// the EN 1992 record and the DIN 1045-1 edition texts (1 the edition with
// its second correction, else the first edition). The setter returns it.
int Set_EC2_Version_Flag(int value);
int Get_EC2_Version_Flag(void);

// Designation of standard `number` (0..36) in a static text that the next
// call overwrites; with_edition adds the edition date, short_form gives the
// "EC 3-1-8" style. Numbers without a designation give "".
const char *Get_Standard_Designation(int number, int with_edition, int short_form);

// Fills lines[0..5] with the citation lines of standard `number` (static
// texts overwritten by the next call; unused entries point at "") and
// returns their count. A number above 36 gives one empty line.
int Get_Standard_Citation(int number, const char *lines[NAD_CITATION_LINES]);

// ---- Further switches of the standards list ----
// EN 1992-1-2 prestandard switch (0 at start): when set, standard 10 is
// cited as the prestandard ENV 1992-1-2. The setter returns the value.
int Set_EC2_Fire_Prestandard_Switch(int value);
int Get_EC2_Fire_Prestandard_Switch(void);
// The EN 1993 edition switch.
int Get_EC3_Edition_Switch(void);

#endif
