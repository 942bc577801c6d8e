// Record routines of component 15: clear, annex factors, sample, copy, the
// versioned text block and the input echo.
#include <cstring>

#include "material/bolt_resistance.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

// Fills, duplicates, stores, reloads and prints one end-plate record without calculating any
// resistance. The sample and the copy both start from the initialiser, then overwrite selected
// fields. Writer and reader share one fixed field order, so a change in one needs the same change
// in the other and a new block version. The input echo takes N, Nmm and mm from the record and
// shows forces in kN and moments in kNm.
typedef Gk15_End_Plate_Separating_Layer_Record Gk15_Record;

// Inputs stay untouched, and the record comes back so that the call can be chained.
Gk15_Record *Clear_Gk15_End_Plate_Separating_Layer_Result(Gk15_Record *r) {
  if (!r) return nullptr;
  r->A_eff = r->sigma_m_zul = r->F_c_e_Rd = 0.0;
  r->Layer_Utilisation = r->Bolt_Utilisation = 0.0;
  return r;
}

// This component has fields for two of the five factors, so the other slots pass null.
void Update_Gk15_End_Plate_Separating_Layer_NAD_Factors(Gk15_Record *r) {
  if (r)
    Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, nullptr, &r->gamma_M2, nullptr, nullptr);
}

void Init_Gk15_End_Plate_Separating_Layer_Sample(Gk15_Record *r) {
  if (!r) return;
  // The defaults come first because the factor update reads genormt, and because fields not set
  // below, such as a_p, keep their default.
  Init_Gk15_End_Plate_Separating_Layer(r);
  Update_Gk15_End_Plate_Separating_Layer_NAD_Factors(r);
  r->Approval_Edition = 1;
  r->Layer.t = 10.0;
  r->Layer.b = 130.0;
  r->Layer.l = 320.0;
  r->t_fb = 10.7;
  r->n_s = 2;
  r->n_sr = 2;
  r->Uniform_Bolt_Forces = 1;
  r->gamma_Me = 1.0;
  // The 320 mm layer starts 160 mm above the axis and the 300 mm beam 150 mm above it, so both are
  // centred and the layer projects 10 mm past each flange.
  r->z_se = 160.0;
  r->t_p = 20.0;
  r->h_b = 300.0;
  r->z_b = 150.0;
  r->u_e = 10.0;
  r->F_r[0] = r->F_r[1] = 22000.0;
  // Negative is above the axis: the two rows lie 105 mm above and 105 mm below it.
  r->z_r[0] = -105.0;
  r->z_r[1] = 105.0;
  Set_Bolt_Record_Defaults(&r->Bolt);
  r->F_p_C = 80000.0;
  r->N_k = 20000.0;
  // -3.0e7 Nmm is -30 kNm; the positive N_k above is tension, 20 kN.
  r->M_k = -3.0e7;
  r->V_Ed = 0.0;
}

// Source and destination must be different records, since the destination is initialised before
// the source is read. The result fields are not taken over.
void Copy_Gk15_End_Plate_Separating_Layer(const Gk15_Record *s, Gk15_Record *d) {
  if (!d) return;
  Init_Gk15_End_Plate_Separating_Layer(d);
  if (!s) return;
  d->Approval_Edition = s->Approval_Edition;
  d->gamma_Me = s->gamma_Me;
  Copy_Plate_Record(&s->Layer, &d->Layer);
  d->h_b = s->h_b;
  d->t_fb = s->t_fb;
  d->z_b = s->z_b;
  d->z_se = s->z_se;
  d->n_s = s->n_s;
  d->n_sr = s->n_sr;
  d->Uniform_Bolt_Forces = s->Uniform_Bolt_Forces;
  // The whole table is copied whatever n_s says, so entries beyond the active rows survive too.
  for (int i = 0; i < GK15_MAX_ROWS; ++i) {
    d->F_r[i] = s->F_r[i];
    d->z_r[i] = s->z_r[i];
  }
  Copy_Bolt_Record(&s->Bolt, &d->Bolt);
  d->F_p_C = s->F_p_C;
  d->N_k = s->N_k;
  d->M_k = s->M_k;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->t_p = s->t_p;
  d->a_p = s->a_p;
  d->V_Ed = s->V_Ed;
  d->u_e = s->u_e;
  d->Layer_Check_Only = s->Layer_Check_Only;
}

// Results and Layer_Check_Only are not part of the block. Numbers go out with six decimals, so
// finer digits are lost. A failure midway leaves a partial block in the file.
int Write_Gk15_End_Plate_Separating_Layer(FILE *f, const Gk15_Record *r) {
  if (!f || !r) return 1;
  // The rows index tables of 20 entries: a block with more could not be read.
  if (r->n_s < 0 || r->n_s > GK15_MAX_ROWS) return 1;
  if (fprintf(f, " %d\n", GK15_BLOCK_VERSION) < 0) return 1;
  if (fprintf(f, " %lf %d %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->gamma_Me,
              r->genormt, r->gamma_M0, r->gamma_M2, r->Uniform_Bolt_Forces, r->n_sr, r->n_s,
              r->F_p_C, r->N_k, r->M_k, r->V_Ed, r->z_se, r->t_p, r->t_fb, r->h_b, r->u_e,
              r->z_b) < 0)
    return 1;
  for (int i = 0; i < r->n_s; ++i)
    if (fprintf(f, " %lf %lf", r->F_r[i], r->z_r[i]) < 0) return 1;
  if (r->n_s > 0 && fprintf(f, "\n") < 0) return 1;
  if (Write_Plate_Record(f, &r->Layer)) return 1;
  if (Write_Bolt_Record(f, &r->Bolt)) return 1;
  // a_p and then the edition close the block, because the reader expects them last, a_p from
  // version 1 and the edition from version 2.
  if (fprintf(f, " %lf", r->a_p) < 0) return 1;
  if (fprintf(f, " %d\n", r->Approval_Edition) < 0) return 1;
  return 0;
}

// Values go straight into the record, so a failed read can leave it partly overwritten. Fields
// that an older version lacks keep their previous value, so the caller should initialise the
// record first.
int Read_Gk15_End_Plate_Separating_Layer(FILE *f, Gk15_Record *r) {
  if (!f || !r) return 1;
  int v = 0;
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK15_BLOCK_VERSION, 0)) return 1;
  // Numbers above 9998 that pass the check count as the current version, so both trailing groups
  // are read.
  if (v > 9998) v = GK15_BLOCK_VERSION;
  // The loads, rows, layer and bolts are in every version, also 0 and below.
  int n_s = 0;
  // The count must be exactly 17, four integers in the order written among 13 doubles. The finite
  // test is needed because fscanf also accepts "nan" and "inf" as numbers.
  if (fscanf(f, "%lf%d%lf%lf%d%d%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->gamma_Me, &r->genormt,
             &r->gamma_M0, &r->gamma_M2, &r->Uniform_Bolt_Forces, &r->n_sr, &n_s, &r->F_p_C,
             &r->N_k, &r->M_k, &r->V_Ed, &r->z_se, &r->t_p, &r->t_fb, &r->h_b, &r->u_e,
             &r->z_b) != 17 ||
      !All_Finite({r->gamma_Me, r->gamma_M0, r->gamma_M2, r->F_p_C, r->N_k, r->M_k, r->V_Ed,
                   r->z_se, r->t_p, r->t_fb, r->h_b, r->u_e, r->z_b}))
    return 1;
  // The row count is held in a local until it is checked, so a bad count never reaches the record
  // or the loop below.
  if (n_s < 0 || n_s > GK15_MAX_ROWS) return 1;
  r->n_s = n_s;
  for (int i = 0; i < n_s; ++i)
    if (fscanf(f, "%lf%lf", &r->F_r[i], &r->z_r[i]) != 2 || !All_Finite({r->F_r[i], r->z_r[i]}))
      return 1;
  if (Read_Plate_Record(f, &r->Layer)) return 1;
  if (Read_Bolt_Record(f, &r->Bolt)) return 1;
  // A version 1 block ends after a_p; a version 0 block ends with the bolts.
  if (v >= 1 && (fscanf(f, "%lf", &r->a_p) != 1 || !All_Finite({r->a_p}))) return 1;
  if (v >= 2 && fscanf(f, "%d", &r->Approval_Edition) != 1) return 1;
  return 0;
}

int Print_Gk15_End_Plate_Separating_Layer_Input(const Gk15_Record *r, FILE *doc, int with_values) {
  if (!r || !doc) return 0;
  const char *p = Line_Prefix;
  Print_OLI_Text(doc, "%sThermische Trennschicht (nach Art des ", p);
  Print_OLI_Text(doc, "modellierten unbewehrten Elastomerlagers");
  Print_OLI_Text(doc, ", Zulassung bis %s", r->Approval_Edition == 0 ? "2016" : "2029");
  Print_OLI_Text(doc, "):\n");
  Indent_Component_Echo();
  Print_Plate_Record(&r->Layer, doc, 112, with_values, "e");
  Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwert └╬\\Me╬r = %.2lf\n", p, r->gamma_Me);
  Outdent_Component_Echo();
  Print_OLI_Text(doc, "%sTräger:  ", p);
  Print_OLI_Text(doc, "Höhe h╬\\b╬r = %.1lf mm,  Flanschdicke t╬\\fb╬r = %.1lf mm\n", r->h_b,
                 r->t_fb);
  Print_OLI_Text(doc, "%sStirnblech:  ", p);
  Print_OLI_Text(doc, "Blechdicke t╬\\p╬r = %.1lf mm", r->t_p);
  // A throat of 0.1 mm or less counts as no weld and is not mentioned.
  if (r->a_p > 0.1)
    Print_OLI_Text(doc, ",  Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = %.1lf mm", r->a_p);
  Print_OLI_Text(doc, "\n");
  Print_OLI_Text(doc, "%sVerbindungsmittel:\n", p);
  Indent_Component_Echo();
  if (r->a_p > 0.1)
    Print_OLI_Text(
        doc, "%sSchweißnaht zwischen Trägerflansch und Stirnblech, Dicke a╬\\p╬r = %.1lf mm\n", p,
        r->a_p);
  Print_OLI_Text(doc, "%sSchrauben, ", p);
  Print_Bolt_Record(&r->Bolt, -1, 14, doc, with_values);
  Print_OLI_Text(doc, "%sn╬\\s╬r = %d Schraubenreihen mit je n╬\\sr╬r = %d Schrauben je Reihe\n", p,
                 r->n_s, r->n_sr);
  if (r->Uniform_Bolt_Forces) {
    Print_OLI_Text(doc, "%seinheitliche Schraubenkräfte\n", p);
    // Only the value 1 prints the preload; another non-zero value gives just the heading.
    if (r->Uniform_Bolt_Forces == 1)
      Print_OLI_Text(doc, "%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN\n", p,
                     r->F_p_C * 0.001);
  } else {
    Print_OLI_Text(doc, "%sSchraubenkraft F╬\\r╬r, Schraubenachsenabstand z╬\\r╬r:\n", p);
    // The echo may get an unchecked record, so the count is clamped to the table: n_s = 25 prints
    // 20 rows, n_s = -1 none.
    const int rows = r->n_s < 0 ? 0 : r->n_s > GK15_MAX_ROWS ? GK15_MAX_ROWS : r->n_s;
    for (int i = 0; i < rows; ++i)
      Print_OLI_Text(doc, "%sReihe %d: ╬tF╬\\r,%d╬r = %.1lf kN  ╬tz╬\\r,%d╬r = %.1lf mm\n", p,
                     i + 1, i + 1, r->F_r[i] * 0.001, i + 1, r->z_r[i]);
  }
  // The bolt factors are shown only when there is a shear force to check.
  if (r->V_Ed > 0.001) {
    Print_OLI_Text(doc, "%sMaterialsicherheitsbeiwerte └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf", p,
                   r->gamma_M0, r->gamma_M2);
    Print_Component_Factor_Tail(doc, r->genormt);
  }
  Outdent_Component_Echo();
  // The loads stand beside the picture of their sign convention.
  End_OLI_Text(doc);
  // The position is stored before the picture and restored after it, so the load text starts at
  // the same height. The 15 cm margin applies to the picture alone and must be reset before the
  // text.
  OLI_storeYPosition(doc, 1);
  OLI_setMarginsCM(doc, 1, 15.0f, 0.0f);
  Print_Font_Symbol_Grafic(doc, "kos_lasten_0", 1.5, 1.0);
  OLI_restoreYPosition(doc, 1);
  OLI_setMarginsCM(doc, 1, 0.0f, 0.0f);
  Print_OLI_Text(doc, "%sSchnittgrößen (Vorzeichen EC3-konform):\n", p);
  Indent_Component_Echo();
  Print_OLI_Text(doc, "%sAbstand der Systemachse von Oberkante Trennschicht z╬\\se╬r = %.1lf mm\n",
                 p, r->z_se);
  // The returned status comes from this line, or from the shear line if that is printed; failures
  // of earlier texts are not reported.
  int status = Print_OLI_Text(doc,
                              "%sNormalkraft, Biegemoment in der Systemachse (charakteristisch) "
                              "N╬\\k╬r = %.1lf kN,  M╬\\k╬r = %.1lf kNm\n",
                              p, r->N_k * 0.001, r->M_k * 1.0e-6);
  if (r->V_Ed > 0.001)
    status = Print_OLI_Text(doc, "%sQuerkraft am Stirnblech (design) V╬\\Ed╬r = %.1lf kN\n", p,
                            r->V_Ed * 0.001);
  Outdent_Component_Echo();
  return status < 0 ? -1 : 0;
}
