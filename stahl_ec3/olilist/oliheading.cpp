// Numbered chapter headings of the output list: counters per level, the
// bookmark groups of the list viewer, vertical steps and the heading line.
#include "stahl_ec3/olilist/oliheading.h"

#include <cstdarg>
#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olitext.h"

enum { HEADING_TEXT_MAX = 255, HEADING_LINE_MAX = 256 };

Heading_State OLI_Headings = {{0, 0, 0, 0, 0, 0}, -1, 6, 1, 0, 1};
int Heading_Text_On = 1;
char Last_Heading_Number[HEADING_NUMBER_SIZE] = "???";
int Heading_Level_Modes[HEADING_LEVELS] = {1, 1, 1, 1, 1, 1};
double Heading_Level_Indents[HEADING_LEVELS] = {0, 0, 0, 0, 0, 0};
int Heading_Levels_Used = 3;

void Set_Heading_Style(int, int, int flags) {
  for (int i = 0; i < HEADING_LEVELS; ++i) OLI_Headings.counter[i] = 0;
  OLI_Headings.last_group_level = -1;
  OLI_Headings.plain_numbers = (flags & 1) ? 1 : 0;
  OLI_Headings.no_numbers = (flags & 2) ? 1 : 0;
}

void Set_Heading_Levels(int levels) {
  OLI_Headings.bookmark_levels = levels;
}

void Set_Bookmark_Levels(int levels) {
  OLI_Headings.group_levels = levels;
}

int Get_OLI_Layout_Version(void) {
  return Plot_State.layout_version;
}

// Level 0: an emphasised line in normal text size, without number and
// bookmark.
static int Print_Unnumbered_Heading(FILE *stream, const char *text) {
  OLI_setYPositionCM(stream, 1, 0.114f);
  int old_size = Get_OLI_Font_Size();
  if (old_size != 4) Set_OLI_Font_Size(4);
  int result = Print_OLI_Text(stream, "╬H%s╬r\n", text);
  if (old_size != 4) Set_OLI_Font_Size(old_size);
  End_OLI_Text(stream);
  return result;
}

int Print_Heading_Text(FILE *stream, int level, const char *text, int with_bookmark,
                       int bookmark_style) {
  // Counters advance only while a document is written; level 0 and below
  // has no counter.
  if (!stream || level < 1) return -1;
  if (level > HEADING_LEVELS) level = HEADING_LEVELS;
  if (!text) text = "";

  OLI_Headings.counter[level - 1]++;
  for (int i = level; i < HEADING_LEVELS; ++i) OLI_Headings.counter[i] = 0;
  if (!OLI_Headings.no_numbers) {
    size_t used = 0;
    Last_Heading_Number[0] = '\0';
    for (int i = 0; i < level && used < sizeof Last_Heading_Number; ++i) {
      int n = snprintf(Last_Heading_Number + used, sizeof Last_Heading_Number - used, "%d.",
                       OLI_Headings.counter[i]);
      if (n < 0) break;
      used += static_cast<size_t>(n);
    }
  }

  if (Heading_Text_On) {
    OLI_setYPositionCM(stream, 1, 0.254f);
    OLI_reserveSpaceCM(stream, 3.0f);
  }

  char line[HEADING_LINE_MAX];
  if (OLI_Headings.no_numbers) {
    snprintf(line, sizeof line, "%s", text);
  } else {
    size_t used = static_cast<size_t>(snprintf(line, sizeof line, "╬@"));
    for (int i = 0; i < level && used < sizeof line; ++i) {
      int n = snprintf(line + used, sizeof line - used, "%d.", OLI_Headings.counter[i]);
      if (n < 0) break;
      used += static_cast<size_t>(n);
    }
    if (used < sizeof line) snprintf(line + used, sizeof line - used, " %s", text);
  }

  if (with_bookmark && level <= OLI_Headings.bookmark_levels)
    OLI_setBookmark(stream, bookmark_style, line);
  if (!Heading_Text_On) return 0;

  Set_OLI_Font_Size(level == 1 ? 5 : 4);
  int result;
  if (level == 1)
    result = Print_OLI_Text(stream, "%s\n", line);
  else
    result = Print_OLI_Text(stream, "╬H%s╬r\n", line);

  if (level == 1) {
    Add_OLI_Space_Before(0.1);
    End_OLI_Text(stream);
    OLI_setYPositionCM(stream, 1, 0.1f);
  } else {
    End_OLI_Text(stream);
  }
  return result;
}

// Formats a printf-style heading text into the caller's buffer.
static void Format_Heading(char *text, size_t size, const char *format, va_list args) {
  vsnprintf(text, size, format ? format : "", args);
}

// Writes a formatted heading: level 0 as a plain line, else numbered with
// its bookmark, and a level-1 heading moves the position up again.
static int Write_Heading(FILE *stream, int level, const char *text, int style) {
  if (level == 0) return Print_Unnumbered_Heading(stream, text);
  int result = Print_Heading_Text(stream, level, text, 1, style);
  if (level == 1 && Heading_Text_On) OLI_setYPositionCM(stream, 1, -0.19f);
  return result;
}

int Print_Heading(FILE *stream, int level, const char *format, ...) {
  if (!stream || level < 0) return 0;
  char text[HEADING_TEXT_MAX];
  va_list args;
  va_start(args, format);
  Format_Heading(text, sizeof text, format, args);
  va_end(args);

  // Bookmark groups: a new heading at a group level first closes the groups
  // that are open at its level and below.
  int style = 0;
  int group_max = OLI_Headings.bookmark_levels - 1;
  if (OLI_Headings.group_levels < group_max) group_max = OLI_Headings.group_levels;
  if (level >= 1 && level <= group_max) {
    int last = OLI_Headings.last_group_level;
    int closes = 0;
    if (last == level)
      closes = 1;
    else if (last > level)
      closes = last - level + 1;
    for (int i = 0; i < closes; ++i) OLI_setBookmark(stream, 17, nullptr);
    OLI_Headings.last_group_level = level;
    style = 16;
  }
  return Write_Heading(stream, level, text, style);
}

int Print_Heading_Flags(FILE *stream, int level, int bookmark_style, const char *format, ...) {
  if (!stream || level < 0) return 0;
  char text[HEADING_TEXT_MAX];
  va_list args;
  va_start(args, format);
  Format_Heading(text, sizeof text, format, args);
  va_end(args);
  return Write_Heading(stream, level, text, bookmark_style);
}
