// Section values of a requested section: the thin-walled model of the
// section is built, centred, mirrored and placed, analysed, and its stress
// points and plate elements are kept until the next section; the cache of
// the last computed section makes a repeated request free.
#include "orvantextr/querschnittswerte.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "orvantextr/centreline_models.h"
#include "orvantextr/profil.h"
#include "orvantextr/qimport.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/catalogue/profile_outline.h"
#include "zeklib/zekscan.h"
#include "zeklib/zektext.h"

// Computes one requested section at a time and leaves its results in the global Querschnittswerte
// and in DWQB_Model_State, so each newly computed section replaces the one before.
// Calc_Querschnittswerte condenses the request into a key and compares it with
// Querschnittswerte_Cache_Key. On a miss it either writes stress points straight from given values
// or builds, moves and analyses a line model and copies the grid's unit coefficients.
// Calc_Stress_Point_Extremes then combines those coefficients with actual forces.
// Get_Querschnittswerte_Element reads the sigma values left by that step, so it has to be called
// after it.
static void Init_Querschnittswerte_Key(DWQB_Section_Key *key) {
  // Zeroing the whole record also clears the tail of the name field, which the catalogue branch of
  // Calc_Querschnittswerte compares over its full size with memcmp.
  memset(key, 0, sizeof(*key));
  key->fixed.code = 99999;
  key->fixed.mirror = ' ';
}

DWQB_Section_Key Make_Querschnittswerte_Key_Template(void) {
  DWQB_Section_Key key;
  Init_Querschnittswerte_Key(&key);
  return key;
}

// Key of the section whose results are held. The template's code 99999 stands for no section until
// the first request replaces it.
DWQB_Section_Key Querschnittswerte_Cache_Key = Make_Querschnittswerte_Key_Template();

// A section_kind of 0 marks the absence of a valid result: the failure paths of
// Calc_Querschnittswerte set it, and a cache hit that finds it returns 1.
Querschnittswerte_State Querschnittswerte;

// cos 1 and sin 0 of the principal angle before the first section.
static int Init_Querschnittswerte_Angle(void) {
  Querschnittswerte.cos_alpha = 1.0;
  Querschnittswerte.sin_alpha = 0.0;
  return 1;
}
// Exists to run the initialiser before the first request. It has to stay below the definition of
// Querschnittswerte, since objects of one source file are initialised in the order of their
// definition.
[[maybe_unused]] static int Querschnittswerte_Angle_Ready = Init_Querschnittswerte_Angle();

// Bits read by Apply_Settings_Values: 0x2 to 0x10 choose catalogue values, 0x2000 to 0x10000
// choose formula values.
static uint32_t Querschnittswerte_Settings = 0;

// Changing the code alone is enough to part the held key from a real request. It also stops the
// reuse of catalogue values, which asks for a cached code of 0. The results themselves stay
// readable.
void Invalidate_Querschnittswerte_Cache(void) {
  Querschnittswerte_Cache_Key.fixed.code = 99999;
}

// The word is read only while a model is being built, and storing it does not drop the cache. Call
// Invalidate_Querschnittswerte_Cache as well if the section already held is to be computed under
// the new settings.
void Set_Querschnittswerte_Settings(uint32_t settings) {
  Querschnittswerte_Settings = settings;
}

uint32_t Get_Querschnittswerte_Settings(void) {
  return Querschnittswerte_Settings;
}

// ---------------------------------------------------------------- helpers

static double Reciprocal(double x) {
  // A missing modulus or area of 0 gives a coefficient of 0, so that force adds no stress instead
  // of an infinite one.
  return x != 0.0 ? 1.0 / x : 0.0;
}

// Shift by (dy, dz), then turn by the angle: the motion of Move_DWQB_Model.
static void Move_Point(double *y, double *z, double dy, double dz, double c, double s) {
  // Both shifted coordinates are taken before either output is written, as each result needs both.
  // With no shift and a quarter turn, (1, 0) goes to (0, 1).
  double a = *y + dy, b = *z + dz;
  *y = c * a - s * b;
  *z = s * a + c * b;
}

// Moves the float copies of the nodes in the description table. Each call has to repeat the
// arguments of a Move_DWQB_Model call, or the table and the analysed model would lie in different
// places.
static void Move_Table_Nodes(double dy, double dz, double angle) {
  DWQB_Model_Table &t = DWQB_Model_State.section.table;
  double c = std::cos(angle), s = std::sin(angle);
  int n = t.node_count < DWQB_Table_Max ? t.node_count : DWQB_Table_Max;
  for (int i = 0; i < n; i++) {
    double y = t.node_y[i], z = t.node_z[i];
    Move_Point(&y, &z, dy, dz, c, s);
    t.node_y[i] = (float)y;
    t.node_z[i] = (float)z;
  }
}

// Kind changes of the flat and round bars.
static uint32_t Bar_Section_Kind(uint32_t kind) {
  // Under the changed kinds Transform_Section_Forces merges both shear forces into VZ and takes
  // the torsion without sign. The RESULTANT_P kind still turns the moments into the principal
  // axes, as PRINCIPAL does.
  if (kind == SECTION_KIND_PLAIN) return SECTION_KIND_RESULTANT;
  if (kind == SECTION_KIND_PRINCIPAL) return SECTION_KIND_RESULTANT_P;
  return kind;
}

// Clears everything that belongs to one section, the DWQB model included. The run counter, the
// settings word and the cache key are left alone.
static void Reset_Querschnittswerte_Results(void) {
  Querschnittswerte_State &q = Querschnittswerte;
  q.section_kind = 0;
  q.point_count = 0;
  q.element_count = 0;
  memset(q.points, 0, sizeof(q.points));
  memset(q.elements, 0, sizeof(q.elements));
  memset(&q.extremes, 0, sizeof(q.extremes));
  // An angle of zero, which stays in force for sections from given values because they never reach
  // Take_Grid_Results.
  q.cos_alpha = 1.0;
  q.sin_alpha = 0.0;
  q.simplified_model = 0;
  Reset_DWQB_Model();
}

static void Set_Stress_Point(int i, double y, double z, double cN, double cMy, double cMz,
                             double cVy, double cVz, double cT) {
  Querschnittswerte_Stress_Point &p = Querschnittswerte.points[i];
  // Clearing first leaves c_B, c_Tw and the stresses at 0, since the arguments do not cover them.
  memset(&p, 0, sizeof(p));
  p.y = y;
  p.z = z;
  p.c_N = cN;
  p.c_My = cMy;
  p.c_Mz = cMz;
  p.c_Vy = cVy;
  p.c_Vz = cVz;
  p.c_T = cT;
}

// Given values: the section record and the stress points from the profile
// values (area, moduli, extents), no thin-walled analysis.
static void Apply_Given_Values(const float *pf, uint32_t kind, const DWQB_Section_Key *key) {
  double p[17];
  for (int i = 0; i < 17; i++) p[i] = pf[i];
  double *v = DWQB_Model_State.section.values.v;
  v[DWQB_V_A] = p[0];
  v[DWQB_V_YC] = p[11];
  v[DWQB_V_ZC] = p[12];
  // The given axes count as the principal ones, so the u and v values repeat those of y and z.
  v[DWQB_V_IY] = v[DWQB_V_IU] = p[1];
  v[DWQB_V_IZ] = v[DWQB_V_IV] = p[5];
  v[DWQB_V_WU_VMAX] = p[2];
  v[DWQB_V_WU_VMIN] = p[3];
  v[DWQB_V_ZMIN] = p[15];
  v[DWQB_V_ZMAX] = p[16];
  double ty = p[14] - p[13], tz = p[16] - p[15];
  // The smaller overall extent serves as the greatest thickness: a bar of 100 by 10 gets 10.
  v[DWQB_V_TMAX] = ty < tz ? ty : tz;
  double ymin = p[13], ymax = p[14], zmin = p[15], zmax = p[16];
  double rA = Reciprocal(p[0]);
  Querschnittswerte_State &q = Querschnittswerte;
  // These kinds get four corner points with coefficients for both bending axes, both shear forces
  // and torsion. Other kinds get two points on the z axis that respond to N, My and Vz only.
  if (kind == 1 || kind == 2 || (kind >= 5 && kind <= 7)) {
    v[DWQB_V_WV_UMAX] = p[6];
    v[DWQB_V_WV_UMIN] = p[7];
    v[DWQB_V_IT] = p[10];
    v[DWQB_V_YMIN] = p[13];
    v[DWQB_V_YMAX] = p[14];
    double cVy, cVz;
    if (kind >= 5) {
      // Peak of the parabolic shear stress in a rectangle, 1.5·V/A; an area of 20 gives 0.075 per
      // unit force.
      cVy = cVz = 1.5 * rA;
    } else {
      cVy = Reciprocal(p[8]);
      cVz = Reciprocal(p[4]);
    }
    double cT = Reciprocal(p[9]);
    // The modulus for zmin is stored negative when the values come directly from the request, so a
    // positive My gives opposite signs at zmax and zmin.
    double cMy_max = Reciprocal(p[2]), cMy_min = Reciprocal(p[3]);
    double cMz_max = Reciprocal(p[6]), cMz_min = Reciprocal(p[7]);
    Set_Stress_Point(0, ymax, zmax, rA, cMy_max, cMz_max, cVy, cVz, cT);
    Set_Stress_Point(1, ymin, zmax, rA, cMy_max, cMz_min, cVy, cVz, cT);
    Set_Stress_Point(2, ymax, zmin, rA, cMy_min, cMz_max, cVy, cVz, cT);
    Set_Stress_Point(3, ymin, zmin, rA, cMy_min, cMz_min, cVy, cVz, cT);
    q.point_count = 4;
  } else {
    Set_Stress_Point(0, 0.0, zmax, rA, Reciprocal(p[2]), 0.0, 0.0, Reciprocal(p[4]), 0.0);
    Set_Stress_Point(1, 0.0, zmin, rA, Reciprocal(p[3]), 0.0, 0.0, Reciprocal(p[4]), 0.0);
    q.point_count = 2;
  }

  // Only positions are moved here. The inertias, moduli and stress coefficients keep referring to
  // the section's own axes.
  if (key->fixed.placed) {
    double c = std::cos(key->fixed.angle), s = std::sin(key->fixed.angle);
    double y0 = key->fixed.y0, z0 = key->fixed.z0;
    Move_Point(&v[DWQB_V_YC], &v[DWQB_V_ZC], y0, z0, c, s);
    Move_Point(&v[DWQB_V_YM], &v[DWQB_V_ZM], y0, z0, c, s);
    // The extents are taken anew from the moved points, because a turn changes which corner is
    // outermost: 4 by 2 turned by a quarter becomes 2 by 4.
    double lo_y = 0, hi_y = 0, lo_z = 0, hi_z = 0;
    for (int i = 0; i < q.point_count; i++) {
      Querschnittswerte_Stress_Point &pt = q.points[i];
      Move_Point(&pt.y, &pt.z, y0, z0, c, s);
      if (i == 0 || pt.y < lo_y) lo_y = pt.y;
      if (i == 0 || pt.y > hi_y) hi_y = pt.y;
      if (i == 0 || pt.z < lo_z) lo_z = pt.z;
      if (i == 0 || pt.z > hi_z) hi_z = pt.z;
    }
    v[DWQB_V_YMIN] = lo_y;
    v[DWQB_V_YMAX] = hi_y;
    v[DWQB_V_ZMIN] = lo_z;
    v[DWQB_V_ZMAX] = hi_z;
  }
}

// Reads one line of the exchange file into the buffer; 0 at its end.
static int Read_Block_Line(FILE *file, char *buffer, int size) {
  if (!fgets(buffer, size, file)) return 0;
  size_t n = strlen(buffer);
  // The rest of an overlong line is not part of the next line.
  if (n > 0 && buffer[n - 1] != '\n' && !feof(file)) {
    // An int, so that EOF stays distinct from every byte value.
    int c;
    while ((c = fgetc(file)) != EOF && c != '\n') {
    }
  }
  return 1;
}

// One line of the block. start and end are node ids as written in the file, not indices, and t is
// the uniform thickness used when no detailed record follows.
struct Import_Line {
  int id, start, end;
  float t;
};

// Imported section of "Sektan.EIN": 0, or 99 when the block cannot be read.
static int Read_Imported_Section(FILE *file, const char *text) {
  DWQB_Section_Record &s = DWQB_Model_State.section;
  DWQB_Model_Table &t = s.table;
  memset(t.name, 0, sizeof(t.name));
  strcpy(t.name, " ?????");
  t.node_count = t.line_count = 0;
  t.ident[0] = 1;
  t.ident[1] = t.ident[2] = -1;
  t.flags = 0;
  if (!file || !text) return 99;

  // Tag line: the request text without its trailing blanks.
  char tag[41];
  int length = Copy_Text_Trim_Pad(text, tag, sizeof(tag), 2);
  if (length <= 0) return 99;
  if (!Find_Tag_Line(file, tag, 1)) {
    // The file written for the imported-section list holds the key ("#Q"
    // and six digits) without the request text's leading blanks.
    char key[41];
    int key_length = Copy_Text_Trim_Pad(tag, key, sizeof(key), 1);
    // Equal lengths mean there were no leading blanks to remove, so a second search would look for
    // the same text and is skipped.
    if (key_length <= 0 || key_length == length || !Find_Tag_Line(file, key, 1)) return 99;
  }

  char line[100];
  int ident = 0, details = 0;
  if (!Read_Block_Line(file, line, sizeof(line))) return 99;
  // The %i conversion also takes hexadecimal and octal: 0x10 reads as 16 and 010 as 8. A line with
  // just one number is accepted and means no details.
  int got = sscanf(line, " %i %i", &ident, &details);
  if (got < 1) return 99;
  if (got < 2) details = 0;
  t.ident[0] = ident;
  t.ident[1] = t.ident[2] = 0;

  if (!Read_Block_Line(file, line, sizeof(line))) return 99;
  char *open = strchr(line, '\'');
  if (open) {
    char *close = strchr(open + 1, '\'');
    // Without a closing apostrophe the name runs to the end of the line.
    size_t n = close ? (size_t)(close - open - 1) : strcspn(open + 1, "\r\n");
    // Longer names are cut, and the zeroed field supplies the terminator after the copy.
    if (n > 27) n = 27;
    memset(t.name, 0, sizeof(t.name));
    memcpy(t.name, open + 1, n);
  }

  int nodes = 0;
  if (!Read_Block_Line(file, line, sizeof(line)) || sscanf(line, " %d", &nodes) != 1) return 99;
  // Checked before the loop, because node_ids has room for DWQB_Table_Max entries only.
  if (nodes > DWQB_Table_Max) {
    printf("Fehler in Calc_Querschnittswerte: mehr als %d Knoten\n", DWQB_Table_Max);
    return 99;
  }
  int node_ids[DWQB_Table_Max];
  for (int i = 0; i < nodes; i++) {
    int id = 0;
    float y = 0, z = 0;
    // %f also accepts nan and inf, which the field count would let through, hence the separate
    // test for finite numbers.
    if (!Read_Block_Line(file, line, sizeof(line)) || sscanf(line, " %d%f%f", &id, &y, &z) != 3 ||
        !All_Finite({y, z}))
      return 99;
    node_ids[i] = id;
    Add_DWQB_Node(id, y, z);
  }

  int lines = 0;
  if (!Read_Block_Line(file, line, sizeof(line)) || sscanf(line, " %d", &lines) != 1) return 99;
  if (lines > DWQB_Table_Max) {
    printf("Fehler in Calc_Querschnittswerte: mehr als %d Linien\n", DWQB_Table_Max);
    return 99;
  }
  Import_Line records[DWQB_Table_Max];
  for (int i = 0; i < lines; i++) {
    Import_Line &r = records[i];
    if (!Read_Block_Line(file, line, sizeof(line)) ||
        sscanf(line, " %d%d%d%f", &r.id, &r.start, &r.end, &r.t) != 4 || !All_Finite({r.t}))
      return 99;
    // Both ends have to name a node read above. With nodes 1, 2 and 5, a line from 2 to 3 rejects
    // the whole block.
    bool start = false, end = false;
    for (int k = 0; k < nodes; k++) {
      if (node_ids[k] == r.start) start = true;
      if (node_ids[k] == r.end) end = true;
    }
    if (!start || !end) return 99;
  }

  // Detailed line records and given values, written by Sektan itself.
  int detailed = 0;
  int kinds[DWQB_Table_Max];
  double props[DWQB_Table_Max][9];
  // Without Sektan the rest of the block is not read, and the lines all get their uniform
  // thickness.
  if (details >= 1 && Is_Sektan_Available()) {
    int k = 0;
    if (!Read_Block_Line(file, line, sizeof(line)) || sscanf(line, " %d", &k) != 1) return 99;
    detailed = k < lines ? k : lines;
    if (detailed < 0) detailed = 0;
    char wide[200];
    for (int i = 0; i < detailed; i++) {
      int skip[3];
      double q[9];
      // Thirteen fields in all: the kind, three integers that are read past, and nine reals.
      if (!Read_Block_Line(file, wide, sizeof(wide)) ||
          sscanf(wide, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kinds[i], &skip[0],
                 &skip[1], &skip[2], &q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7],
                 &q[8]) != 13 ||
          !All_Finite_Reals(q, 9))
        return 99;
      // p1, p2, p3, p8, p9, p4, p5, p6, p7: thicknesses, sagitta, rotations, fillets.
      double *o = props[i];
      o[0] = q[0];
      o[1] = q[1];
      o[2] = q[2];
      o[3] = q[7];
      o[4] = q[8];
      o[5] = q[3];
      o[6] = q[4];
      o[7] = q[5];
      o[8] = q[6];
    }
    int flags = 0;
    double g[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int n = 0;
    if (!Read_Block_Line(file, line, sizeof(line)) ||
        (n = sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &g[0], &g[1], &g[2], &g[3],
                    &g[4], &g[5], &g[6], &g[7])) < 1 ||
        !All_Finite_Reals(g, n - 1))
      return 99;
    double *v = s.values.v;
    // n counts the flags field too, so g[0] is present from n = 2 and g[1] from n = 3. A flag bit
    // is passed on to the table only together with its value.
    if ((flags & DWQB_Flag_Given_IT) && n >= 2) {
      v[DWQB_V_IT] = g[0];
      t.flags |= DWQB_Flag_Given_IT;
    }
    if ((flags & DWQB_Flag_Given_Iw) && n >= 3) {
      v[DWQB_V_IW] = g[1];
      t.flags |= DWQB_Flag_Given_Iw;
    }
    // The shear centre and its companion values are taken as a complete set: all eight reals must
    // be there, which makes n = 9.
    if ((flags & DWQB_Flag_Given_Shear_Centre) && n >= 9) {
      v[DWQB_V_IW_CORR] = g[2];
      v[DWQB_V_YM] = g[3];
      v[DWQB_V_ZM] = g[4];
      v[DWQB_V_WR2] = g[5];
      v[DWQB_V_IWZ] = g[6];
      v[DWQB_V_IWY] = g[7];
      t.flags |= DWQB_Flag_Given_Shear_Centre;
    }
  }

  for (int i = 0; i < lines; i++) {
    const Import_Line &r = records[i];
    // The first records are the detailed ones: with 5 lines and 3 detailed records, the lines at
    // index 0 to 2 use props and the last two their uniform thickness.
    if (i < detailed)
      Add_DWQB_Line(r.id, kinds[i], r.start, r.end, props[i]);
    else
      Add_DWQB_Line_Uniform(r.id, r.start, r.end, r.t);
  }
  return 0;
}

// The simplified centreline model and the ids of its description table.
static void Build_Simplified_Model(int32_t catalogue, const char *name, const float *values) {
  DWQB_Model_Table &t = DWQB_Model_State.section.table;
  Build_Profile_Line_Model(catalogue, name, values);
  int nodes = t.node_count < DWQB_Table_Max ? t.node_count : DWQB_Table_Max;
  int lines = t.line_count < DWQB_Table_Max ? t.line_count : DWQB_Table_Max;
  for (int i = 0; i < nodes; i++) t.node_ids[i] = i + 1;
  for (int k = 0; k < lines; k++) {
    t.line_ids[k] = k + 1;
    Querschnittswerte_Element &e = Querschnittswerte.elements[k];
    // Stress point indices at the two ends of line k; k = 2 gives 66 and 96. Take_Grid_Results
    // leaves them untouched while simplified_model is set, and Get_Querschnittswerte_Element
    // checks them against the point count.
    e.point[0] = 33 * k;
    e.point[1] = 33 * k + 30;
  }
}

// Line model of a catalogue profile when the catalogue's outline has the
// size of the simplified model of its shape; 1 when the model was built.
static int Build_Catalogue_Model(const char *name, const float *p) {
  Catalogue_Profile_Node *node = Find_Catalogue_Profile(name);
  if (!node) return 0;
  int nodes = 0, lines = 0;
  switch (node->shape) {
  case 'D':
    nodes = 6;
    lines = 5;
    break;
  case 'L':
    nodes = 3;
    lines = 2;
    break;
  case 'R':
    nodes = 4;
    lines = 4;
    break;
  case 'T':
  case 'U':
  case 'Z':
    nodes = 4;
    lines = 3;
    break;
  default:
    return 0;
  }
  Catalogue_Profile_Outline *outline = Build_Catalogue_Profile_Outline(node);
  if (!outline) return 0;
  // The tables below are laid out for exactly these sizes, so another outline must not get past
  // this point.
  if (outline->node_count != nodes || outline->line_count != lines) {
    Free_Catalogue_Profile_Outline(outline);
    return 0;
  }
  // Model node k is catalogue node order[k]; the hollow section starts
  // elsewhere.
  int order[6] = {0, 1, 2, 3, 4, 5};
  // Inverse of order, counted from 1: for shape R, order[0] is 2 and so model_of[2] is 1. Line
  // ends need this direction, from catalogue node to model node.
  int model_of[6] = {1, 2, 3, 4, 5, 6};
  if (node->shape == 'R') {
    static const int r_order[4] = {2, 3, 0, 1};
    for (int k = 0; k < 4; k++) {
      order[k] = r_order[k];
      model_of[r_order[k]] = k + 1;
    }
  }
  // Model line k is catalogue edge edges[k], reversed where marked.
  int edges[5] = {0, 1, 2, 3, 4};
  bool reversed[5] = {false, false, false, false, false};
  if (node->shape == 'T' || node->shape == 'Z') reversed[2] = true;
  if (node->shape == 'L') reversed[1] = true;
  if (node->shape == 'R') {
    static const int r_edges[4] = {3, 2, 0, 1};
    for (int k = 0; k < 4; k++) edges[k] = r_edges[k];
    reversed[0] = reversed[1] = true;
  }
  DWQB_Model_Table &t = DWQB_Model_State.section.table;
  for (int k = 0; k < nodes; k++) {
    const Outline_Node *n = outline->nodes[order[k]];
    double y = n->y - p[1], z = n->z - p[0];
    Add_DWQB_Node(k + 1, y, z);
    t.node_ids[k] = k + 1;
    t.node_y[k] = (float)y;
    t.node_z[k] = (float)z;
  }
  const double rad = M_PI / 180.0;
  for (int k = 0; k < lines; k++) {
    // The edge gives catalogue node numbers, which model_of turns into the model's ids.
    const Outline_Line *e = outline->lines[edges[k]];
    int a = model_of[e->start], b = model_of[e->end];
    // t1, t2, sagitta, rotations at start and end, fillets in the order 1, 3, 2, 4.
    double props[9] = {e->t_start,        e->t_end,         e->sagitta,
                       e->taper_1 * rad,  e->taper_2 * rad, e->radius_1_start,
                       e->radius_2_start, e->radius_1_end,  e->radius_2_end};
    // Seen from the other end, the start and end values change places and the sagitta changes
    // sign. The fillets swap both end and side, since left and right are exchanged as well.
    // Thicknesses 8 and 12 with sagitta 3 become 12 and 8 with -3.
    if (reversed[k]) {
      int swap = a;
      a = b;
      b = swap;
      double r[9] = {props[1], props[0], -props[2], props[4], props[3],
                     props[8], props[7], props[6],  props[5]};
      // The reversed set is built completely in r first, because its entries read from props.
      memcpy(props, r, sizeof(props));
    }
    Add_DWQB_Line(k + 1, 0, a, b, props);
    t.line_ids[k] = k + 1;
    // The table holds line ends as indices from 0, while the model was given ids from 1.
    t.line_start[k] = a - 1;
    t.line_end[k] = b - 1;
    // The table has one thickness per line, so a tapered one enters with its mean: 8 and 12 give
    // 10.
    t.line_t[k] = (float)((props[0] + props[1]) / 2.0);
  }
  t.node_count = nodes;
  t.line_count = lines;
  // The model keeps the first 27 characters of the catalogue's name.
  memset(t.name, 0, sizeof(t.name));
  memcpy(t.name, name, strnlen(name, sizeof(t.name) - 1));
  Free_Catalogue_Profile_Outline(outline);
  return 1;
}

// Given values from formulas (parametric shapes) or from the catalogue
// (rolled profiles), under the bits of the settings word.
static void Apply_Settings_Values(const DWQB_Section_Key *key, double cy, double cz) {
  DWQB_Section_Record &s = DWQB_Model_State.section;
  double *v = s.values.v;
  uint32_t word = Querschnittswerte_Settings;
  const float *p = key->fixed.values;
  int32_t code = key->fixed.code;
  bool mirrored = key->fixed.mirror == '-';
  // Parametric shapes. Only what the settings ask for and r.flags reports as calculated is taken
  // over; the rest is left to the analysis.
  if (code >= 1 && code != 99) {
    int32_t wanted = 0;
    if (word & 0x2000) wanted |= PARAMETRIC_GEOMETRY;
    if (word & 0x4000) wanted |= PARAMETRIC_TORSION;
    if (word & 0x8000) wanted |= PARAMETRIC_WARPING;
    if (word & 0x10000) wanted |= PARAMETRIC_PLASTIC;
    if (!wanted) return;
    Parametric_Section_Record r;
    if (!Calc_Parametric_Section_Values(code, p, wanted, &r)) return;
    if (r.flags & PARAMETRIC_GEOMETRY) {
      v[DWQB_V_A] = r.values[2];
      v[DWQB_V_YC] = r.values[3];
      v[DWQB_V_ZC] = r.values[4];
      v[DWQB_V_ALPHA] = r.values[6];
      v[DWQB_V_IU] = r.values[7];
      v[DWQB_V_IV] = r.values[8];
      // Relies on the four moduli indices following one another from DWQB_V_WU_VMAX: WU_VMAX,
      // WU_VMIN, WV_UMAX, WV_UMIN.
      for (int k = 0; k < 4; k++) v[DWQB_V_WU_VMAX + k] = r.values[9 + k];
      s.table.flags |= DWQB_Flag_Given_Area;
    }
    if (r.flags & PARAMETRIC_TORSION) {
      v[DWQB_V_IT] = r.values[5];
      s.table.flags |= DWQB_Flag_Given_IT;
    }
    // The formulas give neither a warping constant nor plastic moduli.
  } else if (code == 0 && key->fixed.catalogue >= 1) {
    if (word & 0x2) {
      v[DWQB_V_A] = p[4];
      // The centroid gets the same centring shift as the nodes. With cy = 5 and p[7] = -3, YC is
      // -2.
      v[DWQB_V_YC] = -cy - p[7];
      v[DWQB_V_ZC] = -cz - p[6];
      v[DWQB_V_ALPHA] = std::atan(p[8]);
      v[DWQB_V_IU] = p[13];
      v[DWQB_V_IV] = p[18];
      v[DWQB_V_WU_VMAX] = std::fabs(p[15]);
      // The sign is forced whatever the catalogue holds: 120 and -120 both become -120 on the
      // minimum side.
      v[DWQB_V_WU_VMIN] = -std::fabs(p[14]);
      v[DWQB_V_WV_UMAX] = std::fabs(p[20]);
      v[DWQB_V_WV_UMIN] = -std::fabs(p[19]);
      s.table.flags |= DWQB_Flag_Given_Area;
    }
    // Values that are not positive count as not given, so no flag is set for them. Both plastic
    // moduli have to be present.
    if ((word & 0x10) && p[17] > 0.0f && p[22] > 0.0f) {
      v[DWQB_V_WPL_Y] = p[17];
      v[DWQB_V_WPL_Z] = p[22];
      s.table.flags |= DWQB_Flag_Given_Wpl;
    }
    if ((word & 0x4) && p[23] > 0.0f) {
      v[DWQB_V_IT] = p[23];
      s.table.flags |= DWQB_Flag_Given_IT;
    }
    if ((word & 0x8) && p[24] > 0.0f) {
      v[DWQB_V_IW] = p[24];
      s.table.flags |= DWQB_Flag_Given_Iw;
    }
    if (mirrored && (s.table.flags & DWQB_Flag_Given_Area)) {
      // The section is turned by a quarter: its axes change places.
      double yc = v[DWQB_V_YC], zc = v[DWQB_V_ZC];
      // A quarter turn takes (y, z) to (-z, y), the motion the nodes went through when the model
      // was centred.
      v[DWQB_V_YC] = -zc;
      v[DWQB_V_ZC] = yc;
      double Iu = v[DWQB_V_IU];
      v[DWQB_V_IU] = v[DWQB_V_IV];
      v[DWQB_V_IV] = Iu;
      double W[4];
      for (int k = 0; k < 4; k++) W[k] = v[DWQB_V_WU_VMAX + k];
      // Moduli 100, -80, 30, -20 become 20, -30, 100, -80. The old v pair changes sign as it moves
      // to u, which keeps the maximum side positive and the minimum side negative.
      v[DWQB_V_WU_VMAX] = -W[3];
      v[DWQB_V_WU_VMIN] = -W[2];
      v[DWQB_V_WV_UMAX] = W[0];
      v[DWQB_V_WV_UMIN] = W[1];
      if (!(key->fixed.placed && key->fixed.angle != 0.0)) {
        double w = v[DWQB_V_WPL_Y];
        v[DWQB_V_WPL_Y] = v[DWQB_V_WPL_Z];
        v[DWQB_V_WPL_Z] = w;
      }
    }
  }
  if (s.table.flags & DWQB_Flag_Given_Area) {
    // The static moments are products of area and centroid and have to be renewed whenever either
    // changes, here and again in Place_Given_Values.
    v[DWQB_V_AYC] = v[DWQB_V_A] * v[DWQB_V_YC];
    v[DWQB_V_AZC] = v[DWQB_V_A] * v[DWQB_V_ZC];
  }
}

// Moves the given centroid and shear centre with the placement.
static void Place_Given_Values(const DWQB_Section_Key *key) {
  DWQB_Section_Record &s = DWQB_Model_State.section;
  double *v = s.values.v;
  double c = std::cos(key->fixed.angle), sn = std::sin(key->fixed.angle);
  if (s.table.flags & DWQB_Flag_Given_Area) {
    Move_Point(&v[DWQB_V_YC], &v[DWQB_V_ZC], key->fixed.y0, key->fixed.z0, c, sn);
    // The principal axes turn with the section, so the placement angle is added to theirs.
    v[DWQB_V_ALPHA] += key->fixed.angle;
    v[DWQB_V_AYC] = v[DWQB_V_A] * v[DWQB_V_YC];
    v[DWQB_V_AZC] = v[DWQB_V_A] * v[DWQB_V_ZC];
  }
  // The values of an imported shear centre were read in unplaced coordinates, so they follow the
  // same motion as the nodes.
  if (s.table.flags & DWQB_Flag_Given_Shear_Centre)
    Move_Point(&v[DWQB_V_YM], &v[DWQB_V_ZM], key->fixed.y0, key->fixed.z0, c, sn);
}

// Stress points from the grid; plate elements from the model unless the
// centreline model gave them.
static void Take_Grid_Results(void) {
  Querschnittswerte_State &q = Querschnittswerte;
  const DWQB_Stress_Grid &g = DWQB_Model_State.grid;
  int n = g.points;
  // The grid may hold more points than the fixed array; those beyond it are dropped.
  if (n > Querschnittswerte_Max_Points) n = Querschnittswerte_Max_Points;
  if (n < 0) n = 0;
  for (int i = 0; i < n; i++) {
    Querschnittswerte_Stress_Point &p = q.points[i];
    memset(&p, 0, sizeof(p));
    p.y = g.y[i];
    p.z = g.z[i];
    // The grid's stresses per unit force become the coefficients that Calc_Stress_Point_Extremes
    // multiplies by the actual forces.
    p.c_N = g.sN[i];
    p.c_My = g.sMu[i];
    p.c_Mz = g.sMv[i];
    p.c_B = g.sB[i];
    p.c_Vy = g.tV1[i];
    p.c_Vz = g.tV2[i];
    p.c_T = g.tT[i];
    p.c_Tw = g.tTw[i];
  }
  q.point_count = n;
  q.cos_alpha = g.cos_a;
  q.sin_alpha = g.sin_a;
  // Cosine and sine both 0 describe no angle, so this falls back to an unturned section.
  if (q.cos_alpha == 0.0 && q.sin_alpha == 0.0) q.cos_alpha = 1.0;
  // The elements were already numbered by Build_Simplified_Model and must not be overwritten from
  // the plate table, which is not exported in that case.
  if (q.simplified_model) return;
  const DWQB_Model_Table &t = DWQB_Model_State.section.table;
  const DWQB_Plate_Table &pl = DWQB_Model_State.plates;
  int m =
      t.line_count < Querschnittswerte_Max_Elements ? t.line_count : Querschnittswerte_Max_Elements;
  for (int i = 0; i < m; i++) {
    Querschnittswerte_Element &e = q.elements[i];
    e.kind = pl.code[i];
    e.ct = pl.ratio[i];
    e.point[0] = pl.point1[i];
    e.point[1] = pl.point2[i];
    e.frac[0] = pl.frac1[i];
    e.frac[1] = pl.frac2[i];
  }
  q.element_count = m;
}

// ---------------------------------------------------------------- the request

int Calc_Querschnittswerte(const double *placement, const Section_Request *request,
                           const char *text, const Section_Request_Dimensions *dims,
                           uint32_t section_kind, FILE *sektan) {
  Querschnittswerte_State &q = Querschnittswerte;
  if (!request) {
    q.section_kind = 0;
    return 1;
  }
  float F[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  if (dims) memcpy(F, dims->f, sizeof(F));
  char full[41];
  memset(full, 0, sizeof(full));
  // At most 40 characters are copied into a zeroed buffer of 41, so the text always ends with a
  // terminator.
  if (text) strncpy(full, text, 40);

  // 1. The key of the request.
  DWQB_Section_Key key;
  Init_Querschnittswerte_Key(&key);
  DWQB_Section_Key_Fixed &k = key.fixed;
  k.code = request->code;
  k.catalogue = request->catalogue;
  char name[37];
  // The first character is the mirror mark and the name starts at the fifth: "-   IPE 200" gives
  // '-' and "IPE 200". A text of four characters or fewer leaves the name empty.
  Copy_Text_Trim_Pad(strlen(full) > 4 ? full + 4 : "", name, sizeof(name), 3);
  memcpy(k.name, name, strlen(name));
  k.mirror = full[0] ? full[0] : ' ';
  // A placement of three zeros is stored like none at all, so both share one cache entry.
  if (placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
    k.placed = 1;
    k.y0 = placement[0];
    k.z0 = placement[1];
    k.angle = placement[2];
  }

  // 2. The profile values.
  float *p = k.values;
  int simple_type = 0;
  float simple_dims[2] = {0, 0};
  if (k.code < 0) {
    // Area, inertia and moduli are scaled by 100 to the power 2, 4 and 3: an area of 0.01 becomes
    // 100. F[3] supplies the positive modulus and F[2] the negative one, whatever signs they
    // arrive with.
    p[0] = F[0] * 1e4f;
    p[1] = F[1] * 1e8f;
    p[2] = std::fabs(F[3] * 1e6f);
    p[3] = -std::fabs(F[2] * 1e6f);
  } else if (k.code == SECTION_CODE_IMPORTED) {
    // values come with the block
  } else if (k.catalogue >= 1) {
    int32_t family = Get_Profil_Family(name);
    float values[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 3];
    if (family == PROFIL_FAMILY_FLAT || family == PROFIL_FAMILY_ROUND) {
      memset(values, 0, sizeof(values));
      memset(code, 0, sizeof(code));
      Get_Profil_Record(name, values, code);
      if (strncmp(code, "ERR", 3) == 0) {
        printf("Profil nicht bekannt.\n");
        memset(values, 0, sizeof(values));
      }
      if (family == PROFIL_FAMILY_FLAT) {
        simple_type = SIMPLE_SECTION_RECTANGLE;
        // A turned flat bar swaps its two dimensions here, because as a section from given values
        // it never reaches the quarter turn of step 8.
        bool turned = k.mirror == '-';
        simple_dims[0] = turned ? values[0] : values[1];
        simple_dims[1] = turned ? values[1] : values[0];
      } else {
        simple_type = SIMPLE_SECTION_CIRCLE;
        simple_dims[0] = values[0];
      }
    } else {
      k.code = 0;
      const DWQB_Section_Key_Fixed &c = Querschnittswerte_Cache_Key.fixed;
      // The same profile under another placement or mirror mark takes its values from the held key
      // and saves the catalogue lookup. This has to happen before the key is overwritten in step
      // 3.
      if (c.code == 0 && c.catalogue == k.catalogue &&
          memcmp(c.name, k.name, sizeof(k.name)) == 0) {
        memcpy(p, c.values, sizeof(k.values));
      } else {
        memset(values, 0, sizeof(values));
        memset(code, 0, sizeof(code));
        int32_t found = Get_Profil_Record(name, values, code);
        if (strncmp(code, "ERR", 3) == 0) printf("Profil nicht bekannt.\n");
        // When no record was found, anything written to values is discarded and the request goes
        // on with zeros.
        if (found < 1) memset(values, 0, sizeof(values));
        memcpy(p, values, sizeof(values));
      }
    }
  } else if (k.code == 11 || k.code == 12) {
    if (k.code == 11) {
      simple_type = SIMPLE_SECTION_RECTANGLE;
      simple_dims[0] = F[1];
      simple_dims[1] = F[0];
    } else {
      simple_type = SIMPLE_SECTION_CIRCLE;
      simple_dims[0] = F[0];
      simple_dims[1] = F[1];
    }
  } else {
    // Room for the longest text Get_Parametric_Section_Text writes, 15 characters and the
    // terminator.
    char parametric[24];
    Get_Parametric_Section_Text(k.code, p, F, parametric);
    // The shape's own name replaces the one from the request text, so two requests for the same
    // shape and dimensions do not differ in the key through their wording.
    if (parametric[0]) {
      memset(k.name, 0, sizeof(k.name));
      memcpy(k.name, parametric, strlen(parametric));
      memcpy(name, parametric, strlen(parametric) + 1);
    }
    // Code 14 shares its dimensions and name with code 1 and is set apart by the quarter turn that
    // the mirror mark brings about.
    if (k.code == 14) k.mirror = '-';
  }
  if (simple_type) {
    double sv[SIMPLE_SECTION_VALUE_COUNT];
    Calc_Simple_Section_Values(simple_type, simple_dims, sv, SIMPLE_SECTION_VALUE_COUNT);
    // Flat, round and directly requested simple sections become given values. This has to be
    // finished before the cache comparison, as the code and the values are both part of the key.
    memset(p, 0, sizeof(k.values));
    p[0] = (float)sv[0];
    p[1] = (float)sv[8];
    p[2] = (float)sv[2];
    p[3] = (float)sv[3];
    p[4] = (float)sv[6];
    p[5] = (float)sv[9];
    p[6] = (float)sv[4];
    p[7] = (float)sv[5];
    p[8] = (float)sv[7];
    p[9] = (float)sv[1];
    p[10] = (float)sv[10];
    p[13] = (float)sv[13];
    p[14] = (float)sv[14];
    // Extents measured from the centroid: a distance sv[12] of 5 and a height sv[16] of 10 give -5
    // and 5.
    p[15] = (float)-sv[12];
    p[16] = (float)(sv[16] - sv[12]);
    // A negative code leads to Apply_Given_Values, so no line model is built or analysed.
    k.code = -1;
    section_kind = Bar_Section_Kind(section_kind);
  }

  // 3. The cache.
  if (Compare_DWQB_Section_Key(&key, &Querschnittswerte_Cache_Key) == 0) {
    // The section kind is not written to the key, so a hit takes over the new one. A held key
    // whose computation failed is not tried again; its repeat returns 1 until another section is
    // requested or the cache is invalidated.
    if (q.section_kind != 0) {
      q.section_kind = section_kind;
      return 0;
    }
    return 1;
  }
  // The key is stored before the work starts, so from here on each failure has to set section_kind
  // to 0, or old results would pass for those of the new key.
  if (!Copy_DWQB_Section_Key(&Querschnittswerte_Cache_Key, &key)) {
    q.section_kind = 0;
    return 1;
  }
  Reset_Querschnittswerte_Results();
  DWQB_Model_Table &t = DWQB_Model_State.section.table;

  // 4. Given values.
  if (k.code < 0) {
    Apply_Given_Values(p, section_kind, &key);
    q.section_kind = section_kind;
    return 0;
  }

  if (k.code == SECTION_CODE_IMPORTED) {
    // 5. Imported section.
    if (Read_Imported_Section(sektan, full) != 0) {
      q.section_kind = 0;
      return 99;
    }
  } else {
    // 6. Line model from the catalogue, else 7. the simplified centreline model.
    bool built = false;
    // A catalogue outline is tried only with the profile manager installed; otherwise, or if its
    // layout does not fit, the simplified model steps in.
    if (k.catalogue >= 1 && k.code == 0 && Is_Profile_Manager_Installed())
      built = Build_Catalogue_Model(name, p) != 0;
    if (!built) Build_Simplified_Model(k.catalogue, name, p);
    t.ident[0] = 0;
  }

  // 8. Centring (and the quarter turn of a mirrored profile).
  double cy = 0.0, cz = 0.0;
  // Imported sections keep the coordinates of their file. The others are centred on the middle of
  // their extents, not on the centroid: y from 0 to 100 gives cy = 50.
  if (k.code != SECTION_CODE_IMPORTED) {
    double ymin = 0, zmin = 0, ymax = 0, zmax = 0;
    Get_DWQB_Model_Extents(&ymin, &zmin, &ymax, &zmax);
    cy = (ymin + ymax) / 2.0;
    cz = (zmin + zmax) / 2.0;
    // A mirrored profile has to be moved even if it is already centred, because the quarter turn
    // is part of the same call.
    if (k.mirror == '-') {
      Move_DWQB_Model(-cy, -cz, M_PI / 2.0);
      Move_Table_Nodes(-cy, -cz, M_PI / 2.0);
    } else if (cy != 0.0 || cz != 0.0) {
      Move_DWQB_Model(-cy, -cz, 0.0);
      Move_Table_Nodes(-cy, -cz, 0.0);
    }
  }

  // 9. Placement.
  if (k.placed) {
    // Shift first, then turn about the origin, so the shifted centre turns too: y0 = 2 with a
    // quarter turn puts it at (0, 2).
    Move_DWQB_Model(k.y0, k.z0, k.angle);
    Move_Table_Nodes(k.y0, k.z0, k.angle);
  }

  // 10. Given values from formulas and from the catalogue.
  Apply_Settings_Values(&key, cy, cz);
  if (k.placed) Place_Given_Values(&key);

  // 11. Analysis, stress points and plate elements.
  int status = Run_DWQB_Analysis();
  // Counts failed runs too, but neither cache hits nor sections from given values.
  q.analysis_runs++;
  if (status >= 1) {
    q.section_kind = 0;
    return status;
  }
  status = Calc_DWQB_Stress_Grid();
  // The plate export is left out for the simplified model, whose elements already have their
  // stress points.
  if (status == 0 && !q.simplified_model) status = Export_DWQB_Plate_Elements();
  if (status != 0) {
    q.section_kind = 0;
    return status;
  }
  Take_Grid_Results();

  // 12. Done.
  q.section_kind = section_kind;
  return 0;
}

int Calc_Querschnittswerte_Plain(const Section_Request *request, const char *text,
                                 const Section_Request_Dimensions *dims, uint32_t section_kind,
                                 FILE *sektan) {
  return Calc_Querschnittswerte(nullptr, request, text, dims, section_kind, sektan);
}

// ---------------------------------------------------------------- evaluation

int32_t Get_Querschnittswerte_Element(int32_t index, double *ct, double *sigma1, double *sigma2) {
  double c = 0.0, s1 = 0.0, s2 = 0.0;
  int32_t kind = -2;
  const Querschnittswerte_State &q = Querschnittswerte;
  if (index >= 0 && index < q.element_count) {
    const Querschnittswerte_Element &e = q.elements[index];
    kind = e.kind;
    if (kind != -2) {
      // The ratio is reported as at least 1.
      c = e.ct < 1.0 ? 1.0 : e.ct;
      // A point index beyond the grid carries no stress.
      double a = 0.0, b = 0.0;
      if (e.point[0] >= 0 && e.point[0] < q.point_count) a = q.points[e.point[0]].sigma * 10.0;
      if (e.point[1] >= 0 && e.point[1] < q.point_count) b = q.points[e.point[1]].sigma * 10.0;
      s1 = a;
      s2 = b;
      // Moves the stresses from the line's end points inwards by linear interpolation. With a =
      // 100, b = 50 and fractions 0.1 and 0.2, the results are 95 and 60.
      if (e.frac[0] != 0.0 || e.frac[1] != 0.0) {
        s1 = a * (1.0 - e.frac[0]) + b * e.frac[0];
        s2 = b * (1.0 - e.frac[1]) + a * e.frac[1];
      }
    }
  }
  if (ct) *ct = c;
  if (sigma1) *sigma1 = s1;
  if (sigma2) *sigma2 = s2;
  return kind;
}

// Turns a pair (a along y, b along z) into the principal axes.
static void Turn_Pair(double *a, double *b, double c, double s) {
  // Both components are saved first, since each result needs the two old values.
  double y = *a, z = *b;
  *a = y * c + z * s;
  *b = z * c - y * s;
}

// Changes the forces in place according to what the section kind can carry. It returns 1 in every
// case, also for a null array.
int Transform_Section_Forces(double angle, double *forces, uint32_t section_kind) {
  if (!forces) return 1;
  double *f = forces;
  double c = std::cos(angle), s = std::sin(angle);
  switch (section_kind) {
  case SECTION_KIND_PLAIN:
  case SECTION_KIND_PLAIN_3:
  case SECTION_KIND_PLANE:
    break;
  case SECTION_KIND_PRINCIPAL:
    Turn_Pair(&f[SECTION_FORCE_VY], &f[SECTION_FORCE_VZ], c, s);
    Turn_Pair(&f[SECTION_FORCE_MY], &f[SECTION_FORCE_MZ], c, s);
    break;
  case SECTION_KIND_RESULTANT:
  case SECTION_KIND_RESULTANT_P:
  case SECTION_KIND_ROUND:
    // The resultant has to be formed before VY is cleared: 3 and 4 give VZ = 5.
    f[SECTION_FORCE_VZ] = std::sqrt(f[SECTION_FORCE_VY] * f[SECTION_FORCE_VY] +
                                    f[SECTION_FORCE_VZ] * f[SECTION_FORCE_VZ]);
    f[SECTION_FORCE_VY] = 0.0;
    f[SECTION_FORCE_T] = std::fabs(f[SECTION_FORCE_T]);
    if (section_kind == SECTION_KIND_RESULTANT_P) {
      Turn_Pair(&f[SECTION_FORCE_MY], &f[SECTION_FORCE_MZ], c, s);
    } else if (section_kind == SECTION_KIND_ROUND) {
      f[SECTION_FORCE_MY] = std::sqrt(f[SECTION_FORCE_MY] * f[SECTION_FORCE_MY] +
                                      f[SECTION_FORCE_MZ] * f[SECTION_FORCE_MZ]);
      f[SECTION_FORCE_MZ] = 0.0;
    }
    break;
  default:
    // A kind that matches none of the cases gets no forces, so every stress that follows from them
    // is 0.
    for (int i = 0; i < SECTION_FORCE_COUNT; i++) f[i] = 0.0;
    break;
  }
  return 1;
}

int Calc_Stress_Point_Extremes(const double *forces) {
  Querschnittswerte_State &q = Querschnittswerte;
  double f[SECTION_FORCE_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0};
  // Works on a copy, so the caller's forces stay as they are; a null pointer counts as no load.
  if (forces) memcpy(f, forces, sizeof(f));
  double c = q.cos_alpha, s = q.sin_alpha;
  double alpha = std::atan2(s, c);
  if (q.section_kind == SECTION_KIND_PLANE) {
    if (std::fabs(alpha) > 0.001) {
      // In-plane bending: the moment and the shear force out of the plane
      // follow from the product moment.
      const double *v = DWQB_Model_State.section.values.v;
      // With Iyz = 20 and Iy = 100 the factor is 0.2, so My = 50 brings along Mz = -10 before both
      // are turned into the principal axes. An Iy of 0 switches the coupling off.
      double kk = v[DWQB_V_IY] != 0.0 ? v[DWQB_V_IYZ] / v[DWQB_V_IY] : 0.0;
      f[SECTION_FORCE_MZ] = -kk * f[SECTION_FORCE_MY];
      f[SECTION_FORCE_VY] = kk * f[SECTION_FORCE_VZ];
      Turn_Pair(&f[SECTION_FORCE_VY], &f[SECTION_FORCE_VZ], c, s);
      Turn_Pair(&f[SECTION_FORCE_MY], &f[SECTION_FORCE_MZ], c, s);
    }
  } else {
    Transform_Section_Forces(alpha, f, q.section_kind);
  }

  Querschnittswerte_Extremes &x = q.extremes;
  // Without stress points the extremes stay all 0.
  memset(&x, 0, sizeof(x));
  for (int i = 0; i < q.point_count; i++) {
    Querschnittswerte_Stress_Point &p = q.points[i];
    p.sigma = f[SECTION_FORCE_N] * p.c_N + f[SECTION_FORCE_MY] * p.c_My +
              f[SECTION_FORCE_MZ] * p.c_Mz + f[SECTION_FORCE_B] * p.c_B;
    p.tau = f[SECTION_FORCE_VY] * p.c_Vy + f[SECTION_FORCE_VZ] * p.c_Vz +
            f[SECTION_FORCE_T] * p.c_T + f[SECTION_FORCE_TW] * p.c_Tw;
    // Von Mises equivalent stress: sigma 10 and tau 10 give 20.
    p.sigma_v = std::sqrt(p.sigma * p.sigma + 3.0 * p.tau * p.tau);
    double value[3] = {p.sigma, p.tau, p.sigma_v};
    for (int m = 0; m < 3; m++) {
      // The first point is always taken, so values that are all negative still get a true maximum.
      // The strict comparison keeps the lowest index among equals.
      if (i == 0 || value[m] < x.min[m]) {
        x.min[m] = value[m];
        x.i_min[m] = i;
      }
      if (i == 0 || value[m] > x.max[m]) {
        x.max[m] = value[m];
        x.i_max[m] = i;
      }
    }
  }
  for (int m = 0; m < 3; m++) {
    // The greater magnitude wins together with its point: a minimum of -8 and a maximum of 5 give
    // 8 at the minimum's index. Equal magnitudes go to the maximum.
    if (std::fabs(x.max[m]) >= std::fabs(x.min[m])) {
      x.abs_max[m] = std::fabs(x.max[m]);
      x.i_abs[m] = x.i_max[m];
    } else {
      x.abs_max[m] = std::fabs(x.min[m]);
      x.i_abs[m] = x.i_min[m];
    }
  }
  return 0;
}

// Returns how many dimensions the shape uses and copies just that many; later entries of values
// stay unchanged. An unknown code gives an empty text and 4. A text buffer needs at least 16
// characters.
int Get_Parametric_Section_Text(int32_t code, float *values, const float *dims, char *text) {
  static const float zero[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // Missing dimensions count as zeros.
  const float *F = dims ? dims : zero;
  const char *name = "";
  int count = 4;
  switch (code) {
  case 1:
  case 14:
    name = "I-Querschnitt  ";
    break;
  case 2:
    name = "T-Querschnitt  ";
    break;
  case 3:
    name = "U-Querschnitt  ";
    break;
  case 4:
    name = "M-Querschnitt  ";
    break;
  case 5:
    name = "L-Querschnitt  ";
    break;
  case 6:
    name = "Z-Querschnitt  ";
    break;
  case 7:
    name = "R-Querschnitt  ";
    break;
  case 8:
    name = "Q31";
    count = 8;
    break;
  case 9:
    name = "Q23";
    count = 8;
    break;
  case 10:
    name = "Q24";
    count = 8;
    break;
  case 13:
    name = "Q22";
    count = 6;
    break;
  default:
    break;
  }
  if (values) {
    for (int i = 0; i < count; i++) values[i] = F[i];
    // The Z section's overall width from its flange width and web.
    if (code == 6) values[1] = 2.0f * F[1] - F[2];
  }
  if (text) strcpy(text, name);
  return count;
}

// ---------------------------------------------------------------- accessors

uint32_t Get_Querschnittswerte_Section_Kind(void) {
  return Querschnittswerte.section_kind;
}

int32_t Get_Querschnittswerte_Element_Count(void) {
  return Querschnittswerte.element_count;
}

int32_t Get_Querschnittswerte_Stress_Point_Count(void) {
  return Querschnittswerte.point_count;
}

// Points into the global state, so the contents change with the next section or the next set of
// forces.
const Querschnittswerte_Stress_Point *Get_Querschnittswerte_Stress_Point(int32_t index) {
  if (index < 0 || index >= Querschnittswerte.point_count) return nullptr;
  return &Querschnittswerte.points[index];
}

const Querschnittswerte_Extremes *Get_Querschnittswerte_Extremes(void) {
  // The live record: zero after a new section has been computed, and filled by
  // Calc_Stress_Point_Extremes.
  return &Querschnittswerte.extremes;
}
