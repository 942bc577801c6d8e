// The list document of one element drawing for the drawing tests: a line of
// text, the drawing and a closing line, with the writer state reset around.
#ifndef TESTS_SKETCH_ELEMENT_DRAWING_TEST_UTIL_H
#define TESTS_SKETCH_ELEMENT_DRAWING_TEST_UTIL_H

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/olilist/olitext.h"

template <typename Draw> std::string Element_Drawing_Document(const char *title, Draw draw) {
  Reset_OLI_Writer_State();
  Install_Zek_Stdio_Table();
  Reset_Plot_State();
  FILE *document = tmpfile();
  Print_OLI_Text(document, title);
  End_OLI_Text(document);
  draw(document);
  Print_OLI_Text(document, "Ende\n");
  End_OLI_Text(document);
  std::string bytes = Stream_Bytes(document);
  fclose(document);
  Reset_Plot_State();
  Reset_OLI_Writer_State();
  return bytes;
}

#endif
