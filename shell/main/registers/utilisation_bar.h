// The utilisation bar of the results pages.
#ifndef SHELL_MAIN_REGISTERS_UTILISATION_BAR_H
#define SHELL_MAIN_REGISTERS_UTILISATION_BAR_H

// A bar of 100 px for a utilisation from 0 to 1 with its base line at y;
// outside that range a red bar with "xxxxxxxxxxxx".
void Draw_Utilisation_Bar(int area, int x, int y, double utilisation);

#endif
