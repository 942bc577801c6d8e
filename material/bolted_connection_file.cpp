// The bolted connection's block in a data file with the upgrade of older
// blocks, and its copy.
#include "material/bolted_connection_file.h"

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

void Copy_Bolted_Connection_Record(const Bolted_Connection_Record *source,
                                   Bolted_Connection_Record *target) {
  if (!target) return;
  // The reset comes before the test of the source, so a null source still leaves a defined record.
  // It also gives the results their initial values, which the copy below does not overwrite: the
  // target never shows resistances or a U_max computed for the source.
  Init_Bolted_Connection_Record(target);
  if (!source) return;
  const Bolted_Connection_Record *s = source;
  Bolted_Connection_Record *d = target;
  Copy_Bolt_Record(&s->fastener, &d->fastener);
  Copy_Plate_Record(&s->plate_1, &d->plate_1);
  Copy_Plate_Record(&s->plate_2, &d->plate_2);
  d->filler_present = s->filler_present;
  d->t_p = s->t_p;
  d->shear_category = s->shear_category;
  d->tension_category = s->tension_category;
  d->options = s->options;
  d->F_Ed = s->F_Ed;
  d->F_Ed_ser = s->F_Ed_ser;
  d->sum_F_v_Ed = s->sum_F_v_Ed;
  d->F_t_Ed = s->F_t_Ed;
  d->F_t_Ed_ser = s->F_t_Ed_ser;
  d->V_eff_Ed = s->V_eff_Ed;
  d->N_Ed = s->N_Ed;
  d->M_Ed = s->M_Ed;
  d->lever_arm = s->lever_arm;
  d->e1_1 = s->e1_1;
  d->e1_2 = s->e1_2;
  d->e2_1 = s->e2_1;
  d->e2_2 = s->e2_2;
  d->p1 = s->p1;
  d->p2 = s->p2;
  d->net_area = s->net_area;
  d->shear_planes = s->shear_planes;
  d->slip_class = s->slip_class;
  d->eye_bar_gap = s->eye_bar_gap;
  d->pin_geometry = s->pin_geometry;
  d->check_punching = s->check_punching;
  d->check_shear = s->check_shear;
  d->check_bearing = s->check_bearing;
  d->check_slip = s->check_slip;
  d->check_net_section = s->check_net_section;
  d->check_tension = s->check_tension;
  d->angle_block_tearing = s->angle_block_tearing;
  d->limit_bearing_deformation = s->limit_bearing_deformation;
  d->alpha_M = s->alpha_M;
  d->A_nt = s->A_nt;
  d->A_nv = s->A_nv;
  d->A_gv = s->A_gv;
  d->angle_one_leg = s->angle_one_leg;
  d->bolts_per_row = s->bolts_per_row;
  d->angle_net_area = s->angle_net_area;
  d->no_distance_check = s->no_distance_check;
  d->L_j = s->L_j;
  // A new input field needs a line in this list, otherwise the copy silently keeps its initial
  // value.
  d->single_material = s->single_material;
}

int Write_Bolted_Connection_Record(FILE *file, Bolted_Connection_Record *record) {
  if (!file || !record) return 1;
  Bolted_Connection_Record *r = record;
  // The version leads the block because the reader decides by it which later values to expect. New
  // values belong at the end, together with a higher version number, so that older blocks stay
  // readable.
  if (fprintf(file, " %d\n", BOLTED_CONNECTION_BLOCK_VERSION) < 0) return 1;
  if (Write_Bolt_Record(file, &r->fastener) || Write_Plate_Record(file, &r->plate_1)) return 1;
  // The plate block keeps only the first-band strength; the concrete of an
  // anchor bolt carries its design strength there.
  if (r->fastener.Kind == BOLT_KIND_ANCHOR) r->plate_2.material.fy1 = r->plate_2.material.design_fy;
  if (Write_Plate_Record(file, &r->plate_2)) return 1;
  // The third plate only carries the filler thickness.
  Plate_Record filler;
  // A full plate block is written for one number, since the reader expects three plates in a row;
  // everything but the thickness is the initial value.
  Init_Plate_Record(&filler);
  filler.t = r->t_p;
  if (Write_Plate_Record(file, &filler)) return 1;
  // These 27 values must keep their order, as the reader scans them by position. The literal 0
  // after p2 holds a place that the reader scans into a variable it does not use. Lengths, forces
  // and areas are stored with six decimals.
  if (fprintf(file,
              " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d "
              "%lf %lf %lf %d %d\n",
              r->shear_category, r->tension_category, r->F_Ed, r->F_Ed_ser, r->sum_F_v_Ed,
              r->F_t_Ed, r->F_t_Ed_ser, r->V_eff_Ed, r->options, r->e1_1, r->e2_1, r->p1, r->p2, 0,
              r->net_area, r->shear_planes, r->slip_class, r->angle_block_tearing, r->A_nt, r->A_nv,
              r->angle_one_leg, r->bolts_per_row, r->N_Ed, r->angle_net_area, r->eye_bar_gap,
              r->pin_geometry, r->check_punching) < 0)
    return 1;
  if (fprintf(file, " %d", r->no_distance_check) < 0) return 1;
  if (fprintf(file, " %d %d %d %d %d %d", r->check_shear, r->check_bearing, r->check_slip,
              r->check_net_section, r->check_tension, r->filler_present) < 0)
    return 1;
  if (fprintf(file, " %lf %lf", r->e1_2, r->L_j) < 0) return 1;
  if (fprintf(file, " %lf %d %lf %lf", r->e2_2, r->limit_bearing_deformation, r->A_gv, r->alpha_M) <
      0)
    return 1;
  fprintf(file, "\n");
  return 0;
}

namespace {

// Values that index the fixed tables of the checks and prints: a fastener
// kind or category outside its table is refused; a category below the
// first means none, and the friction class is held to its table, as the
// input check does.
int Bound_Table_Values(Bolted_Connection_Record *r) {
  // Refused rather than corrected: the kind selects the whole course of the check, so there is no
  // neutral substitute.
  if (r->fastener.Kind < BOLT_KIND_BOLT || r->fastener.Kind > BOLT_KIND_ANCHOR) return 1;
  if (r->shear_category < 0) r->shear_category = 0;
  if (r->shear_category > BOLT_CATEGORY_C) return 1;
  if (r->tension_category < 0) r->tension_category = 0;
  // Shear and tension categories share one numbering, so 1 to 3 are refused here although they lie
  // below D. A value of -1 has already become 0, none.
  if (r->tension_category != 0 && r->tension_category != BOLT_CATEGORY_D &&
      r->tension_category != BOLT_CATEGORY_E)
    return 1;
  // The class is held to its range instead of refused: 7 becomes 4, -2 becomes 0.
  if (r->slip_class < 0) r->slip_class = 0;
  if (r->slip_class > 4) r->slip_class = 4;
  return 0;
}

void Show_Notice(int show_notices, const char *text) {
  if (show_notices && !Refresh_Mode) PrintMessage(text);
}

} // namespace

int Read_Bolted_Connection_Record(FILE *file, Bolted_Connection_Record *record, int show_notices) {
  if (!file || !record) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  // Up to this point the record is untouched, so a refused version leaves the old contents. Any
  // failure after the reset below leaves a partly filled record that must not be used.
  if (!Check_Data_Version(version, BOLTED_CONNECTION_BLOCK_VERSION, 0)) return 1;
  Bolted_Connection_Record *r = record;
  Init_Bolted_Connection_Record(r);
  if (Read_Bolt_Record(file, &r->fastener) || Read_Plate_Record(file, &r->plate_1) ||
      Read_Plate_Record(file, &r->plate_2))
    return 1;
  // Undoes the move made when writing: the concrete's design strength travels in the fy1 slot.
  if (r->fastener.Kind == BOLT_KIND_ANCHOR) r->plate_2.material.design_fy = r->plate_2.material.fy1;
  Plate_Record filler;
  Init_Plate_Record(&filler);
  if (Read_Plate_Record(file, &filler)) return 1;
  r->t_p = filler.t;
  int constant = 0;
  if (fscanf(file, "%d%d%lf%lf%lf%lf%lf%lf%d%lf%lf%lf%lf%d%lf%d%d%d%lf%lf%d%d%lf%lf%lf%d%d",
             &r->shear_category, &r->tension_category, &r->F_Ed, &r->F_Ed_ser, &r->sum_F_v_Ed,
             &r->F_t_Ed, &r->F_t_Ed_ser, &r->V_eff_Ed, &r->options, &r->e1_1, &r->e2_1, &r->p1,
             &r->p2, &constant, &r->net_area, &r->shear_planes, &r->slip_class,
             &r->angle_block_tearing, &r->A_nt, &r->A_nv, &r->angle_one_leg, &r->bolts_per_row,
             &r->N_Ed, &r->angle_net_area, &r->eye_bar_gap, &r->pin_geometry,
             &r->check_punching) != 27)
    return 1;
  // Done before the upgrade and the derivation below, so that both work with values inside the
  // tables.
  if (Bound_Table_Values(r)) return 1;
  if (version >= 1) {
    if (fscanf(file, "%d", &r->no_distance_check) != 1) return 1;
  } else {
    // The oldest block gave plate 2 over all shear planes; now per plane.
    if (r->fastener.Kind == BOLT_KIND_PIN) {
      Show_Notice(show_notices, "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von "
                                "Blech 2:\nDie Blechdicke im Anschlussschnitt ist maßgebend,\n"
                                "d.h. das bisherige t2 wird halbiert");
      // A pin is halved whatever its number of shear planes, other fasteners only with two. An old
      // t2 of 20 mm becomes 10 mm. The strengths depend on the thickness, so this has to happen
      // before they are derived at the end.
      r->plate_2.t *= 0.5;
    } else if (r->shear_planes == 2) {
      Show_Notice(show_notices,
                  "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\nÄnderung in "
                  "der Eingabe der Dicke von Blech 2:\nIm Anschlussschnitt sind zwei Bleche der "
                  "Dicke t2,\nd.h. das bisherige t2 wird halbiert");
      r->plate_2.t *= 0.5;
    }
    r->no_distance_check = 0;
  }
  if (version >= 2) {
    if (fscanf(file, "%d%d%d%d%d", &r->check_shear, &r->check_bearing, &r->check_slip,
               &r->check_net_section, &r->check_tension) != 5)
      return 1;
  } else {
    // Blocks before version 2 had no switches, so every one of these checks is turned on.
    r->check_shear = r->check_bearing = r->check_slip = 1;
    r->check_net_section = r->check_tension = 1;
  }
  if (version >= 3) {
    if (fscanf(file, "%d", &r->filler_present) != 1) return 1;
  } else {
    // Before version 3 only the thickness told of a filler: 5 mm gives 1, 0 mm gives 0.
    r->filler_present = r->t_p > 0.1 ? 1 : 0;
  }
  if (version >= 4) {
    if (fscanf(file, "%lf", &r->e1_2) != 1) return 1;
  } else {
    // Older blocks hold one end distance for both plates, so plate 2 takes that of plate 1; the
    // edge distance e2_2 is treated the same way below.
    r->e1_2 = r->e1_1;
  }
  // In a block before version 5 the joint length keeps its initial value; alpha_M does the same
  // before version 7.
  if (version >= 5 && fscanf(file, "%lf", &r->L_j) != 1) return 1;
  if (version >= 6) {
    if (fscanf(file, "%lf %d %lf", &r->e2_2, &r->limit_bearing_deformation, &r->A_gv) != 3)
      return 1;
  } else {
    r->e2_2 = r->e2_1;
  }
  if (version >= 7 && fscanf(file, "%lf", &r->alpha_M) != 1) return 1;
  // The block does not keep the plates' strengths for their thickness:
  // derived again (the anchor's concrete keeps the value taken above).
  Derive_Plate_Design_Strengths(&r->plate_1);
  // Concrete has no steel strength bands, and deriving here would overwrite the strength taken
  // from fy1.
  if (r->fastener.Kind != BOLT_KIND_ANCHOR) Derive_Plate_Design_Strengths(&r->plate_2);
  return 0;
}
