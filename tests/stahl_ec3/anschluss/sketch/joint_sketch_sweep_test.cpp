// The joint sketch over every arrangement the product modes give: each
// configuration, variant, side set and connection kind with the parts that
// can be switched on, drawn for each side selector with and without the
// plot-view file, with a document and the detail drawings of the sides
// that get them, and in the order of the verification driver's calls. Every
// list must read without problems, hold only finite numbers and closed
// groups, keep each drawn point inside the window of its graphic (the
// sketch and each detail), give the list's left margin back at 0, and leave
// the model as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "platform/oliview/olimodel.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/basepath.h"

namespace {

// One arrangement: a fixture joint, read in its product mode, and the
// edits that turn it into the arrangement (none: the joint as stored);
// after_check edits the derived model further, for arrangements the data
// check does not make but a caller may hand over.
struct Sweep_Case {
  const char *name;
  const char *fixture;
  int application;
  void (*edit)(Joint_Model *m);
  void (*after_check)(Joint_Model *m) = nullptr;
};

Connection_Side &Right(Joint_Model *m) {
  return m->Geometry.Side[SIDE_RIGHT];
}
Connection_Side &Left(Joint_Model *m) {
  return m->Geometry.Side[SIDE_LEFT];
}

// A welded haunch of 800 mm at 10 degrees under the beam (and over it).
void Set_Haunch(Connection_Side *s, int both) {
  s->Haunch_Angle = 10;
  s->Haunch_Length = 800;
  s->Haunch_Source = HAUNCH_FROM_INPUT;
  s->Haunch_Rolled = 0;
  s->Haunch_Web_Thickness = 8;
  s->Haunch_Flange_Width = 180;
  s->Haunch_Flange_Thickness = 12;
  s->Haunch_Weld = 4;
  s->Haunch_Both_Sides = both;
}

void Set_Ribs(Connection_Side *s, int position) {
  s->Rib = 1;
  s->Rib_Position = position;
  s->Rib_Plate.t = 10;
  s->Rib_Plate.b = 100;
  s->Rib_Plate.l = 150;
  s->Rib_Weld = 4;
}

void Set_Beam_Stiffeners(Connection_Side *s) {
  s->Transverse_Stiffeners = 1;
  s->Transverse_Stiffener.t = 12;
  s->Stiffener_Weld_Flange = 5;
  s->Stiffener_Weld_Web = 4;
}

void Set_Column_Web_Plates(Joint_Model *m, int count) {
  Column_Part &c = m->Geometry.Column;
  c.Web_Plate_Count = count;
  c.Web_Plate.t = 10;
  c.Web_Plate_Weld = 5;
}

void Set_Intermediate_Plate(Joint_Model *m) {
  Joint_Geometry_Block &g = m->Geometry;
  g.Intermediate_Plate.t = 10;
  g.Intermediate_Overhang_Top = 20;
  g.Intermediate_Overhang_Bottom = 20;
}

const Sweep_Case Cases[] = {
    // Product mode 153: beam-to-column joints in every connection kind.
    {"stiffened", "sketch_stiffened_153_01.INP", 153, nullptr},
    {"stiffened welded", "sketch_stiffened_153_01.INP", 153,
     [](Joint_Model *m) { Right(m).Connection_Kind = CONNECTION_WELDED; }},
    {"stiffened left only", "sketch_stiffened_153_01.INP", 153,
     [](Joint_Model *m) { m->Geometry.Sides = SIDES_LEFT; }},
    {"end plate", "endplate_153_01.INP", 153, nullptr},
    {"end plate IPE 500", "endplate_ipe500_153_01.INP", 153, nullptr},
    {"end plate haunch below", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Haunch(&Right(m), 0); }},
    {"end plate haunch both", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Haunch(&Right(m), 1); }},
    {"end plate beam -15", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Right(m).Beam_Angle = -15; }},
    {"end plate beam 20", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Right(m).Beam_Angle = 20; }},
    {"end plate beam 20 haunch", "endplate_153_01.INP", 153,
     [](Joint_Model *m) {
       Right(m).Beam_Angle = 20;
       Set_Haunch(&Right(m), 0);
     }},
    {"end plate ribs both", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Ribs(&Right(m), RIB_BOTH); }},
    {"end plate rib top", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Ribs(&Right(m), RIB_TOP); }},
    {"end plate rib bottom", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Ribs(&Right(m), RIB_BOTTOM); }},
    {"end plate one web plate", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Column_Web_Plates(m, COLUMN_WEB_PLATES_ONE); }},
    {"end plate two web plates", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { Set_Column_Web_Plates(m, COLUMN_WEB_PLATES_TWO); }},
    {"end plate intermediate plate", "endplate_153_01.INP", 153, Set_Intermediate_Plate},
    {"end plate filler plate", "endplate_153_01.INP", 153,
     [](Joint_Model *m) {
       Right(m).Filler_Plate_Present = 1;
       Right(m).Filler_Plate.t = 10;
     }},
    {"welded", "welded_153_01.INP", 153, nullptr},
    {"welded node", "welded_node_153_01.INP", 153, nullptr},
    {"welded stiffened", "welded_stiffened_153_01.INP", 153, nullptr},
    {"welded beam -15", "welded_153_01.INP", 153,
     [](Joint_Model *m) { Right(m).Beam_Angle = -15; }},
    {"flange angles", "flangeangles_153_01.INP", 153, nullptr},
    {"flange angles beam 20", "flangeangles_153_01.INP", 153,
     [](Joint_Model *m) { Right(m).Beam_Angle = 20; }},
    {"two-sided", "twosided_153_01.INP", 153, nullptr},
    {"two-sided offset", "sketch_twosided_153_01.INP", 153, nullptr},
    {"two-sided offset negative", "sketch_twosided_153_01.INP", 153,
     [](Joint_Model *m) { m->Geometry.Beam_Top_Offset = -30; }},
    {"two-sided left welded", "twosided_153_01.INP", 153,
     [](Joint_Model *m) { Left(m).Connection_Kind = CONNECTION_WELDED; }},
    {"two-sided haunches", "twosided_153_01.INP", 153,
     [](Joint_Model *m) {
       Set_Haunch(&Right(m), 0);
       Set_Haunch(&Left(m), 1);
     }},
    {"beam splice", "endplate_153_01.INP", 153,
     [](Joint_Model *m) { m->Geometry.Configuration = JOINT_BEAM_SPLICE; }},
    // Product mode 154: frame corners of the three variants and T-joints.
    {"frame corner", "framecorner_154_01.INP", 154, nullptr},
    {"frame corner beam stiffeners", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Set_Beam_Stiffeners(&Right(m)); }},
    {"frame corner beam -15", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Right(m).Beam_Angle = -15; }},
    {"frame corner beam 20", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Right(m).Beam_Angle = 20; }},
    {"frame corner haunch both", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Right(m).Haunch_Both_Sides = 1; }},
    {"frame corner head plate", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { m->Geometry.Head_Plate_Effective = 1; }},
    {"frame corner strap", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { m->Geometry.Tension_Strap = 1; }},
    {"frame corner intermediate plate", "framecorner_154_01.INP", 154, Set_Intermediate_Plate},
    {"frame corner ribs", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Set_Ribs(&Right(m), RIB_BOTH); }},
    {"frame corner web plates", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Set_Column_Web_Plates(m, COLUMN_WEB_PLATES_TWO); }},
    {"frame corner horizontal left", "framecorner_left_154_01.INP", 154, nullptr},
    {"frame corner horizontal strap", "framecorner_left_154_01.INP", 154,
     [](Joint_Model *m) { m->Geometry.Tension_Strap = 1; }},
    {"frame corner diagonal", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { m->Geometry.Variant = VARIANT_DIAGONAL; }},
    {"frame corner diagonal welded", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) {
       m->Geometry.Variant = VARIANT_DIAGONAL;
       Right(m).Connection_Kind = CONNECTION_WELDED;
     }},
    {"frame corner welded", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { Right(m).Connection_Kind = CONNECTION_WELDED; }},
    {"frame corner horizontal welded", "framecorner_left_154_01.INP", 154,
     [](Joint_Model *m) { Left(m).Connection_Kind = CONNECTION_WELDED; }},
    {"frame corner splice", "sketch_corner_splice_154_01.INP", 154, nullptr},
    {"frame corner splice haunch", "sketch_corner_splice_154_01.INP", 154,
     [](Joint_Model *m) { Set_Haunch(&Right(m), 0); }},
    {"T-joint vertical", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) { m->Geometry.Configuration = JOINT_T_JOINT; }},
    {"T-joint vertical both", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) {
       m->Geometry.Configuration = JOINT_T_JOINT;
       m->Geometry.Sides = SIDES_BOTH;
       Left(m) = Right(m);
     }},
    {"T-joint horizontal", "framecorner_left_154_01.INP", 154,
     [](Joint_Model *m) { m->Geometry.Configuration = JOINT_T_JOINT; }},
    {"T-joint horizontal haunch", "framecorner_left_154_01.INP", 154,
     [](Joint_Model *m) {
       m->Geometry.Configuration = JOINT_T_JOINT;
       Set_Haunch(&Left(m), 0);
     }},
    {"T-joint horizontal both", "framecorner_left_154_01.INP", 154,
     [](Joint_Model *m) {
       m->Geometry.Configuration = JOINT_T_JOINT;
       m->Geometry.Sides = SIDES_BOTH;
       Right(m) = Left(m);
     }},
    {"T-joint diagonal", "framecorner_154_01.INP", 154,
     [](Joint_Model *m) {
       m->Geometry.Configuration = JOINT_T_JOINT;
       m->Geometry.Variant = VARIANT_DIAGONAL;
     }},
    // Product mode 161: end-plate splices with a separating layer.
    {"splice 161", "sketch_splice_161_01.INP", 161, nullptr},
    {"splice layer", "splice_layer_161_01.INP", 161, nullptr},
    {"splice layer beam 20", "splice_layer_161_01.INP", 161,
     [](Joint_Model *m) { Right(m).Beam_Angle = 20; }},
    // Product mode 165: cover-plate splices, identical halves and not.
    {"cover plates 165", "sketch_coverplate_165_01.INP", 165, nullptr},
    {"cover plates HE 280 A", "coverplate_165_01.INP", 165, nullptr},
    {"cover plates offset", "coverplate_165_01.INP", 165,
     [](Joint_Model *m) { m->Geometry.Splice_Top_Offset = 20; }},
    {"cover plates other left beam", "coverplate_165_01.INP", 165,
     [](Joint_Model *m) { Init_Catalogue_Profile(&Left(m).Beam, PROFILE_TYPE_H, "HE240A"); }},
    {"cover plates unequal with fillers", "sketch_coverplate_unequal_165_01.INP", 165, nullptr},
    // Diagonal frame corners: the section pass replaces the cut profile.
    {"diagonal corner intermediate plate", "sketch_diagonal_corner_154_01.INP", 154, nullptr},
    {"diagonal corner beam 20", "sketch_diagonal_corner_154_01.INP", 154,
     [](Joint_Model *m) { Right(m).Beam_Angle = 20; }},
    {"diagonal corner both sides", "sketch_diagonal_corner_154_01.INP", 154, nullptr,
     [](Joint_Model *m) {
       m->Geometry.Sides = SIDES_BOTH;
       Left(m) = Right(m);
     }},
};

// Sides that get the detail drawings after the sketch: the right one when
// it is the only side or the selector names it, the left one likewise.
bool Right_Gets_Details(int sides, int selector) {
  return sides == SIDES_RIGHT || (sides == SIDES_BOTH && selector == 0);
}
bool Left_Gets_Details(int sides, int selector) {
  return sides == SIDES_LEFT || (sides == SIDES_BOTH && selector == 1);
}

// The points a graphic record places: both ends of lines and rectangles,
// the anchor of texts and symbols, the corners of polygons.
std::vector<std::pair<double, double>> Record_Points(const Oli_Grafic_Record &r) {
  std::vector<std::pair<double, double>> points;
  const std::vector<double> &v = r.numbers;
  switch (r.code) {
  case 1:
  case 24:
    if (v.size() >= 4) points = {{v[0], v[1]}, {v[2], v[3]}};
    break;
  case 2:
  case 3:
  case 9:
  case 10:
  case 27:
    if (v.size() >= 2) points = {{v[0], v[1]}};
    break;
  case 18:
    for (size_t i = 1; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
    break;
  default:
    break;
  }
  return points;
}

int Count_Lines(const std::string &bytes, const char *line) {
  int count = 0;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    count += bytes.compare(at, end - at, line) == 0;
    at = end + 1;
  }
  return count;
}

bool Has_Non_Finite(const std::string &bytes) {
  return bytes.find("nan") != std::string::npos || bytes.find("inf") != std::string::npos;
}

std::string File_Bytes(const std::string &path) {
  std::string bytes;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return bytes;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  fclose(f);
  return bytes;
}

class JointSketchSweepTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_plot_name_ = Plot_File_Name;
    plot_path_ = plot_dir_.file("SKIZZE0001.SPF");
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", plot_path_.c_str());
  }
  void TearDown() override {
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", saved_plot_name_.c_str());
    Reset_Plot_State();
    JointTest::TearDown();
  }

  // Reads the case's joint, applies its edits and derives the model the way
  // the program does after an input; false when the fixture does not read.
  bool Load(const Sweep_Case &c) {
    Free_Joint_Model(model);
    delete model;
    model = new Joint_Model{};
    Read_Fixture(c.fixture, c.application);
    if (testing::Test::HasFatalFailure()) return false;
    if (c.edit) {
      c.edit(model);
      Apply_Application_Defaults(model);
      const Joint_Geometry_Block &g = model->Geometry;
      Check_Joint_Data(&model->Geometry,
                       g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL,
                       nullptr, 0, 0);
    }
    if (c.after_check) c.after_check(model);
    return true;
  }

  // Draws the sketch once and checks the list, the plot file and the model;
  // the sketch's result.
  double Draw_And_Check(const std::string &label, int selector, double scale, int plot,
                        int reference_kind = 0, int extent = 2) {
    SCOPED_TRACE(label);
    Restart();
    remove(plot_path_.c_str());
    Reset_Plot_State();
    std::vector<unsigned char> before(sizeof model->Geometry);
    memcpy(before.data(), &model->Geometry, before.size());

    const double result =
        Draw_Joint_Sketch(model, selector, scale, reference_kind, stream, extent, plot);
    Reset_Plot_State();
    const std::string list = Bytes();

    // JOINT_SKETCH_SWEEP_DUMP=<folder> keeps every list for a look with oliview.
    if (const char *dump = getenv("JOINT_SKETCH_SWEEP_DUMP")) {
      std::string name = label;
      for (char &ch : name)
        if (ch == ' ' || ch == ',') ch = '_';
      Write_File_Bytes(std::string(dump) + "/" + name + ".OLI", list);
    }
    EXPECT_EQ(memcmp(before.data(), &model->Geometry, before.size()), 0) << "model changed";
    EXPECT_TRUE(std::isfinite(result));
    EXPECT_FALSE(Has_Non_Finite(list));
    EXPECT_EQ(Count_Lines(list, " 30"), Count_Lines(list, " 31"));
    EXPECT_EQ(Count_Lines(list, " 52"), Count_Lines(list, " 53"));
    EXPECT_EQ(Joint_Sketch_Plot_File_Failed, 0);

    if (result == 0.0) {
      // Empty extents: nothing at all is written, no plot file is made.
      EXPECT_EQ(list, "");
      EXPECT_NE(access(plot_path_.c_str(), F_OK), 0);
      return result;
    }
    // A fixed scale is labelled with its denominator, an automatic one not.
    if (scale > 0.001) {
      EXPECT_DOUBLE_EQ(result, 10.0 * scale);
      EXPECT_NE(list.find("Maßstab 1:" + std::to_string(static_cast<int>(scale)) + ".0"),
                std::string::npos);
    } else {
      EXPECT_EQ(list.find("Maßstab"), std::string::npos);
    }

    Oli_Document doc;
    FILE *report = tmpfile();
    EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, report), 0);
    EXPECT_EQ(Stream_Bytes(report), "");
    fclose(report);

    int grafics = 0;
    const Oli_Block *last_margins = nullptr;
    for (const Oli_Block &block : doc.blocks) {
      if (block.kind == OLI_BLOCK_MARGINS) last_margins = &block;
      if (block.kind != OLI_BLOCK_GRAFIC) continue;
      const double x_lo = std::fmin(block.window[0], block.window[1]) - 1e-3;
      const double x_hi = std::fmax(block.window[0], block.window[1]) + 1e-3;
      const double y_lo = std::fmin(block.window[2], block.window[3]) - 1e-3;
      const double y_hi = std::fmax(block.window[2], block.window[3]) + 1e-3;
      if (grafics++ == 0) {
        // The sketch's own block starts 0.4 cm left of the views; its top
        // edge lies one or two text rows (0.6 cm each) above them.
        EXPECT_NEAR(block.window[0], -0.4, 1e-4);
        EXPECT_TRUE(std::fabs(block.window[3] + 0.6) < 1e-4 ||
                    std::fabs(block.window[3] + 1.2) < 1e-4)
            << block.window[3];
      }
      int outside = 0;
      for (const Oli_Grafic_Record &r : block.records) {
        for (const auto &p : Record_Points(r)) {
          if (p.first >= x_lo && p.first <= x_hi && p.second >= y_lo && p.second <= y_hi) continue;
          if (outside++ < 3)
            ADD_FAILURE() << "record " << r.code << " at line " << r.line << " point (" << p.first
                          << ", " << p.second << ") outside the window [" << block.window[0] << ", "
                          << block.window[1] << "] x [" << block.window[2] << ", "
                          << block.window[3] << "]";
        }
      }
      EXPECT_EQ(outside, 0);
    }
    EXPECT_GE(grafics, 1);
    // The details move the left margin to set their views side by side; the
    // list goes on at the margin 0.
    if (last_margins) {
      EXPECT_EQ(last_margins->mode, 1) << "line " << last_margins->line;
      EXPECT_EQ(last_margins->value, 0.0) << "line " << last_margins->line;
      EXPECT_EQ(last_margins->value2, 0.0) << "line " << last_margins->line;
    }
    // Selector 2 closes the sketch without details. A side with an end
    // plate, flange angles or cover plates that gets details shows at least
    // one graphic of its own below the sketch.
    const Joint_Geometry_Block &g = model->Geometry;
    if (selector == 2) {
      EXPECT_EQ(grafics, 1) << "details with selector 2";
    } else {
      bool bolted = false;
      for (int i = 0; i < SIDE_COUNT; i++) {
        const bool gets = i == SIDE_RIGHT ? Right_Gets_Details(g.Sides, selector)
                                          : Left_Gets_Details(g.Sides, selector);
        const int kind = g.Side[i].Connection_Kind;
        if (gets && (kind == CONNECTION_END_PLATE || kind == CONNECTION_FLANGE_ANGLES ||
                     kind == CONNECTION_COVER_PLATES))
          bolted = true;
      }
      if (bolted) {
        EXPECT_GE(grafics, 2) << "no detail drawing";
      }
    }

    const std::string spf = File_Bytes(plot_path_);
    if (plot) {
      EXPECT_FALSE(spf.empty()) << "no plot file";
      EXPECT_FALSE(Has_Non_Finite(spf));
    } else {
      EXPECT_EQ(access(plot_path_.c_str(), F_OK), -1) << "plot file without the flag";
    }
    return result;
  }

  Temp_Dir plot_dir_;
  std::string plot_path_;
  std::string saved_plot_name_;
};

// The joints written for the sketch tests hold the edits they were made
// with, on top of the defaults of their product modes.
TEST_F(JointSketchSweepTest, SketchFixturesHoldTheirEdits) {
  Read_Fixture("sketch_stiffened_153_01.INP", 153);
  {
    const Joint_Geometry_Block &g = model->Geometry;
    EXPECT_EQ(g.Configuration, JOINT_BEAM_TO_COLUMN);
    EXPECT_EQ(g.Sides, SIDES_RIGHT);
    EXPECT_EQ(g.Column.Transverse_Stiffeners, 1);
    EXPECT_DOUBLE_EQ(g.Column.Transverse_Stiffener.t, 13);
    EXPECT_DOUBLE_EQ(g.Column.Stiffener_Weld_Flange, 4);
    EXPECT_DOUBLE_EQ(g.Column.Stiffener_Weld_Web, 4);
  }
  ASSERT_TRUE(Load({"", "sketch_twosided_153_01.INP", 153, nullptr}));
  {
    const Joint_Geometry_Block &g = model->Geometry;
    EXPECT_EQ(g.Sides, SIDES_BOTH);
    EXPECT_DOUBLE_EQ(g.Side[SIDE_LEFT].Beam.b_fo, 150);
    EXPECT_DOUBLE_EQ(g.Side[SIDE_LEFT].Beam.h, 300);
    EXPECT_DOUBLE_EQ(g.Beam_Top_Offset, 30);
    EXPECT_DOUBLE_EQ(g.Column.Transverse_Stiffener.t, 13);
  }
  ASSERT_TRUE(Load({"", "sketch_splice_161_01.INP", 161, nullptr}));
  EXPECT_EQ(model->Geometry.Configuration, JOINT_BEAM_SPLICE);
  ASSERT_TRUE(Load({"", "sketch_coverplate_165_01.INP", 165, nullptr}));
  EXPECT_EQ(model->Geometry.Configuration, JOINT_BEAM_SPLICE);
  EXPECT_EQ(model->Geometry.Side[SIDE_RIGHT].Connection_Kind, CONNECTION_COVER_PLATES);
  ASSERT_TRUE(Load({"", "sketch_corner_splice_154_01.INP", 154, nullptr}));
  {
    const Joint_Geometry_Block &g = model->Geometry;
    const Connection_Side &r = g.Side[SIDE_RIGHT];
    EXPECT_EQ(g.Configuration, JOINT_FRAME_CORNER);
    EXPECT_EQ(g.Variant, VARIANT_VERTICAL);
    EXPECT_EQ(r.Connection_Kind, CONNECTION_WELDED);
    EXPECT_EQ(r.Splice_End_Plate, 1);
    EXPECT_DOUBLE_EQ(r.Splice_Plate.t, 20);
    EXPECT_DOUBLE_EQ(r.Splice_Plate.b, 280);
    EXPECT_DOUBLE_EQ(r.Splice_Plate.l, 270);
    EXPECT_DOUBLE_EQ(r.Splice_Edge_E2, 50);
    EXPECT_DOUBLE_EQ(r.Splice_Edge_Eo, 60);
    EXPECT_DOUBLE_EQ(r.Splice_Spacing, 150);
    EXPECT_DOUBLE_EQ(r.Haunch_Length, 400);
    EXPECT_DOUBLE_EQ(r.Splice_Weld_Top, 5);
    EXPECT_DOUBLE_EQ(r.Splice_Weld_Web, 5);
    EXPECT_DOUBLE_EQ(r.Splice_Weld_Bottom, 5);
  }
  // HE 300 A (h 290, t_f 14) as the second beam, the default HE 280 A
  // (h 270, t_f 13) as the first: the halves differ.
  ASSERT_TRUE(Load({"", "sketch_coverplate_unequal_165_01.INP", 165, nullptr}));
  {
    const Joint_Geometry_Block &g = model->Geometry;
    EXPECT_EQ(g.Side[SIDE_RIGHT].Connection_Kind, CONNECTION_COVER_PLATES);
    EXPECT_DOUBLE_EQ(g.Side[SIDE_LEFT].Beam.h, 290);
    EXPECT_DOUBLE_EQ(g.Side[SIDE_LEFT].Beam.t_fo, 14);
    EXPECT_DOUBLE_EQ(g.Side[SIDE_RIGHT].Beam.h, 270);
    EXPECT_DOUBLE_EQ(g.Side[SIDE_RIGHT].Beam.t_fo, 13);
  }
  ASSERT_TRUE(Load({"", "sketch_diagonal_corner_154_01.INP", 154, nullptr}));
  {
    const Joint_Geometry_Block &g = model->Geometry;
    EXPECT_EQ(g.Configuration, JOINT_FRAME_CORNER);
    EXPECT_EQ(g.Variant, VARIANT_DIAGONAL);
    EXPECT_EQ(g.Sides, SIDES_RIGHT);
    EXPECT_EQ(g.Side[SIDE_RIGHT].Connection_Kind, CONNECTION_WELDED);
    EXPECT_DOUBLE_EQ(g.Intermediate_Plate.t, 12);
  }
}

TEST_F(JointSketchSweepTest, EveryArrangementDrawsAWellFormedSketchInsideItsWindow) {
  // The plain joint of mode 153 draws at 1:10 (ten times 10 mm per cm).
  ASSERT_TRUE(Load(Cases[0]));
  ASSERT_DOUBLE_EQ(Draw_Joint_Sketch(model, 2, 10.0, 0, nullptr, 2, 0), 100.0);

  for (const Sweep_Case &c : Cases) {
    if (!Load(c)) continue;
    for (int selector = 0; selector <= 2; selector++) {
      for (int plot = 0; plot <= 1; plot++) {
        const std::string label = std::string(c.name) + ", selector " + std::to_string(selector) +
                                  ", plot file " + std::to_string(plot);
        // Every arrangement has views to draw.
        EXPECT_GT(Draw_And_Check(label, selector, 10.0, plot), 0.0) << label;
      }
    }
    // The automatic scale fits the same sketch onto the page.
    const std::string label = std::string(c.name) + ", automatic scale";
    EXPECT_GT(Draw_And_Check(label, 2, 0.0, 0), 0.0) << label;
  }
}

// The calls of the verification driver in its order, on one model: the
// input documentation with the plot file, the two sides of a two-sided
// joint on their own, then the model chapter without reference marks at
// the extent 0, with the kept scale and with an automatic one. No call
// changes the model, so each later call draws what the first one drew.
TEST_F(JointSketchSweepTest, DriverCallsLeaveTheModelAsItWas) {
  ASSERT_TRUE(Load(Cases[0]));
  ASSERT_DOUBLE_EQ(Draw_Joint_Sketch(model, 2, 10.0, 0, nullptr, 2, 0), 100.0);

  for (const Sweep_Case &c : Cases) {
    if (!Load(c)) continue;
    std::vector<unsigned char> loaded(sizeof model->Geometry);
    memcpy(loaded.data(), &model->Geometry, loaded.size());
    const int sides = model->Geometry.Sides;
    const int kind = model->Loads.Reference_Kind;
    const std::string name = c.name;

    const double first = Draw_And_Check(name + ", call 1", sides, 10.0, 1, kind, 2);
    EXPECT_DOUBLE_EQ(first, 100.0) << name;
    if (sides == SIDES_BOTH) {
      // Each side's call shows the details of that side only: an end plate's
      // heading names its section, B-B on the left.
      const Joint_Geometry_Block &g = model->Geometry;
      const bool end_plates = g.Side[SIDE_RIGHT].Connection_Kind == CONNECTION_END_PLATE &&
                              g.Side[SIDE_LEFT].Connection_Kind == CONNECTION_END_PLATE;
      EXPECT_DOUBLE_EQ(Draw_And_Check(name + ", call 2", 0, 10.0, 0, kind, 2), 100.0);
      const std::string right = Bytes();
      EXPECT_DOUBLE_EQ(Draw_And_Check(name + ", call 3", 1, 10.0, 0, kind, 2), 100.0);
      const std::string left = Bytes();
      if (end_plates) {
        EXPECT_NE(right.find("(Schnitt A - A)"), std::string::npos) << name;
        EXPECT_EQ(right.find("(Schnitt B - B)"), std::string::npos) << name;
        EXPECT_NE(left.find("(Schnitt B - B)"), std::string::npos) << name;
        EXPECT_EQ(left.find("(Schnitt A - A)"), std::string::npos) << name;
      }
    }
    // The driver hands on one tenth of the first result as the scale.
    EXPECT_DOUBLE_EQ(Draw_And_Check(name + ", call 4", sides, 0.1 * first, 0, -1, 0), 100.0);
    EXPECT_GT(Draw_And_Check(name + ", call 4 automatic", sides, 0.0, 0, -1, 0), 0.0);
    EXPECT_EQ(memcmp(loaded.data(), &model->Geometry, loaded.size()), 0)
        << name << ": model changed over the calls";
  }
}

} // namespace
