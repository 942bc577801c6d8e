// National-annex version variables of the environment and the program's
// VERSION text.
#ifndef NAD_NAD_VERSION_H
#define NAD_NAD_VERSION_H

// Sets "Zek_EC<n>_NAD_Version" to the decimal version; n above 9 or a
// version above 99 sets nothing and returns 0, else 1.
int Set_NAD_Version_Env(unsigned int eurocode, unsigned int version);
// The published version of Eurocode n, 0 when absent or unreadable.
int Get_NAD_Version_Env(unsigned int eurocode);
// First line of EXEC\<folder>\VERSION with the '<' marks of later lines
// applied; a static buffer of 256 characters, or null.
const char *Read_Version_Text(const char *folder);

// Sets the version variable of every Eurocode 0 to 9 to the value; a value
// above 99 sets nothing. 1 when all ten were set, else 0.
int Set_All_NAD_Version_Env(unsigned int version);

#endif
