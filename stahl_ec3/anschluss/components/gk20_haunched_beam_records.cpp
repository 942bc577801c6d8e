// Record routines of component 20: clear, annex factors, sample, copy, the
// versioned text block and the input echo.
#include <cmath>
#include <cstring>

#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"
#include "zeklib/zekscan.h"

// Keeps the component 20 record outside the calculation: it clears results, takes the annex
// factors, builds a sample, copies, saves, loads and echoes the inputs. Write and Read are a pair
// sharing one field order, and the version number at the head of a block tells Read which groups
// to expect. Copy and the sample start from the Init defaults, while Read fills the record it is
// given in place. The input echo leaves the record unchanged; values it fills in for the printout
// live in a local copy.
typedef Gk20_Haunched_Beam_Compression_Record Gk20_Record;

namespace {

// The record holds angles in degrees while std::sin and std::tan take radians, so alpha_v is
// multiplied by this first: 20° becomes 0.349.
const double DEGREE = 3.14159265358979323846 / 180.0;

// The half section of the sample's haunch (a T-section, type 11) from the
// catalogue; the rolled-section file without the profile manager spells it
// without the ½ glyph.
void Init_Sample_Haunch(Profile_Record *haunch) {
  Init_Catalogue_Profile(haunch, PROFILE_TYPE_T,
                         Open_Profile_Catalogue(nullptr) ? "½ HE300A" : "1/2HE300A");
}

} // namespace

Gk20_Record *Clear_Gk20_Haunched_Beam_Compression_Result(Gk20_Record *r) {
  if (!r) return nullptr;
  // Just the three results are cleared. The inputs stay, so the record can be computed again
  // straight away.
  r->F_c_f_Rd_v = r->F_c_w_Rd_b = r->F_c_v_Rd = 0.0;
  return r;
}

void Update_Gk20_Haunched_Beam_Compression_NAD_Factors(Gk20_Record *r) {
  // genormt goes in by value and the three factors come back through pointers, so genormt has to
  // be set before this call.
  if (r)
    Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, &r->gamma_M1, &r->gamma_M2, nullptr,
                               nullptr);
}

void Init_Gk20_Haunched_Beam_Compression_Sample(Gk20_Record *r) {
  if (!r) return;
  // Init has to come first because it resets the whole record; the lines below then override
  // single defaults.
  Init_Gk20_Haunched_Beam_Compression(r);
  Reset_Steel_Material_Record(&r->Haunch_Material);
  r->Check_Beam_Web = 1;
  r->Check_Haunch_Flange = 1;
  r->Haunch_Flange_Class = 1;
  r->Haunch_Profile_Given = 1;
  Init_Sample_Haunch(&r->Haunch_Profile);
  r->Beam_Profile_Given = 1;
  Init_Profile_HE280A(&r->Beam_Profile);
  r->alpha_v = 20.0;
  r->L_v = 1200.0;
  int no_boxes = 0;
  // Prepare runs after both profiles, the angle and the length are set, since it works on these
  // inputs. The null document and the zero box flag keep it silent, and its status is not passed
  // on.
  Prepare_Gk20_Haunched_Beam_Compression(r, nullptr, 0, &no_boxes);
  Update_Gk20_Haunched_Beam_Compression_NAD_Factors(r);
}

void Copy_Gk20_Haunched_Beam_Compression(const Gk20_Record *s, Gk20_Record *d) {
  if (!d) return;
  // Resetting the destination before the source is read means the two must be different records. A
  // null source therefore leaves plain defaults. Check_Conditions and the three results are not
  // copied below, so they keep the values Init gave them.
  Init_Gk20_Haunched_Beam_Compression(d);
  if (!s) return;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M1 = s->gamma_M1;
  d->Check_Beam_Web = s->Check_Beam_Web;
  d->Check_Haunch_Flange = s->Check_Haunch_Flange;
  d->b_fb = s->b_fb;
  d->t_wb = s->t_wb;
  d->t_fb = s->t_fb;
  d->h_b = s->h_b;
  d->t_wv = s->t_wv;
  d->b_fv = s->b_fv;
  d->t_fv = s->t_fv;
  d->L_v = s->L_v;
  d->s_v = s->s_v;
  d->alpha_v = s->alpha_v;
  Copy_Steel_Material_Record(&s->Haunch_Material, &d->Haunch_Material);
  d->Beam_Profile_Given = s->Beam_Profile_Given;
  Copy_Profile_Record(&s->Beam_Profile, &d->Beam_Profile);
  d->Haunch_Flange_Class = s->Haunch_Flange_Class;
  d->V_Ed_v = s->V_Ed_v;
  d->sigma_com_Ed = s->sigma_com_Ed;
  d->s_b = s->s_b;
  d->Stiffeners_Present = s->Stiffeners_Present;
  Copy_Plate_Record(&s->Stiffener_Plate, &d->Stiffener_Plate);
  d->c_st = s->c_st;
  d->Welds_Present = s->Welds_Present;
  d->Weld_Method = s->Weld_Method;
  d->a_f = s->a_f;
  d->gamma_M2 = s->gamma_M2;
  d->Contact_Share = s->Contact_Share;
  d->Haunch_Profile_Given = s->Haunch_Profile_Given;
  Copy_Profile_Record(&s->Haunch_Profile, &d->Haunch_Profile);
  d->Use_Filler_Metal = s->Use_Filler_Metal;
  d->Filler_Metal_Index = s->Filler_Metal_Index;
  d->Filler_Metal_User_Value = s->Filler_Metal_User_Value;
  d->f_u_FM = s->f_u_FM;
}

int Write_Gk20_Haunched_Beam_Compression(FILE *f, const Gk20_Record *r) {
  if (!f || !r) return 1;
  // The version leads the block because Read decides from it which of the later groups exist.
  if (fprintf(f, " %d\n", GK20_BLOCK_VERSION) < 0) return 1;
  // %lf writes six decimals, so a length survives a round trip to a millionth of a millimetre and
  // smaller digits are lost.
  if (fprintf(f, " %lf %lf %lf %lf\n", r->t_wv, r->t_fv, r->b_fv, r->alpha_v) < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %d %lf %lf\n", r->t_wb, r->t_fb, r->b_fb, r->Haunch_Flange_Class,
              r->gamma_M0, r->gamma_M1) < 0)
    return 1;
  if (Write_Steel_Material_Record(f, &r->Haunch_Material)) return 1;
  // The zeros hold places of values the record no longer keeps.
  if (fprintf(f, " %d %lf %lf %lf %lf %lf\n", r->Check_Haunch_Flange, r->L_v, r->s_v, r->V_Ed_v,
              0.0, 0.0) < 0)
    return 1;
  if (fprintf(f, " %d %lf %lf %lf %lf %lf\n", r->Check_Beam_Web, r->sigma_com_Ed, 0.0, r->h_b,
              r->c_st, r->s_b) < 0)
    return 1;
  // No line break follows here, which is harmless: fscanf skips white space of any kind between
  // numbers, so only the order of the values counts.
  if (fprintf(f, " %d", r->genormt) < 0) return 1;
  if (fprintf(f, " %d\n", r->Stiffeners_Present) < 0) return 1;
  if (Write_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  if (fprintf(f, " %d\n", r->Beam_Profile_Given) < 0) return 1;
  if (Write_Profile_Record(f, &r->Beam_Profile)) return 1;
  if (fprintf(f, " %d", r->Welds_Present) < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %d\n", r->a_f, r->gamma_M2, r->Contact_Share,
              r->Haunch_Profile_Given) < 0)
    return 1;
  if (Write_Profile_Record(f, &r->Haunch_Profile)) return 1;
  // Groups from newer versions stand at the end of the block. A new field belongs after this one,
  // with GK20_BLOCK_VERSION raised and a matching version test in Read; inserting it further up
  // would shift the values that follow it.
  if (fprintf(f, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
              r->Filler_Metal_User_Value, r->f_u_FM) < 0)
    return 1;
  return 0;
}

int Read_Gk20_Haunched_Beam_Compression(FILE *f, Gk20_Record *r) {
  if (!f || !r) return 1;
  int v = 0;
  // Reading goes straight into the record. A failure further down leaves the fields read so far
  // changed, and fields that an older block lacks keep what the record held before, so the caller
  // should initialise it first.
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK20_BLOCK_VERSION, 0)) return 1;
  // Version numbers from 9999 up that pass the check are read with the current layout, so all
  // groups up to version 8 are expected.
  if (v > 9998) v = GK20_BLOCK_VERSION;
  double unused = 0.0;
  if (v >= 1) {
    // fscanf accepts "nan" and "inf" for %lf, so a full count of four does not yet prove usable
    // numbers. The finite test rejects them before they can reach the calculation.
    if (fscanf(f, "%lf%lf%lf%lf", &r->t_wv, &r->t_fv, &r->b_fv, &r->alpha_v) != 4 ||
        !All_Finite({r->t_wv, r->t_fv, r->b_fv, r->alpha_v}))
      return 1;
    if (fscanf(f, "%lf%lf%lf%d%lf", &r->t_wb, &r->t_fb, &r->b_fb, &r->Haunch_Flange_Class,
               &r->gamma_M0) != 5 ||
        !All_Finite({r->t_wb, r->t_fb, r->b_fb, r->gamma_M0}))
      return 1;
    // gamma_M1 stands between gamma_M0 and the material in the stream but is absent in version 1.
    // It therefore has its own read, or the material of a version 1 block would start one value
    // too late.
    if (v >= 2 && (fscanf(f, "%lf", &r->gamma_M1) != 1 || !All_Finite({r->gamma_M1}))) return 1;
    if (Read_Steel_Material_Record(f, &r->Haunch_Material)) return 1;
    if (fscanf(f, "%d%lf%lf%lf%lf%lf", &r->Check_Haunch_Flange, &r->L_v, &r->s_v, &r->V_Ed_v,
               &unused, &unused) != 6 ||
        !All_Finite({r->L_v, r->s_v, r->V_Ed_v}))
      return 1;
    // The placeholder still has to be consumed, otherwise h_b would receive the zero written after
    // sigma_com_Ed.
    if (fscanf(f, "%d%lf%lf%lf%lf%lf", &r->Check_Beam_Web, &r->sigma_com_Ed, &unused, &r->h_b,
               &r->c_st, &r->s_b) != 6 ||
        !All_Finite({r->sigma_com_Ed, r->h_b, r->c_st, r->s_b}))
      return 1;
  }
  if (v >= 3 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 4) {
    if (fscanf(f, "%d", &r->Stiffeners_Present) != 1) return 1;
    if (Read_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  }
  if (v >= 5) {
    if (fscanf(f, "%d", &r->Beam_Profile_Given) != 1) return 1;
    if (Read_Profile_Record(f, &r->Beam_Profile)) return 1;
  }
  if (v >= 6 && fscanf(f, "%d", &r->Welds_Present) != 1) return 1;
  if (v >= 7) {
    if (fscanf(f, "%lf%lf%lf%d", &r->a_f, &r->gamma_M2, &r->Contact_Share,
               &r->Haunch_Profile_Given) != 4 ||
        !All_Finite({r->a_f, r->gamma_M2, r->Contact_Share}))
      return 1;
    if (Read_Profile_Record(f, &r->Haunch_Profile)) return 1;
  }
  if (v >= 8 && (fscanf(f, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                        &r->Filler_Metal_User_Value, &r->f_u_FM) != 4 ||
                 !All_Finite({r->f_u_FM})))
    return 1;
  // Older blocks hold the throat of the haunch's web weld, not its leg.
  if (v <= 6) r->s_v *= std::sqrt(2.0);
  return 0;
}

int Print_Gk20_Haunched_Beam_Compression_Input(const Gk20_Record *r, FILE *doc, int with_values) {
  if (!r || !doc) return 0;
  const char *p = Line_Prefix;
  Print_OLI_Text(doc, "%sMaterial:\n", p);
  // Each Indent is closed by an Outdent in the same branch. Keep the pairs together when adding
  // lines or an early return, or the rest of the output list stays shifted.
  Indent_Component_Echo();
  Print_Steel_Material_Line_Checked(&r->Haunch_Material, doc, 4, with_values, "");
  Outdent_Component_Echo();

  Print_OLI_Text(doc, "%sTräger:\n", p);
  Indent_Component_Echo();
  if (r->Beam_Profile_Given) {
    Print_Profile_Description(&r->Beam_Profile, doc, 1, 0, 0);
  } else {
    Print_OLI_Text(doc, "%s", p);
    Print_OLI_Text(doc, "Höhe h╬\\b╬r = %.1lf mm,  ", r->h_b);
    Print_OLI_Text(doc, "Stegdicke t╬\\w,b╬r = %.1lf mm,  ", r->t_wb);
    Print_OLI_Text(doc, "Flanschdicke t╬\\f,b╬r = %.1lf mm,  ", r->t_fb);
    Print_OLI_Text(doc, "Flanschbreite b╬\\f,b╬r = %.1lf mm\n", r->b_fb);
    if (r->Check_Beam_Web) {
      Print_OLI_Text(doc,
                     "%sAusrundung bzw. Länge des Schweißnahtschenkels am Trägersteg s╬\\b╬r = "
                     "%.1lf mm\n",
                     p, r->s_b);
      // The clear web depth is echoed only when EC3_NAD_Version is 0. With h_b = 270, t_fb = 13
      // and s_b = 24 it is 270 - 2 · 37 = 196 mm.
      if (EC3_NAD_Version == 0)
        Print_OLI_Text(doc,
                       "%sSteghöhe zwischen den Ausrundungen d╬\\b╬r = h╬\\b╬r - 2%s(t╬\\f,b╬r+"
                       "s╬\\b╬r) = %.1lf mm\n",
                       p, Mult_Dot, r->h_b - 2.0 * (r->t_fb + r->s_b));
    }
  }
  Outdent_Component_Echo();

  Print_OLI_Text(doc, "%sVoute:\n", p);
  Indent_Component_Echo();
  if (r->Haunch_Profile_Given) {
    Print_Profile_Description(&r->Haunch_Profile, doc, 1, 0, 0);
  } else {
    Print_OLI_Text(doc, "%sStegdicke t╬\\w,v╬r = %.1lf mm,  ", p, r->t_wv);
    Print_OLI_Text(doc, "Flanschdicke t╬\\f,v╬r = %.1lf mm,  ", r->t_fv);
    Print_OLI_Text(doc, "Flanschbreite b╬\\f,v╬r = %.1lf mm\n", r->b_fv);
    Print_OLI_Text(doc,
                   "%sAusrundung bzw. Länge des Schweißnahtschenkels am Voutensteg s╬\\v╬r = "
                   "%.1lf mm\n",
                   p, r->s_v);
  }
  Print_OLI_Text(doc, "%sLänge, Neigungswinkel L╬\\v╬r = %.1lf mm,  ", p, r->L_v);
  Print_OLI_Text(doc, "║╬\\v╬r = %.1lf°", r->alpha_v);
  // The haunch depth follows from length and slope and is left out for a practically flat haunch.
  // For 1200 mm at 20° the line shows 1200 · tan 20° = 436.76 mm.
  if (std::fabs(r->alpha_v) > 0.01) {
    Print_OLI_Text(doc, "  ê  ");
    Print_OLI_Text(doc, "h╬\\v╬r = L╬\\v╬r%stan(║╬\\v╬r)", Mult_Dot);
    Print_OLI_Text(doc, " = %.2lf mm", r->L_v * std::tan(r->alpha_v * DEGREE));
  }
  Print_OLI_Text(doc, "\n");
  if (r->Check_Beam_Web) {
    // The inclined haunch flange meets the beam flange over a length longer than its thickness: 14
    // mm at 20° gives 14 / 0.342 = 40.93 mm. An angle of 0 prints 0 instead of dividing by zero.
    const double sine = std::sin(r->alpha_v * DEGREE);
    Print_OLI_Text(doc,
                   "%sSchnittlänge des Voutenflanschs parallel zum Trägerflansch s╬\\s╬r = "
                   "t╬\\f,v╬r/sin(%s) = %.2lf mm",
                   p, "║╬\\v╬r", sine != 0.0 ? r->t_fv / sine : 0.0);
    Print_OLI_Text(doc, "\n");
  }
  Outdent_Component_Echo();

  if (r->Check_Haunch_Flange) {
    Print_OLI_Text(doc, "%sAnschnitt Voute-Stütze:\n", p);
    Indent_Component_Echo();
    Print_OLI_Text(doc, "%sQuerschnittsklasse des Voutenflanschs %d", p, r->Haunch_Flange_Class);
    Print_OLI_Text(doc, "\n");
    // The absolute value lets a shear force of either sign through; amounts up to 0.1 N count as
    // none.
    if (std::fabs(r->V_Ed_v) > 0.1) {
      Print_OLI_Text(doc, "%sMomenten-Querkraft-Interaktion:  Querkraft V╬\\Ed,v╬r = %.2lf kN", p,
                     r->V_Ed_v * 0.001);
      Print_OLI_Text(doc, "\n");
    }
    Outdent_Component_Echo();
  }

  if (r->Check_Beam_Web) {
    Print_OLI_Text(doc, "%sAnschnitt Voute-Träger:\n", p);
    Indent_Component_Echo();
    if (std::fabs(r->sigma_com_Ed) > 0.1)
      Print_OLI_Text(doc,
                     "%smaximale Längsdruckspannung im Trägersteg ╠╬\\com,Ed╬r = %.1lf N/mm²\n", p,
                     r->sigma_com_Ed);
    if (r->Stiffeners_Present) {
      // Stiffeners without width or length span the beam's flange and web.
      Plate_Record stiffener;
      // The record is const and has to keep its zeros, which mean "not given", so the defaults are
      // filled into a copy. With h_b = 270 and t_fb = 13 a missing length becomes 244 mm.
      Copy_Plate_Record(&r->Stiffener_Plate, &stiffener);
      if (stiffener.b <= 0.01) stiffener.b = r->b_fb;
      if (stiffener.l <= 0.01) stiffener.l = r->h_b - 2.0 * r->t_fb;
      // The stored length is kept apart because the copy no longer shows whether a length was
      // entered. It selects the wording and the print flags for stiffeners over the full height.
      const double stored_length = r->Stiffener_Plate.l;
      Print_OLI_Text(doc, "%sVerstärkung des Trägerstegs durch Stegsteifen%s:\n", p,
                     stored_length < 0.1 ? " (zwischenliegend)" : "");
      Indent_Component_Echo();
      Print_Plate_Record(&stiffener, doc, stored_length <= 0.1 ? 0x61 : 0x71, with_values, "st");
      if (r->c_st > 0.1)
        Print_OLI_Text(doc, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", p, r->c_st);
      Outdent_Component_Echo();
    }
    Outdent_Component_Echo();
  }

  if (r->Welds_Present && r->a_f > 0.01) {
    Print_OLI_Text(doc, "%sSchweißnähte zwischen Voute und Stütze:\n", p);
    Indent_Component_Echo();
    // A throat that reaches the flange thickness, within 0.001 mm, is described as a
    // full-penetration butt weld, and no throat is printed for it.
    if (r->t_fv - 0.001 > r->a_f)
      Print_OLI_Text(doc, "%sNahtdicke a╬\\f╬r = %.1lf mm", p, r->a_f);
    else
      Print_OLI_Text(doc, "%sdurchgeschweißte Stumpfnaht", p);
    if (r->Contact_Share > 0.001)
      Print_OLI_Text(doc, ",  %.0lf%% Spannungsabtrag über Druckkontakt", r->Contact_Share * 100.0);
    Print_OLI_Text(doc, "\n");
    if (EC3_NAD_Version != 0 && r->Use_Filler_Metal)
      Print_Filler_Metal_Line(doc, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                              with_values);
    Outdent_Component_Echo();
  }

  Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M1╬r = %.2lf", p,
                 r->gamma_M0, r->gamma_M1);
  // γM2 is a weld factor, so it is shown only when welds are present.
  if (r->Welds_Present) Print_OLI_Text(doc, ",  └╬\\M2╬r = %.2lf", r->gamma_M2);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
