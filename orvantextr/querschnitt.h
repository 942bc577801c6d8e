// The general section engine: nodes, edges, stress-strain lines and groups
// of an arbitrary cross-section.
#ifndef ORVANTEXTR_QUERSCHNITT_H
#define ORVANTEXTR_QUERSCHNITT_H

struct Querschnitt;

// Frees the section unless it is marked kept.
void Delete_Querschnitt(Querschnitt *section);

#endif
