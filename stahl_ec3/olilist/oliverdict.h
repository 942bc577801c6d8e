// Verdicts, colour markup, error and note lines of the output list, the
// version test of stored blocks, the EN 1993 edition switch and small text
// utilities for names in data files. Returned texts are static buffers, one
// per function, overwritten by its next call.
#ifndef STAHL_EC3_OLILIST_OLIVERDICT_H
#define STAHL_EC3_OLILIST_OLIVERDICT_H

#include <cstdio>

enum { OLI_COLOR_SLOT = 1, OLI_COLOR_OFF = 768, MARK_TEXT_MAX = 200 };

extern char Line_Prefix[64];
extern const char *Mult_Dot;
// Subscript letters of the weld stresses σ_⊥, τ_⊥ ("s") and τ_∥ ("p"), and
// the index "p" of τ in the shear-panel formulas.
extern const char *Perpendicular_Mark;
extern const char *Parallel_Mark;
extern const char *Index_Text_P;
extern int EC3_Condition_Pending;
extern int EC3_NAD_Version;
// While non-zero the verdict markers ("ok", "nicht ok !!", the "!!" marks,
// the violet "ok" and "EC 3-Bedingung !!") are empty texts.
extern int Markup_Off;

const char *Markup_Grey_On(void);
const char *Markup_Violet_On(void);
const char *Markup_Blue_On(void);
const char *Markup_Red_On(void);
const char *Markup_Color_Off(void);

const char *Verdict_Ok(void);
const char *Verdict_Not_Ok(void);
const char *Verdict_EC3_Condition(void);
const char *Verdict_Red_Mark(void);
const char *Verdict_Violet_Mark(void);
const char *Verdict_Ok_Violet(void);
const char *Verdict_Proof_Ok(void);
const char *Verdict_Capacity_Not_Assured(void);

const char *Mark_Text_Red(const char *text);
const char *Mark_Text_Violet(const char *text);
const char *Mark_Text_Grey(const char *text);

const char *Relation_Sign_Upper_Limit(double value, double limit);
const char *Relation_Sign_Lower_Limit(double value, double limit);

int Print_Proof_Failed(FILE *stream, const char *reference);
int Print_Calculation_Error(FILE *stream, const char *detail);
int Print_Data_Check_Error(FILE *stream, const char *detail);
int Print_Failure_Message(FILE *stream, const char *text);
int Print_Calculation_Not_Done(FILE *stream, const char *name);
int Print_Note_Message(FILE *stream, const char *text);
int Print_EC3_Condition_Note(FILE *stream);

int Check_Data_Version(int stored_version, int program_version, int is_import);
void Set_EC3_NAD_Version(int version);

int Blank_To_Tilde(char *text);
int Tilde_To_Blank(char *text);
int Trim_Blanks(char *text);
int Remove_Blanks(char *text);
void Pad_With_Blanks(char *text, int size);
void String_To_Upper(char *text);

#endif
