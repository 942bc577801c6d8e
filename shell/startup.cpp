/*
 * Defines Refresh_Mode, initially off, and an entry point returning 0.
 */
#include "shell/startup.h"

int Refresh_Mode = 0;

int Trelix_Main(int, char **) { return 0; }
