// The side model of one load combination as the verification driver makes
// it in a Side_Result: the copy of the side's beam data, the weld copies,
// the mirrored-model flag and the bolt-row layout of an end plate (flange
// angles get no row layout here). Tests of the design forces, the end-plate rows and the
// lever arms fill their Side_Result with it.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_SIDE_RESULT_FIXTURE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_SIDE_RESULT_FIXTURE_H

struct Joint_Model;
struct Side_Result;

// Clears result and fills it for side (0 right, 1 left) and the load
// combination. mirrored -1 decides from the connection forces of the
// combination as the driver does (a negative moment, or under a pure normal
// force the centroid of the tension rows of an end plate); 0 and 1 force the
// decision. A mirrored side turns the beam's flanges and angles (beams
// without haunch only), its welds and its bolt rows upside down.
void Prepare_Side_Result(Joint_Model *model, int combination, int side, Side_Result *result,
                         int mirrored = -1);

// Reads the joint file tests/fixtures/joints/<name> into the model in
// refresh mode (no notices, no questions); the reader's result.
int Read_Joint_Fixture(const char *name, Joint_Model *model);

#endif
