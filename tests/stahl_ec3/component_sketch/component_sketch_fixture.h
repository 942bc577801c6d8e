// Set-up of the component sketch tests. Records: a block of scale 1 whose y
// axis runs downwards, so that the records hold the model millimetres the
// sketch drew, read back as lines, polygons, arrows and texts. Documents: the
// whole calling protocol of the component runner (end of the text, extents,
// frame, drawing, end of the frame) into an output list.
#ifndef TESTS_STAHL_EC3_COMPONENT_SKETCH_FIXTURE_H
#define TESTS_STAHL_EC3_COMPONENT_SKETCH_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/component_sketch/component_sketch_frame.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/sketch_colors.h"

struct Sketch_Arrow {
  double tip_x, tip_y, tail_x, tail_y;
};

class Component_Sketch_Test : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    Reset_OLI_Writer_State();
    Init_Sketch_Colors();
    Open_Block();
  }
  // A fresh block on a fresh stream, for the next case of a table.
  void Restart_Block() {
    fclose(oli_);
    oli_ = tmpfile();
    ASSERT_NE(oli_, nullptr);
    Reset_Plot_State();
    Open_Block();
  }
  void Open_Block() {
    Open(-1000.0, 1000.0, 1000.0, -1000.0);
    Plot_Set_Extended_Records(1);
    head_ = Stream_Bytes(oli_).size();
  }
  void TearDown() override {
    Woliplot_Block_Test::TearDown();
    Reset_OLI_Writer_State();
  }

  std::vector<std::string> Lines() { return Woliplot_Lines(Records()); }

  static std::vector<double> Numbers(const std::string &line) {
    std::istringstream in(line);
    std::vector<double> values;
    std::string word;
    in >> word;
    while (in >> word) values.push_back(std::strtod(word.c_str(), nullptr));
    return values;
  }

  // Lines of the records that start with the prefix.
  std::vector<std::string> With_Prefix(const std::string &prefix) {
    std::vector<std::string> found;
    for (const std::string &line : Lines())
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }

  // The texts of the records in the order written (between the frame bytes
  // 0xAE and 0xAF of code page 850).
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string &line : Lines()) {
      const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      if (open != std::string::npos && close != std::string::npos && close > open)
        texts.push_back(line.substr(open + 1, close - open - 1));
    }
    return texts;
  }
  int Count_Text(const std::string &text) {
    std::vector<std::string> texts = Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  // A force arrow writes its shaft (" 1", base to tail) and right after it
  // its head (" 18 3", the tip first).
  std::vector<Sketch_Arrow> Arrows() {
    std::vector<Sketch_Arrow> arrows;
    std::vector<std::string> lines = Lines();
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].rfind(" 1 ", 0) != 0 || lines[i + 1].rfind(" 18 3 ", 0) != 0) continue;
      std::vector<double> shaft = Numbers(lines[i]), head = Numbers(lines[i + 1]);
      if (shaft.size() != 4 || head.size() != 7) continue;
      arrows.push_back({head[1], head[2], shaft[2], shaft[3]});
    }
    return arrows;
  }

  static void Expect_Arrow(const Sketch_Arrow &got, double tip_x, double tip_y, double tail_x,
                           double tail_y, const std::string &what) {
    EXPECT_NEAR(got.tip_x, tip_x, 1e-6) << what;
    EXPECT_NEAR(got.tip_y, tip_y, 1e-6) << what;
    EXPECT_NEAR(got.tail_x, tail_x, 1e-6) << what;
    EXPECT_NEAR(got.tail_y, tail_y, 1e-6) << what;
  }

  // 1 when the line is one of the records.
  bool Has_Line(const std::string &line) {
    std::vector<std::string> lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

public:
  // What a primitive writes on its own into a fresh block like the one of
  // the test, for comparison with what a sketch wrote.
  template <typename Draw> static std::string Primitive_Records(Draw draw) {
    FILE *saved = Oli_Graphic_File;
    Plot_State_Record state = Plot_State;
    FILE *f = tmpfile();
    Plot_Open_Grafic(f, -1000.0, 1000.0, 1000.0, -1000.0, 1.0, 1.0, 0.0, nullptr);
    Plot_Set_Extended_Records(1);
    const size_t head = Stream_Bytes(f).size();
    draw();
    std::string bytes = Stream_Bytes(f).substr(head);
    fclose(f);
    Plot_State = state;
    Oli_Graphic_File = saved;
    return bytes;
  }
};

// The component runner's protocol for one sketch on the document: the end
// of the open text, the extents (the other view's width set to 0), the
// frame, the drawing and the end of the frame. View 1 stands at the middle
// of its width, view 2 at its right end shifted by x_shift page centimetres.
template <typename Record, typename Extent, typename Draw>
void Write_Component_Sketch(FILE *document, Record *record, Extent extent, Draw draw, int mode,
                            double y_extra, double x_shift = 0.0) {
  End_OLI_Text(document);
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  extent(record, &e1, &e2, &e3, &e4);
  if (mode == 1) e2 = 0;
  if (mode == 2) e1 = 0;
  const double scale =
      Open_Component_Sketch(e1, e2, std::max(e3, e4), 0.6, 0.6, 0.0, y_extra, 0.0, document);
  const double x = mode == 1 ? e1 / 2.0 : e2 + x_shift * scale;
  draw(record, document, scale, x, 0.0, 0.6, 0.6, mode);
  Close_Component_Sketch(document);
}

// The same into a fresh document with a line of text before it; returns
// the list bytes.
template <typename Record, typename Extent, typename Draw>
std::string Component_Sketch_Document(Record *record, Extent extent, Draw draw, int mode,
                                      double y_extra, double x_shift = 0.0) {
  Reset_OLI_Writer_State();
  Install_Zek_Stdio_Table();
  Reset_Plot_State();
  FILE *document = tmpfile();
  Print_OLI_Text(document, "Skizze\n");
  Write_Component_Sketch(document, record, extent, draw, mode, y_extra, x_shift);
  End_OLI_Text(document);
  std::string bytes = Stream_Bytes(document);
  fclose(document);
  Reset_Plot_State();
  Reset_OLI_Writer_State();
  return bytes;
}

#endif
