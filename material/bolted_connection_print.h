// The input echo of a bolted connection in the output list and the
// resistance of a group of fasteners.
#ifndef MATERIAL_BOLTED_CONNECTION_PRINT_H
#define MATERIAL_BOLTED_CONNECTION_PRINT_H

#include <cstdio>

#include "material/bolted_connection.h"

// Fastener, plates, categories, checks and design forces; nothing without a
// record or a document.
void Print_Bolted_Connection_Input(const Bolted_Connection_Record *record, FILE *document,
                                   int with_values);
// Σ of the slip resistances (N) of count fasteners; nothing below two.
void Print_Slip_Resistant_Group(int count, const double *F_s_Rd, FILE *document, int detail);
// Shear group by plastic redistribution (kept only while every F_v,Rd,i
// reaches f·F_b,Rd,i) or elastic distribution, and the tension group. The
// shear part needs both shear and bearing arrays; without them only the
// tension part runs. Nothing below two fasteners.
void Print_Fastener_Group_Resistance(int count, double f_y, const double *F_v_Rd,
                                     const double *F_b_Rd, const double *F_t_Rd, int plastic,
                                     int unused, FILE *document, int detail);

#endif
