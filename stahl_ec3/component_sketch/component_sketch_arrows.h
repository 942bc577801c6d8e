// Force arrows of the component sketches given by tip and tail. The plot
// layer's arrows take a signed length whose sense follows the axes of the
// open window; these helpers derive it so that the tip and the tail land
// where the sketch wants them.
#ifndef STAHL_EC3_COMPONENT_SKETCH_COMPONENT_SKETCH_ARROWS_H
#define STAHL_EC3_COMPONENT_SKETCH_COMPONENT_SKETCH_ARROWS_H

#include "priv/wtools/woliplot.h"

// A horizontal arrow on the line y from the tail x_tail to the tip x_tip.
inline void Component_Sketch_Arrow_Horizontal(double x_tip, double x_tail, double y,
                                              const char *label) {
  const double length = Plot_State.x_ascending ? x_tail - x_tip : x_tip - x_tail;
  Plot_Force_Arrow_Horizontal(x_tip, y, length, label);
}

// A vertical arrow on the line x from the tail y_tail to the tip y_tip.
inline void Component_Sketch_Arrow_Vertical(double x, double y_tip, double y_tail,
                                            const char *label) {
  const double length = Plot_State.y_mirror ? y_tip - y_tail : y_tail - y_tip;
  Plot_Force_Arrow_Vertical(x, y_tip, length, label);
}

// Only the label of an arrow, centred on (x, y).
inline void Component_Sketch_Arrow_Label(double x, double y, const char *label) {
  Plot_Force_Arrow_Horizontal(x, y, 0.0, label);
}

#endif
