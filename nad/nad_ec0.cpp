// EN 1990 parameter record: partial factors for actions and combination
// factors with their standard values and the text block.
#include "nad/nad_ec0.h"

#include <cmath>

#include "nad/nad_ec3.h"
#include "zeklib/zekscan.h"

// Fills, writes, reads and compares one flat array of 383 reals, in which the groups follow each
// other without gaps. The text block has its own order: building factors, three combination
// factors per category, the version number, bridge factors, bridge triples with the factor a, and
// last the psi2E column that only newer blocks have. Writer and reader must therefore change
// together. The reader fills only what a block contains, so a record should hold the standard
// values before an older block is read into it.
enum {
  EC0_SITUATIONS = 4,
  EC0_BUILDING_KINDS = 7,
  EC0_BUILDING_CATEGORIES = 12,
  EC0_BRIDGE_KINDS = 15,
  EC0_BRIDGE_TRIPLES = 14 + 7 + 31,
  EC0_OLD_BRIDGE_KINDS = 14 // blocks up to version 3 lack the eighth kind
};

// Sets every real: 56 + 48 + 120 + 156 + 3 = 383. A null record is ignored.
void Init_NAD_EC0_Standard(NAD_EC0_Record *record) {
  if (!record) return;
  // Buildings: (sup, inf) per kind for the situations persistent,
  // accidental, earthquake, serviceability.
  static const double building[EC0_BUILDING_KINDS][EC0_SITUATIONS][2] = {
      {{1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},
      {{1.50, 0}, {1.00, 0}, {1.00, 0}, {1.00, 0}},
      {{1.35, 0}, {1.00, 0}, {1.00, 0}, {1.00, 0}},
      {{1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 0}},
      {{1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}},
      {{0, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
      {{0, 0}, {0, 0}, {1.00, 1.00}, {0, 0}}};
  static const double categories[EC0_BUILDING_CATEGORIES][4] = {
      {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
      {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
      {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}};
  static const double bridge_persistent[EC0_BRIDGE_KINDS][2] = {
      {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0},
      {1.35, 0},    {1.50, 0},    {1.50, 0},    {1.45, 0},    {1.20, 0},
      {1.50, 0},    {1.50, 0},    {1.50, 0},    {0, 0},       {0, 0}};
  // Road bridges, footbridges, railway bridges: psi0, psi1, psi2.
  static const double triples[EC0_BRIDGE_TRIPLES][3] = {
      {0.75, 0.75, 0},
      {0.4, 0.4, 0},
      {0.4, 0.4, 0},
      {0, 0.75, 0},
      {0, 0, 0},
      {0, 0.4, 0},
      {0, 0, 0},
      {0, 0, 0},
      {0.6, 0.2, 0},
      {0.8, 0, 0},
      {1.0, 0, 0},
      {0.6, 0.6, 0.5},
      {0.8, 0, 0},
      {1.0, 0, 1.0},
      // footbridges
      {0.4, 0.4, 0},
      {0, 0, 0},
      {0, 0, 0},
      {0.3, 0.2, 0},
      {0.6, 0.6, 0.5},
      {0.8, 0, 0},
      {1.0, 0, 1.0},
      // railway bridges; a negative psi1 marks the cells of the factor a
      {0.8, -0.1, 0},
      {0.8, -0.1, 0},
      {0, 1.0, 0},
      {1.0, 0, 0},
      {1.0, 1.0, 0},
      {1.0, 0.8, 0},
      {0.8, 0.5, 0},
      {1.0, 1.0, 0},
      {0.8, -0.2, 0},
      {0.8, 0.5, 0},
      {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.8, 0},
      {0.8, 0.7, 0},
      {0.8, 0.7, 0},
      {0.8, 0.7, 0},
      {0.8, 0.7, 0},
      {0.8, 0.7, 0},
      {0.8, 0.7, 0},
      {0.8, 0.6, 0},
      {0.8, 0.5, 0},
      {0.8, 0.5, 0},
      {0.75, 0.5, 0},
      {1.0, 0, 0},
      {0.6, 0.6, 0.5},
      {0.8, 0, 0},
      {1.0, 0, 1.0}};
  // Factor a for the three track cases; the railway triples with a negative psi1 refer to it, and
  // the editor page shows no psi1 field for them.
  static const double alpha[3] = {0.8, 0.7, 0.6};

  double *v = record->value;
  record->version = 0;
  // The table is ordered by kind first, the record by situation first. Situation 1, kind 2, sup
  // lands at 2 * (7 * 1 + 2) = 18.
  for (int s = 0; s < EC0_SITUATIONS; s++)
    for (int k = 0; k < EC0_BUILDING_KINDS; k++)
      for (int j = 0; j < 2; j++)
        v[NAD_EC0_BUILDING_GAMMA + 2 * (EC0_BUILDING_KINDS * s + k) + j] = building[k][s][j];
  for (int c = 0; c < EC0_BUILDING_CATEGORIES; c++)
    for (int j = 0; j < 4; j++) v[NAD_EC0_BUILDING_PSI + 4 * c + j] = categories[c][j];
  for (int s = 0; s < EC0_SITUATIONS; s++)
    for (int k = 0; k < EC0_BRIDGE_KINDS; k++) {
      double *pair = &v[NAD_EC0_BRIDGE_GAMMA + 2 * (EC0_BRIDGE_KINDS * s + k)];
      if (s == 0) {
        pair[0] = bridge_persistent[k][0];
        pair[1] = bridge_persistent[k][1];
      } else {
        // Outside the persistent situation the standard pairs follow a pattern: sup is 1.0 for
        // kinds 0 to 12, inf is 1.0 for kinds 0 to 3, the rest is 0.
        pair[0] = k < 13 ? 1.0 : 0.0;
        pair[1] = k < 4 ? 1.0 : 0.0;
      }
    }
  // One loop covers road, foot and railway bridges because their groups adjoin: 224 + 3 * 14 =
  // 266, 266 + 3 * 7 = 287, and 287 + 3 * 31 = 380 is where the factor a begins.
  for (int g = 0; g < EC0_BRIDGE_TRIPLES; g++)
    for (int j = 0; j < 3; j++) v[NAD_EC0_ROAD_PSI + 3 * g + j] = triples[g][j];
  for (int j = 0; j < 3; j++) v[NAD_EC0_RAIL_ALPHA + j] = alpha[j];
}

// Writes the current layout whatever record->version says. The head line " Lastfaktoren" is not
// written here, and values keep two decimals.
void Write_NAD_EC0_Record(FILE *stream, const NAD_EC0_Record *record) {
  if (!stream || !record) return;
  const double *v = record->value;
  for (int i = 0; i < 28; i++)
    fprintf(stream, " %.2f %.2f\n", v[NAD_EC0_BUILDING_GAMMA + 2 * i],
            v[NAD_EC0_BUILDING_GAMMA + 2 * i + 1]);
  for (int c = 0; c < EC0_BUILDING_CATEGORIES; c++) {
    const double *psi = &v[NAD_EC0_BUILDING_PSI + 4 * c];
    fprintf(stream, " %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  }
  fprintf(stream, " %d\n", NAD_EC0_VERSION);
  for (int i = 0; i < EC0_SITUATIONS * EC0_BRIDGE_KINDS; i++)
    fprintf(stream, " %.2f %.2f\n", v[NAD_EC0_BRIDGE_GAMMA + 2 * i],
            v[NAD_EC0_BRIDGE_GAMMA + 2 * i + 1]);
  for (int g = 0; g < EC0_BRIDGE_TRIPLES + 1; g++) {
    const double *t = &v[NAD_EC0_ROAD_PSI + 3 * g]; // the last triple is the factor a
    fprintf(stream, " %.2f %.2f %.2f\n", t[0], t[1], t[2]);
  }
  // psi2E stands apart at the end because blocks before version 5 lack it; the categories above
  // are written with three values only.
  for (int c = 0; c < EC0_BUILDING_CATEGORIES; c++)
    fprintf(stream, " %.2f", v[NAD_EC0_BUILDING_PSI + 4 * c + 3]);
}

// Stops at the first value that cannot be read; those before it are already stored.
static int Read_Reals(FILE *file, double *values, int n) {
  for (int i = 0; i < n; i++)
    if (!Scan_Finite_Real(file, &values[i])) return 0;
  return 1;
}

// On failure the record keeps whatever was read up to that point, so a caller that needs the old
// values must read into a copy.
int Read_NAD_EC0_Record(FILE *file, NAD_EC0_Record *record, int from_set_file) {
  if (!file || !record) return 0;
  // With from_set_file set the search is skipped and the 1 stands, so all four situations are
  // read. At 0 or below only the first 14 reals are taken, and the other situations keep their
  // previous values.
  int legacy_version = 1;
  if (!from_set_file && Find_Key_Line_Until(file, " Lastfaktoren", "#NAD", &legacy_version) != 1)
    return 0;
  double *v = record->value;
  // Buildings: the persistent pairs, in later blocks all four situations.
  if (!Read_Reals(file, &v[NAD_EC0_BUILDING_GAMMA], 2 * EC0_BUILDING_KINDS)) return 0;
  if (legacy_version > 0 && !Read_Reals(file, &v[NAD_EC0_BUILDING_GAMMA + 2 * EC0_BUILDING_KINDS],
                                        2 * EC0_BUILDING_KINDS * (EC0_SITUATIONS - 1)))
    return 0;
  for (int c = 0; c < EC0_BUILDING_CATEGORIES; c++)
    if (!Read_Reals(file, &v[NAD_EC0_BUILDING_PSI + 4 * c], 3)) return 0;

  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 0;
  record->version = version;

  // The version decides the layout of all that follows, which is why it stands before the bridge
  // factors.
  if (version > 3) {
    if (!Read_Reals(file, &v[NAD_EC0_BRIDGE_GAMMA], 2 * EC0_SITUATIONS * EC0_BRIDGE_KINDS))
      return 0;
  } else {
    // Old blocks lack the eighth kind of each situation: it takes the seventh.
    for (int s = 0; s < EC0_SITUATIONS; s++) {
      double *group = &v[NAD_EC0_BRIDGE_GAMMA + 2 * EC0_BRIDGE_KINDS * s];
      if (!Read_Reals(file, group, 2 * 7)) return 0;
      // Reads kinds 8 to 14 into group[16] to group[29], leaving group[14] and group[15] free for
      // kind 7, which is then copied from kind 6.
      if (!Read_Reals(file, group + 2 * 8, 2 * (EC0_OLD_BRIDGE_KINDS - 7))) return 0;
      group[14] = group[12];
      group[15] = group[13];
    }
  }
  // 3 * 52 + 3 = 159 reals, the last three being the factor a.
  if (!Read_Reals(file, &v[NAD_EC0_ROAD_PSI], 3 * EC0_BRIDGE_TRIPLES + 3)) return 0;
  // For older blocks psi2E keeps the values the record had before the call.
  if (version >= 5)
    for (int c = 0; c < EC0_BUILDING_CATEGORIES; c++)
      if (!Read_Reals(file, &v[NAD_EC0_BUILDING_PSI + 4 * c + 3], 1)) return 0;
  return 1;
}

// Compares the reals only, not the version. A null argument counts as different, even when both
// are null.
int Compare_NAD_EC0_Record(const NAD_EC0_Record *a, const NAD_EC0_Record *b) {
  if (!a || !b) return 1;
  // The slack keeps a difference of 0.0001 between two typed values (2.0
  // and 2.0001) equal despite their binary rounding.
  for (int i = 0; i < NAD_EC0_REALS; i++)
    if (std::fabs(a->value[i] - b->value[i]) > 0.0001 + 1e-9) return 1;
  return 0;
}
