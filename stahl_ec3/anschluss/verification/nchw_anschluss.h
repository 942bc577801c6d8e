// stahl_ec3/anschluss/verification/ (library verification): the calculation
// driver, the single entry of every calculation (this header).
//   verification_setup    the edited model's adjustments, the working copy,
//                         its simplification, the splice model
//   verification_chapters the input documentation and closing chapters
//   verification_loop     combinations x sides (verification_driver.h)
//   side_model, verification_notes, utilisation_table, final_result_table
//   cover_plate_*         the cover-plate splice (cover_plate_splice.h)
//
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
