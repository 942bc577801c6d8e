// Class limits of plate elements: the c/t limits of classes 1, 2 and 3 of one
// element after the German steel rules (code 0), EN 1993-1-1 (code 1, bit
// 0x80000 the newer edition) or EN 1999-1-1 (code 2), and the largest ratios
// of c/t to the limits over the plate elements of a section.
#ifndef ORVANTEXTR_CLASS_LIMITS_H
#define ORVANTEXTR_CLASS_LIMITS_H

#include <cstdint>

struct Querschnittswerte_State;

// Bits of the code word and of the flags of a class request.
enum {
  CLASS_CODE_MASK = 0xffff,
  CLASS_CODE_NEW_EDITION = 0x80000,
  CLASS_FLAG_EPS3_INCREASE = 0x1, // class-3 increase of epsilon (code 1)
  CLASS_FLAG_FIRST_BRANCH = 0x2,  // first branch also for negative psi
  CLASS_FLAG_GIVEN_EPSILON = 0x4, // use the given epsilon factor
  CLASS_FLAG_AL_BUCKLING_B = 0x1000,
  CLASS_FLAG_AL_WELDED = 0x2000
};

// Element kinds.
enum {
  PLATE_NONE = -2,
  PLATE_TUBE = -1,
  PLATE_OUTSTAND_FREE_START = 0,
  PLATE_OUTSTAND_FREE_END = 1,
  PLATE_INTERNAL = 2
};

// One plate element.
struct Plate_Class_Request {
  uint32_t code;           // low 16 bits the standard code; 0x80000 newer edition
  uint32_t flags;          // CLASS_FLAG_*
  int32_t kind;            // PLATE_*
  double fy;               // N/mm² (0.2 % proof strength for aluminium)
  double E;                // N/mm²; 0: no modulus factor
  double sigma_lim;        // limit stress of the class-3 increase; 0: none
  double sigma_a, sigma_b; // stresses at the two ends, tension positive
  double reserved;
  double epsilon_given; // factor instead of 1 with CLASS_FLAG_GIVEN_EPSILON
};

// The template every request is filled from.
extern const Plate_Class_Request Plate_Class_Request_Template;

// Result of one element; 1, 1, 1, 1, 0, 0, 0, 0 before any computation.
struct Plate_Class_Limits {
  double epsilon;   // classes 1 and 2
  double epsilon_3; // class 3
  double alpha;
  double psi;
  double k_sigma;
  double limit[3]; // classes 1, 2, 3
};

void Reset_Plate_Class_Limits(Plate_Class_Limits *limits);

// Limits of one element: 0 without a request (limits still reset), else 1.
int Calc_Plate_Class_Limits(const Plate_Class_Request *request, Plate_Class_Limits *limits);

// Section operation.
struct Class_Ratio_Request {
  uint32_t code;
  uint32_t flags;
  double fy;
  double E;
  double sigma_lim;
  double epsilon_given;
  const Querschnittswerte_State *section; // null: the section computed last
};

// Indices of the result.
enum {
  CLASS_RATIO_OUTSTAND = 0, // 0-2 classes 1, 2, 3 over kinds 0 and 1
  CLASS_RATIO_INTERNAL = 3, // 3-5 over kinds 2 and -1
  CLASS_RATIO_ALL = 6,      // 6-8 over all elements
  CLASS_RATIO_EPS3_SQUARE = 11,
  CLASS_RATIO_EPS_1 = 12,
  CLASS_RATIO_EPS_2 = 13,
  CLASS_RATIO_EPS_3 = 14,
  CLASS_RATIO_COUNT = 15
};

struct Class_Ratio_Result {
  double v[CLASS_RATIO_COUNT];
};

// Largest ratios c/t over limit of the section's plate elements: 0 without a
// request or a result; 1 otherwise, also for a section without elements.
int Calc_Max_Class_Ratios(const Class_Ratio_Request *request, Class_Ratio_Result *result);

#endif
