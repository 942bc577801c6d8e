// The link to the profile manager Kurlo (or the older program PROFILE when
// Kurlo is not installed): start with the default name and the shape
// filter, the waiting box while its window is open, and the chosen name
// read back from the transfer file TEMP\PROFIL.
#ifndef STAHL_EC3_PROFILE_PROFILE_MANAGER_H
#define STAHL_EC3_PROFILE_PROFILE_MANAGER_H

// Longest default name, filter and program path handed to the manager;
// longer texts are cut.
enum {
  PROFILE_MANAGER_DEFAULT_CHARS = 90,
  PROFILE_MANAGER_FILTER_CHARS = 264,
  PROFILE_MANAGER_PATH_CHARS = 259,
  PROFILE_MANAGER_RESULT_CHARS = 100
};

// The default name of the next start (a copy, every blank turned into '~');
// null leaves none.
void Set_Profile_Manager_Default(const char *text);
// The shape letters of the next start (a copy); null leaves none.
void Set_Profile_Manager_Filter(const char *text);

// Transfer 0 only starts PROFILE and gives null. Otherwise starts Kurlo
// (PROFILE when Kurlo is not installed), waits while its window is open and
// returns the chosen name (a static text, valid until the next call), or
// null: manager already open (after a message box), EXEC or TEMP not set,
// program absent or not started, no name chosen.
const char *Call_Profile_Manager(int transfer);

#endif
