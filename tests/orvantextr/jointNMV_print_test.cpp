// Plain-text listings of the joint N-M-V model: golden listings of IPE 300
// solves and its curve, the error line and the governing-item names.
#include "orvantextr/jointNMV.h"
#include "tests/common/test_util.h"
#include "tests/orvantextr/jointNMV_ipe300.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Returns what a print function writes, collected in memory through a POSIX stream, so that a test
// can compare a listing as a string without a temporary file.
std::string Capture(const std::function<void(FILE *)> &write) {
  char *buffer = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&buffer, &size);
  write(stream);
  // buffer and size are only reliable once the stream is flushed or closed, so the copy has to
  // come after this. The block is then the caller's to release with free.
  std::fclose(stream);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Sets the options and the load direction, solves and prints. N0, M0, V0, the groups and the
// reference row are not set here, so each listing uses whatever the caller last stored in the
// joint.
void Solve_And_Print(FILE *stream, Ipe300_Joint &joint, const char *title, int flags, double dN,
                     double dM, double dV) {
  joint.model->flags = flags;
  joint.model->dN = dN;
  joint.model->dM = dM;
  joint.model->dV = dV;
  Solve_JointNMV(joint.model, joint.result);
  // The equilibrium sums are the program's round-off; below 1e-9 they are
  // listed as 0 so that the listing does not hang on the last bits.
  double *sums[3] = {&joint.result->residualN, &joint.result->residualM, &joint.result->residualV};
  // Negative zeros are replaced too, which printf would show with a minus sign. A sum of 1e-9 or
  // more stays and changes the listing.
  for (double *sum : sums)
    if (std::fabs(*sum) < 1e-9) *sum = 0.0;
  Print_JointNMV_Result(stream, title, joint.model, joint.result);
}

TEST(JointNMVPrint, ResultListings) {
  // Top flange and web half grouped at 500 kN; a compression group left out.
  Ipe300_Joint joint(1, 1);
  // The two members could carry 377.175 + 232.422 = 609.597 kN by themselves, so the 500 kN of the
  // group is the lower limit. The fields are resistance, first item, last item and flags.
  joint.model->tensionGroups[0] = {500.0, 0, 1, 0};
  joint.model->compressionGroups[0] = {300.0, 2, 3, JOINTNMV_OUT};
  joint.model->N0 = -100.0;
  joint.model->V0 = 20.0;
  std::string text = Capture([&](FILE *f) {
    // The listings form one text, and the model is changed between them, so their order matters:
    // the first two have N0 = -100 and V0 = 20, the other three have both at 0.
    Solve_And_Print(f, joint, "Biegung mit Schub", 0, 0.0, 1.0, 0.5);
    Solve_And_Print(f, joint, nullptr, 0, 0.0, 0.0, 1.0);
    // Linearised from the top flange towards the bottom flange, plain and weighted.
    joint.model->referenceRow = 0;
    // This is the level of the bottom flange. With row 0 at 0.14465 the distance between the two
    // is 0.2893 m.
    joint.model->zc = -0.14465;
    joint.model->N0 = 0.0;
    joint.model->V0 = 0.0;
    joint.model->tension[1].w = 50000.0;
    Solve_And_Print(f, joint, "linearisiert", JOINTNMV_REFERENCE_ROW, 0.0, 1.0, 0.0);
    Solve_And_Print(f, joint, "linearisiert mit Steifigkeiten",
                    JOINTNMV_REFERENCE_ROW | JOINTNMV_REFERENCE_WEIGHTED, 0.0, 1.0, 0.0);
    Solve_And_Print(f, joint, "elastisch", JOINTNMV_ELASTIC | JOINTNMV_ELASTIC_AXIS, 0.2, 1.0, 0.0);
  });
  Expect_Golden(text, "orvantextr/jointNMV_result_ipe300.txt");
}

// Nothing is solved here: the result is filled by hand. N0 and dM are set in the result alone, so
// the expected text also shows that the printed loads come from there and not from the model.
TEST(JointNMVPrint, ErrorAndMissingArguments) {
  Ipe300_Joint joint;
  joint.result->N0 = 1.0;
  joint.result->dM = 2.0;
  joint.result->status = 3;
  std::string text =
      Capture([&](FILE *f) { Print_JointNMV_Result(f, "Fall", joint.model, joint.result); });
  EXPECT_EQ(text, "\n Fall\n"
                  " konstante Schnittgroessen: N0 = 1.0000, M0 = 0.0000, V0 = 0.0000\n"
                  " veraenderliche Schnittgroessen: dN = 0.0000, dM = 2.0000, dV = 0.0000\n"
                  "*** Fehler 3 ***\n");
  text = Capture([&](FILE *f) {
    Print_JointNMV_Result(f, "x", nullptr, joint.result);
    Print_JointNMV_Result(f, "x", joint.model, nullptr);
    Print_JointNMV_Interaction(f, "x", nullptr, 0);
    Print_JointNMV_Interaction_Limits(f, "x", nullptr, joint.model, joint.result, 0);
  });
  EXPECT_EQ(text, "");
  // There is no stream to read back; the check is that the call returns.
  Print_JointNMV_Result(nullptr, "x", joint.model, joint.result);
}

// An item is named when its utilisation is at a limit: plain at 1, with a minus sign at 0, not at
// all in between. The offset is added to the index, so with offset 1 items 0 and 2 appear as T1
// and -T3.
TEST(JointNMVPrint, GoverningItems) {
  JointNMV_Model *model = New_JointNMV_Model(3, 2, 1, 1);
  JointNMV_Result *result = New_JointNMV_Result(3, 2, 1, 1);
  model->tensionGroups[0] = {10.0, 0, 1, 0};
  model->compressionGroups[0] = {10.0, 0, 1, 0};
  const double Ut[3] = {1.0, 0.5, 0.0};
  for (int i = 0; i < 3; i++) result->tensionUtil[i] = Ut[i];
  result->compressionUtil[0] = result->compressionUtil[1] = 0.5;
  result->tensionGroupUtil[0] = result->compressionGroupUtil[0] = 0.5;
  result->interactionUtil[0] = result->interactionUtil[1] = result->interactionUtil[2] = 0.3;
  char text[64];
  ASSERT_EQ(Get_JointNMV_Governing_Items(model, result, 1, text, sizeof(text), 0.0), 1);
  EXPECT_STREQ(text, "T1 -T3");

  // The cases build on each other: set changes the one shared result and nothing is restored in
  // between. Item 0, switched off in the second case, stays absent from all later texts, so cases
  // cannot be reordered or removed singly.
  struct Case {
    const char *what;
    std::function<void()> set;
    int offset;
    const char *expected;
  } cases[] = {
      {"near limits within the tolerance",
       [&] {
         // Both values are 1e-7 away from their limit, inside the tolerance of 1e-6 that the loop
         // below passes.
         result->tensionUtil[1] = 1.0 - 1e-7;
         result->tensionUtil[2] = 1e-7;
       },
       0, "T0 T1 -T2"},
      {"inactive items are skipped", [&] { result->tensionState[0] = JOINTNMV_OUT; }, 0, "T1 -T2"},
      {"compression, shear and groups",
       [&] {
         // With offset 2, shear entry 2 becomes I4, and a group is named by its shifted member
         // range: items 0 to 1 give TG2-3.
         result->compressionUtil[1] = 1.0;
         result->compressionUtil[0] = 0.0;
         result->interactionUtil[2] = 1.0;
         result->tensionGroupUtil[0] = 1.0;
         result->compressionGroupUtil[0] = 1.0;
       },
       2, "T3 -T4 -C2 C3 I4 TG2-3 CG2-3"},
      {"inactive shear entry", [&] { result->shearState[2] = JOINTNMV_OUT; }, 2,
       "T3 -T4 -C2 C3 TG2-3 CG2-3"},
      {"no N/M results", [&] { result->flags = JOINTNMV_NO_NM; }, 0, ""},
      {"no N/M, shear", [&] { result->shearState[2] = 0; }, 0, "I2"},
      {"no V results", [&] { result->flags = JOINTNMV_NO_SHEAR; }, 0, "T1 -T2 -C0 C1 TG0-1 CG0-1"},
  };
  for (const Case &c : cases) {
    c.set();
    Format_JointNMV_Governing_Items(model, result, c.offset, text, sizeof(text), 1e-6);
    EXPECT_STREQ(text, c.expected) << c.what;
  }

  // Small buffers: size 1 empty, size 3 keeps T1 of "T1 C2", size 5 cuts " C2".
  result->flags = 0;
  // Undoes what the table left behind, so that only tension item 0 and compression item 1 are at a
  // limit; with offset 1 these are T1 and C2.
  for (int i = 0; i < 3; i++) {
    result->tensionState[i] = 0;
    result->tensionUtil[i] = i == 0 ? 1.0 : 0.5;
    result->interactionUtil[i] = 0.3;
  }
  result->compressionUtil[0] = 0.5;
  result->compressionUtil[1] = 1.0;
  result->tensionGroupUtil[0] = result->compressionGroupUtil[0] = 0.5;
  // The filler makes an untouched buffer differ from an empty text; with size 1 only the
  // terminator fits.
  std::strcpy(text, "xxxxxx");
  ASSERT_EQ(Get_JointNMV_Governing_Items(model, result, 1, text, 1, 0.0), 1);
  EXPECT_STREQ(text, "");
  std::strcpy(text, "xxxxxx");
  ASSERT_EQ(Get_JointNMV_Governing_Items(model, result, 1, text, 3, 0.0), 1);
  EXPECT_STREQ(text, "T1");
  // Five bytes hold four characters and the terminator, so the cut may fall inside a name.
  ASSERT_EQ(Get_JointNMV_Governing_Items(model, result, 1, text, 5, 0.0), 1);
  EXPECT_STREQ(text, "T1 C");
  ASSERT_EQ(Get_JointNMV_Governing_Items(model, result, 1, text, 64, 0.0), 1);
  EXPECT_STREQ(text, "T1 C2");
  // No buffer or no room: nothing touched; no result: the empty text.
  std::strcpy(text, "xx");
  EXPECT_EQ(Get_JointNMV_Governing_Items(model, result, 1, nullptr, 10, 0.0), 0);
  EXPECT_EQ(Get_JointNMV_Governing_Items(model, result, 1, text, 0, 0.0), 0);
  EXPECT_STREQ(text, "xx");
  EXPECT_EQ(Get_JointNMV_Governing_Items(model, nullptr, 1, text, 10, 0.0), 1);
  EXPECT_STREQ(text, "");
  Free_JointNMV_Model(model);
  Free_JointNMV_Result(result);
}

TEST(JointNMVPrint, LinearisedItemNames) {
  // Reference row 0 at 0.3 towards z0 = 0; row 1 at 0.2 lies between them
  // and is checked: Ft1 h0 / (h Ft0) = 30 * 0.3 / (0.2 * 45) = 1.
  JointNMV_Model *model = New_JointNMV_Model(3, 0, 0, 0);
  JointNMV_Result *result = New_JointNMV_Result(3, 0, 0, 0);
  model->referenceRow = 0;
  model->zc = 0.0;
  const double z[3] = {0.3, 0.2, 0.4};
  for (int i = 0; i < 3; i++) {
    model->tension[i].z = z[i];
    // Values between the limits keep the T names out, so only the L names of the linearised check
    // can appear.
    result->tensionUtil[i] = 0.5;
  }
  result->tensionForce[0] = 45.0;
  result->tensionForce[1] = 30.0;
  result->tensionForce[2] = 40.0;
  result->flags = JOINTNMV_REFERENCE_ROW | JOINTNMV_NO_SHEAR;
  char text[32];
  Format_JointNMV_Governing_Items(model, result, 0, text, sizeof(text), 1e-6);
  EXPECT_STREQ(text, "L1");
  // 29 * 0.3 / (0.2 * 45) = 0.967 is below 1 by far more than the tolerance, so the name
  // disappears.
  result->tensionForce[1] = 29.0;
  Format_JointNMV_Governing_Items(model, result, 0, text, sizeof(text), 1e-6);
  EXPECT_STREQ(text, "");
  // Weighted: 30 * 0.3 * 1 - 0.5 * 16 * 0.2 = 7.4 >= 1.
  result->flags |= JOINTNMV_REFERENCE_WEIGHTED;
  result->tensionForce[1] = 30.0;
  result->tensionForce[0] = 16.0;
  model->tension[0].w = 1.0;
  model->tension[1].w = 0.5;
  Format_JointNMV_Governing_Items(model, result, 0, text, sizeof(text), 1e-6);
  EXPECT_STREQ(text, "L1");
  // No pull in the reference row: no check.
  result->tensionForce[0] = 0.0;
  // The weighted expression alone would give 30 * 0.3 * 1 - 0 = 9 and name L1, so the empty text
  // shows that the reference force is tested first.
  Format_JointNMV_Governing_Items(model, result, 0, text, sizeof(text), 1e-6);
  EXPECT_STREQ(text, "");
  Free_JointNMV_Model(model);
  Free_JointNMV_Result(result);
}

TEST(JointNMVPrint, InteractionListings) {
  Ipe300_Joint joint;
  JointNMV_Interaction *extremes =
      Calc_JointNMV_Interaction_Extremes(joint.model, joint.result, 0.0);
  JointNMV_Interaction *curve = Calc_JointNMV_Interaction_Curve(joint.model, joint.result, 0.0);
  ASSERT_NE(extremes, nullptr);
  ASSERT_NE(curve, nullptr);
  // Set only after both curves are calculated, because calculating the extremes clears these two
  // fields. The expectations below then show that printing the limits clears them as well, as the
  // other print call does not receive the model.
  joint.model->flags = JOINTNMV_REFERENCE_ROW;
  joint.model->dV = 3.0;
  std::string text = Capture([&](FILE *f) {
    Print_JointNMV_Interaction(f, nullptr, extremes, 0);
    Print_JointNMV_Interaction_Limits(f, nullptr, extremes, joint.model, joint.result, 0);
    Print_JointNMV_Interaction(f, "IPE 300", curve, 1);
    Print_JointNMV_Interaction_Limits(f, "IPE 300", curve, joint.model, joint.result, 1);
  });
  // The four extremes give the segments 0-1, 1-2, 2-3 and 3-0.
  EXPECT_TRUE(Contains(text, "   3-  0: ")) << text;
  EXPECT_EQ(joint.model->flags, 0);
  EXPECT_EQ(joint.model->dV, 0.0);
  Expect_Golden(text, "orvantextr/jointNMV_interaction_ipe300.txt");
  Free_JointNMV_Interaction(extremes);
  Free_JointNMV_Interaction(curve);
}

} // namespace
