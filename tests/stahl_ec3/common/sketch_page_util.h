// Checks shared by the tests that render a list of sketches: the records
// are well formed, and every page the viewer renders looks like its
// reference image.
#ifndef TESTS_STAHL_EC3_SKETCH_PAGE_UTIL_H
#define TESTS_STAHL_EC3_SKETCH_PAGE_UTIL_H

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "platform/oliview/oliview.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/olilist/olitext.h"

inline int Count_Lines_Equal(const std::string &bytes, const char *line) {
  int count = 0;
  for (const std::string &l : Woliplot_Lines(bytes)) count += l == line;
  return count;
}

// Every group and every block is closed, and no number that is not finite
// reaches a record.
inline void Expect_Closed_Finite_Records(const std::string &list) {
  EXPECT_EQ(Count_Lines_Equal(list, " 30"), Count_Lines_Equal(list, " 31"));
  EXPECT_EQ(Count_Lines_Equal(list, " 52"), Count_Lines_Equal(list, " 53"));
  EXPECT_EQ(list.find("nan"), std::string::npos);
  EXPECT_EQ(list.find("inf"), std::string::npos);
}

// Renders the list's pages at 150 dpi and compares page n with
// <golden_prefix><n>.png (rewritten under TRELIX_UPDATE_GOLDEN=1); the
// viewer must know every record. The number of pages rendered.
inline int Expect_Pages_Like_Golden(const std::string &list, const std::string &golden_prefix,
                                    int max_pages) {
  Temp_Dir dir;
  const std::string oli = dir.file("skizzen.OLI");
  EXPECT_TRUE(Write_File_Bytes(oli, list));
  FILE *report = tmpfile();
  int pages = 0;
  for (int page = 1; page <= max_pages; ++page) {
    const std::string png = dir.file("page_" + std::to_string(page) + ".png");
    Oliview_Options options = Oliview_Options();
    options.png_path = png.c_str();
    options.png_page = page;
    options.png_dpi = 150;
    options.report = report;
    const int status = Render_OLI_File(oli.c_str(), &options);
    if (status == 3) break;
    EXPECT_EQ(status, 0) << page;
    if (status != 0) break;
    ++pages;
    Expect_Png_Golden(png, golden_prefix + std::to_string(page) + ".png");
  }
  EXPECT_EQ(Stream_Bytes(report), "");
  fclose(report);
  return pages;
}

// An output list: the program's document head up to its first heading,
// then the heading line and what write puts into the list stream.
inline std::string Sketch_List(const char *heading, const std::function<void(FILE *)> &write) {
  Reset_OLI_Writer_State();
  Install_Zek_Stdio_Table();
  Reset_Plot_State();
  FILE *s = tmpfile();
  Print_OLI_Text(s, "%s\n", heading);
  write(s);
  End_OLI_Text(s);
  std::string body = Stream_Bytes(s);
  fclose(s);
  Reset_OLI_Writer_State();
  Reset_Plot_State();
  std::string head = Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/olidoc_head.oli");
  const std::string last = "#MARGINS\n1 0 0\n";
  const size_t end = head.find(last);
  EXPECT_NE(end, std::string::npos);
  return head.substr(0, end + last.size()) + body;
}

#endif
