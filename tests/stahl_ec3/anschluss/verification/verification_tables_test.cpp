// The verification notes and the utilisation table of a joint.
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/utilisation_table.h"
#include "stahl_ec3/anschluss/verification/verification_notes.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

size_t Count_Of(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class UtilisationTableTest : public JointTest {
protected:
  // A one-sided end-plate joint with count cleared combinations.
  void Set_Results(int count) {
    model->Geometry.Sides = SIDES_RIGHT;
    model->Geometry.Side[SIDE_RIGHT].Connection_Kind = CONNECTION_END_PLATE;
    model->Loads.Count = count;
    Alloc_Combination_Results(model);
  }
  void TearDown() override {
    Free_Combination_Results(model);
    JointTest::TearDown();
  }
  Side_Result &Right(int i) { return model->Results[i].Side[RESULT_SIDE_RIGHT]; }
  Side_Result &Left(int i) { return model->Results[i].Side[RESULT_SIDE_LEFT]; }
};

TEST_F(UtilisationTableTest, ColumnsPositionsAndCellsOfOneSide) {
  Set_Results(2);
  // σ,b, U_m, U_v and the rotation group occur: s = 1, A = 3, B = 3, C = 6.
  Right(0).U_sigma_b = 0.5;
  Right(0).U_MNV = 0.8;
  Right(0).U_v = 0.3;
  Right(0).U = 0.8;
  Right(0).S_j_ini = 5e10;
  Right(0).S_j = 1e20;
  Right(0).phi_j_Ed = 0.001;
  Right(1).U_MNV = 0.6;
  Right(1).U_v = 0.2;
  Right(1).U = 0.6;
  Right(1).U_wp = -1; // -1 alone does not make a column
  Print_Utilisation_Table(model, stream, "(Test)");
  const std::string b = Bytes();
  EXPECT_TRUE(Has("Ausnutzung/Rotation (Test)\n")) << Show_Bytes(b);
  EXPECT_TRUE(Has("#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 12.4 12.6 28.5 36.5 36.5 60.5\n"))
      << Show_Bytes(b);
  EXPECT_TRUE(Has(" Lk      U╬\\╠,b╬r    U╬\\m╬r      U╬\\v╬r     U    "
                  "   S╬\\j,ini╬r  S╬\\j╬r      ┌╬\\j╬r   \n"
                  " --      ---     ---     ---    ---    MNm/rad MNm/rad  °    \n"))
      << Show_Bytes(b);
  const std::string off = Markup_Color_Off();
  // φ = 0.001 rad = 0.057°, S_j,ini = 50 MNm/rad, S_j rigid.
  EXPECT_TRUE(Has(" 1      0.500 ╬u  0.800╬r   0.300" + std::string(Markup_Blue_On()) +
                  "  0.800╬H*╬r" + off + "   50.0    ý      0.057 \n"))
      << Show_Bytes(b);
  EXPECT_TRUE(Has(" 2      ---   ╬u  0.600╬r   0.200  0.600 " + off +
                  "    ---     ---     --- \n#END_OF_TEXT\n"))
      << Show_Bytes(b);
  EXPECT_FALSE(Has("U╬\\wp╬r"));
  EXPECT_TRUE(
      Has("U╬\\m╬r: Ausnutzung aus Biegung;  U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung"));
  EXPECT_TRUE(Has("╬H*╬r) maximale Ausnutzung\n"));

  // The MNV interaction of an end plate renames U_m.
  Restart();
  model->Geometry.Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  Print_Utilisation_Table(model, stream, nullptr);
  EXPECT_TRUE(Has("    U╬\\MNV╬r    U╬\\v╬r  "));
  EXPECT_TRUE(Has("U╬\\MNV╬r: Ausnutzung aus MNV-Interaktion"));
  EXPECT_TRUE(Has("Ausnutzung/Rotation\n"));

  // Nothing without a document, and the results are left as they were.
  Print_Utilisation_Table(model, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(Right(0).U, 0.8);
}

TEST_F(UtilisationTableTest, FrameWithoutCombinationsAndSingleColumnDropped) {
  model->Geometry.Sides = SIDES_RIGHT;
  Print_Utilisation_Table(model, stream, nullptr);
  EXPECT_TRUE(Has("#SHOWTABLE\n0 0 0\n1 1 -1 -1 8\n4.4 4.6 4.4 4.6 4.5 12.5 12.5 12.5\n"
                  " Lk     U    \n --     ---  \n#END_OF_TEXT\n"))
      << Show_Bytes(Bytes());

  // Only U_m occurs: the numbers count it, the table shows Lk and U; a
  // missing capacity (U = -1) shows as dashes in the U column.
  Restart();
  Set_Results(2);
  Right(0).U_MNV = 0.4;
  Right(0).U = 0.4;
  Right(1).U = -1;
  Print_Utilisation_Table(model, stream, nullptr);
  EXPECT_TRUE(Has("4.4 4.6 4.4 4.6 12.5 20.5 20.5 20.5\n Lk     U    \n --     ---  \n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" 1   " + std::string(Markup_Blue_On()) + "  0.400╬H*╬r" + Markup_Color_Off() +
                  "\n 2     ---   \n"))
      << Show_Bytes(Bytes());
  EXPECT_FALSE(Has("Ausnutzung aus Biegung"));
}

TEST_F(UtilisationTableTest, FailuresOverloadsAndWideTables) {
  Set_Results(21); // more than 20 combinations
  Right(0).U_MNV = 1.2;
  Right(0).U = 1.2;
  Right(1).U_MNV = 1.5;
  Right(1).U = 1.5;
  Right(2).U_MNV = -1; // a present column shows the failure
  Right(2).U = -1;
  Right(3).Computed_Components = RESULT_METHOD_NOT_APPLICABLE;
  Right(4).Components.Layer_Utilisation = 1.1;
  Right(4).U = 1.1;
  Print_Utilisation_Table(model, stream, nullptr);
  const std::string red = Markup_Red_On(), off = Markup_Color_Off();
  EXPECT_TRUE(Has("1 1 -1 -1 8 0 0 0 0 0 0 0 2\n4.4 4.6 4.4 4.6 12.5 20.5 28.5 28.5\n"))
      << Show_Bytes(Bytes());
  // Overloads are red; the maximum gets "*", the others "!".
  EXPECT_TRUE(Has(" 1    " + red + "╬u  1.200╬r" + off + red + "  1.200╬H!╬r" + off))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" 2    " + red + "╬u  1.500╬r" + off + red + "  1.500╬H*╬r" + off))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" 3   " + red + "  Fehler" + off + "  ---   "));
  EXPECT_TRUE(Has(" " + red + "4     Verfahren nicht anwendbar" + off + "\n"));
  EXPECT_TRUE(Has(red + " " + "  1.100" + off + "\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(" 21     ---    ---      ---  \n"));

  // After data errors no value is the marked maximum.
  Restart();
  model->Result_Extremes.Words[1] = 1;
  Print_Utilisation_Table(model, stream, nullptr);
  EXPECT_FALSE(Has("╬H*╬r" + off)) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(red + "  1.500╬H!╬r" + off));
}

TEST_F(UtilisationTableTest, TwoSidedJointGolden) {
  Read_Fixture("twosided_153_01.INP");
  ASSERT_EQ(model->Geometry.Sides, SIDES_BOTH);
  Free_Combination_Results(model);
  ASSERT_GE(model->Loads.Count, 2);
  model->Loads.Count = 2;
  Alloc_Combination_Results(model);
  Right(0).U_sigma_b = 0.42;
  Right(0).U_MNV = 0.71;
  Right(0).U_v = 0.18;
  Right(0).U_wp = 0.55;
  Right(0).U = 0.71;
  Right(0).S_j_ini = 8.25e10;
  Right(0).S_j = 4.125e10;
  Right(0).phi_j_Ed = 0.0021;
  Right(1).U_MNV = 0.35;
  Right(1).U_v = 0.09;
  Right(1).U_wp = 0.27;
  Right(1).U = 0.35;
  Right(1).S_j_ini = 8.25e10;
  Right(1).S_j = 8.25e10;
  Left(0).U_MNV = 0.64;
  Left(0).U_sc = 0.12;
  Left(0).U = 0.64;
  Left(1).U_MNV = 1.08;
  Left(1).U_sc = 0.2;
  Left(1).U = 1.08;
  Print_Utilisation_Table(model, stream, "(nicht gezeigt)");
  EXPECT_EQ(Count_Of(Bytes(), "#SHOWTABLE"), 2u);
  EXPECT_FALSE(Has("nicht gezeigt"));
  Expect_Golden(Bytes(), "anschluss/utilisation_table_two_sided.oli");
}

// The notes: a zero model with every option set that would add a note of
// its own, so that each case shows only the notes it asks for.
class VerificationNotesTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    model->Cut_Section_Check = 1;
    model->Include_Member_Check = 1;
    model->Column_Web_Panel = 1;
    model->Geometry.Column.Profile.rolled = 1;
    model->Geometry.Local_Weld_Resistance = 1;
    model->Geometry.Shear_Check_Plate_Web = 1;
    model->Geometry.T_Stub_Welds = 1;
    model->Geometry.T_Stub_Alternative = 1;
    model->Geometry.Check_Bolt_Spacing = BOLT_SPACING_ONLY;
    model->Include_Shear = 1;
    for (Connection_Side &s : model->Geometry.Side) s.Beam.rolled = 1;
  }
  std::string Notes(int short_form = 0) {
    Restart();
    Print_Verification_Notes(model, stream, short_form);
    return Text();
  }
  Connection_Side &Right() { return model->Geometry.Side[SIDE_RIGHT]; }
};

TEST_F(VerificationNotesTest, HeadingAndOrderFollowTheConfiguration) {
  const std::string welded =
      "Die Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der Schweißnähte in der "
      "Verbindung.\n";
  const std::string left =
      "Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert. "
      "Alle Bezeichnungen und\n  Meldungen beziehen sich auf dieses "
      "Berechnungsmodell.\n";
  // A welded beam-to-column joint: one single-line note.
  EXPECT_EQ(Notes(), "╬_Hinweis\n" + welded);
  // Connected on the left: transformed model first, plural heading.
  model->Geometry.Sides = SIDES_LEFT;
  EXPECT_EQ(Notes(), "╬_Hinweise\n" + left + welded);
  // A left-sided T-joint is not transformed.
  model->Geometry.Configuration = JOINT_T_JOINT;
  model->Geometry.Variant = VARIANT_VERTICAL;
  EXPECT_EQ(Notes(), "╬_Hinweis\n" + welded);

  // A bolted beam splice: no column notes, but block failure of an end plate.
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  model->Geometry.Sides = SIDES_RIGHT;
  Right().Connection_Kind = CONNECTION_END_PLATE;
  model->Geometry.Shear_Check_Plate_Web = 0;
  model->Include_Shear = 0;
  model->Column_Web_Panel = 0;
  EXPECT_EQ(Notes(), "");
  model->Geometry.No_Block_Tearing = 1;
  EXPECT_EQ(Notes(), "╬_Hinweis\nBlockversagen von Schraubengruppen wird nicht berücksichtigt.\n");
  // One note of weight 2 makes the heading plural on its own.
  model->Geometry.No_Block_Tearing = 0;
  model->Geometry.Limit_Bolt_Resistance = 1;
  EXPECT_EQ(Notes(), "╬_Hinweise\nFür die Berechnung der Anschlusstragfähigkeit mit der "
                     "Komponentenmethode wird bei geschraubten\n  Stirnblechverbindungen die "
                     "Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).\n");
  // The same end plate at a column: the shear of the end plate is not checked.
  model->Geometry.Limit_Bolt_Resistance = 0;
  model->Geometry.Configuration = JOINT_BEAM_TO_COLUMN;
  EXPECT_EQ(Notes(), "╬_Hinweise\nDas Stützenstegfeld wird nicht nachgewiesen.\n"
                     "Die Schubtragfähigkeit des Stirnblechs wird nicht untersucht.\n");
  model->Include_Shear = 1;
  EXPECT_TRUE(Count_Of(Notes(), "Stirnblechs/Trägerstegs wird nicht untersucht.\n") == 1);
}

TEST_F(VerificationNotesTest, ShortFormWritesOneLineAndSomeApplicationsNone) {
  // Deselected components, a free column end and 4 bolts per row in 4 rows.
  Right().Connection_Kind = CONNECTION_END_PLATE;
  Right().Edge_E1_Column = 60;
  Right().Bolts_Per_Row = 4;
  Right().Row_Count = 4;
  Right().Row_Bolts[0] = 4;
  model->Calculation_Scope = SCOPE_SELECTED;
  const std::string full = Notes();
  EXPECT_TRUE(full.find("durchlaufende Stütze") != std::string::npos) << full;
  EXPECT_TRUE(full.find("mit 4 Schrauben je Reihe nicht untersucht,") != std::string::npos);
  EXPECT_TRUE(full.find("Es sind einzelne Grundkomponenten abgewählt,") != std::string::npos);
  const std::string line = Notes(1);
  EXPECT_EQ(Count_Of(line, "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht gewährleistet "
                           "(s. Hinweise)"),
            1u)
      << Show_Bytes(line);
  EXPECT_EQ(Count_Of(line, "\n"), 1u) << Show_Bytes(line);
  EXPECT_EQ(line.find("Hinweis\n"), std::string::npos);

  // Notes that do not put the resistance in doubt give no short line.
  model->Calculation_Scope = SCOPE_COMPLETE;
  Right().Edge_E1_Column = 0;
  Right().Row_Count = 3;
  EXPECT_EQ(Notes(1), "");
  model->Calculation_Scope = SCOPE_SELECTED;

  for (int application : {155, 167, 168}) {
    Use_Application(application);
    EXPECT_EQ(Notes(0), "") << application;
    EXPECT_EQ(Notes(1), "") << application;
  }
  Use_Application(153);
  Print_Verification_Notes(model, nullptr, 0);
  Print_Verification_Notes(model, nullptr, 1);
  EXPECT_EQ(Bytes(), "");
}

} // namespace
