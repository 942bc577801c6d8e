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
//   M_ref, M_ref2, M_j1, M_j2         -> M_ref, M_ref2 (this side's and the other side's
//                                        moment at the column web panel)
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
//   S_j, S_j,ini, φ_j                 -> S_j, S_j_ini, phi_j_Ed
//   U_m                               -> U_MNV
//   alpha_top, alpha_bottom, Haunch, Beam_Profile, Connection_Profile, Cut_Angle:
//                                        see Side_Copy above
//   U_zp                              -> U_zp
//   maximum utilisation of the combination -> Combination_Result::U
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_COMBINATION_RESULT_H
#define STAHL_EC3_ANSCHLUSS_MODEL_COMBINATION_RESULT_H

#include <cstdint>

#include "material/weld.h"
#include "stahl_ec3/anschluss/model/connection_side.h"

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
// pass, except Row_Flags and Closing_Words). F_..._Rd in N, lengths in mm.
// Per-row arrays are indexed by row (0 = the row nearest the tension edge),
// explicit-group arrays by group; a row number of an absent group is -1.
struct Side_Component_Results {
  double V_wp_Rd; // column web panel in shear (1)
  // Column web in transverse compression (2) at the lower and upper beam
  // flange, and its effective width.
  double F_c_wc_Rd_Lower, F_c_wc_Rd_Upper;
  double b_eff_c_wc;
  // Column web in transverse tension (3): the value of the side (welded, or
  // the group of Column_Group_Rows), per row, per explicit group.
  double F_t_wc_Rd;
  double F_t_wc_Rd_Row[RESULT_ROWS];
  double F_t_wc_Rd_Group[RESULT_ROWS];
  double b_eff_t_wc; // welded connection
  // Column flange in bending (4): value of the side or the group, the rows
  // of that group, per row.
  double F_t_fc_Rd;
  int32_t Column_Group_Rows[RESULT_ROWS];
  double F_t_fc_Rd_Row[RESULT_ROWS];
  // Further values of component 4: the welded flange's effective width, per
  // row the effective lengths (l_eff and l_eff,1 of the stiffness), ψ_F, m_2,
  // m and the bolts of the row; per explicit group l_eff, the resistance and
  // the first and last row.
  double b_eff_Gk4;
  double l_eff_Row[RESULT_ROWS];
  double l_eff_1_Row[RESULT_ROWS];
  double psi_F_Row_Gk4[RESULT_ROWS];
  double m_2_Row[RESULT_ROWS];
  double m_Row[RESULT_ROWS];
  int32_t Row_Bolts_Gk4[RESULT_ROWS];
  double l_eff_Group[RESULT_ROWS];
  double F_t_fc_Rd_Group[RESULT_ROWS];
  int32_t Column_Group_First[RESULT_ROWS];
  int32_t Column_Group_Last[RESULT_ROWS];
  // Further values of component 5 (end plate), as for component 4; per row
  // the effective length and the smallest one (stiffness), ψ_F, m_2, m and
  // the bolts; l_eff of the group of End_Plate_Group_Rows and of each
  // explicit group; per group (or, with group values per row, per row) the
  // resistance and the first and last row.
  double l_eff_Row_Gk5[RESULT_ROWS];
  double l_eff_Min_Row_Gk5[RESULT_ROWS];
  double psi_F_Row[RESULT_ROWS];
  double m_2_Row_Gk5[RESULT_ROWS];
  double m_Row_Gk5[RESULT_ROWS];
  int32_t Row_Bolt_Count_Gk5[RESULT_ROWS];
  double l_eff_Group_Gk5;
  double l_eff_Groups_Gk5[RESULT_ROWS];
  double F_t_ep_Rd_Group[RESULT_ROWS];
  int32_t End_Plate_Group_First[RESULT_ROWS];
  int32_t End_Plate_Group_Last[RESULT_ROWS];
  int32_t Row_Flags[RESULT_ROWS];            // kept by the clearing
  double F_t_ep_Rd;                          // end plate in bending (5), group value
  int32_t End_Plate_Group_Rows[RESULT_ROWS]; // beam-side group membership (5 and 8)
  double F_t_ep_Rd_Row[RESULT_ROWS];         // per row
  double F_t_ep_Rd_Row_2[RESULT_ROWS];       // second per-row array of component 5
  double F_t_Rd_Cleat;                       // flange cleat in bending (6)
  // Beam flange and web in compression (7) at the lower and upper flange;
  // the beam's plastic shear resistance.
  double F_c_fb_Rd_Lower, F_c_fb_Rd_Upper;
  double V_pl_Rd_Beam;
  double Delta_V_Rd_Rib_Lower, Delta_V_Rd_Rib_Upper; // triangular rib shear parts ΔV_1, ΔV_2
  double F_t_wb_Rd;                                  // beam web in tension (8), group value
  double F_t_wb_Rd_Row[RESULT_ROWS];                 // per row
  double F_t_wb_Rd_Group[RESULT_ROWS];               // per explicit group (or per row)
  double F_t_Rd_Plate;                               // plate in tension (9)
  double F_c_Rd_Plate;                               // plate in compression (9)
  double F_t_Rd_Bolt_Row;      // ΣF_t,Rd of a row of Bolts_Per_Row bolts (10)
  double F_v_Rd_Bolt_Row;      // F_v,Rd of a row of Bolts_Per_Row bolts (11)
  double F_v_Rd_Bolt_Row_Beam; // the same for a beam-flange row of flange angles (11)
  // Bolts in bearing (12): per row of an end plate, the column leg and the
  // beam leg of flange angles.
  double F_b_Rd_Row[RESULT_ROWS];
  double F_b_Rd_Column;
  double F_b_Rd_Beam;
  // Thermal separating layer (15): resistance, effective area (mm²), the
  // utilisation of the layer and of its bolts.
  double F_c_e_Rd;
  double A_eff;
  double Layer_Utilisation;
  double Bolt_Utilisation;
  // Welds (19).
  double F_w_Rd_Tension_Flange, F_w_Rd_Web, F_w_Rd_Compression_Flange;
  double F_c_v_Rd_Lower, F_c_v_Rd_Upper; // haunched beam in compression (20)
  int32_t Closing_Words[7];              // kept by the clearing
};

// Zeroes the component results of one side except Row_Flags and
// Closing_Words (the detailed pass of the driver starts from it).
void Clear_Side_Component_Results(Side_Component_Results *components);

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
  // Preliminary values of the components (cleared with the component
  // results by the basic-components section).
  double beta_j;               // transformation parameter β of the column web panel
  double sigma_com_Ed_c;       // compressive stress in the column web (N/mm², 0 none)
  double V_Ed_MV;              // shear force of the moment-shear interaction
  double sigma_com_Ed_b;       // compressive stress in the beam web (N/mm², 0 none)
  int32_t Section_Class;       // 1 to 4
  int32_t Stiffener_At_Flange; // a column stiffener at the loading beam flange
  int32_t Gk20_Beam_Stiffened; // the haunch connection is verified with beam stiffeners
  Side_Component_Results Components;
  // Joint resistances.
  double F_tr_Rd_Lead;                 // value of the assembly in front of the rows
  double F_tr_Rd[RESULT_ROWS];         // tension resistance per row
  double F_tr_Rd_Tension[RESULT_ROWS]; // row resistances of a tension connection
  double F_c_Rd_Lower, F_c_Rd_Upper;   // compression resistance of the lower, upper flange
  double F_t_Rd_Star, F_Rd_Welded;     // welded joints: tension, and after the limits
  double M_j_Rd, N_j_t_Rd;
  double U_MNV; // bending with normal force; 1/λ of the MNV interaction
  // Resultants of the MNV interaction above the centre of the lower flange.
  double F_t_Res, h_t_Res, F_c_Res, h_c_Res;
  int32_t Lever_Arm_Kind;           // LEVER_ARM_*
  double F_vr_Rd[RESULT_ROWS];      // reduced shear resistance per row
  double F_vr_Rd_Copy[RESULT_ROWS]; // the row shear before the tension interaction
  double V_j_Rd;
  double V_j_b_Rd; // flange angles: the beam-flange rows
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
  // Rotational stiffness (Nmm/rad, 1e20 rigid) and rotation (rad).
  double S_j, S_j_ini, phi_j_Ed;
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

// Slots of Joint_Model::Result_Extremes: Values (U of the governing
// combination; per quantity a pair right, left) and Words.
enum {
  EXTREME_U_MAX = 0,
  EXTREME_MIN_S_J = 1,        // smallest S_j over all combinations
  EXTREME_S_J_INI_AT_MIN = 3, // S_j,ini of that combination
  EXTREME_PHI_AT_MIN = 5,     // φ_j of that combination
  EXTREME_MIN_S_J_INI = 7     // smallest S_j,ini over all combinations
};
enum {
  EXTREME_GOVERNING = 0,     // 1-based governing combination, -1 none
  EXTREME_FAILED = 1,        // 1 after an input error or a failed combination
  EXTREME_VERIFICATIONS = 2, // the effective "Nachweise führen" of the calculation
  EXTREME_NON_EMPTY = 3      // combinations with values
};

// Applies a utilisation u to a sticky maximum (of a side or a combination):
// a failure marker (u below -0.001) always replaces the maximum; a larger
// regular value raises it unless the maximum already is a failure marker.
void Raise_Utilisation(double *maximum, double u);

// Gives the model's result array one cleared record per load combination
// (a table without combinations gets count 1; an array already there is
// resized and cleared in place) and resets the result extremes. Ends the
// session when memory runs out.
void Alloc_Combination_Results(Joint_Model *model);
// Frees the model's result array; Results becomes null.
void Free_Combination_Results(Joint_Model *model);

// Zeroes the closing words of the side's component results (four values
// and three markers); returns the record.
Side_Result *Clear_Side_Result_Tail(Side_Result *result);

#endif
