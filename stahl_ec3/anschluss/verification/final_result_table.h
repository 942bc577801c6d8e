// The body of the chapter "Endergebnis": the table of the load combinations
// (rotation, utilisation and equilibrium residuals), the summary lines, the
// closing verdict and the closing notes of the calculation in
// Working_Joint_Model.
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_FINAL_RESULT_TABLE_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_FINAL_RESULT_TABLE_H

#include <cstdio>

// Writes the final results of Working_Joint_Model at the result extent
// (0 minimal, 1 standard, 2 detailed). Reads the results only; clears
// T_Stub_Validity_Note after its note and Weld_Governs. Without a document
// it returns at once and clears nothing.
void Print_Final_Result_Table(FILE *document, int result_extent);

#endif
