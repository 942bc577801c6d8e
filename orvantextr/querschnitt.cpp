#include "orvantextr/querschnitt.h"

void Delete_Querschnitt(Querschnitt *section) { (void)section; }
