// The exchange of joint data between the product modes through the file
// "Vornix#export.dat" in the TEMP folder.
#ifndef SHELL_MAIN_FILES_JOINT_EXCHANGE_H
#define SHELL_MAIN_FILES_JOINT_EXCHANGE_H

// Writes Current_Joint_Model with its annex tail; a message tells how it
// went.
void Export_Joint_Data(void);
// Reads the exchange file into Current_Joint_Model when the mode accepts
// its configuration, clears the forces of member ends the joint does not
// have, and checks the joint; a message tells how it went.
void Import_Joint_Data(void);

#endif
