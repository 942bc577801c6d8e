// The notes ("Hinweis" / "Hinweise") of the verification: checks switched
// off, simplifications, model transformations and warnings that the
// resistance of the joint may not be assured. Pure functions of the model's
// configuration, options and side data.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_VERIFICATION_NOTES_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_VERIFICATION_NOTES_H

#include <cstdio>

struct Joint_Model;

// Full form (short_form 0): the heading and every note that applies. Short
// form: the one warning line that refers to the notes, when one of the
// notes that put the resistance in doubt applies. Nothing without a
// document or a model, nor for the applications 155, 167 and 168.
void Print_Verification_Notes(const Joint_Model *model, FILE *document, int short_form);

#endif
