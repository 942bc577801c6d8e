// The legacy national-annex list and the inline block ACTIV_NAD_EC2 of old
// joint data files: which known set the inline parameters name.
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_ec0.h"
#include "nad/nad_legacy.h"

namespace {

// Parameters of one legacy set as its text blocks give them.
struct Legacy_Values {
  double gamma_M0 = 1.0;
  int ec3_variant = 0;
  double gamma_c = 1.5;
  double gamma_M_solid = 1.3;
  double gamma_G = 1.35; // persistent gamma_G,sup of EN 1990
};

// EN 1992, EN 1993, EN 1995 and EN 1990 blocks in their legacy form.
std::string Legacy_Blocks(const Legacy_Values &v) {
  FILE *stream = tmpfile();
  NAD_EC2_Record ec2;
  memset(&ec2, 0, sizeof ec2);
  Init_NAD_EC2_Standard(&ec2);
  ec2.gamma_c[NAD_EC2_PERSISTENT] = v.gamma_c;
  Write_NAD_EC2_Record(stream, &ec2);
  NAD_EC3_Record ec3;
  Init_NAD_EC3_Standard(&ec3);
  ec3.ec3_1.gamma_M0 = v.gamma_M0;
  // The variant word travels in the heading line, not in the block written after it.
  fprintf(stream, " EC3 Parameter %d\n", v.ec3_variant);
  Write_NAD_EC3_Record(stream, &ec3);
  NAD_EC5_Record ec5;
  Init_NAD_EC5_Standard(&ec5);
  ec5.gamma_M_solid = v.gamma_M_solid;
  fprintf(stream, " EC5 Parameter\n");
  Write_NAD_EC5_Record(stream, &ec5);
  // EN 1990: version 1, 28 pairs and 12 triples of the standard values.
  NAD_EC0_Record ec0;
  Init_NAD_EC0_Standard(&ec0);
  ec0.value[0] = v.gamma_G;
  fprintf(stream, "\n Lastfaktoren 1\n");
  // Fills the file from the first 56 values of the record, two to a line and rounded to two
  // decimals.
  for (int i = 0; i < 28; i++)
    fprintf(stream, " %.2f %.2f\n", ec0.value[2 * i], ec0.value[2 * i + 1]);
  for (int c = 0; c < 12; c++) {
    // The record keeps four numbers per category, but the legacy form has three, so the step is 4
    // while only the first three are written.
    const double *psi = ec0.value + NAD_EC0_BUILDING_PSI + 4 * c;
    fprintf(stream, " %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  }
  std::string text = Stream_Bytes(stream);
  fclose(stream);
  return text;
}

std::string Legacy_Entry(int code, const char *name, const Legacy_Values &v) {
  return "#NAD " + std::to_string(code) + " \xAE" + name + "\xAF\n" + Legacy_Blocks(v);
}

// The list is global state that is loaded once and then kept. It is freed before and after each
// test, so a test must write its file before the first call that loads the list.
class NadLegacy : public ::testing::Test {
protected:
  Temp_Dir dir;
  Scoped_Env dram{"DRAM", dir.path().c_str()};
  void SetUp() override { Free_Legacy_NAD_List(); }
  void TearDown() override { Free_Legacy_NAD_List(); }

  void Write_List(const std::string &text) {
    ASSERT_TRUE(Write_File_Bytes(dir.file("NADs-EC2.DEF"), text));
  }

  // Reads an old joint data file whose tail holds the inline block.
  int Read_Joint_File(const std::string &body) {
    FILE *file = tmpfile();
    // Lines before and after the block make sure that the reader searches for the tag instead of
    // expecting it at the start.
    std::string text = "ALTE EINGABE\n 1 2 3\n" + body + "\nENDE\n";
    fwrite(text.data(), 1, text.size(), file);
    // The stream is passed on with its position at the end, so the reader has to go back to the
    // beginning itself.
    int result = Read_ACTIV_NAD_EC2(file);
    fclose(file);
    return result;
  }
  int Read_Inline(const Legacy_Values &v) {
    return Read_Joint_File("ACTIV_NAD_EC2\n" + Legacy_Blocks(v));
  }
};

TEST_F(NadLegacy, ListHoldsStandardNodeAndTheSetsOfTheFile) {
  Legacy_Values alpha;
  alpha.gamma_M0 = 1.05;
  alpha.gamma_G = 1.40;
  Legacy_Values germany;
  germany.gamma_M0 = 1.00;
  germany.ec3_variant = 1;
  Write_List("Kopf\n" + Legacy_Entry(4, "Alpha", alpha) +
             Legacy_Entry(18, "Deutschland mit langem Namen", germany));

  Legacy_NAD *found = Read_Legacy_NAD_List();
  // One built-in standard node plus the two entries of the file.
  ASSERT_EQ(Legacy_NADs.count, 3);
  const Legacy_NAD *first = Legacy_NADs.first;
  EXPECT_EQ(first->code, 19);
  EXPECT_EQ(first->kind, LEGACY_NAD_KIND_FIRST);
  EXPECT_STREQ(first->name, "EC-Standardparameter");
  const Legacy_NAD *a = first->next;
  EXPECT_EQ(a->code, 4);
  EXPECT_EQ(a->kind, LEGACY_NAD_KIND_LIST);
  EXPECT_STREQ(a->name, "Alpha");
  EXPECT_DOUBLE_EQ(a->ec3.ec3_1.gamma_M0, 1.05);
  EXPECT_DOUBLE_EQ(a->gamma_F[0], 1.40);
  EXPECT_DOUBLE_EQ(a->gamma_F[2], 1.50);  // variable loads, persistent
  EXPECT_DOUBLE_EQ(a->psi[0], 0.7);       // psi0 of category A
  // Here the factors lie three to a category, so the third number of category 6 is at index 20.
  // The EN 1990 record uses four per category.
  EXPECT_DOUBLE_EQ(a->psi[3 * 6 + 2], 0); // psi2 of snow up to 1000 m
  EXPECT_DOUBLE_EQ(a->psi[3 * 7 + 2], 0.2);
  ASSERT_NE(found, nullptr);
  // The list also returns its active node, here the entry with code 18 and not the first one.
  EXPECT_EQ(found->code, 18);
  EXPECT_STREQ(found->name, "Deutschland mit langem Na"); // 25 characters
  EXPECT_EQ(found->ec3.variant, 1);
  EXPECT_EQ(Legacy_NADs.active, found);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "Deutschland mit langem Na");
}

TEST_F(NadLegacy, WithoutListStandardParametersNameTheStandardSet) {
  // Asking for the name is enough to load the list; without a file it holds just the standard
  // node.
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
  EXPECT_EQ(Legacy_NADs.count, 1);
  EXPECT_EQ(Read_Inline(Legacy_Values()), 1);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
  EXPECT_EQ(Legacy_NADs.count, 1); // the inline node was removed again
}

TEST_F(NadLegacy, InlineParametersMatchAUserSetOrStayLocal) {
  Legacy_Values alpha;
  alpha.gamma_M0 = 1.05;
  Legacy_Values beta;
  beta.gamma_c = 1.45;
  Write_List(Legacy_Entry(4, "Alpha", alpha) + Legacy_Entry(5, "Beta", beta));

  EXPECT_EQ(Read_Inline(beta), 1);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "Beta");
  // The node made for the inline block is dropped again once a known set matches, so the count
  // stays at 3.
  EXPECT_EQ(Legacy_NADs.count, 3);

  // Within the tolerance of 0.0001 the EN 1993 factors still match.
  Legacy_Values near_alpha = alpha;
  // The difference to 1.05 is 0.00005.
  near_alpha.gamma_M0 = 1.05005;
  EXPECT_EQ(Read_Inline(near_alpha), 1);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "Alpha");

  struct Case {
    const char *what;
    Legacy_Values values;
  };
  // Each copy of Alpha is changed in one block only, so each of the four blocks must be able to
  // prevent the match by itself.
  Legacy_Values ec3 = alpha, ec2 = alpha, ec5 = alpha, ec0 = alpha;
  ec3.gamma_M0 = 1.06;
  ec2.gamma_c = 1.4;
  ec5.gamma_M_solid = 1.25;
  ec0.gamma_G = 1.40;
  const Case unknown[] = {{"EN 1993", ec3}, {"EN 1992", ec2}, {"EN 1995", ec5}, {"EN 1990", ec0}};
  // Grows from 3 to 7, because each unknown block adds a node that stays.
  int count = Legacy_NADs.count;
  for (const Case &c : unknown) {
    EXPECT_EQ(Read_Inline(c.values), 1) << c.what;
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "lokale Definitionen") << c.what;
    EXPECT_EQ(Legacy_NADs.active->code, 17);
    EXPECT_EQ(Legacy_NADs.active->kind, LEGACY_NAD_KIND_INLINE);
    EXPECT_EQ(Legacy_NADs.count, ++count) << c.what; // the local node stays
  }
  // A later file with the same parameters finds the local node.
  EXPECT_EQ(Read_Inline(ec3), 1);
  // All local nodes have the same name, so only the unchanged count shows that an existing node
  // was found again.
  EXPECT_EQ(Legacy_NADs.count, count);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "lokale Definitionen");
}

TEST_F(NadLegacy, GermanVariantWordsMatchWhateverTheValues) {
  Legacy_Values german;
  // The variant words are 1 in the list and 2 in the file, and gamma_M0 and gamma_c differ too.
  // The match rests on the variant words alone.
  german.ec3_variant = 1;
  german.gamma_M0 = 1.1;
  Write_List(Legacy_Entry(18, "Deutschland", german));
  Legacy_Values other;
  other.ec3_variant = 2;
  other.gamma_c = 1.3;
  EXPECT_EQ(Read_Inline(other), 1);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "Deutschland");
}

TEST_F(NadLegacy, JointFileWithoutBlockChangesNothing) {
  // The tag shares its beginning with the one searched for but is a different word. The literal is
  // split because the D and e of the name are hexadecimal digits and would become part of the \xAE
  // escape.
  EXPECT_EQ(Read_Joint_File("ACTIV_NADNAME\n\xAE"
                            "Deutschland\xAF\n"),
            0);
  EXPECT_EQ(Legacy_NADs.count, 1);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadLegacy, InlineBlockWithoutLoadFactorsKeepsTheirStandardValues) {
  // The EN 1990 part is read only behind the word "Lastfaktoren".
  std::string blocks = Legacy_Blocks(Legacy_Values());
  // The replacement line has the same shape as the real heading but another word. If its 9.9 were
  // read, the block would no longer match the standard set.
  std::string cut = blocks.substr(0, blocks.find(" Lastfaktoren")) + " Andere 1 9.9 9.9\n";
  EXPECT_EQ(Read_Joint_File("ACTIV_NAD_EC2\n" + cut), 1);
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
}

// A load factor that is no number ends the EN 1990 part: it is not taken,
// so it cannot compare equal to the factor of a known set.
TEST_F(NadLegacy, LoadFactorThatIsNoNumberMatchesNoSet) {
  Legacy_Values alpha;
  alpha.gamma_M0 = 1.05;
  alpha.gamma_G = 1.40;
  Write_List(Legacy_Entry(4, "Alpha", alpha));
  // Every comparison with a NaN is false, so a test of the form "difference greater than 0.0001"
  // would treat it as equal to any factor. Infinity is covered as the second case.
  for (double bad : {std::nan(""), HUGE_VAL}) {
    Legacy_Values inline_values = alpha;
    inline_values.gamma_G = bad; // written as "nan" or "inf"
    EXPECT_EQ(Read_Inline(inline_values), 1);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "lokale Definitionen") << bad;
    for (double f : Legacy_NADs.active->gamma_F) EXPECT_TRUE(std::isfinite(f)) << bad;
    // With 1.35 kept, the block differs from Alpha's 1.40 and becomes a local definition.
    EXPECT_DOUBLE_EQ(Legacy_NADs.active->gamma_F[0], 1.35); // the standard value stays
  }
}

TEST_F(NadLegacy, EmptyListHasNoName) {
  // Marks the still empty list as loaded, so the name is looked up without reading a file or
  // adding the standard node.
  Legacy_NADs.loaded = 1;
  EXPECT_STREQ(Get_Legacy_NAD_Name(), "*** unbekannt ***");
}

TEST(NadLegacyCompare, En1992Rules) {
  NAD_EC2_Record a;
  memset(&a, 0, sizeof a);
  Init_NAD_EC2_Standard(&a);
  struct Case {
    const char *what;
    // A plain function pointer is enough, since lambdas without a capture convert to it.
    void (*change)(NAD_EC2_Record *);
    int expected;
  };
  const Case cases[] = {
      {"equal", [](NAD_EC2_Record *) {}, 0},
      {"gamma_c within 0.0001", [](NAD_EC2_Record *r) { r->gamma_c[0] += 0.00005; }, 0},
      {"gamma_c beyond 0.0001", [](NAD_EC2_Record *r) { r->gamma_c[0] += 0.0002; }, 1},
      {"last bridge real", [](NAD_EC2_Record *r) { r->r_inf_post = 0.8; }, 1},
      {"first real", [](NAD_EC2_Record *r) { r->c_min_dur[0] = 1; }, 1},
      {"form int", [](NAD_EC2_Record *r) { r->br_form_nu1 = 1; }, 1},
      {"unlabelled int", [](NAD_EC2_Record *r) { r->unlabelled_int = 3; }, 1},
      {"variant word", [](NAD_EC2_Record *r) { r->variant = 1; }, 1},
      {"unlabelled reals 36 and 78",
       [](NAD_EC2_Record *r) { r->unlabelled_real_36 = r->unlabelled_real_78 = 5; }, 0},
      {"version 0 hides everything",
       [](NAD_EC2_Record *r) {
         // One record with version 0 makes the comparison return equal, whatever the other fields
         // hold.
         r->version = 0;
         r->gamma_c[0] = 2;
         r->variant = 1;
       },
       0},
  };
  for (const Case &c : cases) {
    NAD_EC2_Record b = a;
    c.change(&b);
    EXPECT_EQ(Compare_NAD_EC2_Record(&a, &b), c.expected) << c.what;
    // Compared both ways round, because the result must not depend on which record comes first.
    EXPECT_EQ(Compare_NAD_EC2_Record(&b, &a), c.expected) << c.what;
  }
}

// Unlike the EN 1992 comparison there is no tolerance: a change of 1e-9 already counts as a
// difference.
TEST(NadLegacyCompare, En1995Rules) {
  NAD_EC5_Record a;
  Init_NAD_EC5_Standard(&a);
  struct Case {
    const char *what;
    void (*change)(NAD_EC5_Record *);
    int expected;
  };
  const Case cases[] = {
      {"equal", [](NAD_EC5_Record *) {}, 0},
      {"real compared exactly", [](NAD_EC5_Record *r) { r->gamma_M_solid += 1e-9; }, 1},
      {"k_mod", [](NAD_EC5_Record *r) { r->k_mod[4][2] = 1.0; }, 1},
      {"last real", [](NAD_EC5_Record *r) { r->gamma_M_clt = 1.25; }, 1},
      {"switch", [](NAD_EC5_Record *r) { r->na7_holes = 1; }, 1},
      {"k_cr form", [](NAD_EC5_Record *r) { r->k_cr_form = 2; }, 1},
      {"w_net,fin combination", [](NAD_EC5_Record *r) { r->w_net_fin_comb = 2; }, 1},
      {"variant word", [](NAD_EC5_Record *r) { r->variant = 1; }, 1},
      {"gamma_M fire not compared", [](NAD_EC5_Record *r) { r->gamma_M_fire = 1.2; }, 0},
      {"further switch not compared", [](NAD_EC5_Record *r) { r->further_switch = 0; }, 0},
      {"version 9 hides everything",
       [](NAD_EC5_Record *r) {
         // The same change to 2 is hidden at version 9 and reported at version 10, which sets the
         // limit between them. A differing version alone does not count as a difference.
         r->version = 9;
         r->gamma_M_solid = 2;
       },
       0},
      {"version 10 compares",
       [](NAD_EC5_Record *r) {
         r->version = 10;
         r->gamma_M_solid = 2;
       },
       1},
  };
  for (const Case &c : cases) {
    // Each case changes a fresh copy, so the cases do not add up.
    NAD_EC5_Record b = a;
    c.change(&b);
    EXPECT_EQ(Compare_NAD_EC5_Record(&a, &b), c.expected) << c.what;
    EXPECT_EQ(Compare_NAD_EC5_Record(&b, &a), c.expected) << c.what;
  }
}

} // namespace
