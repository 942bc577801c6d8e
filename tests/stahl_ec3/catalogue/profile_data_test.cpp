// The generated profile files of the environment (DATA/ProfilData.bin and
// DATA/PROFIL), read with a small reader of their own: record sizes, sort
// orders, name fields, the value positions of both files and the section
// values of well-known sections against the published section tables.
#include "common/test_util.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const Data_Dir = TRELIX_ENV_DIR "/DATA";
const char Shape_Letters[] = "DUTLRKZEFO";

struct Catalogue_Rec {
  int shape, rotation, attribute, flags;
  std::string first, second;
  float v[39];
};

struct Profil_Rec {
  std::string field; // the 16 name bytes as stored
  std::string name;  // cut at the first blank
  float v[35];
  std::string code;
};

float Get_Float(const unsigned char *p) {
  uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                  static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  float x;
  memcpy(&x, &bits, sizeof(x));
  return x;
}

unsigned char Unrotate(unsigned char c, int n) {
  int k = (8 - n) & 7;
  return static_cast<unsigned char>((c << k) | (c >> ((8 - k) & 7)));
}

std::vector<Catalogue_Rec> Read_Catalogue(const std::string &bytes) {
  std::vector<Catalogue_Rec> out;
  for (size_t off = 0; off + 200 <= bytes.size(); off += 200) {
    const unsigned char *r = reinterpret_cast<const unsigned char *>(bytes.data()) + off;
    Catalogue_Rec c;
    c.shape = r[0] >> 4;
    c.rotation = r[0] & 15;
    c.attribute = r[3];
    c.flags = r[4];
    int l1 = r[1], l2 = r[2];
    std::string names;
    for (int i = 0; i < l1 + l2 && i < 39; i++)
      names += static_cast<char>(Unrotate(r[5 + i], c.rotation));
    c.first = names.substr(0, std::min<size_t>(l1, names.size()));
    c.second = names.size() > static_cast<size_t>(l1) ? names.substr(l1) : std::string();
    for (int i = 0; i < 39; i++) c.v[i] = Get_Float(r + 44 + 4 * i);
    out.push_back(c);
  }
  return out;
}

std::vector<Profil_Rec> Read_Profil(const std::string &bytes) {
  std::vector<Profil_Rec> out;
  for (size_t off = 0; off + 160 <= bytes.size(); off += 160) {
    const unsigned char *r = reinterpret_cast<const unsigned char *>(bytes.data()) + off;
    Profil_Rec p;
    p.field.assign(reinterpret_cast<const char *>(r), 16);
    p.name = p.field.substr(0, p.field.find(' '));
    for (int i = 0; i < 35; i++) p.v[i] = Get_Float(r + 16 + 4 * i);
    p.code.assign(reinterpret_cast<const char *>(r) + 156, 4);
    out.push_back(p);
  }
  return out;
}

int Folded_Compare(const std::string &a, const std::string &b) {
  for (size_t i = 0; i < a.size() && i < b.size(); i++) {
    int ca = tolower(static_cast<unsigned char>(a[i]));
    int cb = tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
  }
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

// Shape letter that the section library gives to a PROFIL name by its
// first characters.
char Family_Letter(const std::string &name) {
  char c = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
  char c2 = name.size() > 1 ? static_cast<char>(toupper(static_cast<unsigned char>(name[1]))) : 0;
  if (strchr("DHISW", c)) return 'D';
  if (c == 'T' || c == '1' || name[0] == '\xAB') return 'T';
  if (c == 'C' || c == 'U') return 'U';
  if (c == 'M' || (c == 'Q' && c2 == 'R')) return 'R';
  if (c == 'R') return c2 == 'R' ? 'R' : 'K';
  if (c == 'L') return 'L';
  return '?';
}

class ProfileDataFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    catalogue_bytes = Read_File_Bytes(std::string(Data_Dir) + "/ProfilData.bin");
    profil_bytes = Read_File_Bytes(std::string(Data_Dir) + "/PROFIL");
    catalogue = Read_Catalogue(catalogue_bytes);
    profil = Read_Profil(profil_bytes);
  }
  static const Catalogue_Rec *Find(const std::string &name) {
    for (const Catalogue_Rec &c : catalogue)
      if (c.first == name) return &c;
    return nullptr;
  }
  static const Profil_Rec *Find_Profil(const std::string &name) {
    for (const Profil_Rec &p : profil)
      if (p.name == name) return &p;
    return nullptr;
  }
  static std::string catalogue_bytes, profil_bytes;
  static std::vector<Catalogue_Rec> catalogue;
  static std::vector<Profil_Rec> profil;
};
std::string ProfileDataFiles::catalogue_bytes, ProfileDataFiles::profil_bytes;
std::vector<Catalogue_Rec> ProfileDataFiles::catalogue;
std::vector<Profil_Rec> ProfileDataFiles::profil;

TEST_F(ProfileDataFiles, SizesAreWholeRecordsAndBothFilesHoldTheSameSections) {
  ASSERT_FALSE(catalogue_bytes.empty());
  ASSERT_FALSE(profil_bytes.empty());
  EXPECT_EQ(0u, catalogue_bytes.size() % 200);
  EXPECT_EQ(0u, profil_bytes.size() % 160);
  EXPECT_LT(profil.size(), 2364u);
  // PROFIL alone carries the run of standard round tubes "R<d>X<t>".
  size_t tubes = 0;
  for (const Profil_Rec &p : profil) {
    float d = 0.0f, t = 0.0f;
    if (sscanf(p.name.c_str(), "R%fX%f", &d, &t) == 2) tubes++;
  }
  EXPECT_EQ(1237u, tubes);
  EXPECT_EQ(catalogue.size() + tubes, profil.size());
}

TEST_F(ProfileDataFiles, CatalogueIsSortedByTheNameFoldedToLowerCase) {
  ASSERT_GT(catalogue.size(), 1u);
  for (size_t i = 1; i < catalogue.size(); i++)
    EXPECT_LT(Folded_Compare(catalogue[i - 1].first, catalogue[i].first), 0)
        << catalogue[i - 1].first << " / " << catalogue[i].first;
  // The half sections (first byte 0xAB) come after every ASCII name.
  EXPECT_EQ('\xAB', catalogue.back().first[0]);
}

TEST_F(ProfileDataFiles, ProfilIsSortedByteByByte) {
  ASSERT_GT(profil.size(), 1u);
  for (size_t i = 1; i < profil.size(); i++)
    EXPECT_LT(memcmp(profil[i - 1].field.data(), profil[i].field.data(), 16), 0)
        << profil[i - 1].name << " / " << profil[i].name;
}

TEST_F(ProfileDataFiles, CatalogueNamesFitTheirFieldsAndCarryTheProfilName) {
  std::map<std::string, const Profil_Rec *> by_name;
  for (const Profil_Rec &p : profil) by_name[p.name] = &p;
  int rotations_seen = 0;
  for (const Catalogue_Rec &c : catalogue) {
    EXPECT_FALSE(c.first.empty());
    EXPECT_LE(c.first.size() + c.second.size(), 39u) << c.first;
    EXPECT_LE(c.rotation, 8) << c.first;
    EXPECT_LE(c.shape, 9) << c.first;
    EXPECT_EQ(0, c.attribute) << c.first;
    EXPECT_EQ(0, c.flags) << c.first;
    rotations_seen |= 1 << c.rotation;
    // The PROFIL name is the second name, or the first when they agree.
    std::string pname = c.second.empty() ? c.first : c.second;
    if (!c.second.empty()) {
      EXPECT_NE(c.second, c.first);
    }
    auto it = by_name.find(pname);
    ASSERT_NE(by_name.end(), it) << c.first;
    EXPECT_EQ(Shape_Letters[c.shape], it->second->code[3]) << c.first;
  }
  EXPECT_EQ(0x1ff, rotations_seen); // every rotation count 0..8 is used
}

TEST_F(ProfileDataFiles, ProfilNamesAreUpperCaseBlankPaddedAndNameTheirFamily) {
  for (const Profil_Rec &p : profil) {
    EXPECT_FALSE(p.name.empty());
    EXPECT_LE(p.name.size(), 15u) << p.name;
    for (size_t i = p.name.size(); i < 16; i++) EXPECT_EQ(' ', p.field[i]) << p.name;
    for (char ch : p.name)
      EXPECT_EQ(toupper(static_cast<unsigned char>(ch)), static_cast<unsigned char>(ch)) << p.name;
    EXPECT_EQ("   ", p.code.substr(0, 3)) << p.name;
    EXPECT_EQ(Family_Letter(p.name), p.code[3]) << p.name;
  }
}

TEST_F(ProfileDataFiles, EveryDefaultProfileNameIsThere) {
  for (const char *name : {"HE280A", "IPE200", "IPE300", "HE300B", "HE400A", "L 120 X 10",
                           "L 100 X 10", "L 150 X 90 X 12", "L 150 X 100 X 10", "\xAB IPE200",
                           "\xAB HE300A", "UPN200", "QRO 100 X 100 X 5", "MSH 100 X 100 X 5"})
    EXPECT_NE(nullptr, Find(name)) << name;
  for (const char *name : {"HE280A", "IPE200", "IPE300", "L120X10", "1/2IPE200", "1/2IPE600",
                           "1/2HE300A", "L150X90X12"})
    EXPECT_NE(nullptr, Find_Profil(name)) << name;
  const Catalogue_Rec *half = Find("\xAB IPE200");
  ASSERT_NE(nullptr, half);
  EXPECT_EQ("1/2IPE200", half->second);
  EXPECT_EQ(2, half->shape);
  const Catalogue_Rec *he = Find("HE280A");
  ASSERT_NE(nullptr, he);
  EXPECT_EQ("", he->second);
}

// Every PROFIL record holds the catalogue values at the positions the section
// library reads: 0-8 as they are, 9-26 from 10-27 (the radii of gyration, kept
// in mm in the catalogue, in cm), 27 from 29, 29-33 from 30-34.
TEST_F(ProfileDataFiles, ProfilValuesAreTheCatalogueValuesInTheLibraryOrder) {
  for (const Catalogue_Rec &c : catalogue) {
    const Profil_Rec *p = Find_Profil(c.second.empty() ? c.first : c.second);
    ASSERT_NE(nullptr, p) << c.first;
    for (int i = 0; i <= 8; i++) EXPECT_EQ(c.v[i], p->v[i]) << c.first << " " << i;
    for (int i = 9; i <= 26; i++) {
      float expect = (i == 11 || i == 12) ? c.v[i + 1] * 0.1f : c.v[i + 1];
      EXPECT_FLOAT_EQ(expect, p->v[i]) << c.first << " " << i;
    }
    EXPECT_EQ(c.v[29], p->v[27]);
    EXPECT_EQ(0.0f, p->v[28]);
    for (int i = 29; i <= 33; i++) EXPECT_EQ(c.v[i + 1], p->v[i]) << c.first << " " << i;
    EXPECT_EQ(0.0f, p->v[34]);
    // Both readers of the plastic moduli find them.
    EXPECT_EQ(c.v[17], c.v[18]) << c.first;
    EXPECT_EQ(c.v[22], c.v[23]) << c.first;
    for (int i : {24, 25, 26, 27, 29, 30, 31, 32, 33, 34}) EXPECT_GE(c.v[i], 0.0f) << c.first;
    EXPECT_GT(c.v[4], 0.0f) << c.first;
  }
}

struct Published {
  const char *name;
  double area, iy, iz, wply, it, iw; // cm², cm⁴, cm⁴, cm³, cm⁴, cm⁶ (0: not checked)
  double tol_it, tol_iw;             // relative tolerances of I_T and I_w
};

// Values of the published section tables (rolled sections EN 10365,
// cold-formed square hollow section EN 10219-2).
const Published Published_Values[] = {
    {"HE280A", 97.26, 13670, 4763, 1112, 62.10, 785.4e3, 0.01, 0.01},
    {"IPE200", 28.48, 1943, 142.4, 220.6, 6.98, 12.99e3, 0.01, 0.01},
    {"IPE300", 53.81, 8356, 603.8, 628.4, 20.12, 125.9e3, 0.01, 0.01},
    {"HE300B", 149.1, 25170, 8563, 1869, 185.0, 1688e3, 0.01, 0.01},
    // Sloped flanges (8 %): I_T and I_w of the tables within 1 %.
    {"UPN100", 13.5, 206, 29.3, 49.0, 2.81, 0.41e3, 0.01, 0.01},
    {"UPN200", 32.2, 1910, 148, 228, 11.9, 9.07e3, 0.01, 0.01},
    {"UPN300", 58.8, 8030, 495, 632, 37.4, 69.1e3, 0.01, 0.01},
    // Angle: I_T by the closed form of two legs and the root junction
    // (3.790 + 3.562 + 0.479 cm⁴); W_pl,y and I_w are not tabulated.
    {"L 120 X 10", 23.2, 313, 313, 0, 7.83, 0, 0.01, 0},
    {"MSH 100 X 100 X 5", 18.4, 271, 271, 64.6, 441, 0, 0.01, 0},
};

TEST_F(ProfileDataFiles, SectionValuesAgreeWithThePublishedTables) {
  for (const Published &e : Published_Values) {
    const Catalogue_Rec *c = Find(e.name);
    ASSERT_NE(nullptr, c) << e.name;
    const Profil_Rec *p = Find_Profil(c->second.empty() ? c->first : c->second);
    ASSERT_NE(nullptr, p) << e.name;
    struct {
      const char *what;
      double expect, tol;
      int cat, prof;
    } checks[] = {{"A", e.area, 0.01, 4, 4},       {"I_y", e.iy, 0.01, 10, 9},
                  {"I_z", e.iz, 0.01, 11, 10},     {"W_pl,y", e.wply, 0.01, 17, 17},
                  {"I_T", e.it, e.tol_it, 24, 23}, {"I_w", e.iw, e.tol_iw, 25, 24}};
    for (const auto &k : checks) {
      if (k.expect == 0) continue;
      EXPECT_NEAR(k.expect, c->v[k.cat], k.tol * k.expect) << e.name << " " << k.what;
      EXPECT_NEAR(k.expect, p->v[k.prof], k.tol * k.expect) << e.name << " PROFIL " << k.what;
    }
  }
}

// Centroid, principal axes and shear centre of the unsymmetric sections.
TEST_F(ProfileDataFiles, CentroidPrincipalAxesAndShearCentre) {
  const Catalogue_Rec *l = Find("L 120 X 10");
  ASSERT_NE(nullptr, l);
  EXPECT_NEAR(3.31, l->v[6], 0.01); // e from the back of each leg
  EXPECT_NEAR(3.31, l->v[7], 0.01);
  EXPECT_NEAR(1.0, l->v[8], 1e-5); // tan alpha of an equal angle
  EXPECT_NEAR(497, l->v[14], 0.01 * 497);
  EXPECT_NEAR(129, l->v[19], 0.01 * 129);
  EXPECT_NEAR(l->v[10] + l->v[11], l->v[14] + l->v[19], 0.01);

  const Catalogue_Rec *u = Find("L 150 X 100 X 10");
  ASSERT_NE(nullptr, u);
  EXPECT_NEAR(24.2, u->v[4], 0.01 * 24.2);
  EXPECT_NEAR(552, u->v[10], 0.01 * 552);
  EXPECT_NEAR(198, u->v[11], 0.01 * 198);
  EXPECT_NEAR(4.81, u->v[6], 0.02); // from the short leg's back
  EXPECT_NEAR(2.34, u->v[7], 0.02); // from the long leg's back
  EXPECT_NEAR(0.439, u->v[8], 0.003);
  EXPECT_NEAR(637, u->v[14], 0.01 * 637);
  EXPECT_NEAR(114, u->v[19], 0.01 * 114);

  const Catalogue_Rec *c = Find("UPN200");
  ASSERT_NE(nullptr, c);
  EXPECT_NEAR(2.01, c->v[7], 0.01); // centroid from the back of the web
  EXPECT_NEAR(10.0, c->v[6], 1e-5);
  EXPECT_NEAR(3.94, c->v[9], 0.025 * 3.94); // shear centre from the centroid
  EXPECT_NEAR(51.8, c->v[22], 0.01 * 51.8); // W_pl,z
  EXPECT_NEAR(27.0, c->v[20], 0.01 * 27.0); // W_el,z at the flange tips
  EXPECT_NEAR(8.0, c->v[37], 1e-6);         // flange slope in per cent
  EXPECT_NEAR(0.6, c->v[27], 1e-6);         // toe radius

  const Catalogue_Rec *h = Find("HE280A");
  ASSERT_NE(nullptr, h);
  EXPECT_NEAR(1013, h->v[15], 0.01 * 1013); // W_el,y
  EXPECT_NEAR(1013, h->v[16], 0.01 * 1013);
  EXPECT_NEAR(340.2, h->v[20], 0.01 * 340.2);       // W_el,z
  EXPECT_NEAR(518.1, h->v[22], 0.01 * 518.1);       // W_pl,z
  EXPECT_NEAR(11.86, h->v[12] * 0.1, 0.01 * 11.86); // i_y, stored in mm
  EXPECT_NEAR(2.4, h->v[26], 1e-6);                 // root radius
}

// Hollow sections: corner radii of the product standards (outer radius
// first), circular sections by the closed forms.
TEST_F(ProfileDataFiles, HollowSectionRadiiAndCircularClosedForms) {
  struct {
    const char *name;
    double ro, ri;
  } radii[] = {{"QRO 100 X 100 X 5", 0.75, 0.5},     // hot-finished: 1.5 t, t
               {"MSH 100 X 100 X 5", 1.0, 0.5},      // cold-formed, t <= 6: 2 t, t
               {"MSH 200 X 100 X 8", 2.0, 1.2},      // 6 < t <= 10: 2.5 t, 1.5 t
               {"MSH 200 X 100 X 12.5", 3.75, 2.5}}; // t > 10: 3 t, 2 t
  for (const auto &e : radii) {
    const Catalogue_Rec *r = Find(e.name);
    ASSERT_NE(nullptr, r) << e.name;
    EXPECT_EQ(4, r->shape) << e.name;
    EXPECT_NEAR(e.ro, r->v[26], 1e-6) << e.name;
    EXPECT_NEAR(e.ri, r->v[27], 1e-6) << e.name;
  }

  const Catalogue_Rec *c = Find("RO 168.3 X 5");
  ASSERT_NE(nullptr, c);
  double d = 16.83, di = 16.83 - 1.0, pi = 3.14159265358979;
  double i = pi / 64 * (pow(d, 4) - pow(di, 4));
  EXPECT_NEAR(pi / 4 * (d * d - di * di), c->v[4], 1e-3);
  EXPECT_NEAR(i, c->v[10], 1e-2);
  EXPECT_NEAR(2 * i, c->v[24], 2e-2);
  EXPECT_NEAR((pow(d, 3) - pow(di, 3)) / 6, c->v[17], 1e-2);
  EXPECT_EQ(5, c->shape);
}

} // namespace
