// The basic-components section of a joint side.
#include "stahl_ec3/anschluss/basic_components_section.h"

int Components_Listed = 0;
int Tension_Components_Listed = 1;
