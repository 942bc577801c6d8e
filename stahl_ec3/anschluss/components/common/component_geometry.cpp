// Geometry services shared by the joint components and the data check:
// thin stiffeners, cumulative positions, and bolt rows lying at the height
// of a stiffener or flange.
#include "stahl_ec3/anschluss/components/common/component_geometry.h"

#include <cstdio>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

int Is_Stiffener_Too_Thin(double t) {
  return 0.001 < t && t < 2.5 - 0.001 ? 1 : 0;
}

void Calc_Cumulative_Positions(int n, double *positions, double start, const double *spacings) {
  if (n <= 0 || !positions) return;
  positions[0] = start;
  for (int i = 1; i < n; ++i) positions[i] = positions[i - 1] + (spacings ? spacings[i - 1] : 0.0);
}

namespace {

// Value i of a list the caller may leave out.
double Entry(const double *list, int i) {
  return list ? list[i] : 0.0;
}

// One finding: the line in the document (red marker), the box with messages.
void Report_Row(FILE *document, int messages, const char *line, const char *box) {
  if (document) Print_OLI_Text(document, "%s%s  %s\n", Line_Prefix, line, Verdict_Not_Ok());
  if (messages) PrintMessage(box);
}

} // namespace

int Check_Bolt_Rows_At_Stiffener(int n, const double *row_spacings, double first_row, int m,
                                 const double *stiffener_spacings, double offset,
                                 const double *thicknesses, const double *welds, double c,
                                 FILE *document, int messages) {
  if (n <= 0) return 0;
  // Only the first positions fit the lists; more rows or stiffeners do not
  // occur in a joint.
  if (n > COMPONENT_MAX_POSITIONS) n = COMPONENT_MAX_POSITIONS;
  if (m > COMPONENT_MAX_POSITIONS) m = COMPONENT_MAX_POSITIONS;

  double rows[COMPONENT_MAX_POSITIONS];
  double stiffeners[COMPONENT_MAX_POSITIONS] = {0.0};
  double half[COMPONENT_MAX_POSITIONS] = {0.0};
  Calc_Cumulative_Positions(n, rows, first_row > 0.0 ? first_row : 0.0, row_spacings);
  if (m >= 1) Calc_Cumulative_Positions(m, stiffeners, rows[0] + offset, stiffener_spacings);
  // Without stiffeners the first zone lies at 0, sized by the first values given.
  const int zones = m >= 1 ? m : 1;
  for (int j = 0; j < zones; ++j) half[j] = Entry(thicknesses, j) / 2.0 + Entry(welds, j) + c / 2.0;

  int result = 0;
  const double top = stiffeners[0] - half[0];
  if (top <= rows[0] && rows[0] <= stiffeners[0] + half[0]) {
    Report_Row(document, messages,
               "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)",
               "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs) !");
    result = 1;
  } else if (rows[0] < top && n > 1 && rows[1] < top) {
    Report_Row(
        document, messages,
        "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)",
        "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs) !");
    result = 1;
  }

  for (int k = 0; k < n && m >= 1; ++k) {
    for (int j = 0; j < m; ++j) {
      const double reach = half[j] - 0.001;
      if (stiffeners[j] - reach < rows[k] && rows[k] < stiffeners[j] + reach) {
        char line[160], box[160];
        snprintf(line, sizeof line,
                 "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)", k + 1);
        snprintf(box, sizeof box,
                 "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs) !", k + 1);
        Report_Row(document, messages, line, box);
        result = 1;
        break;
      }
    }
  }
  return result;
}
