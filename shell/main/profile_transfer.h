// The older link to the profile manager: PROFILE started in transfer mode
// from the EXEC folder, a waiting note while it runs, and the chosen name
// read back from the transfer file PROFIL of the private TEMP folder.
#ifndef SHELL_MAIN_PROFILE_TRANSFER_H
#define SHELL_MAIN_PROFILE_TRANSFER_H

enum { PROFILE_TRANSFER_PATH_CHARS = 288, PROFILE_TRANSFER_NAME_CHARS = 32 };

// The folder of the transfer file: the TEMP folder, set at every run (empty
// when TEMP is not set or does not fit).
extern char Transfer_Path[PROFILE_TRANSFER_PATH_CHARS];
// The profile name of the last transfer; a longer name is cut to 31
// characters.
extern char Selected_Profile_Name[PROFILE_TRANSFER_NAME_CHARS];

// Runs PROFILE TRANSFER and waits for its end. 1 when the transfer file was
// read (and deleted): the name is then in Selected_Profile_Name, which an
// empty file leaves as it was. 0 when there was no transfer file (also a
// link or anything but a regular file), or EXEC or TEMP is not known: the
// name stays as it was.
int Run_Profile_Manager_Transfer(void);

#endif
