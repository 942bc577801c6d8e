// State of a whole general section: preparation flags, hull mode, user
// data, one-sided laws, convex-hull upkeep and the engine's current section.
#ifndef ORVANTEXTR_QUERSCHNITT_STATE_H
#define ORVANTEXTR_QUERSCHNITT_STATE_H

#include "orvantextr/querschnitt.h"
#include "orvantextr/querschnitt_limits.h"

// The extra bytes behind the record; null without any or for a missing section.
void *Get_Querschnitt_User_Data(Querschnitt *section);
// Previous state (0 or 1) of the hull mode; sets or clears it and always
// marks the hull for rebuilding.
int Set_Querschnitt_Hull_Mode(Querschnitt *section, int on);
// Clears the bits of mask among placement, extents, lines prepared and
// initial strains checked (0x10007); other bits are ignored.
int Clear_Querschnitt_Flags(Querschnitt *section, int mask);
// Looks anew whether some group has an active initial strain plane.
int Check_Querschnitt_Initial_Strains(Querschnitt *section);
// Prepares all lines anew; mode 1 leaves only their tension branch, mode 2
// only their compression branch, any other mode the full laws.
int Prepare_Querschnitt_One_Sided(Querschnitt *section, int mode);
// 1 when the hull is valid for the placement angle, else builds it.
int Ensure_Querschnitt_Convex_Hull(Querschnitt *section);
// Adds the nodes of the line group the work state processes to the hull
// points, each once; 0 when a member, edge or node is missing or the list is full.
int Add_Convex_Hull_Line_Group(Hull_Work *work);

// The current section is a plain pointer (no reference is taken).
int Forget_Current_Querschnitt(void);
// The three leading values are not used. Centre mode 1 when mode is 1, else 0.
int Set_Current_Querschnitt(double unused1, double unused2, double unused3, Querschnitt *section,
                            int mode, int release_previous);
Querschnitt *Get_Current_Querschnitt(void);
// 1 (initially): moments refer to the reference point; else to the centre
// of the axial stiffness of the one-sided groups.
int Get_Current_Querschnitt_Centre_Mode(void);

#endif
