// stahl_ec3/olilist/ (library olilist): writing the output list, a code
// page 850 text file in one pass. Every writer accepts a missing stream and
// writes nothing: that is how a calculation runs without a list. Every record
// goes through the print table installed here (Install_Zek_Stdio_Table).
//   olitext, oliwrap    running text (this header)
//   oliverdict, oliheading, olidoc, olicells, olistream   verdicts, headings,
//                       the document head, cells, graphic and space records
//   oliprops            the output properties with their data-file block
//   woliwrt*            the writer module: page geometry, checks, markup,
//                       columns, tables (OliTabelle), lists, boxes
//   comment_blocks, message_slot_print, fill_pattern_chart
//
// The running text of the output list: paragraph blocks with their
// properties records, text lines and end-of-text records. Callers set the
// properties and print; the writer closes and reopens blocks lazily.
#ifndef STAHL_EC3_OLILIST_OLITEXT_H
#define STAHL_EC3_OLILIST_OLITEXT_H

#include <cstdio>

#include "platform/orvantwin/orvantwin.h"

// Markup lead byte of the output list (shown as ╬) and list-font symbols.
const char OLI_MARKUP = '\xCE';
const char LF_SIGMA = '\xCC';
const char LF_TAU = '\xD6';
const char LF_EPSILON = '\xBE';
const char LF_PER_MILLE = '\x89';
const char LF_ALPHA = '\xBA';
const char LF_DELTA = '\xA3';
const char LF_LESS_EQUAL = '\xF3';
const char LF_GREATER_EQUAL = '\xF2';

// Unit words of distances; their codes in the records are 2, 1 and 4.
enum { OLI_UNIT_WORD_DEFAULT = 2 };
enum { OLI_MAX_TABS = 100, OLI_TEXT_BUFFER = 1000 };

typedef int (*OLI_Line_Hook)(FILE *stream, int argument);

struct OLI_Para_Props {
  unsigned int flags;
  OLI_Line_Hook first_line_hook;
  OLI_Line_Hook second_line_hook;
  int font_size;
  double space_before;
  double second_space;
  unsigned int space_before_unit;
  unsigned int second_space_unit;
  double left_indent;
  double right_indent;
  unsigned int left_indent_unit;
  unsigned int right_indent_unit;
  double scale;
  int first_int;
  int second_int;
  OLI_Line_Hook tab_writer;
  int hook_argument;
};

// End-of-text record: flag word (0x1000 space follows, 0x4 new properties
// follow), the space and its unit word.
struct OLI_Continuation_Record {
  unsigned int flags;
  double space;
  unsigned int space_unit;
};

struct OLI_Tab_List {
  int count; // 0 none, -1 one regular width, 1..100 explicit stops
  unsigned int unit[OLI_MAX_TABS];
  double position[OLI_MAX_TABS];
};

struct OLI_Writer_State {
  int para_state; // 0 uninitialised, 1 no block, 2 at line start, 3 line open
  OLI_Para_Props current;
  OLI_Para_Props written;
  OLI_Tab_List tabs;
  int tab_changes;
  int tab_changes_written;
};

extern OLI_Writer_State OLI_Writer;
extern const Zek_Stdio_Functions Zek_Stdio_Table;

void Install_Zek_Stdio_Table(void);
// Start-up step of both programs: the print table goes to the GUI library
// and the mouse wheel scrolls the areas.
void Init_Stdio_And_Mouse_Wheel(void);
// Starts the writer when it has not started (default properties, no tabs,
// change counters 0); 1 when it had started before, 0 when this call did.
int Start_OLI_Writer(void);
// Back to the state of a fresh process (state 0); for a new test document.
void Reset_OLI_Writer_State(void);

int Print_OLI_Text(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int End_OLI_Text(FILE *stream);
int Write_OLI_Para_Block(FILE *stream, const OLI_Para_Props *props, int with_head);
int Write_OLI_Continuation_Record(FILE *stream, OLI_Continuation_Record *record, int closing);
int Write_OLI_Tab_Stops(FILE *stream, int argument);
int Write_OLI_Tab_List(FILE *stream, unsigned int unit, const unsigned int *units,
                       const double *positions, int count);
const OLI_Para_Props *Reset_OLI_Para_Props(void);
int Set_OLI_Font_Size(int size_class);
int Get_OLI_Font_Size(void);
void Add_OLI_Space_Before(double distance);
void Set_OLI_Indent(double indent);
double Get_OLI_Indent(void);
void Set_OLI_Tabs(unsigned int unit, const unsigned int *units, const double *positions, int count);
void Set_OLI_Tab_Width(unsigned int unit, double width);
void Clear_OLI_Tabs(void);
const char *Relation_Sign_LE(float a, float b);
const char *Relation_Sign_GE(float a, float b);
const char *Format_Short_Text(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Line-width limit of the wrapped text in pixels of the normal screen font
// (600 at start).
extern double OLI_Wrap_Width;

// Writes a text of several lines, each line broken to the line width
// OLI_Wrap_Width; an empty line is written as " \n".
int Print_OLI_Wrapped_Text(FILE *stream, const char *text);

#endif
