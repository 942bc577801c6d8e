// The element-check model: its initial values and the preset of a new
// model, its data-file block with the old version and a stored new model,
// the ownership of its remarks and the links into the T-stubs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "common/test_util.h"
#include "material/bolted_connection_file.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekmode.h"

namespace {

class ElementCheckModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_nad = EC3_NAD_Version;
    saved_refresh = Refresh_Mode;
    Refresh_Mode = 1; // refused versions stay silent
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    Set_EC3_NAD_Version(saved_nad);
    Refresh_Mode = saved_refresh;
  }
  static std::string Write(Element_Check_Model *m) {
    FILE *f = tmpfile();
    EXPECT_EQ(Write_Element_Check_Model(f, m), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  static int Read(const std::string &text, Element_Check_Model *m) {
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    int result = Read_Element_Check_Model(f, m);
    fclose(f);
    return result;
  }
  // The element and setting blocks as their own writers give them.
  static std::string Sub_Blocks(Element_Check_Model *m) {
    FILE *f = tmpfile();
    EXPECT_EQ(Write_Safety_Factor_Record(f, &m->safety_factors), 0);
    EXPECT_EQ(Write_Steel_Material_Record(f, &m->material), 0);
    EXPECT_EQ(Write_Bolted_Connection_Record(f, &m->bolted), 0);
    EXPECT_EQ(Write_Welded_Connection_Record(f, &m->welded), 0);
    EXPECT_EQ(Write_T_Stub_Tension(f, &m->t_stub_tension), 0);
    EXPECT_EQ(Write_T_Stub_Compression(f, &m->t_stub_compression), 0);
    EXPECT_EQ(Write_Output_Properties(f, &m->output), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  static void Set_Remarks(Element_Check_Model *m, const char *text) {
    Free_Element_Check_Model(m);
    m->output.remarks = Zek_Strdup(__FILE__, __LINE__, "remarks", text);
  }
  Element_Check_Model model;
  int saved_nad = 0;
  int saved_refresh = 0;
};

TEST_F(ElementCheckModelTest, PresetIsANewModelReadyToCheck) {
  Set_EC3_NAD_Version(0);
  Set_Element_Check_Model_Defaults(&model);
  EXPECT_EQ(EC3_NAD_Version, 1);
  EXPECT_EQ(model.nad_version, 1);
  EXPECT_EQ(model.with_loads, 1);
  EXPECT_EQ(model.safety_factors.Standardised, 1);
  EXPECT_EQ(model.bolted_active + model.welded_active + model.tension_active +
                model.compression_active,
            4);
  // Bolted: M20 10.9 of the large key-width series, hence category E.
  const Bolted_Connection_Record &b = model.bolted;
  EXPECT_EQ(b.fastener.Size_Index, 6);
  EXPECT_EQ(b.fastener.Class_Index, 6);
  EXPECT_EQ(b.tension_category, 5);
  EXPECT_DOUBLE_EQ(b.plate_1.t, 10.0);
  EXPECT_DOUBLE_EQ(b.plate_2.t, 16.0);
  EXPECT_DOUBLE_EQ(b.e1_1, 50.0);
  EXPECT_DOUBLE_EQ(b.e1_2, 40.0);
  EXPECT_DOUBLE_EQ(b.e2_1, 30.0);
  EXPECT_DOUBLE_EQ(b.e2_2, 30.0);
  EXPECT_DOUBLE_EQ(b.p1, 70.0);
  EXPECT_DOUBLE_EQ(b.p2, 80.0);
  // Welded: fillet a = 4, l = 130 on both sides, directional with eccentricity.
  EXPECT_DOUBLE_EQ(model.welded.weld.a, 4.0);
  EXPECT_DOUBLE_EQ(model.welded.weld.l_w, 130.0);
  EXPECT_EQ(model.welded.weld.type, WELD_FILLET);
  EXPECT_EQ(model.welded.sides, WELD_BOTH_SIDES);
  EXPECT_EQ(model.welded.options, 40);
  EXPECT_DOUBLE_EQ(model.welded.plate_2.t, 16.0);
  // T-stubs.
  const T_Stub_Tension_Record &t = model.t_stub_tension;
  EXPECT_EQ(t.Single_Row, 1);
  EXPECT_EQ(t.Inner_Row, 0);
  EXPECT_DOUBLE_EQ(t.e, 50.0);
  EXPECT_DOUBLE_EQ(t.m, 30.0);
  EXPECT_DOUBLE_EQ(t.e_1, 60.0);
  EXPECT_DOUBLE_EQ(t.m_1, 25.0);
  EXPECT_DOUBLE_EQ(t.Flange_Plate.t, 20.0);
  EXPECT_DOUBLE_EQ(t.Flange_Plate.l, 140.0);
  EXPECT_EQ(t.Bolt.Size_Index, 6);
  const T_Stub_Compression_Record &c = model.t_stub_compression;
  EXPECT_DOUBLE_EQ(c.Plate.t, 20.0);
  EXPECT_DOUBLE_EQ(c.Plate.b, 250.0);
  EXPECT_DOUBLE_EQ(c.Plate.l, 400.0);
  EXPECT_DOUBLE_EQ(c.c_1, 40.0);
  EXPECT_DOUBLE_EQ(c.c_2, 0.0);
  EXPECT_DOUBLE_EQ(c.t_s, 10.0);
  EXPECT_DOUBLE_EQ(c.b_s, 250.0);
  EXPECT_DOUBLE_EQ(model.max_utilisation, 0.0);

  // The block: version, the eight settings, then the blocks in their order.
  EXPECT_EQ(Write(&model), " 1\n 1 1 1 1 1 0 1 0\n" + Sub_Blocks(&model));
}

TEST_F(ElementCheckModelTest, InitialValuesAreAnEmptyModelWithoutLoads) {
  Set_EC3_NAD_Version(1);
  Init_Element_Check_Model(&model);
  EXPECT_EQ(model.nad_version, 0);
  EXPECT_EQ(EC3_NAD_Version, 1); // the initial values leave the rule edition
  EXPECT_EQ(model.with_loads, 0);
  EXPECT_EQ(model.bolted_active, 1);
  EXPECT_EQ(model.compression_active, 1);
  EXPECT_DOUBLE_EQ(model.bolted.plate_1.t, 0.0);
  EXPECT_EQ(Write(&model).substr(0, 20), " 1\n 0 1 1 1 1 0 0 0\n");
}

TEST_F(ElementCheckModelTest, ReadThenWriteReproducesTheBytes) {
  Set_Element_Check_Model_Defaults(&model);
  model.nad_version = 0;
  model.welded_active = 0;
  model.compression_active = 0;
  model.single_material = 1;
  model.bolted.shear_category = 3;
  model.bolted.L_j = 350.0;
  model.t_stub_tension.n_b = 2;
  model.t_stub_tension.F_t_Ed[1] = 12345.5;
  model.t_stub_compression.F_c_Ed = 250000.0;
  model.output.tolerance = 3.0;
  Set_Remarks(&model, "zwei Zeilen\nmit Blanks");
  model.max_utilisation = 0.7; // a result: not stored
  // The preset record itself reads back to its bytes: it holds the T-stub's
  // weld-check-off switch that every read sets, and the short concrete
  // name is written at the width the reader pads it to.
  std::string first = Write(&model);

  Element_Check_Model again;
  ASSERT_EQ(Read(first, &again), 0);
  EXPECT_EQ(EC3_NAD_Version, 0);
  EXPECT_EQ(again.nad_version, 0);
  EXPECT_EQ(again.welded_active, 0);
  EXPECT_EQ(again.single_material, 1);
  EXPECT_DOUBLE_EQ(again.bolted.L_j, 350.0);
  EXPECT_DOUBLE_EQ(again.t_stub_tension.F_t_Ed[1], 12345.5);
  EXPECT_DOUBLE_EQ(again.max_utilisation, 0.0);
  ASSERT_NE(again.output.remarks, nullptr);
  EXPECT_STREQ(again.output.remarks, "zwei Zeilen\nmit Blanks");
  EXPECT_EQ(Write(&again), first);
  Free_Element_Check_Model(&again);
  EXPECT_EQ(again.output.remarks, nullptr);
}

TEST_F(ElementCheckModelTest, FileStateIsStoredButReadsBackAsZero) {
  Set_Element_Check_Model_Defaults(&model);
  model.file_state = 7;
  std::string bytes = Write(&model);
  EXPECT_EQ(bytes.substr(0, 20), " 1\n 1 1 1 1 1 7 1 0\n");
  ASSERT_EQ(Read(bytes, &model), 0);
  EXPECT_EQ(model.file_state, 0);
}

TEST_F(ElementCheckModelTest, NegativeVersionGivesTheNewModel) {
  Set_Element_Check_Model_Defaults(&model);
  std::string preset = Write(&model);
  Set_EC3_NAD_Version(0);
  Element_Check_Model stored;
  ASSERT_EQ(Read(" -1\n", &stored), 0);
  EXPECT_EQ(EC3_NAD_Version, 1);
  EXPECT_EQ(stored.nad_version, 1);
  EXPECT_EQ(stored.with_loads, 1);
  EXPECT_DOUBLE_EQ(stored.bolted.plate_2.t, 16.0);
  EXPECT_EQ(Write(&stored), preset);
  Free_Element_Check_Model(&stored);
  // The new model written and read again is the same file.
  ASSERT_EQ(Read(preset, &stored), 0);
  EXPECT_EQ(Write(&stored), preset);
  Free_Element_Check_Model(&stored);
}

TEST_F(ElementCheckModelTest, VersionZeroHasNoRuleEditionAndShowsDetails) {
  Set_Element_Check_Model_Defaults(&model);
  model.output.intermediate_results = 0;
  model.output.explanatory_sketches = 0;
  model.output.graphics = 0;
  // Seven settings right after the version: no rule-edition number.
  std::string v0 = " 0\n 1 0 1 0 4 1 1\n" + Sub_Blocks(&model);
  Set_EC3_NAD_Version(1);
  Element_Check_Model old;
  ASSERT_EQ(Read(v0, &old), 0);
  EXPECT_EQ(old.nad_version, 0);
  EXPECT_EQ(EC3_NAD_Version, 1); // unchanged by an old block
  EXPECT_EQ(old.bolted_active, 1);
  EXPECT_EQ(old.welded_active, 0);
  EXPECT_EQ(old.tension_active, 1);
  EXPECT_EQ(old.compression_active, 0);
  EXPECT_EQ(old.file_state, 0);
  EXPECT_EQ(old.with_loads, 1);
  EXPECT_EQ(old.single_material, 1);
  EXPECT_EQ(old.output.intermediate_results, 1);
  EXPECT_EQ(old.output.explanatory_sketches, 1);
  EXPECT_EQ(old.output.graphics, 0); // the other switches as stored
  EXPECT_DOUBLE_EQ(old.t_stub_compression.b_s, 250.0);
  // Written again it is a current block.
  EXPECT_EQ(Write(&old).substr(0, 20), " 1\n 0 1 0 1 0 0 1 1\n");
  Free_Element_Check_Model(&old);
}

TEST_F(ElementCheckModelTest, BrokenBlocksFailAndLeaveTheFileStateZero) {
  Set_Element_Check_Model_Defaults(&model);
  model.file_state = 5;
  std::string good = Write(&model);
  struct Case {
    const char *name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no version number", " x\n"},
      {"newer version", " 2\n 1 1 1 1 1 0 1 0\n"},
      {"no rule edition", " 1\n"},
      {"six settings", " 1\n 1 1 1 1 1 5 1\n"},
      {"no safety factors", " 1\n 1 1 1 1 1 5 1 0\n"},
      {"cut in the output properties", good.substr(0, good.size() - 8)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Element_Check_Model m;
    EXPECT_EQ(Read(c.text, &m), 1);
    EXPECT_EQ(m.file_state, 0);
    Free_Element_Check_Model(&m);
  }
  // A failed read keeps what it read: the settings of the short block.
  Element_Check_Model partial;
  EXPECT_EQ(Read(" 1\n 0 0 1 0 1 5 1 1\n", &partial), 1);
  EXPECT_EQ(partial.bolted_active, 0);
  EXPECT_EQ(partial.single_material, 1);
  EXPECT_EQ(partial.file_state, 0);
  Free_Element_Check_Model(&partial);
}

TEST_F(ElementCheckModelTest, FailedPrintEndsTheWriter) {
  Set_Element_Check_Model_Defaults(&model);
  FILE *f = fopen("/dev/null", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Element_Check_Model(f, &model), 1);
  fclose(f);
  EXPECT_EQ(Write_Element_Check_Model(nullptr, &model), 1);
  EXPECT_EQ(Read_Element_Check_Model(nullptr, &model), 1);
}

TEST_F(ElementCheckModelTest, FreshModelHoldsNoRemarksToFree) {
  // Memory that held something else: construction nulls the remarks, so
  // the initialisation frees nothing that was never allocated.
  alignas(Element_Check_Model) unsigned char storage[sizeof(Element_Check_Model)];
  memset(storage, 0xA5, sizeof storage);
  Element_Check_Model *fresh = new (storage) Element_Check_Model;
  EXPECT_EQ(fresh->output.remarks, nullptr);
  Set_Element_Check_Model_Defaults(fresh);
  Set_Remarks(fresh, "Vorbemerkung");
  Init_Element_Check_Model(fresh); // releases the earlier remarks
  EXPECT_EQ(fresh->output.remarks, nullptr);
  Set_Remarks(fresh, "Vorbemerkung");
  Free_Element_Check_Model(fresh);
  EXPECT_EQ(fresh->output.remarks, nullptr);
  fresh->~Element_Check_Model();
}

TEST_F(ElementCheckModelTest, LinksBindTheSharedSettings) {
  Set_Element_Check_Model_Defaults(&model);
  model.single_material = 1;
  model.t_stub_tension.Ultimate_Strength = 1;
  model.t_stub_tension.Weld_Simplified = 0;
  model.t_stub_tension.f_u_Filler = 510.0;
  model.t_stub_tension.e_min = 33.0; // a working value the caller sets
  Link_T_Stub_Tension(&model);
  const T_Stub_Tension_Record &t = model.t_stub_tension;
  EXPECT_EQ(t.Link_Setting, 1);
  EXPECT_EQ(t.Loads_Given, 1);
  EXPECT_EQ(t.Print_Verdict, 1);
  EXPECT_EQ(t.Safety_Factors, &model.safety_factors);
  EXPECT_EQ(t.Ultimate_Strength, 0);
  EXPECT_EQ(t.Weld_Simplified, 1);
  EXPECT_DOUBLE_EQ(t.f_u_Filler, 0.0);
  EXPECT_DOUBLE_EQ(t.e_min, 33.0);

  // Base plate (c_2 = 0): no preset effective sizes.
  T_Stub_Compression_Record &c = model.t_stub_compression;
  c.l_eff = c.b_eff = 99.0;
  model.with_loads = 0;
  Link_T_Stub_Compression(&model);
  EXPECT_EQ(c.Link_Setting, 1);
  EXPECT_EQ(c.Loads_Given, 0);
  EXPECT_EQ(c.Print_Verdict, 1);
  EXPECT_EQ(c.Safety_Factors, &model.safety_factors);
  EXPECT_DOUBLE_EQ(c.l_eff, 0.0);
  EXPECT_DOUBLE_EQ(c.b_eff, 0.0);
  // T-stub flange: l_eff = b_p, b_eff = c_1 + c_2 + t_s = 40 + 25 + 10.
  c.c_2 = 25.0;
  Link_T_Stub_Compression(&model);
  EXPECT_DOUBLE_EQ(c.l_eff, 250.0);
  EXPECT_DOUBLE_EQ(c.b_eff, 75.0);
  // c_2 = 0.1 is a flange, as the check, the computation and the echo take it.
  c.c_2 = 0.1;
  Link_T_Stub_Compression(&model);
  EXPECT_DOUBLE_EQ(c.l_eff, 250.0);
  EXPECT_DOUBLE_EQ(c.b_eff, 50.1);
}

} // namespace
