// Results of one calculation of a joint: one Combination_Result per load
// combination (in the order of the load table), each with one Side_Result
// per joint side (0 right, 1 left). Forces in N, moments in Nmm, lengths in
// mm, angles in degrees, utilisations as ratios.
//
// Utilisations: 0 means not computed (the array is zero-filled); a value
// below -0.001 marks a check that failed or whose capacity is missing (the
// writers store -1). The maxima U of a side and of a combination are sticky:
// a failure marker always replaces the maximum, a regular value raises it
// only when it is not already a failure marker.
//
// In a cover-plate splice side 0 holds the left beam ("links") and side 1 the
// right beam ("rechts").
//
// Names used for these fields elsewhere (other name -> field here):
//   N_d, M_d, V_d                     -> N_d, M_d, V_d (N positive = compression)
//   N_c, M_c, V_c / V_c1              -> N_c, M_c, V_c (column cut below, "Stütze unten")
//   N_c2, M_c2, V_c2                  -> N_c2, M_c2, V_c2 (column cut above, "Stütze oben")
//   N_d2, M_d2, V_d2 (second moment)  -> N_d2, M_d2, V_d2 (the other beam)
//   M'_d, beam-end moment             -> M_d_Cut
//   N_v,d, M_v,d, V_v,d / N_v_d ...   -> N_v_d, M_v_d, V_v_d (haunch cut)
//   M_ref, M_ref2                     -> M_ref, M_ref2 (probably M_j1, M_j2 of the web panel)
//   α_2                               -> alpha_2
//   other side's depth, t_fo, t_fu, z_s -> Other_h, Other_t_fo, Other_t_fu, Other_z_s
//   N_b,t, N_b,c / N_b_t, N_b_c       -> N_b_t, N_b_c
//   V_b,t, V_b,c, V_b,w(,Ed)          -> V_b_t, V_b_c, V_b_w
//   mirrored-model flag / Mirrored    -> Mirrored
//   load case, normal-force state, Flange_Load_Case -> Flange_Load_Case
//   copy of the side's Connection_Side -> Side_Copy; there
//     Beam_Profile -> Side_Copy.Beam, Connection_Profile -> Side_Copy.Connection_Section,
//     Incline_Top -> Side_Copy.Beam_Inclined, Haunch -> Side_Copy.Haunch_Present,
//     Haunch_Both_Flanges -> Side_Copy.Haunch_Both_Sides, L_v -> Side_Copy.Haunch_Length,
//     Haunch_From_Section -> Side_Copy.Haunch_Source, Haunch_Section -> Side_Copy.Haunch_Profile,
//     alpha_top -> Side_Copy.Beam_Angle, alpha_bottom -> Side_Copy.Haunch_Angle,
//     Cut_Angle -> Side_Copy.Axis_Angle
//   h_p,o, h_p,u / p_o, p_u / h_po, h_pu -> h_po, h_pu (end plate of the calculation model)
//   e_o, e_u                          -> e_o, e_u
//   row spacings / p_rows             -> p_rows (p_rows[i]: row i+1 to row i+2)
//   Column_End_Distance, e_1c         -> Column_End_Distance
//   h_zw,o, h_zw,u                    -> h_zw_o, h_zw_u
//   bolts of each row / row bolt counts / Tension_Bolts_Row -> Tension_Bolts_Row
//   Shear_Bolts_Row                   -> Shear_Bolts_Row
//   Row_Inner_Pair (second row setting) -> Row_Inner_Pair
//   tension-flange, web, compression-flange weld / Flange_Weld_Top, Flange_Weld_Bottom
//                                     -> Flange_Weld_Top, Web_Weld, Flange_Weld_Bottom
//   Rib_Present_R, Rib_Kind           -> Rib_Present_R, Rib_Kind
//   grouped tension-row count / rows in the tension zone / n_t -> n_t
//   rows that carry the shear / m / n_v -> n_v
//   individual tension-row count / rows with a lever arm / n_r -> n_r
//   lever arms h_r                    -> h_r
//   rows with bolts among the grouped tension rows / rows in the elastic
//     tension zone / n_act            -> n_act
//   lever-arm kind word (0 z_eq, 1 z_b, 2 none) -> Lever_Arm_Kind
//   status word (0x200000), component and flag word, Computed_Components
//                                     -> Computed_Components
//   V_wp_Rd_Joint, V_pl_Rd_Joint      -> V_wp_Rd_Joint, V_pl_Rd_Joint
//   U_sb / U_ss / U_sw / U_z (table columns) -> U_w / U_st / U_sp / U_tp
//   U, U_max (side maximum)           -> U
//   S_j, S_j,ini, φ_j                 -> S_j, S_j_ini, phi_j
//   U_zp                              -> U_zp
//   maximum utilisation of the combination -> Combination_Result::U
#ifndef STAHL_EC3_ANSCHLUSS_COMBINATION_RESULT_H
#define STAHL_EC3_ANSCHLUSS_COMBINATION_RESULT_H

#include <cstdint>

#include "material/weld.h"
#include "stahl_ec3/anschluss/connection_side.h"

struct Joint_Model;

enum {
  RESULT_SIDE_RIGHT = 0,
  RESULT_SIDE_LEFT = 1,
  RESULT_SIDE_COUNT = 2,
  RESULT_ROWS = JOINT_MAX_ROWS
};

// Bits of Computed_Components besides bit k-1 of basic component k.
enum {
  RESULT_METHOD_NOT_APPLICABLE = 0x100000, // "Verfahren nicht anwendbar"
  RESULT_ROWS_ELASTIC_ZONE = 0x200000      // the elastic tension zone limited the rows
};

// Flange_Load_Case.
enum { LOAD_CASE_BENDING = 0, LOAD_CASE_COMPRESSION = 1, LOAD_CASE_TENSION = 2 };

// Lever_Arm_Kind.
enum { LEVER_ARM_Z_EQ = 0, LEVER_ARM_Z_B = 1, LEVER_ARM_NONE = 2 };

// Results of the basic components of one side (cleared before the detailed
// pass, except Row_Flags and Closing_Words). F_..._Rd in N.
struct Side_Component_Results {
  double V_wp_Rd;                            // column web panel in shear (1)
  double F_c_wc_Rd[2];                       // column web in compression (2), per force index
  double F_t_wc_Rd;                          // column web in tension (3), also the group value
  double F_t_wc_Rd_Row[RESULT_ROWS];         // per row
  double F_t_fc_Rd;                          // column flange in bending (4), also the group value
  int32_t Column_Group_Rows[RESULT_ROWS];    // column-side group membership per row
  double F_t_fc_Rd_Row[RESULT_ROWS];         // per row
  int32_t Row_Flags[RESULT_ROWS];            // kept by the clearing
  double F_t_ep_Rd;                          // end plate in bending (5), group value
  int32_t End_Plate_Group_Rows[RESULT_ROWS]; // beam-side group membership (5 and 8)
  double F_t_ep_Rd_Row[RESULT_ROWS];         // per row
  double F_t_ep_Rd_Row_2[RESULT_ROWS];       // second per-row array of component 5
  double F_t_Rd_Cleat;                       // flange cleat in bending (6)
  double F_c_fb_Rd[2];                       // beam flange in compression (7), per force index
  double Delta_V_Rd_Rib[2];                  // stored rib shear parts ΔV_1, ΔV_2
  double F_t_wb_Rd;                          // beam web in tension (8), group value
  double F_t_wb_Rd_Row[RESULT_ROWS];         // per row
  double F_t_Rd_Plate;                       // plate in tension (9)
  double F_c_Rd_Plate;                       // plate in compression (9)
  double F_t_Rd_Bolt_Row;                    // ΣF_t,Rd of the bolts of one row (10)
  double F_v_Rd_Bolt_Row;                    // F_v,Rd of the bolts of one row (11)
  double F_b_Rd_Column[2];                   // ΣF_b,Rd of the column leg of angles (12)
  double F_c_e_Rd;                           // thermal separating layer (15)
  double U_tt;                               // thermal separating layer
  double U_ts;                               // bolts at the thermal separating layer
  double F_w_Rd[3];                          // the three welds (19)
  double F_c_v_Rd;                           // haunched beam in compression (20)
  int32_t Closing_Words[7];                  // kept by the clearing
};

struct Side_Result {
  // Design forces at the connection.
  double N_d, M_d, V_d;
  // Column cut below, column cut above, the other beam.
  double N_c, M_c, V_c;
  double N_c2, M_c2, V_c2;
  double N_d2, M_d2, V_d2;
  double M_d_Cut; // M'_d, beam moment at the beam's cut
  // Haunch cut ("Träger am Anschnitt Voute-Träger").
  double N_v_d, M_v_d, V_v_d;
  // Further values of the design forces.
  double M_ref, M_ref2; // moments before the rotation into the connection axes
  double alpha_2;       // angle of the other beam
  double Other_h, Other_t_fo, Other_t_fu, Other_z_s; // other side's section (two sides)
  // Flange forces of the partial internal forces.
  double N_b_t, N_b_c; // tension flange, compression flange
  double V_b_t, V_b_c, V_b_w;
  int32_t Mirrored;          // 1: calculated on the mirrored model
  int32_t Flange_Load_Case;  // LOAD_CASE_*
  Connection_Side Side_Copy; // the side prepared for this combination
  // Bolt rows of the side model.
  double h_po, h_pu; // end plate above and below the beam
  double e_o, e_u;   // first row to the upper edge, last row to the lower edge
  double p_rows[RESULT_ROWS];
  double Column_End_Distance;             // 0 for beam splices and mirrored models
  double h_zw_o, h_zw_u;                  // intermediate plate above and below
  int32_t Tension_Bolts_Row[RESULT_ROWS]; // bolts of each row; 0 ignores the row
  int32_t Shear_Bolts_Row[RESULT_ROWS];
  int32_t Row_Inner_Pair[RESULT_ROWS];
  Weld_Record Flange_Weld_Top; // tension-flange weld
  Weld_Record Web_Weld;
  Weld_Record Flange_Weld_Bottom; // compression-flange weld
  int32_t Rib_Present_R;
  int32_t Rib_Kind;              // 1 or 2
  int32_t n_t;                   // rows in the tension zone (grouped count)
  int32_t n_v;                   // the last n_v rows carry the shear
  int32_t n_r;                   // rows with a lever arm (individual count)
  double h_r[RESULT_ROWS];       // lever arms from the centre of compression
  double Row_Pitch[RESULT_ROWS]; // distance of each row to the next
  // Cross-sections at the cuts; M_pl in Nmm * 1e-6.
  double U_sigma_b, U_ct_b, M_pl_b;
  double U_sigma_c, U_ct_c, M_pl_c;
  double U_sigma_v, U_ct_v, M_pl_v;
  Side_Component_Results Components;
  // Joint resistances.
  double F_tr_Rd_Lead;         // value of the assembly in front of the rows
  double F_tr_Rd[RESULT_ROWS]; // tension resistance per row
  double M_j_Rd, N_j_t_Rd;
  double U_m;                  // bending with normal force (U_MNV)
  int32_t Lever_Arm_Kind;      // LEVER_ARM_*
  double F_vr_Rd[RESULT_ROWS]; // reduced shear resistance per row
  double V_j_Rd;
  double U_v, U_v2;
  double N_j_c_Rd;
  double V_wp_Rd_Joint; // column web panel, divided by β
  double V_pl_Rd_Joint;
  double V_ep_Rd, V_cf_Rd, V_bw_Rd;
  // Utilisations.
  double U_wp, U_pl, U_ep, U_cf, U_bw;
  double U_w;      // welds
  double U_st;     // stiffeners and ribs
  double U_Gk;     // components under partial internal forces
  double U_sc;     // plate buckling
  double U_sp;     // elastic shear panel
  double U_tp;     // tension plate
  double U;        // maximum of the side (sticky)
  double U_splice; // side maximum of the splice model
  // Rotational stiffness (Nmm/rad) and rotation (rad).
  double S_j, S_j_ini, phi_j;
  int32_t Computed_Components; // bit k-1: component k; RESULT_* flags
  // Cover-plate splice.
  double N_top;    // partial normal force of the top flange
  double U_top[5]; // stresses, outer plate, inner plates, bolts shear, bearing
  double U_top_Max;
  double N_web, M_web, V_web;
  double U_sigma_x_web, U_tau_web, U_sigma_v_web, U_stress_web;
  double U_web_Plates, U_web_Further, U_web_Bolt_Shear, U_web_Bolt_Bearing, U_web_Max;
  double N_bottom;
  double U_bottom[5];
  double U_bottom_Max;
  double U_sigma_cut, U_ct_cut;
  double U_max;                   // governing utilisation of the beam (-1 failed)
  double U_zp;                    // intermediate plate
  double F_v_Rd_Row[RESULT_ROWS]; // shear resistance per row before any reduction
  int32_t n_act;                  // rows with bolts in the elastic tension zone
};

struct Combination_Result {
  Side_Result Side[RESULT_SIDE_COUNT]; // RESULT_SIDE_RIGHT, RESULT_SIDE_LEFT
  double U;      // maximum of the combination (sticky), -1 when a check failed
  int32_t Flags; // OR of the sides' Computed_Components
};

// Replaces the model's result array by one cleared record per load
// combination (a table without combinations gets count 1) and resets the
// result extremes. Ends the session when memory runs out.
void Alloc_Combination_Results(Joint_Model *model);
// Frees the model's result array; Results becomes null.
void Free_Combination_Results(Joint_Model *model);

#endif
