// Reinforced-concrete section: builder, characteristic point states and the
// strain-plane, forces, load-factor, safety-factor and cracked-geometry
// analyses.
#include "orvantextr/querschnitt_reinforced.h"

#include <cmath>
#include <cstring>

#include "orvantextr/querschnitt_extremes.h"
#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_state.h"
#include "orvantextr/querschnitt_transforms.h"
#include "orvantextr/spannungsdehnung.h"
#include "zeklib/ptrarr.h"

namespace {

// Builds concrete sections with bars and turns strains or forces into a filled result record.
// Run_Querschnitt_Analysis is the entry for the current section: it reads the input array, picks
// an analysis by its kind and leaves a zeroed record when that analysis fails. The analyses obtain
// a strain plane, either directly from fibre strains or from a limit-state solve, and then
// evaluate the section on it. The force analyses turn the caller's moments into moments about the
// coordinate origin, solve there and report them about the stiffness centre again, so the
// reference point must be in the record before results are written.
const double Rad_To_Deg = 57.29577951308232;
const double Deg_To_Rad = 0.017453292519943295;
// Serves as start value of the extreme search and as the mark of a coordinate not found: the
// geometry analysis fills its working slots with it and refuses the result if one still holds it.
// Real coordinates must stay below this size.
const double Far = 1e10;
const int Circle_Points = 32;

// Copy of the given line, or of the named built-in one, added to the section.
Spannungsdehnungslinie *Add_Line_Copy(Querschnitt *section, const Spannungsdehnungslinie *line,
                                      const char *builtin) {
  if (!line) line = Find_Builtin_Spannungsdehnungslinie(builtin);
  if (!line) return nullptr;
  // The section receives a clone, so the caller's line and the built-in one keep their owners.
  // Until the section accepts the clone it belongs to this function, hence the free when adding
  // fails.
  Spannungsdehnungslinie *copy = Clone_Spannungsdehnungslinie(line);
  if (!copy) return nullptr;
  if (!Add_Spannungsdehnungslinie(section, copy)) {
    Free_Spannungsdehnungslinie(copy);
    return nullptr;
  }
  return copy;
}

int Add_Polygon(Querschnitt *section, int n, const double *y, const double *z,
                Spannungsdehnungslinie *line) {
  Querschnittsgruppe *area = New_Querschnittsflaeche(1, line);
  if (!area) return 0;
  // From here on the section holds the group. Later failures therefore just return 0, and
  // Build_Reinforced_Querschnitt deletes the section as a whole; only a refused group is freed
  // here.
  if (!Add_Querschnittsgruppe(section, area)) {
    Free_Querschnittsgruppe(area);
    return 0;
  }
  Querschnittsknoten *first = nullptr, *previous = nullptr;
  for (int i = 0; i < n; ++i) {
    Querschnittsknoten *node = New_Querschnittsknoten(i + 1, y[i], z[i]);
    if (!node || !Add_Querschnittsknoten(section, node)) return 0;
    if (previous) {
      // Nodes count from 1 and edge i joins nodes i and i + 1. For n = 4 the loop makes edges 1 to
      // 3, and edge 4 closes the outline from node 4 to node 1.
      Querschnittskante *edge = New_Querschnittskante(i, previous, node, 0.0);
      if (!edge || !Add_Querschnittskante(section, edge) ||
          !Add_Querschnittsflaeche_Kante(area, edge))
        return 0;
    } else {
      first = node;
    }
    previous = node;
  }
  // Needs n of at least 1, otherwise both nodes are null; the builder calls with more than two
  // points. Without this edge the last corner would start no edge, and the point walk, which reads
  // start nodes for an area, would miss it.
  Querschnittskante *closing = New_Querschnittskante(n, previous, first, 0.0);
  return closing && Add_Querschnittskante(section, closing) &&
         Add_Querschnittsflaeche_Kante(area, closing);
}

int Add_Bars(Querschnitt *section, int n, const double *y, const double *z, const double *area,
             Spannungsdehnungslinie *line) {
  for (int i = 0; i < n; ++i) {
    Querschnittsknoten *node = New_Querschnittsknoten(i + 1, y[i], z[i]);
    if (!node || !Add_Querschnittsknoten(section, node)) return 0;
    // Each bar forms a group of its own. Numbers start at 2 because the polygon's group is 1, so
    // three bars give groups 2, 3 and 4.
    Querschnittsgruppe *group = New_Querschnittspunktgruppe(i + 2, line);
    if (!group) return 0;
    if (!Add_Querschnittsgruppe(section, group)) {
      Free_Querschnittsgruppe(group);
      return 0;
    }
    if (!Add_Querschnittspunkt(group, node, area[i])) return 0;
  }
  return 1;
}

// Calls visit(group, y, z) for every characteristic point in section order;
// 0 for an empty group, a missing member or an unknown kind.
template <typename Visit> int Walk_Characteristic_Points(const Querschnitt *section, Visit visit) {
  const int groups = Get_Querschnittsgruppe_Count(section);
  // A visit that returns 0 ends the walk at once, which is how the callers pass on an error or a
  // full array. Visits already made are not undone, so a caller's output may be partly written.
  for (int g = 0; g < groups; ++g) {
    const Querschnittsgruppe *group = Get_Querschnittsgruppe(section, g);
    if (!group) return 0;
    if (group->kind == Group_Circle) {
      if (!group->centre) return 0;
      // With delta = pi / 16 the polygon's area is 16 r² sin(delta). Setting it equal to pi R²
      // gives r = R sqrt(delta / sin(delta)), about 1.0032 R, so a radius of 100 puts the corners
      // at 100.32.
      double delta = 2.0 * M_PI / Circle_Points;
      // Radius of the 32-gon of the circle's area.
      double r = group->radius * sqrt(delta / sin(delta));
      // A negative radius gives the same corners from the same first one, but walked in the
      // opposite direction.
      if (r < 0.0) {
        r = -r;
        delta = -delta;
      }
      for (int i = 0; i < Circle_Points; ++i)
        if (!visit(group, group->centre->y + r * cos(i * delta),
                   group->centre->z + r * sin(i * delta)))
          return 0;
      continue;
    }
    const int n = Get_PtrArr_Count(group->members);
    if (n <= 0) return 0;
    for (int i = 0; i < n; ++i) {
      void *member = Get_PtrArr_Item(group->members, i);
      if (!member) return 0;
      if (group->kind == Group_Points) {
        const Querschnittsknoten *node = static_cast<Querschnittspunkt *>(member)->node;
        if (!node || !visit(group, node->y, node->z)) return 0;
      } else if (group->kind == Group_Area) {
        // The start node alone is enough on a closed outline, where the end of one edge is the
        // start of the next: n edges give n points and no corner twice.
        const Querschnittsknoten *node = static_cast<Querschnittskante *>(member)->anf;
        if (!node || !visit(group, node->y, node->z)) return 0;
      } else if (group->kind == Group_Lines) {
        const Querschnittskante *edge = static_cast<Querschnittslinie *>(member)->edge;
        if (!edge || !edge->anf || !edge->end) return 0;
        // Both ends count here, so a node shared by two lines is visited twice and takes two
        // places in the point arrays.
        if (!visit(group, edge->anf->y, edge->anf->z) || !visit(group, edge->end->y, edge->end->z))
          return 0;
      } else {
        return 0;
      }
    }
  }
  return 1;
}

void Put_Extents(const Strain_Extent &e, Reinforced_Section_Result *result) {
  // The two-sided pair goes to the outer slots and the one-sided pair to the inner ones. The
  // geometry analysis uses slots 1 to 3 for coordinates instead.
  result->extent_1 = e.two_sided_min;
  result->extent_2 = e.one_sided_min;
  result->extent_3 = e.one_sided_max;
  result->extent_4 = e.two_sided_max;
}

void Store_Extents(Querschnitt *section, const Strain_Plane *plane,
                   Reinforced_Section_Result *result, int *ok) {
  Strain_Extent e;
  // The flag carries an earlier failure through. It can be cleared here but is never set, so
  // callers start it at 1; on failure the slots keep their old content.
  if (!*ok || !Calc_Strain_Plane_Extremes(section, plane, &e)) {
    *ok = 0;
    return;
  }
  Put_Extents(e, result);
}

int Store_Neutral_Axis(Querschnitt *section, const Strain_Plane *plane,
                       Reinforced_Section_Result *result) {
  Neutral_Axis axis;
  if (!Calc_Neutral_Axis_Of_Strain_Plane(section, plane, &axis)) return 0;
  result->axis_angle = axis.angle * Rad_To_Deg;
  result->axis_y = axis.y;
  result->axis_z = axis.z;
  return 1;
}

int Stiffness_Centre(Querschnitt *section, int selection, int level, double *A, double *yc,
                     double *zc) {
  Querschnitt_Section_Values values;
  memset(&values, 0, sizeof values);
  // On failure none of the outputs is touched. Callers that ignore the return value rely on this
  // and preset their variables to 0. Each output may be null when it is not wanted.
  if (!Calc_Querschnitt_Stiffness(section, selection, level, &values)) return 0;
  if (A) *A = values.A;
  if (yc) *yc = values.yc;
  if (zc) *zc = values.zc;
  return 1;
}

// The joint solve of the safety-factor search squares this tolerance: it stops at a sum of squared
// residuals of 1e-12.
const Iteration_Options Analysis_Options = {1e-6, 100};

// Reference point into the result and the caller's moments moved about it.
int Shift_To_Reference(Querschnitt *section, Section_Forces *forces,
                       Reinforced_Section_Result *result, double *stiffness) {
  if (!Stiffness_Centre(section, 1, 1, stiffness, &result->ref_y, &result->ref_z)) return 0;
  // Changes the forces in place, so it must run once per analysis. With N = -100, ref_z = 0.2 and
  // My = 10 the moment becomes 10 - 20 = -10; the analyses later subtract N times ref_z from the
  // resultant and are back at 10.
  forces->My += result->ref_z * forces->N;
  forces->Mz -= result->ref_y * forces->N;
  return 1;
}

// Last steps of both safety-factor paths: the state of plane and factor k
// with load factor f, resultants into the caller's forces and, divided by
// f, about (y_r, z_r) into the result.
int Finish_Safety_State(Querschnitt *section, const Strain_Plane *plane, double f, double k,
                        double y_r, double z_r, Section_Forces *forces,
                        Reinforced_Section_Result *result) {
  result->load_factor = f;
  result->plane_angle = plane->angle * Rad_To_Deg;
  result->plane_eps0 = plane->eps0;
  result->factor_used = k;
  double r[4];
  if (!Calc_Querschnitt_Resultants(section, plane, k, r)) return 0;
  *forces = Section_Forces{r[0], r[1], r[2], r[3]};
  // Dividing by f brings the resultants back to the level of the given forces: a resultant of
  // -1750 at f = 1.75 is reported as -1000. A factor of 0 gives zero forces instead of a division
  // by zero.
  const double g = f != 0.0 ? 1.0 / f : 0.0;
  result->N = g * r[0];
  result->My = g * (r[1] - r[0] * z_r);
  result->Mz = g * (y_r * r[0] + r[2]);
  int ok = 1;
  Store_Extents(section, plane, result, &ok);
  return ok && Calc_Querschnitt_Point_States(section, plane, result);
}

// Axial stiffness of the factored steel groups. The live selection always
// counts the one-sided groups, so their share is taken off again.
double Factored_Steel_Stiffness(Querschnitt *section) {
  // Both values start at 0 because the return codes are ignored. A result that is not positive
  // makes the caller use 0 as least factor, and the two-stage method refuses it.
  double with_steel = 0.0, without = 0.0;
  Stiffness_Centre(section, Stiffness_Steel_Groups, 0, &with_steel, nullptr, nullptr);
  Stiffness_Centre(section, 1, 0, &without, nullptr, nullptr);
  return with_steel - without;
}

} // namespace

Spannungsdehnungslinie *Get_Builtin_Spannungsdehnungslinie(const char *name) {
  return Find_Builtin_Spannungsdehnungslinie(name);
}

Querschnitt *Build_Reinforced_Querschnitt(int id, int n_points, const double *y, const double *z,
                                          int n_bars, const double *bar_y, const double *bar_z,
                                          const double *bar_area,
                                          const Spannungsdehnungslinie *concrete,
                                          const Spannungsdehnungslinie *steel) {
  // A polygon or bars must come with their own line. The built-in lines are therefore used just
  // for a part that is absent, since both lines are entered into the section in either case.
  if (n_points > 2 && (!y || !z || !concrete)) return nullptr;
  if (n_bars > 0 && (!bar_y || !bar_z || !bar_area || !steel)) return nullptr;
  Querschnitt *section = New_Querschnitt(id, 0);
  if (!section) return nullptr;
  Spannungsdehnungslinie *concrete_copy = Add_Line_Copy(section, concrete, "B25");
  Spannungsdehnungslinie *steel_copy = Add_Line_Copy(section, steel, "BSt 500 SA");
  int ok = concrete_copy && steel_copy;
  if (ok && n_points > 2) ok = Add_Polygon(section, n_points, y, z, concrete_copy);
  if (ok && n_bars > 0) ok = Add_Bars(section, n_bars, bar_y, bar_z, bar_area, steel_copy);
  if (!ok) {
    Delete_Querschnitt(section);
    return nullptr;
  }
  return section;
}

int Calc_Querschnitt_Point_States(Querschnitt *section, const Strain_Plane *plane,
                                  Reinforced_Section_Result *result) {
  if (!section || !plane || !result) return 0;
  int k = 0;
  return Walk_Characteristic_Points(
      section, [&](const Querschnittsgruppe *group, double y, double z) {
        // Eight circle groups fill the arrays exactly, as 8 * 32 = 256. One point more makes the
        // whole call fail, with the first 256 entries already written.
        if (k >= Reinforced_Point_Max) return 0; // the arrays hold no more
        double strain = 0.0, stress = 0.0;
        if (!Calc_Strain_At_Point(section, plane, y, z, &strain)) return 0;
        if (!group->line || !Calc_Spannungsdehnungslinie_Stress(group->line, strain, &stress))
          return 0;
        result->point_stress[k] = stress;
        result->point_strain[k] = strain;
        ++k;
        return 1;
      });
}

int Analyse_Reinforced_Strain_Plane(Querschnitt *section, const double *input, int fibre_flags,
                                    Reinforced_Section_Result *result) {
  if (!section || !input || !result) return 0;
  Strain_Plane plane;
  if (!Calc_Strain_Plane_From_Fibre_Strains(section, input, fibre_flags, &plane)) return 0;
  double r[4];
  if (!Calc_Querschnitt_Resultants(section, &plane, 1.0, r)) return 0;
  result->plane_eps0 = plane.eps0;
  result->plane_angle = plane.angle * Rad_To_Deg;
  // The reference point has to be known before the next lines, which move the moments from the
  // coordinate origin to it.
  if (!Stiffness_Centre(section, 1, 1, nullptr, &result->ref_y, &result->ref_z)) return 0;
  result->N = r[0];
  result->My = r[1] - result->ref_z * r[0];
  result->Mz = r[2] + result->ref_y * r[0];
  int ok = 1;
  Store_Extents(section, &plane, result, &ok);
  if (!ok || !Store_Neutral_Axis(section, &plane, result)) return 0;
  return Calc_Querschnitt_Point_States(section, &plane, result);
}

int Get_Reinforced_Limit_Plane(Querschnitt *section, const Section_Forces *forces,
                               Strain_Plane *plane) {
  // The forces are used as they stand. Analyse_Reinforced_Forces has moved the moments to the
  // coordinate origin before it calls this.
  if (!section || !forces || !plane) return 0;
  Limit_Plane_Record record;
  memset(&record, 0, sizeof record);
  if (!Solve_Limit_Strain_Plane_Restarted(section, forces, 1.0, &Analysis_Options, &record, 0))
    return 0;
  // The solve keeps the plane as its angle and domain parameter.
  const double param[2] = {record.angle, record.domain};
  return Calc_Limit_Strain_Plane(section, param, plane) != 0;
}

int Analyse_Reinforced_Forces(Querschnitt *section, Section_Forces *forces,
                              Reinforced_Section_Result *result) {
  if (!section || !forces || !result) return 0;
  if (!Shift_To_Reference(section, forces, result, nullptr)) return 0;
  Strain_Plane plane;
  if (!Get_Reinforced_Limit_Plane(section, forces, &plane)) return 0;
  double limit[3];
  if (!Calc_Strain_Plane_Limit_Factor(section, &plane, limit)) return 0;
  const double r = limit[2];
  // Up to 1.0 the plane is used as solved, from 1.2 on it is refused, and between them, for
  // example at 1.1, the load-factor state below has to replace it.
  if (r >= 1.2) return 0;
  if (r > 1.0) {
    // A plane a little beyond the limits: the load-factor state replaces it
    // when it carries the forces within half a percent.
    Load_Factor_Result state;
    memset(&state, 0, sizeof state);
    // Just the lower side is tested: 0.99 is refused while 1.02 passes. The negated comparison
    // refuses a NaN as well.
    if (!Calc_Querschnitt_Load_Factor(section, forces, 1.0, &Analysis_Options, &state, 0) ||
        !(state.load_factor > 0.995))
      return 0;
    plane = state.plane;
  }
  result->plane_eps0 = plane.eps0;
  result->plane_angle = plane.angle * Rad_To_Deg;
  int ok = 1;
  Store_Extents(section, &plane, result, &ok);
  if (!ok) return 0;
  double R[4];
  if (!Calc_Querschnitt_Resultants(section, &plane, 1.0, R)) return 0;
  *forces = Section_Forces{R[0], R[1], R[2], R[3]};
  result->N = R[0];
  result->My = R[1] - R[0] * result->ref_z;
  result->Mz = R[2] + R[0] * result->ref_y;
  if (!Store_Neutral_Axis(section, &plane, result)) return 0;
  return Calc_Querschnitt_Point_States(section, &plane, result);
}

int Analyse_Reinforced_Safety_Factor_At(Querschnitt *section, Section_Forces *forces,
                                        const Safety_Factor_Params *params, const double *reference,
                                        Reinforced_Section_Result *result) {
  if (!section || !forces || !params || !reference || !result) return 0;
  const double k = params->k_min, b = params->reserved, c = reference[0];
  // The comparisons are negated so that a NaN is refused too. b and c appear as divisors further
  // down, and the stage needs a least factor above zero to reduce.
  if (!(k >= 0.0001) || !(b > 0.0) || !(c >= 0.0001)) return 0;
  Load_Factor_Result first;
  memset(&first, 0, sizeof first);
  if (!Calc_Querschnitt_Load_Factor(section, forces, k, &Analysis_Options, &first, 0)) return 0;
  // A coefficient below 0.0001 is derived from the steel strain of this state.
  const double given = params->gamma_fix >= 0.0001 ? params->gamma_fix : 0.0;
  double gamma = given;
  Strain_Extent e;
  // With a given coefficient this just fetches the extents; with 0 it sets gamma from the strain
  // rule, between 1.75 and 2.1. Gamma is positive either way, so the division below is defined.
  if (!Calc_Strain_Safety_Coefficient(section, &first.plane, given, &gamma, &e)) return 0;
  Put_Extents(e, result);
  const double t = first.load_factor / gamma;
  // Without a reserve at the least factor there is nothing to reduce, and the caller goes on to
  // the search for a larger k.
  if (!(t > 1.0)) return 0;
  // The inner bracket is the steel share in percent of c, divided by the reserve t, and the outer
  // part turns it back into a factor. With k = 0.5, b = 60, c = 6000 and t = 1.25 the share falls
  // from 0.5 to 0.4 percent and k2 is 0.4, that is k / t.
  const double k2 = (c / b) * 0.01 * (k * 100.0 * (b / c) / t);
  Load_Factor_Result second;
  memset(&second, 0, sizeof second);
  if (!Calc_Querschnitt_Load_Factor(section, forces, k2, &Analysis_Options, &second, 0)) return 0;
  return Finish_Safety_State(section, &second.plane, second.load_factor, k2, reference[1],
                             reference[2], forces, result);
}

int Analyse_Reinforced_Safety_Factor(Querschnitt *section, Section_Forces *forces,
                                     const Safety_Factor_Params *params,
                                     Reinforced_Section_Result *result) {
  if (!section || !forces || !params || !result) return 0;
  double reference[3] = {0.0, 0.0, 0.0};
  // The moments are moved here and not in Analyse_Reinforced_Safety_Factor_At, so both the
  // two-stage attempt and the search work on the same shifted forces.
  if (!Shift_To_Reference(section, forces, result, &reference[0])) return 0;
  reference[1] = result->ref_y;
  reference[2] = result->ref_z;
  // The search starts from the forces as handed in, whatever a failed
  // two-stage attempt wrote into them.
  const Section_Forces given = *forces;
  if (Analyse_Reinforced_Safety_Factor_At(section, forces, params, reference, result)) return 1;
  *forces = given;
  Load_Factor_Result search;
  memset(&search, 0, sizeof search);
  // Just the failed code is refused. A search that ends short at the greatest factor or at the
  // least one still fills the record, so load_factor can differ from the safety coefficient.
  if (!Iterate_Querschnitt_Safety_Factor(section, forces, params, &Analysis_Options, &search) ||
      search.code == Safety_Factor_Code_Failed)
    return 0;
  return Finish_Safety_State(section, &search.plane, search.load_factor, search.material_factor,
                             reference[1], reference[2], forces, result);
}

int Analyse_Reinforced_Load_Factor(Querschnitt *section, Section_Forces *forces,
                                   Reinforced_Section_Result *result) {
  if (!section || !forces || !result) return 0;
  if (!Shift_To_Reference(section, forces, result, nullptr)) return 0;
  Load_Factor_Result limit;
  memset(&limit, 0, sizeof limit);
  if (!Calc_Querschnitt_Load_Factor(section, forces, 1.0, &Analysis_Options, &limit, 0)) return 0;
  const double f = limit.load_factor;
  const double g = f != 0.0 ? 1.0 / f : 0.0;
  const Section_Forces &L = limit.resultants;
  // The caller's forces do not receive the resultants here; they keep the given values with the
  // moments moved to the origin. Extents and point states below belong to the limit state itself
  // and are not divided by f.
  result->N = g * L.N;
  result->My = g * (L.My - result->ref_z * L.N);
  result->Mz = g * (L.N * result->ref_y + L.Mz);
  result->load_factor = f;
  result->plane_angle = limit.plane.angle * Rad_To_Deg;
  result->plane_eps0 = limit.plane.eps0;
  int ok = 1;
  Store_Extents(section, &limit.plane, result, &ok);
  if (!ok || !Store_Neutral_Axis(section, &limit.plane, result)) return 0;
  return Calc_Querschnitt_Point_States(section, &limit.plane, result);
}

int Find_Extreme_Strain_Points(Querschnitt *section, const Strain_Plane *plane,
                               Reinforced_Section_Result *result) {
  if (!section || !plane || !result) return 0;
  double least = Far, greatest = -Far;
  double yl = Far, zl = Far, yg = Far, zg = Far;
  const int ok =
      Walk_Characteristic_Points(section, [&](const Querschnittsgruppe *group, double y, double z) {
        double strain = 0.0;
        if (!Calc_Strain_At_Point(section, plane, y, z, &strain)) return 0;
        const bool concrete = group->kind == Group_Area || group->kind == Group_Circle;
        // Areas and circles compete for the least strain, points and lines for the greatest. The
        // strict comparisons keep the first point found when several share the extreme strain.
        if (concrete && strain < least) {
          least = strain;
          yl = y;
          zl = z;
        } else if (!concrete && strain > greatest) {
          greatest = strain;
          yg = y;
          zg = z;
        }
        return 1;
      });
  if (!ok) return 0;
  // A section without bars leaves greatest at -1e10 and so takes the second branch, one without
  // concrete the third. If an extreme is exactly 0, for example least = -1 and greatest = 0, no
  // branch applies and the slots keep what the caller put there, although 1 is returned.
  if (least < 0.0 && greatest > 0.0) {
    result->work_1 = yl;
    result->extent_1 = zl;
    result->extent_2 = yg;
    result->extent_3 = zg;
  } else if (greatest < 0.0) {
    result->work_1 = yl;
    result->extent_1 = zl;
    result->extent_2 = 0.0;
    result->extent_3 = 0.0;
  } else if (least > 0.0) {
    result->work_1 = 0.0;
    result->extent_1 = 0.0;
    result->extent_2 = yg;
    result->extent_3 = zg;
  }
  return 1;
}

int Analyse_Reinforced_Section_Geometry(Querschnitt *section, const double *input, int fibre_flags,
                                        Reinforced_Section_Result *result) {
  if (!section || !input || !result) return 0;
  Strain_Plane plane;
  if (!Calc_Strain_Plane_From_Fibre_Strains(section, input, fibre_flags, &plane)) return 0;
  double tc[6];
  if (!Calc_Tension_Compression_Resultants(section, &plane, 1.0, tc)) return 0;
  result->N = tc[0];
  result->My = tc[1];
  result->Mz = tc[2];
  result->load_factor = tc[3];
  result->unused_1 = tc[4];
  result->plane_angle = tc[5];
  // With neither tension nor compression there is no axis to find, and this counts as success. The
  // axis fields are then not written and keep their earlier content.
  if (tc[0] == 0.0 && tc[3] == 0.0) return 1;
  // The field holds a length here, the distance between the points of action of the two forces. It
  // exists only when both forces do.
  result->axis_angle = tc[0] != 0.0 && tc[3] != 0.0 ? hypot(tc[1] - tc[4], tc[2] - tc[5]) : 0.0;
  Neutral_Axis axis;
  if (!Calc_Neutral_Axis_Of_Strain_Plane(section, &plane, &axis)) return 0;
  result->work_1 = result->extent_1 = result->extent_2 = result->extent_3 = Far;
  int ok = Find_Extreme_Strain_Points(section, &plane, result);
  const double yl = result->work_1, zl = result->extent_1;
  const double yg = result->extent_2, zg = result->extent_3;
  if (ok && yl != Far && zl != Far && yg != Far && zg != Far) {
    const double s = sin(axis.angle), c = cos(axis.angle);
    // Both values are distances from the most compressed point, measured across the neutral axis.
    // With axis angle 0, zl = 0.25, zg = -0.2 and the axis at z = 0.1, x is 0.15 and d is 0.45.
    result->axis_y = (axis.y - yl) * s - (axis.z - zl) * c;
    result->axis_z = s * (yg - yl) - (zg - zl) * c;
  } else {
    ok = 0;
  }
  // The slots were working storage, so coordinates must not remain in them as if they were
  // strains.
  result->work_1 = result->extent_1 = result->extent_2 = result->extent_3 = 0.0;
  return ok;
}

int Run_Querschnitt_Analysis(int kind, const double *input, Reinforced_Section_Result *result) {
  if (!result) return 1;
  memset(result, 0, sizeof *result);
  Querschnitt *section = Get_Current_Querschnitt();
  if (section) section->flags &= ~(0x1 | 0x2 | 0x4 | 0x10000);
  if (kind < 1 || kind > 5 || !input) return 1;
  const double N = input[0];
  double My = input[1], Mz = input[2];
  // In this mode the moments arrive about the coordinate origin and are moved to the stiffness
  // centre, the form the force analyses expect. If the centre cannot be computed, yc and zc stay 0
  // and the moments are unchanged.
  if (Get_Current_Querschnitt_Centre_Mode() != 1 && section) {
    double yc = 0.0, zc = 0.0;
    Stiffness_Centre(section, 1, 1, nullptr, &yc, &zc);
    My -= zc * N;
    Mz += yc * N;
  }
  int ok = 0;
  if (kind == 1 || kind == 5) {
    // For kinds 1 and 5 the first three inputs are an angle in degrees and two strains, so the N,
    // My and Mz formed above are not used.
    const double plane[3] = {input[0] * Deg_To_Rad, input[1], input[2]};
    const int flags = input[3] == 1.0 ? 16 : 32;
    ok = kind == 1 ? Analyse_Reinforced_Strain_Plane(section, plane, flags, result)
                   : Analyse_Reinforced_Section_Geometry(section, plane, flags, result);
  } else {
    result->N_in = N;
    result->My_in = My;
    result->Mz_in = Mz;
    Section_Forces forces = {N, My, Mz, 0.0};
    if (kind == 2) {
      ok = Analyse_Reinforced_Forces(section, &forces, result);
    } else if (kind == 3) {
      ok = Analyse_Reinforced_Load_Factor(section, &forces, result);
    } else if (section) {
      // input 3..5: safety coefficient, least steel ratio in percent of the
      // concrete, greatest steel factor per concrete stiffness.
      double A1 = 0.0;
      Stiffness_Centre(section, 1, 0, &A1, nullptr, nullptr);
      const double A2 = Factored_Steel_Stiffness(section);
      // The least factor makes the steel stiffness reach input[4] percent of A1. With A1 = 6000,
      // A2 = 60 and 0.5 percent it is 100 * 0.01 * 0.5 = 0.5, and 0.5 * 60 = 30 is 0.5 percent of
      // 6000.
      const Safety_Factor_Params params = {A2 > 0.0 ? A1 / A2 * 0.01 * input[4] : 0.0,
                                           100.0 * input[5] * A1, A2, input[3]};
      ok = Analyse_Reinforced_Safety_Factor(section, &forces, &params, result);
    }
  }
  // The return value is 1 in either case, so a zeroed record is the sign of failure. The input
  // forces are erased with the rest.
  if (!ok) memset(result, 0, sizeof *result);
  return 1;
}
