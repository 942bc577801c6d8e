// The basic-components section of a joint side.
#ifndef STAHL_EC3_ANSCHLUSS_BASIC_COMPONENTS_SECTION_H
#define STAHL_EC3_ANSCHLUSS_BASIC_COMPONENTS_SECTION_H

// Set while the section lists the components of a side: Components_Listed
// 1; Tension_Components_Listed 0 for a compression joint without tension
// components, which limits the assembly to the compression resistance and
// switches the MNV interaction off.
extern int Components_Listed;
extern int Tension_Components_Listed;

#endif
