// Shared pieces of the check protocol's sources: glyph bytes of the list
// font, the element data of one check and the section-value helpers.
#ifndef ORVANTEXTR_CHECK_OUTPUT_INT_H
#define ORVANTEXTR_CHECK_OUTPUT_INT_H

#include <cstdint>

#include "orvantextr/check_output.h"
#include "orvantextr/nchwdata.h"

// Glyph bytes of the list font.
const char Glyph_Alpha[] = "\xBA";
const char Glyph_Beta[] = "\xBB";
const char Glyph_Gamma[] = "\xC0";
const char Glyph_Eta[] = "\xC1";
const char Glyph_Zeta[] = "\xD3";
const char Glyph_Sigma[] = "\xCC";
const char Glyph_Tau[] = "\xD6";
const char Glyph_Delta[] = "\xBD";

const double Check_Degrees = 57.29577951308232;

// Element data of one check as the hook gives them.
struct Check_Element {
  Section_Request request;
  Section_Check_Block params;
  char name[41];
};

// Low 16 bits of a kind word.
uint32_t Check_Kind(uint32_t word);
// EN set for kinds 1 and 2 or with bit 0 of the symbol-set word, else DIN;
// null counts as an unknown kind.
const Check_Symbol_Set_Texts *Choose_Check_Symbol_Set(const uint32_t *kind);
// Zeroed data, then the hook's; 0 without hook or for an unknown element.
int Fetch_Check_Element(int32_t element, Check_Element *e);
// Calc_Querschnittswerte_Plain in the effective section-values mode; its result.
int Calc_Check_Section_Values(const Section_Request *request, const char *profile_name,
                              const Section_Check_Block *params, int spatial);
// 10 x the largest plate thickness of the section [mm], 0 when it fails.
double Check_Max_Thickness_mm(const Section_Request *request, const char *profile_name,
                              const Section_Check_Block *params, int spatial);
Querschnittsnachweis_Options Check_Options_Of(const uint32_t *selector);
// The grade id of the request's 16-bit grade index (kind 1 without selector).
int32_t Check_Grade_Id(const uint32_t *selector, const Section_Request *request);

#endif
