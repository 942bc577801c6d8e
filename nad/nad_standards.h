// The list of cited standards of the national-annex component.
#ifndef NAD_NAD_STANDARDS_H
#define NAD_NAD_STANDARDS_H

// EN 1993 edition switch: 0 the 2005 editions, non-zero the newer ones.
extern int Standards_EC3_NAD_Version;
// Stores the value as the edition switch and returns it.
int Set_EC3_Edition_Switch(int value);

#endif
