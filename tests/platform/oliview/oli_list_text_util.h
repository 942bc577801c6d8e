// Pieces of output lists for the viewer's tests: a paragraph of lines,
// numbered lines to fill one, and the list writers reset for a new list.
#ifndef TESTS_PLATFORM_OLIVIEW_OLI_LIST_TEXT_UTIL_H
#define TESTS_PLATFORM_OLIVIEW_OLI_LIST_TEXT_UTIL_H

#include <string>
#include <vector>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"

// A paragraph of the lines in the size class (4: standard text).
inline std::string Para(const std::vector<std::string> &lines, int size_class = 4) {
  std::string out = "\n#SHOWPARA\n0x0\n" + std::to_string(size_class) + "\n-1\n";
  for (const std::string &line : lines) out += " " + line + "\n";
  return out + "#END_OF_TEXT\n0x0\n-1\n";
}

// "word 1" to "word count".
inline std::vector<std::string> Numbered_Lines(const char *word, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(std::string(word) + " " + std::to_string(i));
  return lines;
}

// The list writers as a fresh program run has them: numbered headings of
// six levels, bookmarks of the first.
inline void Reset_List_Writers() {
  Reset_OLI_Writer_State();
  Reset_Plot_State();
  Set_Heading_Style(0, 0, 1);
  Set_Heading_Levels(6);
  Set_Bookmark_Levels(1);
}

#endif
