// The calculation of a joint: every load combination and side through the
// design forces, basic components, joint resistances and supplementary
// checks, with the whole verification written into an output list.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_NCHW_ANSCHLUSS_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_NCHW_ANSCHLUSS_H

#include <cstdio>

struct Joint_Model;

// Computes model over all its combinations and sides on the working copy
// (Working_Joint_Model, Column_Splice_Model) and refills the model's result
// array and extremes. With a document writes the whole list: title, input,
// the combinations, the result chapters, standards and literature. Adjusts
// a few options of model itself; Heading_Level is back at 1 on return.
void Run_Joint_Verification(Joint_Model *model, FILE *document);

#endif
