// Reinforced-concrete material set: life cycle, normalisation to the allowed
// combinations, derivation from the concrete and steel catalogue, the
// compression-zone limit and the switch to design values and back.
#include "material/stbmat_set.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/concrete.h"
#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"
#include "zeklib/zekalloc.h"

namespace {

// Class indices fall into three ranges that Derive_Concrete treats differently: 0 to 4 the B
// classes, 5 to 29 the tabulated later classes, 30 the free class whose values come from the
// caller.
enum { CLASS_FREE = 30, CLASS_LAST_TABLE = 29, CLASS_FIRST_C = 5, B_CLASS_LAST = 4 };

// Rule number handed to the catalogue functions: 0 old rules, 1 newer rules, 3 Austrian, 4 EN
// 1992. The EN flags are tested before the Austrian one, so a set carrying both counts as 4.
// Generation 0 wins over all flags, which matches Normalise_Stbmat_Set clearing them.
int Rule_Set_Of(const Stbmat_Set *set) {
  if (set->generation == 0) return 0;
  if (set->en_a || set->en_b) return 4;
  return set->austrian ? 3 : 1;
}

// Names longer than 23 characters are cut; snprintf writes the terminator in either case.
void Copy_Name(char *dst, const char *text) {
  snprintf(dst, STBMAT_NAME_SIZE, "%s", text);
}

// Zero doubles as "not given": Normalise and the free-class branch of Derive_Concrete fill
// strengths, modulus and α when they find them below 0.001.
void Clear_Concrete(Stbmat_Concrete *c) {
  memset(c, 0, sizeof *c);
}

// Lightweight factor η1 of a record; clears the flag where the set counts
// every concrete as normal-weight.
void Set_Eta_1(const Stbmat_Set *set, Stbmat_Concrete *c) {
  // A density of 1600 gives 0.4 + 0.6 · 1600 / 2200 = 0.836; at 2200 the formula reaches 1.0, so
  // it joins the normal-weight value without a jump.
  if (c->lightweight && !set->austrian && !set->normal_weight) {
    c->eta_1 = 0.4 + 0.6 * c->density / 2200.0;
  } else {
    c->eta_1 = 1.0;
    // The flag has to go along with η1, because the compression-zone limit and the printed tables
    // decide by the flag and not by the factor.
    c->lightweight = 0;
  }
}

// Catalogue classes have their values overwritten, while the free class keeps what the caller
// entered and gets just its gaps filled. Expects a normalised set, since γ_c is a divisor and α
// and density enter the formulas. In each branch f_ck must stand before the values computed from
// it.
void Derive_Concrete(const Stbmat_Set *set, int rule, Stbmat_Concrete *c) {
  const int k = c->class_index;
  if (k >= 0 && k <= B_CLASS_LAST) {
    Copy_Name(c->name, Get_Concrete_Class_Name(k));
    c->eps_c2 = -2.0;
    c->eps_c2u = -3.5;
    c->n = 2.0;
    c->density = 2200.0;
    c->eta_1 = 1.0;
    c->lightweight = 0;
    c->E_cm = Calc_Concrete_Ecm(0, k, 0.0, 2200.0, nullptr);
    // Under the old rules the design strength comes straight from the table, without α or γ_c.
    // Mean strength adds 5 from 12 upwards, and both tensile values share one formula: f_ck = 25
    // gives f_cm = 30 and 0.25 · 25^(2/3) = 2.14.
    if (rule == 0) {
      c->f_ck = Get_Concrete_fck(0, k);
      c->f_cd = Get_Concrete_Beta_R(k);
      c->f_cm = c->f_ck >= 12.0 ? c->f_ck + 5.0 : c->f_ck;
      c->f_ctm = c->f_ctk = 0.25 * pow(c->f_ck, 2.0 / 3.0);
    } else {
      // A B class under newer rules takes the other f_ck column and the usual α · f_ck / γ_c. The
      // mean strength now adds 8 instead of 5, again from 12 upwards.
      c->f_ck = Get_Concrete_fck(1, k);
      c->f_cd = c->alpha * c->f_ck / set->gamma_c;
      c->f_cm = c->f_ck >= 12.0 ? c->f_ck + 8.0 : c->f_ck;
      c->f_ctm = Calc_Concrete_Tensile_Strength(rule, k, c->f_ck, 2200.0, c->f_ctm);
      c->f_ctk = 0.7 * c->f_ctm;
    }
  } else if (k >= CLASS_FIRST_C && k <= CLASS_LAST_TABLE) {
    Copy_Name(c->name, Get_Concrete_Class_Name(k));
    c->f_ck = rule == 0 ? 0.0 : Get_Concrete_fck(1, k);
    c->f_cd = c->alpha * c->f_ck / set->gamma_c;
    // One call delivers both strains: ε_c2 as the result and ε_c2u through the pointer.
    c->eps_c2 = Get_Concrete_Parabola_Strains(rule, k, c->f_ck, c->density, &c->eps_c2u);
    c->n = Get_Concrete_Exponent_n(rule, k, c->f_ck);
    Set_Eta_1(set, c);
    c->E_cm = Calc_Concrete_Ecm(rule, k, c->f_ck, c->density, nullptr);
    c->f_cm = Calc_Concrete_fcm(rule, c->f_ck, c->density);
    c->f_ctm = Calc_Concrete_Tensile_Strength(rule, k, c->f_ck, c->density, c->f_ctm);
    c->f_ctk = 0.7 * c->f_ctm;
  } else {
    Copy_Name(c->name, " frei");
    Set_Eta_1(set, c);
    // From here on a value below 0.001 counts as missing and is computed; a larger one is the
    // caller's and stays. Set_Stbmat_Values relies on it by zeroing f_cd and f_cm. The strains
    // ε_c2 and ε_c2u get no default here, so they have to be supplied.
    if (c->E_cm < 0.001) c->E_cm = Calc_Concrete_Ecm(rule, k, c->f_ck, c->density, nullptr);
    if (c->f_ctm < 0.001)
      c->f_ctm = Calc_Concrete_Tensile_Strength(rule, k, c->f_ck, c->density, c->f_ctm);
    if (c->f_cm < 0.001) c->f_cm = Calc_Concrete_fcm(rule, c->f_ck, c->density);
    if (c->n < 0.001) c->n = Get_Concrete_Exponent_n(rule, k, c->f_ck);
    if (c->f_cd < 0.001) c->f_cd = c->alpha * c->f_ck / set->gamma_c;
    // Unlike its neighbours, f_ctk is recomputed each time, so it follows an entered f_ctm.
    c->f_ctk = 0.7 * c->f_ctm;
  }
  c->law_mark = 0;
}

// Steel values; returns 1 when ε_s had to be cut to ε_uk by more than 0.001.
int Derive_Steel(const Stbmat_Set *set, Stbmat_Steel *s) {
  // Strengths are set in the order f_yk, f_tk, then the design values divided by γ_s. The limit
  // strain ε_s comes last because it needs f_yd, E_s and ε_uk.
  const int i = s->index;
  if (i >= 0 && i <= 2) {
    Copy_Name(s->name, Get_Steel_Name(i, 0));
    s->f_y = s->f_yk = s->f_tk = Get_Steel_fyk(i);
    s->f_yd = s->f_td = s->f_yk / set->gamma_s;
    s->E_s = 210000.0;
    s->eps_uk = 5.0;
  } else if (i >= 3 && i < REINFORCING_STEEL_FREE) {
    Copy_Name(s->name, Get_Steel_Name(i, 0));
    s->f_y = s->f_yk = Get_Steel_fyk(i);
    s->f_yd = s->f_yk / set->gamma_s;
    s->E_s = Get_Steel_Es(i);
    // The glass-fibre bar has no yield plateau: its ultimate strain is the elastic strain at f_yd,
    // in ‰. With ξ not given, ε_s below comes from the same expression and equals ε_uk, so nothing
    // is cut.
    if (i == REINFORCING_STEEL_GFK) {
      s->f_tk = s->f_yk;
      s->eps_uk = s->f_yd * 1000.0 / s->E_s;
    } else if (i == REINFORCING_STEEL_LATTICE) {
      s->f_tk = s->f_yk;
      s->eps_uk = 25.0;
    } else if (i == 11 || i == 12) {
      s->eps_uk = Get_Steel_Table_eps_uk(i);
      s->f_tk = Get_Steel_k(i) * s->f_yk;
    } else {
      s->eps_uk = 25.0;
      s->f_tk = 1.05 * s->f_yk;
    }
    s->f_td = s->f_tk / set->gamma_s;
  } else {
    Copy_Name(s->name, " frei");
    // Gaps of the free steel: E_s defaults to 200000, f_tk to f_yk, and f_y is held at or below
    // f_yk. An entered ε_s above ε_uk raises ε_uk instead of being cut.
    if (s->E_s < 0.001) s->E_s = 200000.0;
    if (s->f_y < 0.001 || s->f_y > s->f_yk) s->f_y = s->f_yk;
    if (s->f_tk < 0.001) s->f_tk = s->f_yk;
    if (s->eps_s > s->eps_uk) s->eps_uk = s->eps_s;
    s->f_yd = s->f_yk / set->gamma_s;
    s->f_td = s->f_tk / set->gamma_s;
  }
  int cut = 0;
  if (set->generation == 1) {
    // The strain plane turns about the crushing strain of the first concrete, so the concretes
    // must be derived before the steels. Without a concrete -3.5 ‰ is used.
    const double eps_c2u = set->concrete_count > 0 ? set->concretes[0].eps_c2u : -3.5;
    // A missing ξ puts the steel at its yield strain: 435 · 1000 / 200000 = 2.175 ‰. Otherwise ε_s
    // follows from the linear strain distribution: ξ = 0.45 with -3.5 ‰ gives (1 - 1/0.45) · -3.5
    // = 4.28 ‰. At ξ near 1 the neutral axis lies at the steel and the strain is 0.
    if (set->xi < 0.001)
      s->eps_s = s->f_yd * 1000.0 / s->E_s;
    else if (set->xi > 0.999)
      s->eps_s = 0.0;
    else
      s->eps_s = (1.0 - 1.0 / set->xi) * eps_c2u;
    if (s->eps_s > s->eps_uk) {
      // A smaller excess is treated as rounding: the strain is still cut, but not reported.
      if (s->eps_s - s->eps_uk > 0.001) cut = 1;
      s->eps_s = s->eps_uk;
    }
  } else {
    s->eps_s = 3.0;
  }
  s->eps_slot = 0.0;
  return cut;
}

// Scales the values to the reduced partial factor of the set.
void Apply_Reduced_Factors(Stbmat_Set *set, int rule) {
  // Factors at or near 1 leave nothing to reduce, which also keeps generation 0 out.
  if (!set->reduced_factors || set->gamma_c <= 1.01) return;
  const double gamma = set->factor_option ? 1.1 : 1.3;
  // Both ratios need the old factors, so they are formed before the next line but one overwrites
  // them. Characteristic values shrink or grow with the factor, which leaves the design strength
  // unchanged: f_ck = 30 with 1.5 becomes 26 with 1.3, and both give 20 before α.
  const double fc = gamma / set->gamma_c;
  const double fs = gamma / set->gamma_s;
  set->gamma_c = set->gamma_s = gamma;
  for (int i = 0; i < set->concrete_count; ++i) {
    Stbmat_Concrete *c = &set->concretes[i];
    c->f_ck *= fc;
    c->f_ctm *= fc;
    c->f_cm *= fc;
    c->E_cm *= fc;
    // Strains are looked up with the already scaled f_ck and replace the parabola strains of the
    // derivation.
    c->eps_c2 =
        Get_Concrete_Nonlinear_Strains(rule, c->class_index, c->f_ck, c->density, &c->eps_c2u);
    c->f_cd = c->alpha * c->f_ck / set->gamma_c;
  }
  for (int i = 0; i < set->steel_count; ++i) {
    Stbmat_Steel *s = &set->steels[i];
    s->f_yk *= fs;
    s->f_tk *= fs;
    s->f_yd = s->f_yk / set->gamma_s;
    s->f_td = s->f_tk / set->gamma_s;
  }
}

// Characteristic values kept by the design-value switch; one switched set
// at a time. The steel part is sized by the steels of the switched set.
struct Saved_Steel {
  // Neither f_yd nor f_td is kept, as Derive_Steel recomputes both from the restored f_yk, f_tk
  // and γ_s.
  int index;
  double f_y, f_yk, f_tk, eps_uk, eps_s, E_s, eps_slot;
};

// Covers the first concrete alone, the one the switch changes. The owner is compared by address
// and never dereferenced, so a switched set must stay at its address until it is restored.
struct Saved_State {
  int saved;
  const Stbmat_Set *owner;
  int class_index, law_mark;
  double f_ck, alpha, eps_c2, eps_c2u, n, E_cm, density, f_ctm, f_cm;
  double gamma_c, gamma_s;
  int steel_count;
  Saved_Steel *steels;
};

// Static storage starts zeroed, which is the idle state: saved is 0 and no steel array is held.
Saved_State Saved;

// Clearing the whole record drops owner and flag together with the freed array, and so lets
// another set be switched.
void Free_Saved_State() {
  Zek_Free(__FILE__, __LINE__, "stbmat_save", Saved.steels);
  memset(&Saved, 0, sizeof Saved);
}

} // namespace

// Meant for raw memory and required before the first Alloc_Stbmat_Set or use as a copy target,
// since both free the pointers they find. The pointers are nulled before the clear because that
// walks the arrays when they are set.
void Init_Stbmat_Set(Stbmat_Set *set) {
  if (!set) return;
  set->concrete_count = set->steel_count = 0;
  set->concretes = nullptr;
  set->steels = nullptr;
  set->nad = nullptr;
  Clear_Stbmat_Set(set);
}

// Releases the three owned blocks and nulls the pointers, so that Alloc_Stbmat_Set can call it on
// a used set. Counts and switches stay as they are.
void Free_Stbmat_Set(Stbmat_Set *set) {
  if (!set) return;
  Zek_Free(__FILE__, __LINE__, "stbmat_concretes", set->concretes);
  Zek_Free(__FILE__, __LINE__, "stbmat_steels", set->steels);
  Zek_Free(__FILE__, __LINE__, "stbmat_nad", set->nad);
  set->concretes = nullptr;
  set->steels = nullptr;
  set->nad = nullptr;
}

// Old contents are released first, so nothing of them survives, not even when the new allocation
// fails. Negative counts are taken as 0.
int Alloc_Stbmat_Set(Stbmat_Set *set, int concrete_count, int steel_count) {
  if (!set) return 1;
  Free_Stbmat_Set(set);
  if (concrete_count < 0) concrete_count = 0;
  if (steel_count < 0) steel_count = 0;
  set->concrete_count = concrete_count;
  set->steel_count = steel_count;
  // At least one element is requested, so that a count of 0 is not mistaken for a failed
  // allocation by the null test below.
  set->concretes = static_cast<Stbmat_Concrete *>(Zek_Calloc(__FILE__, __LINE__, "stbmat_concretes",
                                                             concrete_count ? concrete_count : 1,
                                                             sizeof(Stbmat_Concrete)));
  set->steels = static_cast<Stbmat_Steel *>(Zek_Calloc(
      __FILE__, __LINE__, "stbmat_steels", steel_count ? steel_count : 1, sizeof(Stbmat_Steel)));
  set->nad = static_cast<NAD_EC2_Record *>(
      Zek_Calloc(__FILE__, __LINE__, "stbmat_nad", 1, sizeof(NAD_EC2_Record)));
  if (!set->concretes || !set->steels || !set->nad) {
    Free_Stbmat_Set(set);
    // With counts of 0 the loops over concretes and steels do nothing on the emptied set.
    set->concrete_count = set->steel_count = 0;
    return 1;
  }
  Init_EC2_NAD_Record(1, set->nad);
  Clear_Stbmat_Set(set);
  return 0;
}

// Resets switches, factors and records but keeps counts, arrays and the annex record. The law
// becomes 0, which differs from STBMAT_LAW_NONE (4): the design-value switch then takes its last
// branch, with α · f_ck / γ_c.
void Clear_Stbmat_Set(Stbmat_Set *set) {
  if (!set) return;
  set->generation = set->normal_weight = set->austrian = 0;
  set->en_a = set->en_b = set->factor_option = set->option_1 = set->option_2 = 0;
  set->gamma_c = set->gamma_s = 0.0;
  set->law = 0;
  set->law_value = 0.0;
  set->reduced_factors = 0;
  set->xi = 0.0;
  if (set->concretes)
    for (int i = 0; i < set->concrete_count; ++i) Clear_Concrete(&set->concretes[i]);
  if (set->steels)
    for (int i = 0; i < set->steel_count; ++i) memset(&set->steels[i], 0, sizeof(Stbmat_Steel));
}

// The record holds no pointers, so plain assignment copies it whole; the last byte of the name is
// forced to a terminator.
void Copy_Stbmat_Steel(const Stbmat_Steel *src, Stbmat_Steel *dst) {
  if (!src || !dst || src == dst) return;
  *dst = *src;
  dst->name[STBMAT_NAME_SIZE - 1] = '\0';
}

// Deep copy: the target gets its own arrays and annex record. It must have been initialised,
// because the allocation frees what it held. Copying a set onto itself is refused, as that would
// free the source. A failed allocation leaves the target empty without any report.
void Copy_Stbmat_Set(const Stbmat_Set *src, Stbmat_Set *dst) {
  if (!src || !dst || src == dst) return;
  if (Alloc_Stbmat_Set(dst, src->concrete_count, src->steel_count)) return;
  // The assignment of the whole struct would overwrite the new pointers with those of the source,
  // leaving two owners of one block; they are set aside and put back.
  Stbmat_Concrete *concretes = dst->concretes;
  Stbmat_Steel *steels = dst->steels;
  NAD_EC2_Record *nad = dst->nad;
  *dst = *src;
  dst->concretes = concretes;
  dst->steels = steels;
  dst->nad = nad;
  for (int i = 0; i < src->concrete_count; ++i) {
    dst->concretes[i] = src->concretes[i];
    dst->concretes[i].name[STBMAT_NAME_SIZE - 1] = '\0';
  }
  for (int i = 0; i < src->steel_count; ++i) Copy_Stbmat_Steel(&src->steels[i], &dst->steels[i]);
  Copy_EC2_NAD_Record(dst->nad, src->nad);
}

// Replaces combinations the rules do not allow by a permitted one without reporting it; the result
// is 0 in every case. Derive_Stbmat_Set runs it after the annex record is settled, since missing
// factors and α are read from there.
int Normalise_Stbmat_Set(Stbmat_Set *set) {
  if (!set) return 0;
  if (set->generation < 0) set->generation = 0;
  if (set->generation > 1) set->generation = 1;
  if (set->generation == 0) {
    set->en_a = set->en_b = set->austrian = set->normal_weight = 0;
    set->gamma_c = set->gamma_s = 1.0;
  } else {
    const bool en_nad = (set->en_a || set->en_b) && set->nad;
    // A factor below 0.001 counts as not given and takes the annex value under EN 1992, else 1.0.
    // Larger entries are kept.
    if (set->gamma_c < 0.001) set->gamma_c = en_nad ? set->nad->gamma_c_ser : 1.0;
    if (set->gamma_s < 0.001) set->gamma_s = en_nad ? set->nad->gamma_s_ser : 1.0;
  }
  for (int i = 0; i < set->concrete_count; ++i) {
    Stbmat_Concrete *c = &set->concretes[i];
    if (c->class_index < 0) c->class_index = 0;
    if (set->generation == 0) {
      c->lightweight = 0;
      c->density = 2200.0;
      c->alpha = 1.0;
      // The old rules know the B classes 0 to 4, so a later class such as 12 falls back to 1.
      if (c->class_index > B_CLASS_LAST) c->class_index = 1;
    } else if (set->austrian) {
      c->alpha = 1.0;
      c->lightweight = 0;
      c->density = 2200.0;
      // Austrian sets replace an index beyond the free class by 22 and the classes 14 to 19 by 29.
      if (c->class_index > CLASS_FREE) c->class_index = 22;
      if (c->class_index >= 14 && c->class_index <= 19) c->class_index = 29;
    } else {
      if (c->class_index > CLASS_FREE) {
        c->class_index = 7;
        c->lightweight = 0;
      }
      // Flag and density are brought into agreement, and the order of the tests decides. Flagged
      // with 2100 gives 2000; unflagged 1900 becomes lightweight; unflagged 2100 becomes 2200. An
      // unset density of 0 ends as lightweight with 800 unless the set forces normal weight, so
      // callers should fill it in.
      if (c->density > 2200.0 || set->normal_weight || set->en_b) {
        c->lightweight = 0;
        c->density = 2200.0;
      } else if (c->density < 800.0) {
        c->lightweight = 1;
        c->density = 800.0;
      } else if (c->lightweight) {
        if (c->density > 2000.0) c->density = 2000.0;
      } else if (c->density < 2001.0) {
        c->lightweight = 1;
      } else {
        c->density = 2200.0;
      }
      // Has to follow the density step, because the first EN variant chooses between the
      // lightweight and the normal α by the flag.
      if (c->alpha < 0.001) {
        if (set->en_a)
          c->alpha = set->nad ? (c->lightweight ? set->nad->alpha_lcc : set->nad->alpha_cc) : 0.85;
        else if (set->en_b && set->nad)
          c->alpha = set->nad->alpha_cc_pl;
        else
          c->alpha = 0.85;
      }
    }
    if (c->n < 1.0) c->n = 1.0;
  }
  for (int i = 0; i < set->steel_count; ++i) {
    Stbmat_Steel *s = &set->steels[i];
    if (s->index < 0) s->index = 0;
    if (set->generation == 0) {
      if (s->index > 2) s->index = 2;
    } else if (set->austrian) {
      if (s->index > REINFORCING_STEEL_FREE) s->index = 12;
      if (s->index == REINFORCING_STEEL_LATTICE) s->index = 11;
    } else if (s->index > REINFORCING_STEEL_FREE) {
      s->index = 3;
    }
    // One glass-fibre bar sets γ_s = 2.0 for the whole set, over any entered value. As the option
    // is then 2, a later pass leaves γ_s alone.
    if (s->index == REINFORCING_STEEL_GFK && set->factor_option <= 1) {
      set->factor_option = 2;
      set->gamma_s = 2.0;
    }
  }
  return 0;
}

// The order matters: the annex feeds the normalisation, the normalised set feeds the concretes,
// the first concrete feeds the steel strains, and these feed ξ. The reduced factors come last
// because they rescale finished values.
int Derive_Stbmat_Set(Stbmat_Set *set, int take_active_annex) {
  if (!set) return 0;
  const int rule = Rule_Set_Of(set);
  if (set->nad) {
    if (rule == 4) {
      // With 0 the set keeps its own annex copy, as the restore needs; otherwise the active annex
      // is copied in, or the German one if none is active.
      if (take_active_annex) {
        const NAD_EC2_Record *active = Get_NAD_EC2_Record();
        if (active)
          Copy_EC2_NAD_Record(set->nad, active);
        else
          Get_Deutschland_EC2_NAD_Record(set->nad);
      }
    } else {
      Init_EC2_NAD_Record(1, set->nad);
    }
  }
  Normalise_Stbmat_Set(set);
  for (int i = 0; i < set->concrete_count; ++i) Derive_Concrete(set, rule, &set->concretes[i]);
  int result = 0;
  for (int i = 0; i < set->steel_count; ++i)
    if (Derive_Steel(set, &set->steels[i])) result = 1;
  if (set->generation == 0) {
    set->xi = 0.0;
  } else if (set->concrete_count > 0 && set->steel_count > 0) {
    const Stbmat_Concrete *c = &set->concretes[0];
    const Stbmat_Steel *s = &set->steels[0];
    // ξ is recomputed when it was missing or when ε_s sits at ε_uk, because the entered depth no
    // longer fits a cut strain. It inverts the formula of Derive_Steel: -3.5 / (-3.5 - 2.175) =
    // 0.617.
    if (set->xi < 0.001 || s->eps_s == s->eps_uk) {
      const double d = c->eps_c2u - s->eps_s;
      if (d != 0.0) set->xi = c->eps_c2u / d;
    }
    if (set->xi > 0.999) set->xi = 1.0;
  }
  Apply_Reduced_Factors(set, rule);
  return result;
}

// Enters values by hand, to be followed by Derive_Stbmat_Set. They last just for the free class or
// free steel, since catalogue entries are overwritten there. An unknown kind or a position out of
// range changes nothing. The steel uses w1, w2, w4 and w5.
void Set_Stbmat_Values(Stbmat_Set *set, int kind, int steel_position, double w1, double w2,
                       double w3, double w4, double w5, double w6, double w7) {
  if (!set) return;
  if (kind == 0 && set->concrete_count > 0) {
    Stbmat_Concrete *c = &set->concretes[0];
    c->f_ck = w1;
    // The second value is the strength including α: 30 and 25.5 give α = 0.85.
    c->alpha = w1 != 0.0 ? w2 / w1 : 0.0;
    c->eps_c2 = w3;
    c->eps_c2u = w4;
    c->n = w5;
    c->E_cm = w6;
    c->f_ctm = w7;
    // Zero makes the derivation compute both anew.
    c->f_cd = c->f_cm = 0.0;
  } else if (kind == 1 && steel_position >= 0 && steel_position < set->steel_count) {
    Stbmat_Steel *s = &set->steels[steel_position];
    s->f_y = s->f_yk = w1;
    s->f_tk = w2;
    s->eps_uk = w4;
    s->E_s = w5;
    s->eps_slot = s->f_yd = s->f_td = 0.0;
  }
}

double Limit_Relative_Compression_Depth(const Stbmat_Set *set, double xi) {
  if (!set || set->generation == 0 || set->concrete_count <= 0) return xi;
  const Stbmat_Concrete *c = &set->concretes[0];
  double limit;
  if (set->en_b)
    limit = (c->f_ck >= 54.9 || c->lightweight) ? 0.23 : 0.30;
  else
    limit = (c->f_ck >= 54.9 || c->lightweight) ? 0.35 : 0.45;
  return (xi < 0.001 || xi > limit) ? limit : xi;
}

// Saves the characteristic values, then overwrites steels, first concrete and factors with those
// of the chosen law. Restore_Stbmat_Characteristic_Values has to follow before another set can be
// switched. Outside situation 1 the factors passed in are used as divisors and must not be 0.
int Apply_Stbmat_Design_Values(Stbmat_Set *set, double gamma_c, double gamma_s, int situation) {
  if (!set) return 0;
  const int rule = Rule_Set_Of(set);
  // A second switch of the same set before the restore keeps the
  // characteristic values saved by the first; another set must wait.
  if (Saved.saved && Saved.owner != set) return 0;
  if (!Saved.saved) {
    Saved_Steel *steels = static_cast<Saved_Steel *>(
        Zek_Calloc(__FILE__, __LINE__, "stbmat_save", set->steel_count > 0 ? set->steel_count : 1,
                   sizeof(Saved_Steel)));
    // Nothing in the set has been touched yet, so a failed allocation leaves it as it was.
    if (!steels) return 0;
    Saved.steels = steels;
    Saved.steel_count = set->steel_count;
    Saved.owner = set;
    if (set->concrete_count > 0) {
      const Stbmat_Concrete *c = &set->concretes[0];
      Saved.class_index = c->class_index;
      Saved.law_mark = c->law_mark;
      Saved.f_ck = c->f_ck;
      Saved.alpha = c->alpha;
      Saved.eps_c2 = c->eps_c2;
      Saved.eps_c2u = c->eps_c2u;
      Saved.n = c->n;
      Saved.E_cm = c->E_cm;
      Saved.density = c->density;
      Saved.f_ctm = c->f_ctm;
      Saved.f_cm = c->f_cm;
    }
    Saved.gamma_c = set->gamma_c;
    Saved.gamma_s = set->gamma_s;
    for (int i = 0; i < set->steel_count; ++i) {
      const Stbmat_Steel *s = &set->steels[i];
      Saved_Steel *v = &Saved.steels[i];
      v->index = s->index;
      v->f_y = s->f_y;
      v->f_yk = s->f_yk;
      v->f_tk = s->f_tk;
      v->eps_uk = s->eps_uk;
      v->eps_s = s->eps_s;
      v->E_s = s->E_s;
      v->eps_slot = s->eps_slot;
    }
    Saved.saved = 1;
  }
  // Situation 1 ignores the factors passed in: it takes the annex serviceability values under EN
  // 1992, else 1.0, and drops the long-term reduction by α = 1.
  if (situation == 1) {
    gamma_c = gamma_s = 1.0;
    if ((set->en_a || set->en_b) && set->nad && set->generation != 0) {
      gamma_c = set->nad->gamma_c_ser;
      gamma_s = set->nad->gamma_s_ser;
    }
    if (set->concrete_count > 0) set->concretes[0].alpha = 1.0;
  }
  if (set->law != STBMAT_LAW_NONE) {
    for (int i = 0; i < set->steel_count; ++i) {
      Stbmat_Steel *s = &set->steels[i];
      // Must precede the division below, so that f_td follows from the changed f_tk.
      if (s->index == 4) {
        s->eps_uk = 50.0;
        s->f_tk = 1.08 * s->f_yk;
      }
      s->f_yd = s->f_yk / gamma_s;
      s->f_td = s->f_tk / gamma_s;
      s->eps_s = s->E_s != 0.0 ? s->f_yd * 1000.0 / s->E_s : 0.0;
    }
  }
  if (set->concrete_count > 0 && set->law != STBMAT_LAW_NONE) {
    Stbmat_Concrete *c = &set->concretes[0];
    // The catalogue calls below still need the real class, while the record itself is marked free
    // because its values no longer match a table row.
    const int original_class = c->class_index;
    c->class_index = CLASS_FREE;
    if (set->law == STBMAT_LAW_NONLINEAR) {
      // The non-linear law starts from the mean strength: f_cm = 38 with 1.5 gives 25.3.
      // Plasticity k then needs the reduced f_cd and E_cm and the new ε_c2, hence its place at the
      // end. A free class keeps its own strains and n.
      c->f_cd = c->f_cm / gamma_c;
      c->E_cm /= gamma_c;
      c->f_ctm /= gamma_c;
      if (original_class < CLASS_FREE) {
        c->eps_c2 =
            Get_Concrete_Nonlinear_Strains(rule, original_class, c->f_ck, c->density, &c->eps_c2u);
        c->n = Calc_Concrete_Plasticity_k(rule, c->f_cd, c->E_cm, c->eps_c2);
      }
      c->law_mark = 1;
    } else if (set->law == STBMAT_LAW_BILINEAR_ECM || set->law == STBMAT_LAW_BILINEAR_VALUE) {
      c->f_cd = c->alpha * c->f_ck / gamma_c;
      double E = 0.0;
      // The modulus comes from E_cm or from the steel modulus over the given ratio: 200000 / (10 ·
      // 1.5) = 13333.
      if (set->law == STBMAT_LAW_BILINEAR_ECM && c->E_cm > 0.001)
        E = c->E_cm / gamma_c;
      else if (set->law == STBMAT_LAW_BILINEAR_VALUE && set->law_value > 0.001 &&
               set->steel_count > 0)
        E = set->steels[0].E_s / (set->law_value * gamma_c);
      if (E > 0.0) {
        // Strain at which the straight line reaches f_cd: 17 / 20000 · 1000 gives -0.85 ‰. Both
        // arguments are negative, so fmax picks the one nearer zero and ε_c2 cannot pass ε_c2u.
        c->eps_c2 = fmax(c->eps_c2u, -c->f_cd / E * 1000.0);
      } else {
        c->eps_c2 =
            Get_Concrete_Bilinear_Strains(rule, original_class, c->f_ck, c->density, &c->eps_c2u);
        // Without a modulus the path is reversed: the catalogue gives the strain and E follows as
        // the slope to f_cd.
        E = c->eps_c2 != 0.0 ? c->f_cd / fabs(c->eps_c2) * 1000.0 : 0.0;
      }
      c->E_cm = E;
      c->f_ctm /= gamma_c;
      // Exponent 1 turns the parabola into a straight line up to ε_c2.
      c->n = 1.0;
      c->law_mark = 0;
    } else {
      c->f_cd = c->alpha * c->f_ck / gamma_c;
      c->E_cm /= gamma_c;
      c->f_ctm /= gamma_c;
      c->law_mark = 0;
    }
    // Creep stretches the finished curve, so it comes after the law: φ = 2 turns -2.0 and -3.5 ‰
    // into -6.0 and -10.5 ‰ and divides E_cm by 3.
    if (c->creep > 0.001) {
      c->eps_c2 *= 1.0 + c->creep;
      c->eps_c2u *= 1.0 + c->creep;
      c->E_cm /= 1.0 + c->creep;
    }
    // Just a negative imposed strain counts, with its sign turned: -0.3 gives 0.3, a positive one
    // gives 0.
    c->eps_free = c->eps_imposed < -0.001 ? -c->eps_imposed : 0.0;
  }
  set->gamma_c = gamma_c;
  set->gamma_s = gamma_s;
  return 1;
}

// Refused unless this very set is the switched one. The saved inputs are put back first, then the
// derivation computes the dependent values from them.
int Restore_Stbmat_Characteristic_Values(Stbmat_Set *set) {
  if (!set || !Saved.saved || Saved.owner != set) return 0;
  if (set->concrete_count > 0) {
    Stbmat_Concrete *c = &set->concretes[0];
    c->class_index = Saved.class_index;
    c->law_mark = Saved.law_mark;
    c->f_ck = Saved.f_ck;
    c->alpha = Saved.alpha;
    c->eps_c2 = Saved.eps_c2;
    c->eps_c2u = Saved.eps_c2u;
    c->n = Saved.n;
    c->E_cm = Saved.E_cm;
    c->density = Saved.density;
    c->f_ctm = Saved.f_ctm;
    c->f_cm = Saved.f_cm;
  }
  set->gamma_c = Saved.gamma_c;
  set->gamma_s = Saved.gamma_s;
  // The smaller count bounds the loop, in case the steels were reallocated with another number
  // since the switch.
  const int count = set->steel_count < Saved.steel_count ? set->steel_count : Saved.steel_count;
  for (int i = 0; i < count; ++i) {
    Stbmat_Steel *s = &set->steels[i];
    const Saved_Steel *v = &Saved.steels[i];
    s->index = v->index;
    s->f_y = v->f_y;
    s->f_yk = v->f_yk;
    s->f_tk = v->f_tk;
    s->eps_uk = v->eps_uk;
    s->eps_s = v->eps_s;
    s->E_s = v->E_s;
    s->eps_slot = v->eps_slot;
  }
  // Runs after the factors are back, as it divides by them; the 0 keeps the annex record of the
  // set.
  Derive_Stbmat_Set(set, 0);
  Free_Saved_State();
  return 1;
}
