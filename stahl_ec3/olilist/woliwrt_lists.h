// Lists of the output-list writer: paragraphs of tabbed cells written row
// by row, the legend of the symbols used in formulas, and the list of the
// literature cited.
#ifndef STAHL_EC3_OLILIST_WOLIWRT_LISTS_H
#define STAHL_EC3_OLILIST_WOLIWRT_LISTS_H

#include <cstdio>

// ---- Tabbed lines ---------------------------------------------------------
enum { TAB_CELL_MAX = 254, TAB_STOPS_MAX = 100 };

extern int Tab_Column_Count;   // columns of the open tabbed lines (0)
extern int Tab_Column;         // column of the next cell, 0-based (-1)
extern int Tab_Lines_Open;     // 1 while tabbed lines are open
extern int Tab_End_Pending;    // 1 when begun again while open
extern int Tab_First_Untabbed; // 1 when the first column starts at the margin
extern double Tab_Stops_2[2];  // the stops of Begin_Tabbed_Lines_2
extern double Tab_Stops_3[3];  // the stops of Begin_Tabbed_Lines_3

// A first stop of 0 lets the first column start at the margin. Begun again
// while open, the next cell ends the open paragraph and goes on with the
// new stops.
void Begin_Tabbed_Lines(int count, const double *positions);
void Begin_Tabbed_Lines_2(double p1, double p2);
void Begin_Tabbed_Lines_3(double p1, double p2, double p3);
// The next cell (at most 254 characters); the last column ends the row.
// Nothing without a document or open tabbed lines.
void Print_Tabbed_Cell(FILE *document, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// The same with a text written as it stands, never as a format.
void Print_Tabbed_Cell_Text(FILE *document, const char *text);
void Print_Tabbed_Row3(FILE *document, const char *cell1, const char *cell2, const char *format,
                       ...) __attribute__((format(printf, 4, 5)));
// Three cells, the third "a sign b" with a and b in their own formats.
void Print_Tabbed_Comparison(FILE *document, const char *cell1, const char *cell2,
                             const char *format_a, double a, int sign, const char *format_b,
                             double b);
// As Print_Tabbed_Comparison when ok; otherwise the values bold, the note
// behind them and a bold "!!" at the right edge of the row.
void Print_Tabbed_Check(FILE *document, const char *cell1, const char *cell2, const char *format_a,
                        double a, int sign, const char *format_b, double b, int ok,
                        const char *note);
void Add_OLI_Space_Lines(FILE *document, double lines);
void End_Tabbed_Lines(FILE *document);

// ---- Symbol legend --------------------------------------------------------
enum {
  LEGEND_ENTRIES_MAX = 75,
  LEGEND_SYMBOL_SIZE = 26,
  LEGEND_EXPLANATION_SIZE = 201,
  LEGEND_TEXT_SIZE = 236
};

struct Legend_Entry {
  char symbol[LEGEND_SYMBOL_SIZE];
  char explanation[LEGEND_EXPLANATION_SIZE]; // as given, unformatted
  char shown[LEGEND_TEXT_SIZE];              // the explanation formatted
  char text[LEGEND_TEXT_SIZE];               // symbol, dash and explanation
};

extern Legend_Entry Legend_Entries[LEGEND_ENTRIES_MAX];
extern int Legend_Count;

void Clear_Legend(void);
// The length of the joint text; 0 when the symbol is listed already or the
// legend is full.
int Add_Legend_Entry(const char *symbol, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
int Add_Legend_Entry_Format(const char *symbol_format, const char *explanation, int value);
// The explanation names the number of the literature entry ("%d").
int Add_Legend_Reference(const char *symbol_format, const char *reference_format,
                         const char *literature);
int Add_Legend_Reference_Format(const char *symbol_format, const char *reference_format, int value,
                                const char *literature);
int Get_Legend_Count(void);
void Mark_Legend(void);
void Reset_Legend_To_Mark(void);
void Drop_Legend_Entries(int count);
// Compact lines of small text (mode 0) or a two-column list (mode 1).
void Write_Legend(FILE *document, int mode);
void Print_Legend(FILE *document);
void Print_Legend_Table(FILE *document);

// ---- Literature -----------------------------------------------------------
enum { LITERATURE_ENTRIES_MAX = 20, LITERATURE_TEXT_SIZE = 200 };

extern char Literature_Entries[LITERATURE_ENTRIES_MAX][LITERATURE_TEXT_SIZE];
extern int Literature_Count;

void Clear_Literature(void);
// The number (from 1) of the entry with the text, a new one when it is not
// listed yet; 0 when the list is full or there is no text.
int Add_Literature(const char *text);
void Print_Literature_List(FILE *document);

#endif
