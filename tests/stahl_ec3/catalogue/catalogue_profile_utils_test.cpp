// Catalogue profile utilities: the shear areas of every type family by hand,
// HE 200 B of the generated catalogue, and the once-only installed test of
// the section modeller.
#include "common/test_util.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "stahl_ec3/catalogue/catalogue_profile_utils.h"

namespace {

Catalogue_Profile_Node Node_Of(int type) {
  // h 200, b 100, t_w 5.6, t_f 8.5, r 12, A 2850.
  Catalogue_Profile_Node node;
  memset(&node, 0, sizeof node);
  node.attribute = type;
  node.values[0] = 200;
  node.values[1] = 100;
  node.values[2] = 5.6f;
  node.values[3] = 8.5f;
  node.values[4] = 2850;
  node.values[26] = 12;
  return node;
}

struct Shear_Case {
  int type;
  int result;
  double web, flanges, parallel_web;
};

TEST(CatalogueShearAreas, EveryTypeFamilyByHand) {
  const double chs = 2850 * 0.6366197723677421;
  const Shear_Case cases[] = {
      // I and H: 5.6 (200 - 17); 2 100 8.5; 2850 - 1700 + (5.6 + 24) 8.5.
      {1, 1, 1024.8, 1700, 1401.6},
      {14, 1, 1024.8, 1700, 1401.6},
      {58, 1, 1024.8, 1700, 1401.6},
      // Channels: one root radius, 2850 - 1700 + (5.6 + 12) 8.5.
      {15, 1, 1024.8, 1700, 1299.6},
      {59, 1, 1024.8, 1700, 1299.6},
      // T: 5.6 (200 - 8.5); 100 8.5; 2850 - 850 + 29.6 8.5 / 2.
      {19, 1, 1072.4, 850, 2125.8},
      {50, 1, 1072.4, 850, 2125.8},
      {24, 1, 0, chs, chs},
      {44, 1, 0, chs, chs},
      // Rectangular hollow: A b / (b + h), A h / (b + h).
      {26, 1, 0, 950, 1900},
      {43, 1, 0, 950, 1900},
      {32, 1, 0, 850, 1700},
      {60, 1, 0, 850, 1700},
      {30, 1, 0, 0, 0},
      {57, 1, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {61, 0, 0, 0, 0},
      {-1, 0, 0, 0, 0},
  };
  for (const Shear_Case &c : cases) {
    SCOPED_TRACE(c.type);
    Catalogue_Profile_Node node = Node_Of(c.type);
    double aw = -1, avy = -1, avz = -1;
    EXPECT_EQ(Get_Catalogue_Profile_Shear_Areas(&node, &aw, &avy, &avz), c.result);
    EXPECT_NEAR(aw, c.web, 1e-4);
    EXPECT_NEAR(avy, c.flanges, 1e-4);
    EXPECT_NEAR(avz, c.parallel_web, 1e-4);
  }
  double aw = -1, avy = -1, avz = -1;
  EXPECT_EQ(Get_Catalogue_Profile_Shear_Areas(nullptr, &aw, &avy, &avz), 0);
  EXPECT_EQ(aw + avy + avz, 0.0);
}

// Records without a type code take their shape letter's family; a round bar
// has none.
TEST(CatalogueShearAreas, ShapeLetterWithoutTypeCode) {
  struct Case {
    int shape;
    int known;
    double avz; // h 200, b 100, tw 5.6, tf 8.5, r 12, A 2850
  };
  static const Case cases[] = {{'D', 1, 1401.6},
                               {'U', 1, 2850 - 1700 + (5.6 + 12) * 8.5},
                               {'T', 1, 2850 - 850 + (5.6 + 24) * 8.5 / 2},
                               {'K', 1, 2850 * 0.6366197723677421},
                               {'R', 1, 2850 * 200.0 / 300.0},
                               {'L', 1, 8.5 * 200},
                               {'F', 1, 8.5 * 200},
                               {'O', 0, 0.0},
                               {'Z', 0, 0.0}};
  for (const Case &c : cases) {
    Catalogue_Profile_Node node = Node_Of(0);
    node.shape = c.shape;
    double aw, avy, avz;
    EXPECT_EQ(Get_Catalogue_Profile_Shear_Areas(&node, &aw, &avy, &avz), c.known) << char(c.shape);
    EXPECT_NEAR(avz, c.avz, 1e-3) << char(c.shape);
  }
}

TEST(CatalogueShearAreas, HE200BOfTheCatalogue) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Reset_Profile_Catalogue_State();
  const Catalogue_Profile_Node *found = Find_Catalogue_Profile("HE200B");
  ASSERT_NE(found, nullptr);
  Catalogue_Profile_Node node = *found;
  // The bundled records carry no type code: the shape letter D (an I-family
  // code) decides.
  double aw, avy, avz;
  EXPECT_EQ(node.attribute, 0);
  EXPECT_EQ(node.shape, 'D');
  EXPECT_EQ(Get_Catalogue_Profile_Shear_Areas(&node, &aw, &avy, &avz), 1);
  // A 78.08 - 2 20 1.5 + (0.9 + 2 1.8) 1.5 = 24.83 cm².
  EXPECT_NEAR(avz, 24.83, 24.83 * 0.001);
  EXPECT_NEAR(avy, 60.0, 1e-4);
  EXPECT_NEAR(aw, 0.9 * 17.0, 1e-4);
  Reset_Profile_Catalogue_State();
}

void Make_Modeller(const Temp_Dir &exec) {
  mkdir(exec.file("Sektan").c_str(), 0755);
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan") + "/Fasrin.exe", "x"));
}

TEST(SectionModellerInstalled, LooksOnceWhetherPresentOrNot) {
  {
    Temp_Dir exec;
    Scoped_Env var("EXEC", exec.path().c_str());
    Reset_Section_Modeller_Installed();
    EXPECT_EQ(Is_Section_Modeller_Installed(), 0);
    Make_Modeller(exec);
    EXPECT_EQ(Is_Section_Modeller_Installed(), 0); // not looked at again
    Reset_Section_Modeller_Installed();
    EXPECT_EQ(Is_Section_Modeller_Installed(), 1);
    remove((exec.file("Sektan") + "/Fasrin.exe").c_str());
    EXPECT_EQ(Is_Section_Modeller_Installed(), 1);
  }
  {
    Scoped_Env var("EXEC", nullptr);
    Reset_Section_Modeller_Installed();
    EXPECT_EQ(Is_Section_Modeller_Installed(), 0);
  }
  Reset_Section_Modeller_Installed();
}

} // namespace
