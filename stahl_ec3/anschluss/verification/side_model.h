// The models a calculation runs on: a full clone of the edited joint, and
// per load combination and connected side the side's calculation model in
// its Side_Result (beam copy, welds, bolt-row geometry), mirrored upside
// down for combinations that load the bottom of the connection in tension.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_SIDE_MODEL_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_SIDE_MODEL_H

#include "stahl_ec3/anschluss/model/joint_model.h"

// Initialises the target and copies the source's header word, safety
// factors, uniform steel and bolt, component set, the calculation options
// from Checks_Enabled to Equilibrium_Check, the geometry block, the load
// table and the output properties; ends with a cleared result array of its
// own. Rule_Edition, Show_Graphics and the results are not copied. Null or
// the same model does nothing.
void Clone_Joint_Model(const Joint_Model *source, Joint_Model *target);

// Fills the side model of every combination for the connected sides (right
// first): mirrored flag, beam copy, welds, rib, column-end distance, then the
// bolt-row geometry. The model must have its result array; the model's own
// sides are not changed. Null or no results does nothing.
void Prepare_Side_Model(Joint_Model *model);

#endif
