// Preparation of a stress-strain line for integration: its pre-strain plane
// and its table of law segments.
#include "orvantextr/querschnitt.h"

int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie *line, const Law_Options *options) {
  if (!line) return 0;
  const Law_Options defaults = {0, 0, 0.0};
  if (!options) options = &defaults;
  if (options->flags & Law_Ignore_Prestrain) {
    line->prestrain_plane = Strain_Plane{0.0, 0.0, 0.0, 0.0};
  } else {
    line->prestrain_plane = Strain_Plane{line->params[Law_Prestrain_Angle], line->params[Law_EpsV],
                                         line->params[Law_Prestrain_Curvature], 0.0};
  }
  // The table is rebuilt from scratch on every preparation.
  for (Law_Segment &segment : line->segments)
    segment = Law_Segment{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -1};
  line->segment_count = 0;
  return 1;
}
