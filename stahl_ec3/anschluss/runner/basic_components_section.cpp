// The chapter "Grundkomponenten" of one joint side and one load combination:
// which components apply to the side's connection, each through the
// component runner in the computation order, the failed and the skipped
// components, then the joint resistance or, with partial internal forces,
// the shear resistances of column flange, end plate, beam web and web panel.
#include "stahl_ec3/anschluss/runner/basic_components_section.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance.h"
#include "stahl_ec3/anschluss/resistance/web_weld_shear.h"
#include "stahl_ec3/anschluss/runner/component_runner.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// Component 4 before 3 (3 takes the effective widths of 4), 5 before 8.
const int Computation_Order[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
// Also the size of the work lists in Compute_Basic_Components_Section. Each number is appended
// there at most once, so they cannot overflow as long as the size follows this table.
const int COMPONENT_COUNT = sizeof Computation_Order / sizeof Computation_Order[0];

// The failure list stops at about this many characters.
const size_t FAILURE_LIST_LIMIT = 50;

const double ZERO_LIMIT = 0.001;
// A web weld with a throat of 0.1 mm or less counts as not present and does not limit a plate
// value.
const double MIN_THROAT = 0.1;

// The side's connection as the applicability rules see it.
struct Connection_View {
  // All pointers are borrowed from the model and the results; the view is built for one call and
  // owns nothing.
  const Joint_Model *model;
  const Joint_Geometry_Block *geometry;
  // The connection kind and the thermal layer are read from here, whereas haunch, inclination and
  // mirroring come from the result and its Side_Copy. The result must therefore be filled before
  // the rules are asked.
  const Connection_Side *side;
  const Side_Result *result;
  int kind;   // CONNECTION_*
  int splice; // a beam splice
};

// Indexes the side without a check; both callers test the range of side first.
Connection_View View_Of(const Joint_Model *model, int side, const Side_Result *result) {
  Connection_View v;
  v.model = model;
  v.geometry = &model->Geometry;
  v.side = &model->Geometry.Side[side];
  v.result = result;
  v.kind = v.side->Connection_Kind;
  v.splice = model->Geometry.Configuration == JOINT_BEAM_SPLICE;
  return v;
}

// The bit restricts the calculation under SCOPE_SELECTED only; a complete calculation does not ask
// for it in Meets_Conditions.
int Selected(const Joint_Model *model, int n) {
  return (model->Component_Set & Component_Bit(n)) != 0;
}

// Component 20 for a haunched beam whose haunch lies at the compression
// flange (not mirrored, or haunched at both flanges); 7 otherwise.
int Haunch_Component_Applies(const Side_Result *r) {
  // Decides between 7 and 20, so that exactly one of them passes. No haunch gives 7; a haunch on a
  // side that is not mirrored gives 20; a mirrored side gives 20 with haunches at both flanges and
  // 7 with one.
  const Connection_Side &s = r->Side_Copy;
  return s.Haunch_Present && (!r->Mirrored || s.Haunch_Both_Sides);
}

// Component 19: an inclined flange and the simplified weld method with the
// deviation forces taken into account.
int Weld_Component_Applies(const Connection_View &v) {
  const Connection_Side &s = v.result->Side_Copy;
  return (s.Beam_Inclined || s.Haunch_Present) && v.model->Weld_Method == WELD_METHOD_SIMPLIFIED &&
         !v.model->Neglect_Deviation_Forces;
}

int Column_Stiffened(const Connection_View &v) {
  return v.geometry->Column.Transverse_Stiffeners != 0;
}

// First filter: which components exist for the kind of connection at all. The counts are written
// by hand beside the tables and must change with them. The splice tables leave out 1 to 4, and 15
// occurs just in the end plate splice.
int In_Candidate_Set(const Connection_View &v, int n) {
  static const int welded_joint[] = {1, 2, 3, 4, 7, 19, 20};
  static const int welded_splice[] = {19};
  static const int end_plate_joint[] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 19, 20};
  static const int end_plate_splice[] = {5, 7, 8, 10, 11, 12, 15, 19, 20};
  static const int angles[] = {1, 2, 3, 4, 6, 10, 11, 12};
  const int *set = nullptr;
  int count = 0;
  switch (v.kind) {
  case CONNECTION_WELDED:
    set = v.splice ? welded_splice : welded_joint;
    count = v.splice ? 1 : 7;
    break;
  case CONNECTION_END_PLATE:
    set = v.splice ? end_plate_splice : end_plate_joint;
    count = v.splice ? 9 : 12;
    break;
  case CONNECTION_FLANGE_ANGLES:
    set = angles;
    count = 8;
    break;
  default:
    return 1; // cover plates: no restriction
  }
  for (int i = 0; i < count; i++)
    if (set[i] == n) return 1;
  return 0;
}

// The further conditions of component n; with scope 1 its selection bit.
int Meets_Conditions(const Connection_View &v, int n) {
  // Second filter, asked after the candidate set. Each line can only exclude a component, so their
  // order does not affect the answer.
  const Joint_Model &m = *v.model;
  if (n == 7 && Haunch_Component_Applies(v.result)) return 0;
  if (n == 20 && !Haunch_Component_Applies(v.result)) return 0;
  if (n == 19 && !Weld_Component_Applies(v)) return 0;
  // The column web panel switch counts in a complete calculation; with selected components the
  // selection bit of 1 decides instead.
  if (n == 1 && m.Calculation_Scope == SCOPE_COMPLETE && !m.Column_Web_Panel) return 0;
  if (n == 4 && v.kind == CONNECTION_WELDED && Column_Stiffened(v)) return 0;
  // Relies on the numeric order of the connection kinds: whatever is not above CONNECTION_WELDED
  // has no 11 and 12.
  if ((n == 11 || n == 12) && (!m.Include_Shear || v.kind <= CONNECTION_WELDED)) return 0;
  if (n == 15 && v.side->Thermal_Layer <= THERMAL_LAYER_NONE) return 0;
  if (m.Calculation_Scope == SCOPE_SELECTED && !Selected(&m, n)) return 0;
  return 1;
}

int Applies(const Connection_View &v, int n) {
  return In_Candidate_Set(v, n) && Meets_Conditions(v, n);
}

// These numbers are dropped for a bolted side in pure compression without tension rows.
int Is_Tension_Component(int n) {
  return n == 3 || n == 4 || n == 5 || n == 6 || n == 8 || n == 10;
}

// Selected and applicable in the sense of the refusal test: 7, 19 and 20
// only where they apply, 4 of a welded joint only without stiffeners.
int Selected_Applicable(const Connection_View &v, int n) {
  // Looser than Applies: the shear switch and the thermal layer are not tested here. A side with
  // just 11 selected and shear switched off is therefore not refused; its component list simply
  // ends up empty later.
  if (!Selected(v.model, n)) return 0;
  if (n == 7 || n == 20)
    return n == 20 ? Haunch_Component_Applies(v.result) : !Haunch_Component_Applies(v.result);
  if (n == 19) return Weld_Component_Applies(v);
  if (n == 4 && v.kind == CONNECTION_WELDED) return !Column_Stiffened(v);
  return 1;
}

int Any_Selected(const Connection_View &v, const int *numbers, int count) {
  for (int i = 0; i < count; i++)
    if (Selected_Applicable(v, numbers[i])) return 1;
  return 0;
}

// The components of the selection list of a connection, in list order.
int Selection_List(const Connection_View &v, const int **numbers) {
  // The list for the printed selection, not for the computation. It names 9 for welded joints and
  // 15 for end plate joints, which In_Candidate_Set does not hold.
  static const int welded[] = {1, 2, 3, 4, 7, 9, 19, 20};
  static const int end_plate_joint[] = {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 15, 19, 20};
  static const int end_plate_splice[] = {5, 7, 8, 10, 11, 12, 15, 19, 20};
  static const int angles[] = {1, 2, 3, 4, 6, 10, 11, 12};
  switch (v.kind) {
  case CONNECTION_WELDED:
    *numbers = welded;
    // A welded splice gets a table but a count of 0, so nothing of it is listed.
    return v.splice ? 0 : 8;
  case CONNECTION_END_PLATE:
    *numbers = v.splice ? end_plate_splice : end_plate_joint;
    return v.splice ? 9 : 13;
  case CONNECTION_FLANGE_ANGLES:
    *numbers = angles;
    return 8;
  default:
    *numbers = nullptr;
    return 0;
  }
}

// Scope 1 and nothing of the connection selected.
int Selection_Refused(const Connection_View &v) {
  // The order within these tables has no effect, since a single selected and applicable number is
  // enough to go on.
  if (v.model->Calculation_Scope != SCOPE_SELECTED) return 0;
  static const int welded[] = {1, 2, 3, 4, 9, 7, 19, 20};
  static const int end_plate_joint[] = {1, 2, 3, 4, 5, 8, 10, 11, 12, 7, 19, 20};
  static const int end_plate_splice[] = {5, 8, 10, 11, 12, 15, 7, 19, 20};
  static const int angles[] = {1, 2, 3, 4, 6, 10, 11, 12};
  switch (v.kind) {
  case CONNECTION_WELDED:
    // A welded splice is never refused, whatever is selected.
    return !v.splice && !Any_Selected(v, welded, 8);
  case CONNECTION_END_PLATE:
    return v.splice ? !Any_Selected(v, end_plate_splice, 9) : !Any_Selected(v, end_plate_joint, 12);
  case CONNECTION_FLANGE_ANGLES:
    return !Any_Selected(v, angles, 8);
  default:
    return 0;
  }
}

// The candidates of a complete calculation after the connection's title.
void Print_Candidates(FILE *d, const Connection_View &v) {
  // The text is built from its own conditions and not from Applies. A change to the candidate sets
  // or their conditions has to be repeated here, or the printed list and the computed components
  // drift apart.
  const Joint_Model &m = *v.model;
  const int haunch = Haunch_Component_Applies(v.result);
  const int weld = Weld_Component_Applies(v);
  if (v.kind == CONNECTION_WELDED && v.splice) {
    Print_OLI_Text(d, "%s", weld ? "╬tGrundkomponenten: 19" : "╬t-");
    return;
  }
  Print_OLI_Text(d, "╬tGrundkomponenten:");
  if (v.kind == CONNECTION_WELDED) {
    if (m.Column_Web_Panel) Print_OLI_Text(d, " 1,");
    Print_OLI_Text(d, " 2, 3,");
    // The numbers up to here bring their own trailing comma, because 7 or 20 is sure to follow.
    if (!Column_Stiffened(v)) Print_OLI_Text(d, " 4,");
    Print_OLI_Text(d, "%s", haunch ? " 20" : " 7");
    if (weld) Print_OLI_Text(d, ", 19");
  } else if (v.kind == CONNECTION_END_PLATE) {
    if (!v.splice) {
      if (m.Column_Web_Panel) Print_OLI_Text(d, " 1,");
      Print_OLI_Text(d, " 2, 3, 4,");
    }
    // From 5 on the comma leads each further number instead, so any of them can be absent without
    // leaving a loose comma at the end. 7 and 20 stand at different places to keep the numbers
    // ascending.
    Print_OLI_Text(d, " 5");
    if (!haunch) Print_OLI_Text(d, ", 7");
    Print_OLI_Text(d, ", 8, 10");
    if (m.Include_Shear) Print_OLI_Text(d, ", 11, 12");
    if (v.side->Thermal_Layer > THERMAL_LAYER_NONE) Print_OLI_Text(d, ", 15");
    if (weld) Print_OLI_Text(d, ", 19");
    if (haunch) Print_OLI_Text(d, ", 20");
  } else {
    if (m.Column_Web_Panel) Print_OLI_Text(d, " 1,");
    Print_OLI_Text(d, " 2, 3, 4, 6, 10");
    if (m.Include_Shear) Print_OLI_Text(d, ", 11, 12");
  }
}

const char *Connection_Title(const Connection_View &v) {
  switch (v.kind) {
  case CONNECTION_WELDED:
    return v.splice ? "Geschweißter Trägerstoß:╬r  " : "Geschweißter Trägeranschluss:╬r  ";
  case CONNECTION_END_PLATE:
    return v.splice ? "Trägerstoß mit Stirnblech:╬r  " : "Stirnblechanschluss:╬r  ";
  case CONNECTION_FLANGE_ANGLES:
    return "Anschluss mit Flanschwinkeln:╬r  ";
  default:
    // No title means that Get_Selected_Components writes no list for this connection.
    return nullptr;
  }
}

// The numbers as " %d" entries separated by ","; once the text has reached
// the limit further numbers are replaced once by " ...". Never beyond size.
void Format_Numbers(const int *numbers, int count, size_t limit, char *text, size_t size) {
  // Builds the text piece by piece, keeping it terminated after each entry. The numbers 1, 2, 10
  // give " 1, 2, 10"; the leading blank lets the callers put the text directly behind a word.
  if (!text || size == 0) return;
  text[0] = '\0';
  size_t used = 0;
  int cut = 0;
  for (int i = 0; i < count; i++) {
    char entry[16];
    // The limit is tested before an entry is added, so the text may pass it by one entry and the
    // dots. After the dots the remaining numbers are skipped.
    if (used >= limit) {
      if (cut) continue;
      snprintf(entry, sizeof entry, " ...");
      cut = 1;
    } else {
      snprintf(entry, sizeof entry, "%s %d", used > 0 ? "," : "", numbers[i]);
    }
    const size_t n = strlen(entry);
    // The entry needs its terminator as well; if both do not fit, the text ends with the last
    // complete entry.
    if (used + n >= size) break;
    memcpy(text + used, entry, n + 1);
    used += n;
  }
}

// Every way out of an opened chapter has to pass through here, the early returns included. The
// document is not tested, so callers do that.
void Close_Section(FILE *document) {
  End_OLI_Text(document);
  OLI_setBookmark(document, 17, nullptr);
}

// The failure line and, with the message switch, its box.
void Report_Failed_Components(FILE *document, const char *numbers, int component_output,
                              int message_switch) {
  // Holds the fixed words and the longest list that Format_Component_Numbers can deliver into the
  // caller's buffer. No blank stands before %s because the list starts with one.
  char detail[96];
  if (numbers[0])
    snprintf(detail, sizeof detail, "der Grundkomponente(n)%s", numbers);
  else
    snprintf(detail, sizeof detail, "der Grundkomponenten");
  if (document) {
    Print_Calculation_Error(document, detail);
    Add_OLI_Space_Before(0.3);
  }
  // The box does not depend on the document, so a run without output can still report the failure.
  // During a refresh it stays away.
  if (!message_switch || Refresh_Mode) return;
  char first[128];
  snprintf(first, sizeof first, "Fehler bei Berechnung %s.", detail);
  Init_Message();
  Fill_Message(first);
  // The hint on the print settings makes sense only while the component output is switched off.
  if (!component_output) {
    Fill_Message("*****");
    Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung");
    Fill_Message("des Schalters 'Zwischenergebnisse'");
    Fill_Message("im Modus 'standard' oder 'ausführlich'");
    Fill_Message("in den Druckeinstellungen.");
  }
  Show_Message();
}

// ---- Shear resistances with partial internal forces ----------------------

struct Shear_Run {
  // The arguments that the shear steps share. The side comes from the model and is only read; the
  // resistances are written to the result.
  const Joint_Model *model;
  const Connection_Side *side;
  Side_Result *result;
  FILE *document;
  int detail;
};

// A plate value τ_Rd · t · d_w with its lines at level >= 1.
struct Plate_Value {
  // One description serves the column flange, the end plate and the beam web, so the three checks
  // differ only in their texts, steel and thickness.
  const char *title;     // "Schubtragfähigkeit des Stirnblechs"
  const char *label;     // "%sBlech:  V╬\ep,Rd╬r" without the prefix
  const char *symbol;    // "V╬\ep,Rd╬r"
  const char *formula;   // the thickness in the formula
  const char *thickness; // its name in the values
  int with_tau;          // τ_Rd among the values
  double f_y, t;
};

// Forms the value and, from level 1 on, writes its lines. With τ_Rd = 135 N/mm², t = 10 mm and d_w
// = 200 mm it returns 270000 N, printed as 270.00 kN. A later weld limit is not included yet.
double Form_Plate_Value(const Shear_Run &s, const Plate_Value &p, double d_w) {
  const double tau_Rd = Calc_Shear_Design_Strength(p.f_y, s.model->Safety_Factors.gamma_M0);
  const double V = tau_Rd * p.t * d_w;
  FILE *d = s.document;
  if (!d || s.detail < 1) return V;
  Print_OLI_Text(d, "%s", Line_Prefix);
  Print_OLI_Text(d, "╬H");
  Print_OLI_Text(d, "%s\n", p.title);
  Print_OLI_Text(d, "%s%s", Line_Prefix, p.label);
  if (s.detail > 1) {
    Print_OLI_Text(d, " = Í╬\\Rd╬r%s%s%sl╬\\eff╬r", Mult_Dot, p.formula, Mult_Dot);
    Print_OLI_Text(d, " = %.2lf kN", V * 0.001);
    if (p.with_tau) Print_OLI_Text(d, ",  Í╬\\Rd╬r = %.1lf N/mm²", tau_Rd);
    Print_OLI_Text(d, ",  %s = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", p.thickness, p.t, d_w);
  } else {
    Print_OLI_Text(d, " = %.2lf kN", V * 0.001);
  }
  Print_OLI_Text(d, "\n");
  return V;
}

// The short form for level 0. It is called after Limit_By_Weld, so the one line shows the final
// value; at higher levels Form_Plate_Value has already written its own lines.
void Print_Plate_Line(const Shear_Run &s, const Plate_Value &p, double V) {
  if (s.document && s.detail <= 0)
    Print_OLI_Text(s.document, "%s%s  %s = %.2lf kN\n", Line_Prefix, p.title, p.symbol, V * 0.001);
}

// The web weld limits the plate value V (end plate, beam web); plate is the
// part the web is welded to.
void Limit_By_Weld(const Shear_Run &s, const Plate_Record *plate, const char *symbol, double d_w,
                   double *V) {
  // Lowers *V in place if the web weld is the weaker part; otherwise *V stays as the plate value.
  const Weld_Record &weld = s.side->Weld_Web;
  if (!(weld.a > MIN_THROAT)) return;
  const Profile_Record &section = s.result->Side_Copy.Connection_Section;
  // The web is described as a plate with the steel and web thickness of the connection section.
  // This record and w live on the stack, so the pointers in w are valid for this one call only.
  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&section.material, &web.material);
  web.t = section.t_w;
  Web_Weld_Shear w{};
  w.model = s.model;
  w.weld = &weld;
  w.plate = plate;
  w.web = &web;
  w.d_w = d_w;
  w.fu_FM = Joint_Filler_Metal_fu(&s.model->Geometry);
  w.document = s.document;
  w.detail = s.detail;
  // The derivation of the weld strengths is left out at level 0, while the document itself is
  // still handed over.
  w.strength_document = s.detail > 0 ? s.document : nullptr;
  Limit_Shear_By_Web_Weld(&w, symbol, V);
}

// The title of a value taken over from a component, with the governing
// component in small print under a complete calculation with intermediate
// results.
void Print_Taken_Over_Title(const Shear_Run &s, const char *title, int component) {
  FILE *d = s.document;
  Print_OLI_Text(d, "%s", Line_Prefix);
  Print_OLI_Text(d, "╬H");
  Print_OLI_Text(d, "%s", title);
  Print_OLI_Text(d, "\n%s", Line_Prefix);
  if (s.model->Calculation_Scope == SCOPE_COMPLETE && s.model->Output.intermediate_results) {
    Print_OLI_Text(d, "\n");
    // The small print changes a global font size, which is put back right after the line so that
    // the value following the title keeps the normal size.
    const int size = Get_OLI_Font_Size();
    Set_OLI_Font_Size(3);
    Print_OLI_Text(d, "%smaßgebende Grundkomponente: %d\n", Line_Prefix, component);
    Set_OLI_Font_Size(size);
    Print_OLI_Text(d, "%s", Line_Prefix);
  }
}

int Computed(const Side_Result *r, int n) {
  return (r->Computed_Components & static_cast<int32_t>(Component_Bit(n))) != 0;
}

// Two sources come together here: plate values formed on the spot for column flange, end plate and
// beam web, and values taken over from components 1 and 7. The components must have run before, as
// their results are read from r->Components.
int Form_Shear_Resistances(const Shear_Run &s) {
  const Joint_Model &m = *s.model;
  const Joint_Geometry_Block &g = m.Geometry;
  Side_Result *r = s.result;
  const int kind = s.side->Connection_Kind;
  FILE *d = s.document;
  // A component counts only if it was computed and gave a positive value; otherwise its joint
  // value is neither written nor printed.
  const int web_panel = Computed(r, 1) && r->Components.V_wp_Rd > ZERO_LIMIT;
  const int beam_shear = Computed(r, 7) && r->Components.V_pl_Rd_Beam > ZERO_LIMIT;
  const int welded = kind == CONNECTION_WELDED;
  // The end plate is checked only with shear included; a welded side does not depend on that
  // switch.
  const int end_plate = kind == CONNECTION_END_PLATE && m.Include_Shear;
  // A splice has no column flange; its plates are not checked here.
  const int plates =
      g.Configuration != JOINT_BEAM_SPLICE && g.Shear_Check_Plate_Web && (welded || end_plate);
  // The heading is written only if at least one of the blocks below has something to say.
  if (d && (web_panel || beam_shear || plates)) {
    End_OLI_Text(d);
    Print_Heading(d, Heading_Level, "Schubtragfähigkeit");
    if (s.detail > 0) Add_OLI_Space_Before(0.3);
  }

  const Profile_Record &section = r->Side_Copy.Connection_Section;
  // One length for all three plate checks and for the weld: the d_w of the beam section at the
  // connection.
  const double d_w = section.d_w;
  const int spaced = d && s.detail >= 1;
  if (plates && welded) {
    const Profile_Record &column = g.Column.Profile;
    const Plate_Value p = {"Schubtragfähigkeit des Stützenflanschs",
                           "V╬\\cf,Rd╬r",
                           "V╬\\cf,Rd╬r",
                           "t╬\\fu╬r",
                           "t╬\\fu╬r",
                           1,
                           column.material.design_fy,
                           column.t_fu};
    // The column flange value is not compared with the web weld; the weld limits the end plate and
    // the beam web only.
    r->V_cf_Rd = Form_Plate_Value(s, p, d_w);
    Print_Plate_Line(s, p, r->V_cf_Rd);
    if (spaced) Add_OLI_Space_Before(0.3);
  }
  if (plates && end_plate) {
    const Plate_Record &plate = s.side->End_Plate;
    const Plate_Value p = {"Schubtragfähigkeit des Stirnblechs",
                           "Blech:  V╬\\ep,Rd╬r",
                           "V╬\\ep,Rd╬r",
                           "t",
                           "t",
                           0,
                           plate.material.design_fy,
                           plate.t};
    r->V_ep_Rd = Form_Plate_Value(s, p, d_w);
    // Order matters: form the plate value, limit it by the weld, then print the short line.
    Limit_By_Weld(s, &plate, p.symbol, d_w, &r->V_ep_Rd);
    Print_Plate_Line(s, p, r->V_ep_Rd);
    if (spaced) Add_OLI_Space_Before(0.3);
  }
  if (plates) {
    const Plate_Value p = {"Schubtragfähigkeit des Trägerstegs",
                           "Trägersteg:  V╬\\bw,Rd╬r",
                           "V╬\\bw,Rd╬r",
                           "t╬\\w╬r",
                           "t╬\\w╬r",
                           1,
                           section.material.design_fy,
                           section.t_w};
    r->V_bw_Rd = Form_Plate_Value(s, p, d_w);
    // A welded side joins the web to the beam part, an end plate to the plate.
    Plate_Record beam;
    // The counterpart of the web on a welded side, built from the beam's steel and web thickness.
    // With an end plate it stays unused.
    Init_Plate_Record(&beam);
    Copy_Steel_Material_Record(&r->Side_Copy.Beam.material, &beam.material);
    beam.t = r->Side_Copy.Beam.t_w;
    // The same weld is compared again, now with the web's own value, so the end plate and the beam
    // web can each be governed by it independently.
    Limit_By_Weld(s, end_plate ? &s.side->End_Plate : &beam, p.symbol, d_w, &r->V_bw_Rd);
    Print_Plate_Line(s, p, r->V_bw_Rd);
    if (spaced) Add_OLI_Space_Before(0.3);
  }

  if (web_panel) {
    r->V_wp_Rd_Joint = r->Components.V_wp_Rd;
    if (d && s.detail >= 1) {
      Print_Taken_Over_Title(s, "Schubtragfähigkeit des Stützenstegs ", 1);
      Print_OLI_Text(d, "V╬\\wp,Rd╬r%s = %.1lf kN\n", "", r->V_wp_Rd_Joint * 0.001);
    }
  }
  if (beam_shear) {
    r->V_pl_Rd_Joint = r->Components.V_pl_Rd_Beam;
    if (d) {
      if (s.detail >= 1)
        Print_Taken_Over_Title(s, "plastische Schubtragfähigkeit  ", 7);
      else
        Print_OLI_Text(d, "%splastische Schubtragfähigkeit  ", Line_Prefix);
      Print_OLI_Text(d, "V╬\\pl,Rd╬r = ");
      Print_OLI_Text(d, "%.1lf kN", r->V_pl_Rd_Joint * 0.001);
      Print_OLI_Text(d, "\n");
    }
  }
  if (d) Add_OLI_Space_Before(0.3);
  // No step here can fail, so the status is 0 in each case.
  return 0;
}

void Set_Section_Tabs(const Connection_View &v) {
  double width = 0;
  if (v.kind == CONNECTION_WELDED)
    width = v.splice ? 20 : 24;
  else if (v.kind == CONNECTION_END_PLATE)
    width = v.splice ? 20 : 16;
  else if (v.kind == CONNECTION_FLANGE_ANGLES)
    width = 24;
  if (width > 0) Set_OLI_Tab_Width(2, width);
}

// Step 2: the selection follows the beam's flanges.
void Adjust_Component_Set(Joint_Model *model, const Connection_View &v) {
  // Writes to the model's own selection, so the change outlasts this call. It has to run before
  // the refusal test and the component list, since both read the set.
  const Connection_Side &s = v.result->Side_Copy;
  uint32_t &set = model->Component_Set;
  const uint32_t bit7 = Component_Bit(7), bit19 = Component_Bit(19), bit20 = Component_Bit(20);
  // 19 follows the geometry and the weld settings and not the user's choice: it is switched on
  // even if it was not selected, and off where there are no deviation forces to carry.
  if (!s.Beam_Inclined && !s.Haunch_Present)
    set &= ~bit19;
  else if (model->Weld_Method == WELD_METHOD_SIMPLIFIED && !model->Neglect_Deviation_Forces)
    set |= bit19;
  else
    set &= ~bit19;
  // The exchange between 7 and 20 concerns a haunched beam with selected components. A selection
  // of 1, 2, 7 becomes 1, 2, 20 with the haunch at the compression flange; for a mirrored side
  // with one haunch a selected 20 turns back into 7.
  if (model->Calculation_Scope != SCOPE_SELECTED || !s.Haunch_Present) return;
  if (Haunch_Component_Applies(v.result)) {
    if (set & bit7) set = (set & ~bit7) | bit20;
  } else if (set & bit20) {
    set = (set & ~bit20) | bit7;
  }
}

} // namespace

void Format_Component_Numbers(const int *numbers, int count, char *text, size_t size) {
  Format_Numbers(numbers, count, FAILURE_LIST_LIMIT, text, size);
}

void Print_Component_Needed_For_Beff(FILE *document, int component) {
  if (!document) return;
  Print_OLI_Text(document,
                 "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls "
                 "berechnet werden %s\n",
                 Line_Prefix, component, Verdict_Violet_Mark());
}

void Print_Component_Not_Needed(FILE *document) {
  if (!document) return;
  Print_OLI_Text(document, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n",
                 Line_Prefix, Verdict_Violet_Mark());
}

// Returns 1 only when the selection contains nothing for this connection; invalid arguments give
// 0. The refusal is decided at any detail level, while its text and the list need a level above 1.
int Get_Selected_Components(const Joint_Model *model, int side, Combination_Result *results,
                            FILE *document, int detail) {
  if (!model || !results || side < 0 || side >= RESULT_SIDE_COUNT) return 0;
  const Connection_View v = View_Of(model, side, &results->Side[side]);
  FILE *d = detail > 1 ? document : nullptr;
  if (Selection_Refused(v)) {
    if (d) {
      Print_OLI_Text(d, "%s╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n",
                     Line_Prefix);
      Print_OLI_Text(d, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
      Add_OLI_Space_Before(0.3);
    }
    return 1;
  }
  const char *title = Connection_Title(v);
  // From here on there is only text to write, and the answer is already fixed.
  if (!d || !title) return 0;
  const int scope = model->Calculation_Scope;
  if (scope == SCOPE_SELECTED && v.kind == CONNECTION_WELDED && v.splice) return 0;
  if (scope != SCOPE_COMPLETE && scope != SCOPE_SELECTED) return 0;
  Print_OLI_Text(d, "%s%s%s", Line_Prefix, "", title);
  if (scope == SCOPE_COMPLETE) {
    Print_Candidates(d, v);
  } else {
    Print_OLI_Text(d, "╬tgewählte Grundkomponente(n): ");
    const int *numbers = nullptr;
    const int count = Selection_List(v, &numbers);
    // Counts the numbers really written, since skipped ones must not leave a comma behind.
    int written = 0;
    for (int i = 0; i < count; i++) {
      const int n = numbers[i];
      if (!Selected_Applicable(v, n)) continue;
      // Selected_Applicable does not look at the shear switch or the thermal layer, so both are
      // tested here to keep numbers off the list that will not be computed.
      if ((n == 11 || n == 12) && !model->Include_Shear) continue;
      if (n == 15 && v.side->Thermal_Layer <= THERMAL_LAYER_NONE) continue;
      Print_OLI_Text(d, "%s%d", written ? ", " : "", n);
      written++;
    }
  }
  Print_OLI_Text(d, "\n");
  Add_OLI_Space_Before(0.3);
  return 0;
}

// Runs in a fixed order: reset, adjust the selection, test it, build the list, compute the
// components, then form the joint resistance or the shear resistances. A refusal, a failed
// component or a failed resistance ends with 1; an empty list is no error and ends with 0.
int Compute_Basic_Components_Section(Joint_Model *model, int side, Combination_Result *results,
                                     FILE *document, int detail, int runner_switch,
                                     int component_output, int message_switch) {
  if (!model || !results || side < 0 || side >= RESULT_SIDE_COUNT) return 1;
  Side_Result *r = &results->Side[side];
  // Cleared before the first early return, so that a run without components does not leave values
  // of a previous calculation in the result.
  r->beta_j = 0;
  r->sigma_com_Ed_c = 0;
  r->V_Ed_MV = 0;
  r->sigma_com_Ed_b = 0;
  r->Section_Class = 0;
  r->Stiffener_At_Flange = 0;
  r->Gk20_Beam_Stiffened = 0;
  if (model->Calculation_Scope == SCOPE_NO_COMPONENTS) return 0;

  const Connection_View v = View_Of(model, side, r);
  Adjust_Component_Set(model, v);

  // The chapter and the components' own chapters go to the section
  // document; failures, the summary and the resistances to the document.
  FILE *section = component_output ? document : nullptr;
  if (section) {
    End_OLI_Text(section);
    OLI_reserveSpaceCM(section, 4.0f);
    Print_Heading_Flags(section, Heading_Level, 16, "Grundkomponenten");
    Add_OLI_Space_Before(0.3);
    End_OLI_Text(section);
    Set_Section_Tabs(v);
  }

  // Called even without a section document, because the refusal must stop the calculation whether
  // or not anything is printed.
  const int refused = Get_Selected_Components(model, side, results, section, detail);
  if (refused) {
    if (section) Close_Section(section);
    return refused;
  }

  int list[COMPONENT_COUNT];
  int count = 0;
  // With all three methods off no component is needed and the list stays empty.
  const int switches =
      model->Component_Method || model->Partial_Forces_Method || model->Rotational_Stiffness;
  // A bolted side in compression without a tension row needs none of the tension components, so
  // they are kept off its list.
  const int bolted = v.kind == CONNECTION_END_PLATE || v.kind == CONNECTION_FLANGE_ANGLES;
  const int pure_compression =
      bolted && r->Flange_Load_Case == LOAD_CASE_COMPRESSION && r->n_t == 0;
  for (int i = 0; i < COMPONENT_COUNT; i++) {
    const int n = Computation_Order[i];
    // 9 stands in the order table but is not run from this loop.
    if (n == 9 || !switches || !Applies(v, n)) continue;
    if (pure_compression) {
      // The flags are shared state outside this function. They are set before the tension
      // components are skipped, so Components_Listed can be 1 while the list is still empty.
      Components_Listed = 1;
      Tension_Components_Listed = 0;
      if (Is_Tension_Component(n)) continue;
    } else {
      Components_Listed = 1;
      Tension_Components_Listed = 1;
    }
    // Appending in loop order keeps the dependencies: 4 stays ahead of 3 and 5 ahead of 8.
    list[count++] = n;
  }

  // Affects the text and, with an empty list at level 1, the early return. It does not change
  // which components are computed.
  const int axial = (r->Flange_Load_Case == LOAD_CASE_COMPRESSION && !Tension_Components_Listed) ||
                    (r->Flange_Load_Case == LOAD_CASE_TENSION && !Components_Listed);
  if (axial && section && detail >= 1) {
    Print_OLI_Text(section, "%s", Line_Prefix);
    Print_OLI_Text(section, "Normalkraftanschluss (%s):",
                   r->Flange_Load_Case == LOAD_CASE_COMPRESSION ? "Druck" : "Zug");
    if (count == 0) {
      Print_OLI_Text(section, " --\n");
    } else {
      for (int i = 0; i < count; i++) Print_OLI_Text(section, "%s %d", i ? "," : "", list[i]);
      Print_OLI_Text(section, "\n");
    }
    Add_OLI_Space_Before(0.3);
    // At level 1 the line with "--" has said enough. At level 2 and above the empty list falls
    // through to the explicit message below.
    if (count == 0 && detail == 1) {
      Close_Section(section);
      return 0;
    }
  }

  if (count == 0) {
    if (section) {
      if (detail >= 2) {
        Print_OLI_Text(section, "%sEs werden keine Grundkomponenten berechnet %s\n", Line_Prefix,
                       Verdict_Violet_Mark());
        Add_OLI_Space_Before(0.3);
      }
      Close_Section(section);
    }
    return 0;
  }

  int failed[COMPONENT_COUNT];
  int failures = 0;
  // The components' headings sit one level below the chapter, so the level rises only if the
  // chapter was opened, and it is lowered under the same condition before any return.
  if (section) Heading_Level++;
  // A failure does not stop the loop; the remaining components still run, so that the report can
  // name all that failed.
  for (int i = 0; i < count; i++)
    if (Compute_Basic_Component(list[i], model, side, results, section, detail, runner_switch))
      failed[failures++] = list[i];
  if (section) {
    Heading_Level--;
    if (detail == 0) Add_OLI_Space_Before(0.3);
  }

  if (failures) {
    // The list may pass its limit by one entry of up to four characters and the four of " ...": at
    // most 49 + 4 + 4 = 57 characters, which fits into 66 with the terminator.
    char numbers[FAILURE_LIST_LIMIT + 16];
    Format_Component_Numbers(failed, failures, numbers, sizeof numbers);
    Report_Failed_Components(document, numbers, component_output, message_switch);
    if (section) Close_Section(section);
    // No resistance is formed after a failure, as it would rest on incomplete component values.
    return 1;
  }

  // A component can return without an error and still not set its computed bit. That is reported
  // in the summary but does not stop the resistance step.
  int missing = 0;
  if (document) {
    for (int i = 0; i < count; i++)
      if (!Computed(r, list[i])) missing++;
    if (missing) {
      End_OLI_Text(document);
      OLI_reserveSpaceCM(document, 4.0f);
      // One level deeper while the chapter is still open, on the chapter's own level otherwise.
      Print_Heading(document, Heading_Level + (component_output ? 1 : 0), "Fazit Grundkomponenten");
      Add_OLI_Space_Before(0.3);
      for (int i = 0; i < count; i++)
        if (!Computed(r, list[i]))
          Print_OLI_Text(document, "%sGrundkomponente %d wurde nicht berechnet %s\n", Line_Prefix,
                         list[i], Verdict_Red_Mark());
      Add_OLI_Space_Before(0.3);
      End_OLI_Text(document);
    }
  }
  // The chapter "Grundkomponenten" closes before the joint resistance opens
  // its own, after the summary when that is written; without the component
  // output no chapter was opened and none closes.
  if (section) Close_Section(section);

  // The component method takes precedence: this branch returns, so the shear resistances below are
  // formed only without it.
  if (model->Component_Method) {
    if (document) {
      End_OLI_Text(document);
      OLI_reserveSpaceCM(document, 3.0f);
      Print_Heading_Flags(document, Heading_Level, 16, "Anschlusstragfähigkeit");
      Add_OLI_Space_Before(0.3);
      if (detail > 0 && r->beta_j > 0.01) {
        Print_OLI_Text(document, "%sÜbertragungsparameter:  ╗╬\\j╬r = %.2lf\n", Line_Prefix,
                       r->beta_j);
        Add_OLI_Space_Before(0.3);
      }
    }
    // Raised and lowered around the call with no condition, so the level is back to its old value
    // after a failure as well.
    Heading_Level++;
    const int failed_resistance = Calc_Bolt_Row_Resistances(model, side, r, document, detail);
    Heading_Level--;
    int status = 0;
    if (failed_resistance) {
      if (document) {
        Print_Calculation_Error(document, "der Biegetragfähigkeit");
        Add_OLI_Space_Before(0.3);
      }
      status = 1;
    }
    if (document) Close_Section(document);
    return status;
  }
  if (!model->Partial_Forces_Method) return 0;
  const Shear_Run s = {model, v.side, r, document, detail};
  return Form_Shear_Resistances(s);
}

// Returns how many stiffeners bound the panels and writes the gaps between them: 2 goes with one
// spacing, 3 with two, 4 with three. 0 means that no stiffener lies at the reference flange or
// that an argument is null. Unused spacings are 0 once the arguments have passed.
int Get_Column_Stiffener_Spacings(const Column_Part *column, const Side_Result *result, int side,
                                  int mirrored, double spacings[4], double *t_st) {
  if (!column || !result || !spacings || !t_st) return 0;
  for (int i = 0; i < 4; i++) spacings[i] = 0.0;
  // Stiffeners nearer than three thicknesses count as one; with t_st = 10 mm that is 30 mm. The
  // same measure decides whether a stiffener lies at a flange.
  const double tolerance = 3.0 * *t_st;
  const double offset =
      side == SIDE_LEFT ? column->Stiffener_Offset_Left : column->Stiffener_Offset_Right;

  // Stiffener positions below the side's upper beam flange, top down.
  double p[4];
  int n = 0;
  // The two intermediate stiffeners are optional, and a distance of 0.1 mm or less means there is
  // none. This gives two to four positions, which is what the array holds.
  p[n++] = 0.0;
  if (column->Stiffener_Distance_Top > 0.1) p[n++] = column->Stiffener_Distance_Top - offset;
  if (column->Stiffener_Distance_Bottom > 0.1) p[n++] = column->Stiffener_Distance_Bottom - offset;
  p[n++] = column->Stiffener_Distance - offset;
  double L = column->Stiffener_Distance - offset;

  // Of two stiffeners closer than 3·t_st the earlier one goes.
  for (int i = 0; i + 1 < n;) {
    if (std::fabs(p[i + 1] - p[i]) < tolerance) {
      for (int k = i; k + 1 < n; k++) p[k] = p[k + 1];
      n--;
      i = 0;
    } else {
      i++;
    }
  }

  // The positions from the reference flange on, as distances from it.
  double q[4];
  int m = 0;
  if (!mirrored) {
    // On a side that is not mirrored the reference is the upper flange, so the first position left
    // must lie within the tolerance of 0.
    if (!(std::fabs(p[0]) < tolerance)) return 0;
    for (int i = 0; i < n; i++) q[m++] = p[i];
  } else {
    const Profile_Record &beam = result->Side_Copy.Connection_Section;
    // The distance between the middle planes of the two flanges: h = 300 mm with flanges of 10 mm
    // gives 290 mm. On a mirrored side the reference stiffener is looked for at this depth, from
    // the bottom up.
    const double level = beam.h - (beam.t_fo + beam.t_fu) / 2.0;
    int found = -1;
    for (int k = n - 1; k >= 0 && k >= n - 4; k--)
      if (std::fabs(p[k] - level) < tolerance) {
        found = k;
        break;
      }
    if (found < 0) return 0;
    // Stiffeners below the reference flange no longer count, so the total length ends at the one
    // found.
    L = p[found];
    // Turns the order round and measures upwards from the reference: positions 0, 150, 290 with
    // the last one found become 0, 140, 290.
    for (int k = found; k >= 0; k--) q[m++] = p[found] - p[k];
  }

  // Without an intermediate stiffener the whole length is one panel.
  if (m < 3) {
    spacings[0] = L;
    return 2;
  }
  const double first = q[1] - q[0];
  if (m >= 4 && q[2] - q[1] > 0.1) {
    spacings[0] = first;
    spacings[1] = q[2] - q[1];
    // What remains after the second intermediate stiffener. For 0, 100, 300, 400 the spacings are
    // 100, 200 and 100 and the result is 4; a remainder below the tolerance is dropped and the
    // result is 3.
    const double rest = L - q[2] + q[0];
    if (rest >= tolerance) {
      spacings[2] = rest;
      return 4;
    }
    return 3;
  }
  // The positions are used as entered and are not sorted, so the first gap can come out negative.
  // The whole length then counts as one panel.
  if (first <= 0.1) {
    spacings[0] = L;
    return 2;
  }
  // The intermediate stiffener practically coincides with the last one, so no second panel is
  // left.
  if (L - first < tolerance) {
    spacings[0] = first;
    return 2;
  }
  // Two panels: 0, 140, 290 with L = 290 gives 140 and 150.
  spacings[0] = first;
  spacings[1] = L - first;
  return 3;
}
