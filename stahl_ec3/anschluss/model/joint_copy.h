// Deep copies of a joint model and of its parts, and the re-derivation of
// the values that follow from other fields after every edit.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_COPY_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_COPY_H

#include "stahl_ec3/anschluss/model/joint_model.h"

// Initialises the target's beam part and, with a source, copies the
// source's beam part into it; null target does nothing.
void Copy_Side_Beam_Data(const Connection_Side *source, Connection_Side *target);
// The target becomes a full copy of the source; null does nothing.
void Copy_Connection_Side(const Connection_Side *source, Connection_Side *target);
// The target's geometry block becomes a full copy of the source's; null
// does nothing.
void Copy_Joint_Geometry(const Joint_Geometry_Block *source, Joint_Geometry_Block *target);
// The calculation options, safety factors, uniform steel and bolt and the
// component set from Further_Settings to Equilibrium_Check; both required.
void Copy_Joint_Options(const Joint_Model *source, Joint_Model *target);
// The target (zeroed or valid, see Init_Joint_Model) becomes a copy of the
// whole source with load arrays and remarks of its own; a source with
// results gives the target a cleared result array of its own. Null or the
// same model does nothing.
void Copy_Joint_Model(const Joint_Model *source, Joint_Model *target);

// Publishes the rule edition, refreshes the safety factors and spreads the
// uniform material (with the design strengths of each part's thickness) and
// the uniform bolt over the joint. Returns Uniform_Bolts (0 for no model).
int Derive_Joint_Model(Joint_Model *model);

#endif
