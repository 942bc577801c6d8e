// The run of the stand-alone element checks: every active element bound to
// the model's shared settings and checked, the largest utilisation kept,
// and with a document the protocol of the element-check mode in the list.
#ifndef STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_ELEMENT_CHECK_PROTOCOL_H
#define STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_ELEMENT_CHECK_PROTOCOL_H

#include <cstdio>

struct Element_Check_Model;

// Checks the active elements and leaves their results in the records and
// the largest utilisation (negative: the first element that failed) in
// max_utilisation; a null document computes silently.
void Run_Element_Checks(Element_Check_Model *model, FILE *document);

// Bind the model's shared settings into its connection records.
void Link_Bolted_Connection(Element_Check_Model *model);
void Link_Welded_Connection(Element_Check_Model *model);

// Selection mask of the partial factors printed for the bolted connection,
// by fastener kind and categories.
int Bolted_Safety_Factor_Mask(const Element_Check_Model *model);

#endif
