// The three process-wide joint models and the order of the basic components
// on the settings page.
#include "stahl_ec3/anschluss/model/joint_model.h"

const int Component_Page_Order[COMPONENT_PAGE_COUNT] = {1, 2,  3,  4,  5,  6,  7, 8,
                                                        9, 10, 11, 12, 19, 20, 15};

Joint_Model Current_Joint_Model;
Joint_Model Working_Joint_Model;
Joint_Model Column_Splice_Model;
