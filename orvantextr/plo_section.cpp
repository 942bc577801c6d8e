// The computed thin-walled model as a general section, and its plastic limits.
// Every wall becomes an area group bounded by its outline (coordinates times
// 0.01: cm to m) on one elastic-plastic law; its initial strain plane is the
// plane fitted to the wall's warping ordinate about the shear centre, so that
// the engine's d acts as the warping parameter and W as the bimoment.
#include "orvantextr/plo_section.h"

#include <cmath>
#include <cstring>

#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_iteration.h"
#include "orvantextr/stguete.h"
#include "zeklib/zekalloc.h"

namespace {

const double kPi = 3.14159265358979323846;

// The default law: made on first use and kept for the process.
double Default_Law[Law_Param_Count];
// Set only after the law was made, so a failed attempt is repeated at the next call.
int Default_Law_Made = 0;

// The material slot 1 was built for last.
DWQB_Plastic_Material Remembered_Material;

// Indexed by slot: 0 holds the section on the default law, 1 the one on a caller's material.
const int32_t Slot_Failed[2] = {DWQB_Plastic_Slot0_Failed, DWQB_Plastic_Slot1_Failed};

// The whole section's part values of the last analysis, or null.
const DWQB_Part_Values *Section_Part_Values(void) {
  // The published values come first, then those of the stress analysis. Callers must cope with
  // null, when neither exists.
  const DWQB_Model &m = DWQB_Model_State;
  if (m.publish_part_values) return m.publish_part_values;
  if (m.stress_part_values) return m.stress_part_values;
  return nullptr;
}

// True when the result buffer belongs to the model's current lines: every
// line was computed on the general path and its record refers back to it.
bool Has_Computed_Result_Buffer(void) {
  // The build reads integrals through the line results, so a buffer left from other lines must not
  // pass. One line without a result, or whose result points to another line, rejects the whole
  // buffer.
  const DWQB_Model &m = DWQB_Model_State;
  const DWQB_Result_Record *root = m.results.root;
  if (!root || root->kind != DWQB_Result_Group || !m.first_line) return false;
  for (const DWQB_Line *line = m.first_line; line; line = line->next)
    if (!line->result || line->result->head.line != line) return false;
  return true;
}

// Shear centre of the last analysis.
void Shear_Centre(double *yM, double *zM) {
  const DWQB_Model &m = DWQB_Model_State;
  const DWQB_Warping_Values *w = m.warping != nullptr ? m.warping : &m.warping_values;
  *yM = w->v[0];
  *zM = w->v[1];
}

// Elements that never reached the section's lists.
void Free_Loose_Line(Spannungsdehnungslinie *line) {
  // For a law line that no section took over; once added it belongs to the section and must not be
  // freed here. The name is a block of its own and goes first.
  if (!line) return;
  Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line->name);
  Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line);
}

void Free_Loose_Edge(Querschnittskante *edge) {
  if (!edge) return;
  // The edge holds references to its two nodes, which must be given back before its memory goes.
  // The nodes themselves stay in the section.
  Release_Element_Ref(&edge->anf->header);
  Release_Element_Ref(&edge->end->header);
  Zek_Free(__FILE__, __LINE__, "Querschnittskante", edge);
}

// Adds a node at (y, z) cm; null on failure.
Querschnittsknoten *Add_Build_Node(DWQB_Querschnitt_Build *build, double y, double z) {
  // The number is the count plus one, and the count rises only after the section took the node, so
  // a failure uses up no number.
  Querschnittsknoten *node = New_Querschnittsknoten(build->nodes + 1, 0.01 * y, 0.01 * z);
  if (!node) return nullptr;
  if (!Add_Querschnittsknoten(build->section, node)) {
    Zek_Free(__FILE__, __LINE__, "Querschnittsknoten", node);
    return nullptr;
  }
  build->nodes++;
  return node;
}

// A straight edge from a to b, added to the section and the current group.
int Add_Build_Edge(DWQB_Querschnitt_Build *build, Querschnittsknoten *a, Querschnittsknoten *b) {
  Querschnittskante *edge = New_Querschnittskante(build->edges + 1, a, b, 0.0);
  if (!edge) return 0;
  if (!Add_Querschnittskante(build->section, edge)) {
    Free_Loose_Edge(edge);
    return 0;
  }
  build->edges++;
  // From here on the section owns the edge, so a failure to join it to the group frees nothing;
  // the edge goes with the section.
  return Add_Querschnittsflaeche_Kante(build->group, edge);
}

// The polygon of one outline piece: its points from t = -1 (first piece of
// the wall only) to t = 1.
void Add_Piece_Polygon(DWQB_Querschnitt_Build *build, const DWQB_Outline_Piece *piece) {
  // Two steps for each segment and at least one step: segments = 2 gives n = 4 and t = -1, -0.5,
  // 0, 0.5, 1.
  int n = 2 * piece->segments;
  if (n < 1) n = 1;
  bool curved = (piece->flags & DWQB_Piece_Curved) != 0;
  // Once the wall has a first node, a piece starts at i = 1: the last node of the piece before
  // stands for its start, so joints get no double node or edge of zero length. The last t is set
  // to exactly 1 to keep rounding off the end point.
  for (int i = build->first ? 1 : 0; i <= n; i++) {
    double t = i == n ? 1.0 : i * 2.0 / n - 1.0;
    double y, z;
    if (curved) {
      Get_DWQB_Line_Outline_Point(t, piece, &y, &z);
    } else {
      y = (piece->y1 + piece->y2 + (piece->y2 - piece->y1) * t) / 2.0;
      z = (piece->z1 + piece->z2 + (piece->z2 - piece->z1) * t) / 2.0;
    }
    Querschnittsknoten *node = Add_Build_Node(build, y, z);
    if (!node) return;
    // The very first point only opens the chain; an edge needs two nodes. Add_DWQB_Line_Area_Group
    // later closes the chain back to this node.
    if (!build->first) {
      build->first = build->previous = node;
      continue;
    }
    if (!Add_Build_Edge(build, build->previous, node)) return;
    build->previous = node;
  }
}

// Solves the 3x3 system of the moment matrix [A Sy Sz; Sy Syy Syz; Sz Syz Szz]
// by eliminating the first unknown with A; 0 when the reduced system is singular.
int Solve_Moment_System(const double *s, double r0, double r1, double r2, double *x) {
  // Order of the moments: A, Sy, Sz, Syy, Syz, Szz. Example: s = (2, 2, 0, 4, 0, 1) and r = (2, 0,
  // 0) give a11 = 2, a22 = 1, b1 = -2, det = 2, so x[1] = -1, x[2] = 0 and x[0] = (2 + 2) / 2 = 2.
  // On return 0 x is not written.
  double A = s[0], Sy = s[1], Sz = s[2], Syy = s[3], Syz = s[4], Szz = s[5];
  if (A == 0.0) return 0;
  double a11 = Syy - Sy * Sy / A, a12 = Syz - Sy * Sz / A, a22 = Szz - Sz * Sz / A;
  double b1 = r1 - Sy * r0 / A, b2 = r2 - Sz * r0 / A;
  double det = a11 * a22 - a12 * a12;
  if (det == 0.0) return 0;
  x[1] = (b1 * a22 - b2 * a12) / det;
  x[2] = (a11 * b2 - a12 * b1) / det;
  x[0] = (r0 - Sy * x[1] - Sz * x[2]) / A;
  return 1;
}

// Integral of the square of e + ky·y + kz·z over the moments s (A, Sy, Sz, Syy, Syz, Szz).
double Square_Integral(const double *s, double e, double ky, double kz) {
  return e * e * s[0] + 2.0 * e * ky * s[1] + 2.0 * e * kz * s[2] + ky * ky * s[3] +
         2.0 * ky * kz * s[4] + kz * kz * s[5];
}

} // namespace

// ---------------------------------------------------------------- default law

const double *Get_DWQB_Default_Plastic_Law(void) {
  if (!Default_Law_Made) {
    const DWQB_Part_Values *pv = Section_Part_Values();
    double t = pv ? pv->t_max : 0.0;
    double E = Get_StGuete_Record(5)->E;
    double fu = Get_StGuete_Fy(5, t) * 0.9090909090909091;
    // The slope fu / 150 is the one Get_DWQB_Material_Querschnitt forms for a hardening of 0.001
    // and a limit strain of 150.
    if (!Make_Bilinear_Law_Params(E, fu, 150.0, fu * 0.006666666666666667, Default_Law))
      return nullptr;
    Default_Law_Made = 1;
  }
  return Default_Law;
}

// ---------------------------------------------------------------- build steps

int New_DWQB_Group_Querschnitt(DWQB_Result_Record *group, void *user) {
  DWQB_Querschnitt_Build *build = static_cast<DWQB_Querschnitt_Build *>(user);
  // A missing argument also returns 1, so the caller tests build.section as well before it goes
  // on.
  if (!group || !build) return 1;
  build->sections++;
  build->section = New_Querschnitt(build->sections, 0);
  return build->section != nullptr;
}

int Calc_DWQB_Line_Warping_Plane(const DWQB_Line_Result *result, DWQB_Querschnitt_Build *build,
                                 Initial_Strain_Plane *out) {
  // The plane is zeroed and inactive before the checks, so the caller can use it whatever the
  // return value.
  if (out) *out = Initial_Strain_Plane{0.0, 0.0, 0.0, 0};
  if (!result || !build) return 0;
  const double *v = result->head.integrals.v;
  // The six moments are read as one run from this index in the order Solve_Moment_System expects,
  // so their places in the integral array must stay together.
  const double *s1 = &v[DWQB_I1_A];
  double A2 = v[DWQB_I2_A], Y2 = v[DWQB_I2_Y], Z2 = v[DWQB_I2_Z];
  double YY2 = v[DWQB_I2_YY], YZ2 = v[DWQB_I2_YZ], ZZ2 = v[DWQB_I2_ZZ];
  double Iw = v[DWQB_I_W], Iwy = v[DWQB_I_WY], Iwz = v[DWQB_I_WZ], Iww = v[DWQB_I_WW];
  double yM = build->yM, zM = build->zM;
  // wM = w + c + zM·y - yM·z: the ordinate about the shear centre.
  double c = yM * result->tail.zP - zM * result->tail.yP;
  // R0, R1 and R2 are the integrals of wM times 1, y and z over the wall, the right side of the
  // least-squares fit of a plane to wM.
  double R0 = Iw + c * A2 + zM * Y2 - yM * Z2;
  double R1 = Iwy + c * Y2 + zM * YY2 - yM * YZ2;
  double R2 = Iwz + c * Z2 + zM * YZ2 - yM * ZZ2;
  // Adds the integral of wM², multiplied out over the stored integrals. With the shear centre at
  // the origin c is 0 and just Iww remains.
  build->sum_wM2 += Iww + 2.0 * (c * Iw + zM * Iwy - yM * Iwz) + c * c * A2 +
                    2.0 * c * (zM * Y2 - yM * Z2) + zM * zM * YY2 - 2.0 * zM * yM * YZ2 +
                    yM * yM * ZZ2;
  double x[3];
  // A wall whose moments are singular keeps the zero plane. Its share of sum_wM2 is already
  // counted, so the final scaling in Finish_DWQB_Warping_Planes makes up for it through the other
  // walls.
  if (!Solve_Moment_System(s1, R0, R1, R2, x)) return 1;
  double e = x[0], ky = x[1], kz = x[2];
  // Sums over all walls for Finish_DWQB_Warping_Planes: the integral of the fitted ordinate
  // squared, and of the ordinate times 1, y and z.
  build->sum_f2 += Square_Integral(s1, e, ky, kz);
  build->sum_f += e * s1[0] + ky * s1[1] + kz * s1[2];
  build->sum_fy += e * s1[1] + ky * s1[3] + kz * s1[4];
  build->sum_fz += e * s1[2] + ky * s1[4] + kz * s1[5];
  if (out)
    *out = Initial_Strain_Plane{e * 0.0001, ky * 0.01, kz * 0.01, Initial_Strain_Plane_Active};
  return 1;
}

int Add_DWQB_Line_Area_Group(DWQB_Shear_Entry *entry, void *user) {
  DWQB_Querschnitt_Build *build = static_cast<DWQB_Querschnitt_Build *>(user);
  if (!entry || !build || !build->section || !entry->line) return 0;
  DWQB_Line *line = entry->line;
  // Law and group both carry the line id, which is how Find_DWQB_Plastic_Group later leads from a
  // mesh node to its wall.
  Spannungsdehnungslinie *law = New_Spannungsdehnungslinie(line->id, 2, "DWQB", build->law);
  if (!law) return 0;
  if (!Add_Spannungsdehnungslinie(build->section, law)) {
    Free_Loose_Line(law);
    return 0;
  }
  build->lines++;
  Querschnittsgruppe *group = New_Querschnittsflaeche(line->id, law);
  // The law already belongs to the section here, so it is not freed; the caller deletes the whole
  // section when the walk fails.
  if (!group) return 0;
  if (!Add_Querschnittsgruppe(build->section, group)) {
    Free_Querschnittsgruppe(group);
    return 0;
  }
  build->group = group;
  // The chain starts afresh for each wall; a node left over from the wall before would join the
  // two outlines.
  build->first = build->previous = nullptr;
  DWQB_Line_Result *result = line->result;
  // A line without stresses keeps an empty group, so its id is still found, but adds no area and
  // nothing to the warping sums.
  if (!result || result->head.kind == DWQB_Result_Line_No_Stress) return 1;

  for (int k = 0; k < DWQB_Outline_Pieces; k++) {
    const DWQB_Outline_Piece *piece = &line->outline[k];
    if (Is_DWQB_Piece_Present(piece)) Add_Piece_Polygon(build, piece);
  }
  // Closes the boundary with an edge from the last node to the first. A chain of one node has
  // nothing to close.
  if (build->first && build->previous && build->previous != build->first) {
    if (!Add_Build_Edge(build, build->previous, build->first)) return 0;
  }
  Initial_Strain_Plane plane;
  Calc_DWQB_Line_Warping_Plane(result, build, &plane);
  Set_Group_Initial_Strain_Plane(group, &plane);
  return 1;
}

int Finish_DWQB_Warping_Planes(DWQB_Result_Record *root, DWQB_Querschnitt_Build *build) {
  if (!root || !build || !build->section) return 1;
  const double *s = &root->integrals.v[DWQB_I1_A];
  int count = Get_Querschnittsgruppe_Count(build->section);
  // The common plane g that frees the fitted warping of normal force and moments.
  double A = s[0], Sy = s[1], Sz = s[2], Syy = s[3], Syz = s[4], Szz = s[5];
  // The determinant of the full moment matrix of the section. When it is 0 there is no unique
  // common plane and the fitted planes stay unshifted.
  double det =
      A * (Syy * Szz - Syz * Syz) - Sy * (Sy * Szz - Syz * Sz) + Sz * (Sy * Syz - Syy * Sz);
  if (det != 0.0) {
    double x[3];
    // The negated sums on the right side make the fitted warping plus g vanish when integrated
    // with 1, y and z. Warping strain then causes no normal force and no moments while the section
    // is elastic.
    if (Solve_Moment_System(s, -build->sum_f, -build->sum_fy, -build->sum_fz, x)) {
      double g0 = x[0], gy = x[1], gz = x[2];
      for (int i = 0; i < count; i++) {
        Querschnittsgruppe *group = Get_Querschnittsgruppe(build->section, i);
        if (!group) continue;
        // Every wall gets the same plane, with the unit factors of Calc_DWQB_Line_Warping_Plane
        // (cm² to m², cm to m). For e = 50, ky = 2 and y = 10 cm, 70 cm² become 0.005 + 0.02 · 0.1
        // = 0.007 m².
        group->initial.e0 += g0 * 0.0001;
        group->initial.ky += gy * 0.01;
        group->initial.kz += gz * 0.01;
      }
      // Brings the square integral up to date for f + g: the old value plus twice the mixed
      // integral plus that of g². The scaling below needs the shifted value.
      build->sum_f2 += 2.0 * (g0 * build->sum_f + gy * build->sum_fy + gz * build->sum_fz) +
                       Square_Integral(s, g0, gy, gz);
    }
  }
  double w2 = build->sum_wM2, f2 = build->sum_f2;
  // No scaling when both integrals agree to about 1e-8, nor when f2 is tiny beside w2, where the
  // quotient would blow up the planes.
  if (std::fabs(w2 - f2) > (std::fabs(w2) + std::fabs(f2)) * 1e-8 &&
      std::fabs(f2) > std::fabs(w2) * 1e-8) {
    // Scales the planes so that their square integral equals that of the true ordinate, which a
    // plane fit leaves too small. w2 = 100 and f2 = 96 give 1.0206. One factor for all walls keeps
    // the freed normal force and moments at zero.
    double factor = std::sqrt(std::fabs(w2 / f2));
    for (int i = 0; i < count; i++) {
      Querschnittsgruppe *group = Get_Querschnittsgruppe(build->section, i);
      if (!group) continue;
      group->initial.e0 *= factor;
      group->initial.ky *= factor;
      group->initial.kz *= factor;
    }
  }
  return 1;
}

// ---------------------------------------------------------------- engine sections

int Build_DWQB_Plastic_Querschnitt(const double *params) {
  DWQB_Model &m = DWQB_Model_State;
  int saved_mode = Get_Querschnitt_Calc_Mode();
  // The calculation mode is process-wide. It is changed for the build and set back at the end, on
  // success and on failure alike, so no return may be put in between.
  Set_Querschnitt_Calc_Mode(saved_mode | 0x10000);
  int slot = params ? 1 : 0;
  const double *law = params ? params : Get_DWQB_Default_Plastic_Law();
  // The old section goes before the new one is made, so pointers to it handed out earlier are dead
  // after this call. On failure the slot stays empty and its flag is set.
  Delete_Querschnitt(m.plastic_sections[slot]);
  m.plastic_sections[slot] = nullptr;
  m.plastic_flags &= ~Slot_Failed[slot];

  DWQB_Querschnitt_Build build;
  memset(&build, 0, sizeof(build));
  build.law = law;
  Shear_Centre(&build.yM, &build.zM);
  DWQB_Result_Record *root = m.results.root;
  int ok = law != nullptr && Has_Computed_Result_Buffer();
  if (ok) ok = New_DWQB_Group_Querschnitt(root, &build) && build.section != nullptr;
  if (ok) {
    DWQB_Result_Visitor visitor;
    memset(&visitor, 0, sizeof(visitor));
    visitor.shear = Add_DWQB_Line_Area_Group;
    visitor.user[3] = &build;
    ok = Walk_DWQB_Result(&visitor);
  }
  // Runs after the walk because it needs the sums over all walls, and before Prepare_Querschnitt,
  // so that preparation sees the final planes.
  if (ok) ok = Finish_DWQB_Warping_Planes(root, &build);
  if (ok) ok = Prepare_Querschnitt(build.section, 0);
  if (ok) {
    m.plastic_sections[slot] = build.section;
  } else {
    // Deletes what was built so far, with the laws, groups and edges already added.
    Delete_Querschnitt(build.section);
    m.plastic_flags |= Slot_Failed[slot];
  }
  Set_Querschnitt_Calc_Mode(saved_mode);
  return ok;
}

Querschnitt *Get_DWQB_Material_Querschnitt(const DWQB_Plastic_Material *material) {
  DWQB_Model &m = DWQB_Model_State;
  if (!material || !Is_DWQB_General_Path()) return nullptr;
  const DWQB_Plastic_Material &r = Remembered_Material;
  // The section is kept while these five values stay within 1e-8 of the last ones; calls with the
  // same material then cost no build.
  const double a[5] = {material->fy, material->E, material->eps_limit, material->hardening,
                       material->extra_stiffness};
  const double b[5] = {r.fy, r.E, r.eps_limit, r.hardening, r.extra_stiffness};
  bool differs = false;
  for (int i = 0; i < 5; i++)
    if (std::fabs(a[i] - b[i]) > 1e-8) differs = true;
  if (differs) {
    Delete_Querschnitt(m.plastic_sections[1]);
    m.plastic_sections[1] = nullptr;
    m.plastic_flags &= ~DWQB_Plastic_Slot1_Failed;
    // Remembered before the build, so a material that fails is known as such and the flag below
    // answers its next call at once.
    Remembered_Material = *material;
  } else {
    if (m.plastic_flags & DWQB_Plastic_Slot1_Failed) return nullptr;
    if (m.plastic_sections[1]) return m.plastic_sections[1];
  }
  // Turns kN/cm² into MN/m²: 21.8 becomes 218.
  double fu = 10.0 * material->fy;
  double limit = material->eps_limit > 0.0 ? material->eps_limit : 150.0;
  double params[Law_Param_Count];
  // The slope is the hardening share of fu · 1000 / limit: fu = 218, limit = 150 and hardening =
  // 0.001 give 1.4533.
  if (!Make_Bilinear_Law_Params(10.0 * material->E, fu, limit,
                                material->hardening * (fu * 1000.0 / limit), params)) {
    m.plastic_flags |= DWQB_Plastic_Slot1_Failed;
    return nullptr;
  }
  if (!Build_DWQB_Plastic_Querschnitt(params)) return nullptr;
  Querschnitt *section = m.plastic_sections[1];
  if (!section || (m.plastic_flags & DWQB_Plastic_Slot1_Failed)) return nullptr;
  // The residual stiffness is an option of the finished section and not part of the law
  // parameters, so it is set after the build. The other options stay as they are.
  Law_Options options;
  Get_Querschnitt_Law_Options(section, &options);
  if (material->extra_stiffness > 0.0)
    options.flags |= Law_Residual_Stiffness;
  else
    options.flags &= ~Law_Residual_Stiffness;
  options.factor = material->extra_stiffness;
  Set_Querschnitt_Law_Options(section, &options);
  return section;
}

Querschnitt *Get_DWQB_Plastic_Querschnitt(void) {
  const DWQB_Model &m = DWQB_Model_State;
  // Hands out the section of the last material and never builds one; Get_DWQB_Material_Querschnitt
  // must have run before.
  if (!Is_DWQB_General_Path() || (m.plastic_flags & DWQB_Plastic_Slot1_Failed)) return nullptr;
  return m.plastic_sections[1];
}

Querschnittsgruppe *Find_DWQB_Plastic_Group(const Querschnitt *section, int id) {
  return section ? Find_Querschnittsgruppe(section, id) : nullptr;
}

// ---------------------------------------------------------------- plastic limits

namespace {

void Clear_Plastic_Limit(DWQB_Plastic_Limit *record) {
  if (!record) return;
  memset(record, 0, sizeof(*record));
  // A modulus of -1 marks a limit that was not found, since Calc_DWQB_Plastic_Limit overwrites it
  // only on success.
  record->v[DWQB_PL_W] = -1.0;
}

} // namespace

int Calc_DWQB_Plastic_Limit(Querschnitt *section, DWQB_Plastic_Limit *record,
                            const Law_Options *saved_options, double sigma, double y, double z,
                            double angle, const double *saved_scale, int second) {
  if (!section || !record || !saved_options) return 0;
  double *v = record->v;
  v[DWQB_PL_Y] = y;
  v[DWQB_PL_Z] = z;
  v[DWQB_PL_ANGLE] = angle;
  Iteration_Options options = {1e-6, 100};
  // The load is a moment My of the size of sigma, so the load factor found is My / sigma, the
  // plastic modulus in m³.
  Section_Forces forces = {0.0, sigma, 0.0, 0.0};
  int saved_mode = Get_Querschnitt_Calc_Mode();

  // The search runs without the warping planes: W takes no part.
  Law_Options law = *saved_options;
  law.flags &= ~Law_Initial_Planes;
  Set_Querschnitt_Law_Options(section, &law);
  const double search_scale[4] = {1.0, 1.0, 1.0, 0.0};
  Set_Querschnitt_Result_Scale(search_scale);
  Set_Querschnitt_Calc_Mode(saved_mode & ~0x10000);

  Load_Factor_Result result;
  memset(&result, 0, sizeof(result));
  int flags = 0;
  // The first search starts from this given plane; the second passes no start flag and leaves the
  // start to the iteration.
  if (!second) {
    result.plane = Strain_Plane{kPi / 2, 0.0, 0.01, 0.0};
    flags = Iteration_Start_Given;
  }
  int ok = Calc_Querschnitt_Load_Factor(section, &forces, 1.0, &options, &result, flags);
  if (ok) {
    const Strain_Plane &plane = result.plane;
    Neutral_Axis axis = {0.0, 0.0, 0.0};
    Calc_Neutral_Axis_Of_Strain_Plane(section, &plane, &axis);
    // From m³ to cm³: a load factor of 0.001 is a modulus of 1000 cm³.
    v[DWQB_PL_W] = 1e6 * result.load_factor;
    // The axis point back in model coordinates (cm).
    double c = std::cos(angle), s = std::sin(angle);
    double yn = 100.0 * axis.y, zn = 100.0 * axis.z;
    // Turns the axis point from the placed system back by the angle and moves it to the reference
    // point, undoing the placement set in Calc_DWQB_Plastic_Limit_Pair.
    double Py = y + c * yn - s * zn, Pz = z + s * yn + c * zn;
    double psi = angle + axis.angle;
    // Stores where the neutral axis meets a line through the reference point: an axis flatter than
    // 45° is cut at y, a steeper one at z, so tan is never taken near its pole nor used as a tiny
    // divisor. With psi = 30° and the axis point 10 cm right of and 20 cm above the reference
    // point, the z value is z + 20 - 10 · 0.577 = z + 14.23.
    if (std::fabs(std::cos(psi)) > std::fabs(std::sin(psi))) {
      v[DWQB_PL_AXIS_Y] = y;
      v[DWQB_PL_AXIS_Z] = Pz - (Py - y) * std::tan(psi);
    } else {
      v[DWQB_PL_AXIS_Y] = Py - (Pz - z) / std::tan(psi);
      v[DWQB_PL_AXIS_Z] = z;
    }
    v[DWQB_PL_PHI] = axis.angle;
    v[DWQB_PL_CURVATURE] = plane.curvature;
    v[DWQB_PL_D] = plane.d;

    // The limit plane's other moment and bimoment with the warping planes on.
    law.flags = saved_options->flags | Law_Initial_Planes;
    // The plane found is now evaluated once more, not searched again, with the warping planes, the
    // bimoment scale and the mode bit on.
    Set_Querschnitt_Law_Options(section, &law);
    const double full_scale[4] = {1.0, 1.0, 1.0, 1.0};
    Set_Querschnitt_Result_Scale(full_scale);
    Set_Querschnitt_Calc_Mode(saved_mode | 0x10000);
    double R[4];
    Calc_Querschnitt_Resultants(section, &plane, 1.0, R);
    // Without sigma there is nothing to divide by and both values stay as they were. The factors
    // turn m³ into cm³ and the bimoment value from m⁴ into cm⁴.
    if (sigma != 0.0) {
      v[DWQB_PL_W_OTHER] = 1e6 * R[2] / sigma;
      v[DWQB_PL_BIMOMENT] = 1e8 * R[3] / sigma;
    }
  }
  // Mode, options and scale are set back whether or not the search converged; the second run of a
  // pair relies on it.
  Set_Querschnitt_Calc_Mode(saved_mode);
  Set_Querschnitt_Law_Options(section, saved_options);
  Set_Querschnitt_Result_Scale(saved_scale);
  return ok;
}

int Calc_DWQB_Plastic_Limit_Pair(Querschnitt *section, DWQB_Plastic_Limit *a, DWQB_Plastic_Limit *b,
                                 double sigma, double y, double z, double angle) {
  Clear_Plastic_Limit(a);
  Clear_Plastic_Limit(b);
  if (!section) return 0;
  // A copy, because the placement is overwritten below and has to be restored from it after both
  // runs.
  Querschnitt_Placement placement = section->placement;
  Law_Options options;
  Get_Querschnitt_Law_Options(section, &options);
  double scale_values[4];
  const double *scale = Get_Querschnitt_Result_Scale(scale_values);
  // The coordinate system moves to the reference point and turns by the angle.
  Set_Querschnitt_Placement(section, 0.01 * y, 0.01 * z, angle, 0);
  int ok = Calc_DWQB_Plastic_Limit(section, a, &options, sigma, y, z, angle, scale, 0);
  // The &= lets the second run take place even when the first failed; the result is 1 only when
  // both converged.
  ok &= Calc_DWQB_Plastic_Limit(section, b, &options, sigma, y, z, angle, scale, 1);
  Set_Querschnitt_Placement_Record(section, &placement, 0);
  return ok;
}

int Calc_DWQB_Plastic_Limits(DWQB_Plastic_Limits *out) {
  if (!out) return 0;
  for (DWQB_Plastic_Limit &l : out->limit) Clear_Plastic_Limit(&l);
  DWQB_Model &m = DWQB_Model_State;
  // After a failed build the flag stops further attempts here, and all limits keep the mark -1.
  if (!Is_DWQB_General_Path() || (m.plastic_flags & DWQB_Plastic_Slot0_Failed)) return 0;
  if (!m.plastic_sections[0] && !Build_DWQB_Plastic_Querschnitt(nullptr)) return 0;
  Querschnitt *section = m.plastic_sections[0];
  const double *law = Get_DWQB_Default_Plastic_Law();
  if (!section || !law) return 0;
  // The stress the law reaches at its ultimate strain, hardening included. It is both the size of
  // the load and the divisor of the moduli.
  double sigma = law[Law_BetaZ] + law[Law_Steigung] * (law[Law_Epsu] - law[Law_EpsZ]);
  const DWQB_Part_Values *pv = Section_Part_Values();
  double y = pv ? pv->yc : 0.0, z = pv ? pv->zc : 0.0, alpha = pv ? pv->alpha : 0.0;
  // The model axes first, then the axes turned by alpha. Direction i fills records i and i + 4: i
  // = 2 takes the angle alpha and fills 2 and 6.
  const double angles[4] = {0.0, kPi / 2, alpha, alpha + kPi / 2};
  for (int i = 0; i < 4; i++)
    Calc_DWQB_Plastic_Limit_Pair(section, &out->limit[i], &out->limit[i + 4], sigma, y, z,
                                 angles[i]);
  // Also 1 when single limits did not converge, so a caller must look at each record's modulus for
  // -1.
  return 1;
}
