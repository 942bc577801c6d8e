/*
 * Works out strain and stresses of the limit state at single mesh nodes and writes the German text
 * block of the result. Printing starts in Print_DWQB_PLO_Result, whose flags choose the parts;
 * when line results are given it builds a temporary outline mesh, evaluates its nodes for the
 * whole section and then line by line, and frees it. The node function joins the strain plane of
 * the result with the law of the wall's group and the scaled shear stress of its line. The section
 * must already stand in the material slot, since it is looked up here and not built.
 */
#include "orvantextr/plo_output.h"

#include <cmath>
#include <cstring>

#include "orvantextr/querschnitt_integration.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// One-byte symbols of the list font.
const char *const Sym_Alpha = "\xBA";
const char *const Sym_Twist = "\xCA";
const char *const Sym_Per_Mille = "\x89";
const char *const Sym_Epsilon = "\xBE";
const char *const Sym_Sigma = "\xCC";
const char *const Sym_Tau = "\xD6";
const char *const Sym_Delta = "\xA3";

const char *const Node_Error = "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n";

// Smallest and largest values of strain, sigma, tau and sigma_v.
struct Node_Range {
  int count;
  double min[4], max[4];
};

// While count is 0 the first value sets both bounds, so the zeroed record never acts as a real
// minimum or maximum. The count rises once per node, after all four values are in.
void Add_To_Range(Node_Range *r, const double *value) {
  for (int i = 0; i < 4; i++) {
    if (r->count == 0 || value[i] < r->min[i]) r->min[i] = value[i];
    if (r->count == 0 || value[i] > r->max[i]) r->max[i] = value[i];
  }
  r->count++;
}

// Evaluates the mesh nodes (of one line id, or all for line_id < 0); 0 when a
// node failed.
int Evaluate_Nodes(const DWQB_Outline_Triangulation *mesh, const Querschnitt *section,
                   int32_t line_id, const DWQB_PLO_Result *R, const DWQB_PLO_Line_Results *V,
                   Node_Range *range) {
  memset(range, 0, sizeof(*range));
  int ok = 1;
  for (int32_t i = 0; i < mesh->node_count; i++) {
    const DWQB_Tri_Node *node = &mesh->nodes[i];
    if (line_id >= 0 && node->line_id != line_id) continue;
    double value[4];
    // The group is found through the node's own line id, because strain planes and laws differ
    // from wall to wall. Without a section or a matching group it is null, the node function
    // returns 0, and the node counts as failed.
    const Querschnittsgruppe *group = Find_DWQB_Plastic_Group(section, node->line_id);
    if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(node, section, group, R, V, &value[0],
                                                         &value[1])) {
      printf("%s", Node_Error);
      ok = 0;
      continue;
    }
    Add_To_Range(range, value);
  }
  if (range->count == 0)
    memset(range->min, 0, sizeof range->min), memset(range->max, 0, sizeof range->max);
  return ok;
}

// Extremes of the section and the stresses of every line.
void Print_Mesh_Values(FILE *stream, const char *p, const DWQB_PLO_Result *R,
                       const DWQB_PLO_Line_Results *V) {
  DWQB_Outline_Triangulation *mesh =
      Calc_DWQB_OUTLINE_TRIANGULATION(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, nullptr);
  // Without a mesh nothing of this part is printed, not even the weld lines, which need no nodes.
  if (!mesh) return;
  const Querschnitt *section = Get_DWQB_Plastic_Querschnitt();
  Node_Range all;
  if (!Evaluate_Nodes(mesh, section, -1, R, V, &all)) {
    Print_OLI_Text(stream,
                   "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
  } else {
    if (!(R->flags & DWQB_PLO_Flag_No_Normal)) {
      Print_OLI_Text(stream, "%sGrenzdehnungen des Querschnitts (plast.):", p);
      Print_OLI_Text(stream, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n", Sym_Epsilon,
                     all.min[0], Sym_Per_Mille, Sym_Epsilon, all.max[0], Sym_Per_Mille);
      Print_OLI_Text(stream, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
      // Stresses are held in kN/cm² and printed in MN/m², hence the factor 10: 23.5 becomes
      // 235.00.
      Print_OLI_Text(stream, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n",
                     Sym_Sigma, 10.0 * all.min[1], Sym_Sigma, 10.0 * all.max[1]);
    }
    if (!(R->flags & DWQB_PLO_Flag_No_Shear)) {
      Print_OLI_Text(stream, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
      Print_OLI_Text(stream, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n",
                     Sym_Tau, 10.0 * all.min[2], Sym_Tau, 10.0 * all.max[2]);
    }
    Print_OLI_Text(stream, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
    Print_OLI_Text(stream, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n",
                   Sym_Sigma, 10.0 * all.min[3], Sym_Sigma, 10.0 * all.max[3]);
  }

  Print_OLI_Text(stream, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n",
                 p);
  for (int32_t i = 0; i < V->count; i++) {
    const DWQB_PLO_Line_Result *line = &V->items[i];
    // A weld seam shows its shear stress alone, taken straight from the line record and scaled by
    // the shear load factor, without a look at the mesh.
    if (line->kind == 1) {
      Print_OLI_Text(stream, "%s%3d:  ", p, line->id);
      Print_OLI_Text(stream, "Schweissnaht:  %s = %.2f\n", Sym_Tau,
                     10.0 * R->f_tau * line->shear.tau);
      continue;
    }
    Node_Range r;
    // A failed line gets its own message and the loop goes on, so the other lines are still listed
    // and the mesh is freed at the end.
    if (!Evaluate_Nodes(mesh, section, line->id, R, V, &r)) {
      Print_OLI_Text(
          stream,
          "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", p,
          line->id);
      continue;
    }
    Print_OLI_Text(stream, "%s%3d:  ", p, line->id);
    Print_OLI_Text(stream, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", Sym_Sigma, 10.0 * r.min[1],
                   Sym_Sigma, 10.0 * r.max[1]);
    // One value is enough here: the node function takes tau from the line record alone, so it is
    // the same at all nodes of a line.
    Print_OLI_Text(stream, ",  %s = %.2f", Sym_Tau, 10.0 * r.max[2]);
    Print_OLI_Text(stream, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", Sym_Sigma,
                   10.0 * r.min[3], Sym_Sigma, 10.0 * r.max[3]);
  }
  Free_DWQB_Outline_Triangulation(mesh);
}

} // namespace

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node *node,
                                                    const Querschnitt *section,
                                                    const Querschnittsgruppe *group,
                                                    const DWQB_PLO_Result *result,
                                                    const DWQB_PLO_Line_Results *lines,
                                                    double *strain, double *stresses) {
  // The outputs are cleared before the checks, so each early return leaves zeros and not old
  // values. Both output pointers may be null.
  if (strain) *strain = 0.0;
  if (stresses) stresses[0] = stresses[1] = stresses[2] = 0.0;
  if (!node || !section || !group || !result || !lines) return 0;
  // The plane is copied so that its warping part can be dropped here without changing the caller's
  // result.
  Strain_Plane plane = result->plane;
  if (result->flags & DWQB_PLO_Flag_No_Warping) plane.d = 0.0;
  double eps = 0.0, sigma = 0.0;
  // Mesh nodes are in cm and the section in m, hence the factor 0.01.
  if (!Calc_Group_Point_Strain(group, &plane, 0.01 * node->y, 0.01 * node->z, &eps, &sigma))
    return 0;
  // Turns kN/m² into kN/cm²: 235000 becomes 23.5.
  sigma *= 0.0001;
  double tau = 0.0;
  // Takes the first record of the node's line. Without one tau stays 0 and the node still succeeds
  // with its normal stress.
  for (int32_t i = 0; i < lines->count; i++) {
    if (lines->items[i].id == node->line_id) {
      tau = result->f_tau * lines->items[i].shear.tau;
      break;
    }
  }
  if (strain) *strain = eps;
  if (stresses) {
    stresses[0] = sigma;
    stresses[1] = tau;
    // The von Mises stress of one normal and one shear stress: sigma = 20 and tau = 5 give
    // sqrt(400 + 75) = 21.79.
    stresses[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  }
  return 1;
}

int Print_DWQB_PLO_Result(FILE *stream, int32_t word, const char *prefix,
                          const DWQB_PLO_Forces *forces, const DWQB_PLO_Result *result,
                          const DWQB_PLO_Line_Results *lines) {
  (void)word;
  if (!stream || !result) return 0;
  const char *p = prefix ? prefix : "";
  int32_t flags = result->flags;

  // This flag and DWQB_PLO_Flag_Normal_State below are tested apart, so a result can show the
  // strain state, the load factors, both or neither. The return value is 1 in each case.
  if (flags & DWQB_PLO_Flag_Ran) {
    if (!(flags & DWQB_PLO_Flag_No_Normal)) {
      Print_OLI_Text(stream, "%sNulllinie der Grenzdehnungen (plast.):", p);
      // The axis angle is held in radians; the factor 180/pi turns it into degrees.
      Print_OLI_Text(stream, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n", result->y0,
                     result->z0, Sym_Alpha, result->axis_angle * 57.29577951308232);
    }
    if (!(flags & DWQB_PLO_Flag_No_Warping)) {
      Print_OLI_Text(stream, "%sVerdrillungsableitung des Grenzzustands (plast.):", p);
      // The plane's d belongs to coordinates in m; 0.0001 turns the value per m² into one per cm².
      Print_OLI_Text(stream, "  %s = %.3f %s/cm╬/2╬r\n", Sym_Twist, result->plane.d * 0.0001,
                     Sym_Per_Mille);
    }
    if (lines) Print_Mesh_Values(stream, p, result, lines);
  }

  if (flags & DWQB_PLO_Flag_Normal_State) {
    bool no_normal = (flags & DWQB_PLO_Flag_No_Normal) != 0;
    if (!(flags & DWQB_PLO_Flag_No_Shear)) {
      // Without normal stresses the shear factor is itself the largest load factor and is labelled
      // so. With both kinds of stress it is the normal-stress factor that carries "max.".
      if (no_normal) {
        Print_OLI_Text(stream,
                       "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                       Sym_Tau, result->f_tau);
        Print_OLI_Text(stream, "%sKeine Normalspannungen vorhanden.\n", p);
      } else {
        Print_OLI_Text(stream, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                       Sym_Tau, result->f_tau);
        Print_OLI_Text(stream,
                       "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                       Sym_Sigma, result->f_sigma);
      }
    } else {
      Print_OLI_Text(stream, "%sKeine Schubspannungen vorhanden.\n", p);
      if (!no_normal)
        Print_OLI_Text(stream,
                       "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p,
                       Sym_Sigma, result->f_sigma);
      else
        Print_OLI_Text(stream, "%sKeine Normalspannungen vorhanden.\n", p);
    }
    if (flags & DWQB_PLO_Flag_No_Warping) {
      double B = forces ? forces->B : 0.0;
      // The bimoment the loads would have at the found load factor less the one the limit state
      // carries. The factor 0.0001 turns kNcm² into kNm²: a difference of 50000 prints as 5.000.
      // Without forces the load's share counts as 0.
      Print_OLI_Text(stream, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", p, Sym_Delta,
                     (B * result->f_sigma - result->B) * 0.0001);
    }
    Print_OLI_Text(stream, "%sAusnutzung", p);
    bool w = (flags & DWQB_PLO_Flag_No_Warping) != 0, s = (flags & DWQB_PLO_Flag_Single_Step) != 0;
    // The brackets name the limits of the calculation, and the comma appears just when both apply.
    if (w || s) {
      Print_OLI_Text(stream, " (");
      if (w) Print_OLI_Text(stream, "ohne Verwölbungsgleichgewicht");
      if (w && s) Print_OLI_Text(stream, ", ");
      if (s) Print_OLI_Text(stream, "ohne Iteration der Schubausnutzung");
      Print_OLI_Text(stream, ")");
    }
    Print_OLI_Text(stream, ":  U╬\\%s,pl╬r = %.3f\n", Sym_Sigma, result->U);
  }
  return 1;
}
