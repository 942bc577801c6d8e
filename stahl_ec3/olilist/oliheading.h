// Numbered chapter headings of the output list with their bookmark tree.
#ifndef STAHL_EC3_OLILIST_OLIHEADING_H
#define STAHL_EC3_OLILIST_OLIHEADING_H

#include <cstdio>

enum { HEADING_LEVELS = 6 };

struct Heading_State {
  int counter[HEADING_LEVELS];
  int last_group_level;
  int bookmark_levels;
  int group_levels;
  int no_numbers;
  int plain_numbers;
};

extern Heading_State OLI_Headings;

// Heading_State holds the running counters (counter), the switch that
// drops the numbers (no_numbers) and the level of the last group bookmark
// (last_group_level, -1 at start). Beside it:
enum { HEADING_NUMBER_SIZE = 64 };
// 0: numbered headings update counters, number and bookmark, write nothing.
extern int Heading_Text_On;
// Number text of the last numbered heading, "%d." per level ("???" at start).
extern char Last_Heading_Number[HEADING_NUMBER_SIZE];
extern int Heading_Level_Modes[HEADING_LEVELS];      // numbering mode per level, 1
extern double Heading_Level_Indents[HEADING_LEVELS]; // cm
extern int Heading_Levels_Used;                      // deepest level in use, 3

void Set_Heading_Style(int deepest_level, int numbering_mode, int flags);
void Set_Heading_Levels(int levels);
void Set_Bookmark_Levels(int levels);
int Print_Heading(FILE *stream, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Print_Heading_Flags(FILE *stream, int level, int bookmark_style, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
int Print_Heading_Text(FILE *stream, int level, const char *text, int with_bookmark,
                       int bookmark_style);
int Get_OLI_Layout_Version(void);

#endif
