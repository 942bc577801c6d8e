// The beam ends of a cover-plate splice: where the cover plates and their
// packings place each beam's top and bottom at the splice.
#ifndef SHELL_DRAWING_COVER_PLATE_BEAM_ENDS_H
#define SHELL_DRAWING_COVER_PLATE_BEAM_ENDS_H

// Pixel y of the top and bottom edge of beam end e of a cover-plate splice
// (0 the beam of side 1 right of the splice, 1 that of side 0 left of it).
void Cover_Plate_Beam_Top(int e, int *Y_t, int *Y_b);

#endif
