// The list of cited standards of the national-annex component.
#include "nad/nad_standards.h"

#include <cstdio>
#include <cstring>

#include "nad/nad_sets.h"

// Looks up how a design standard is named and cited, by a number that indexes two parallel tables,
// one of designations and one of citation lines. Three integer switches, set through small
// setters, decide whether the base entry or the text of another edition is used. The designation
// lookup reads two of them, the citation lookup all three plus the name of the active national
// set. Both lookups copy the chosen text into static buffers and hand out pointers to these, so
// set the switches first and use or copy a result before the same lookup is called again.
int Standards_EC3_NAD_Version = 0;

// The value is stored unchecked. The lookups test it only for non-zero, so 1 and 2 select the same
// newer EN 1993 texts. The variable has external linkage, so a direct assignment has the same
// effect as this call.
int Set_EC3_Edition_Switch(int value) {
  Standards_EC3_NAD_Version = value;
  return value;
}

namespace {
// The lookups compare this flag with exactly 1, so 0 selects the first edition of DIN 1045-1. That
// differs from the other two switches, where 0 keeps the base table entry. The unnamed namespace
// leaves the setter and getter as the way in for other source files.
int EC2_Version_Flag = 1;
}

// Takes effect at the next lookup; a text already handed out stays as it was. A value of 2 is kept
// as 2 and counts as "not 1".
int Set_EC2_Version_Flag(int value) {
  EC2_Version_Flag = value;
  return value;
}

int Get_EC2_Version_Flag(void) {
  return EC2_Version_Flag;
}

namespace {
// Read by Get_Standard_Citation for number 10 alone and independent of the version flag above,
// which acts on number 1.
int EC2_Fire_Prestandard_Switch = 0;
}

int Set_EC2_Fire_Prestandard_Switch(int value) {
  EC2_Fire_Prestandard_Switch = value;
  return value;
}

int Get_EC2_Fire_Prestandard_Switch(void) {
  return EC2_Fire_Prestandard_Switch;
}

// Returns the stored integer, not a normalised 0 or 1: after Set_EC3_Edition_Switch(3) it gives 3,
// so compare the result with 0.
int Get_EC3_Edition_Switch(void) {
  return Standards_EC3_NAD_Version;
}

namespace {

// One row of the designations: long and short form, each without and with
// the edition; the edition texts of the newer EN 1993 editions where the
// edition switch applies (null elsewhere).
struct Standard_Designation_Row {
  // The two forms without an edition do not depend on any switch, because the lookup takes them
  // before it looks at the switches.
  const char *name;
  const char *short_name;
  // Used when an edition is wanted and no switch selects another text. For number 1 that requires
  // the version flag to be 1.
  const char *edition;
  const char *short_edition;
  // Null means that there is no newer edition and makes the lookup fall back to the edition
  // fields. An empty string would count as present and be returned as an empty designation.
  const char *new_edition;
  // Must be set whenever new_edition is set: the lookup tests new_edition alone and then passes
  // this pointer to snprintf for the short form.
  const char *new_short_edition;
};

// The position of a row is the number of its standard, so rows must not be reordered, and a number
// without a designation still needs its row. Such rows hold "" rather than null because the lookup
// formats them with "%s". Rows 12, 13, 24 and 36 carry newer texts; Get_Standard_Citation switches
// the same four numbers by explicit comparison, and the two places have to agree.
const Standard_Designation_Row Designations[NAD_STANDARD_LAST + 1] = {
    {"DIN 1045", "DIN 1045", "DIN 1045 (7.88)", "DIN 1045 (7.88)", 0, 0},
    {"DIN 1045-1", "DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1 (7.01)", 0, 0},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "DIN-Fachbericht 102 (3.03)", "DIN-Fb 102 (3.03)", 0, 0},
    {"ÖNORM B 4700", "ÖN B 4700", "ÖNORM B 4700 (6.01)", "ÖN B 4700 (6.01)", 0, 0},
    {"EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2 (1.11)", 0,
     0},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "DIN-Fachbericht 101 (3.03)", "DIN-Fb 101 (3.03)", 0, 0},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "DIN-Fachbericht 103 (3.03)", "DIN-Fb 103 (3.03)", 0, 0},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "DIN-Fachbericht 104 (3.03)", "DIN-Fb 104 (3.03)", 0, 0},
    {"DIN 1055-100", "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100 (3.01)", 0, 0},
    {"DIN 1053-100", "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100 (9.07)", 0, 0},
    {"EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "EN 1992-1-2 (EC 2, Brandfall, 12.10)",
     "EC 2-1-2 (12.10)", 0, 0},
    {"EN 1990 (EC 0)", "EC 0", "EN 1990 (EC 0, 12.10)", "EC 0 (12.10)", 0, 0},
    {"EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "EN 1993-1-1 (EC 3, Hochbau, 12.10)",
     "EC 3-1-1 (12.10)", "EN 1993-1-1 (EC 3, Hochbau, 04.25)", "EC 3-1-1 (04.25)"},
    {"EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)",
     "EC 3-1-8 (12.10)", "EN 1993-1-8 (EC 3, Anschlüsse, 04.25)", "EC 3-1-8 (04.25)"},
    {"", "", "", "", 0, 0},
    {"", "", "", "", 0, 0},
    {"DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", 0, 0},
    {"", "", "", "", 0, 0},
    {"", "", "", "", 0, 0},
    {"", "", "", "", 0, 0},
    {"", "", "", "", 0, 0},
    {"EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "EN 1992-2 (EC 2, Betonbrücken, 12.10)",
     "EC 2-2 (12.10)", 0, 0},
    {"EN 1996-1-1 (EC 6)", "EC 6", "EN 1996-1-1 (EC 6, 2.13)", "EC 6 (2.13)", 0, 0},
    {"EN 1991 (EC 1)", "EC 1", "EN 1991 (EC 1, 12.10)", "EC 1 (12.10)", 0, 0},
    {"EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EC 3-1-5 (10.19)", "EN 1993-1-5 (EC 3, Plattenbeulen, 04.25)", "EC 3-1-5 (04.25)"},
    {"DIN 18800", "DIN 18800", "DIN 18800 (11.08)", "DIN 18800 (11.08)", 0, 0},
    {"EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "EN 1993-1-9 (EC 3, Ermüdung, 12.10)",
     "EC 3-1-9 (12.10)", 0, 0},
    {"EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "EN 1993-6 (EC 3, Kranbahnen, 12.10)",
     "EC 3-6 (12.10)", 0, 0},
    {"", "", "", "", 0, 0},
    {"EN 1999-1-1 (EC 9)", "EC 9-1-1", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1 (3.14)", 0, 0},
    {"", "", "", "", 0, 0},
    {"EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "EN 1993-1-2 (EC 3, Brandfall, 12.10)",
     "EC 3-1-2 (12.10)", 0, 0},
    {"EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "EN 1991-1-2 (EC 1, Brandfall, 12.10)",
     "EC 1-1-2 (12.10)", 0, 0},
    {"prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14",
     "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)", "prEC 3-1-14 (9.23)", 0, 0},
    {"EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "EN 1992-4 (EC 2, Verankerungen, 4.19)",
     "EC 2-4 (4.19)", 0, 0},
    {"", "", "", "", 0, 0},
    {"EN 1993-1-3 (EC 3, Profiltafeln)", "EC 3-1-3", "EN 1993-1-3 (EC 3, Profiltafeln, 12.10)",
     "EC 3-1-3 (12.10)", "EN 1993-1-3 (EC 3, Profiltafeln, 04.25)", "EC 3-1-3 (04.25)"},
};

// Citation of one standard: the lines for every set, then the lines of the
// German national annex; null ends each list.
struct Standard_Citation_Text {
  // At most four texts are used, followed by the closing null. Elements left out of an initializer
  // are null as well, so {0} is an empty list. String pieces with no comma between them join into
  // one output line; adding or dropping a comma therefore changes the line count.
  const char *lines[5];
  // Entry 19 fills all three places and has no closing null, so a reader must stop at the array
  // bound too. It is also the longest citation: three general lines plus three annex lines make
  // six, exactly NAD_CITATION_LINES. One more line there would need a larger constant.
  const char *annex[3];
};

// The 2005 editions (and every standard without a newer edition).
const Standard_Citation_Text Citations[NAD_STANDARD_LAST + 1] = {
    // 0
    {{"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988",
      "  Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,",
      "  Deutscher Ausschuss für Stahlbeton, Heft 400, Beuth Verlag, Berlin 1989", 0},
     {0}},
    // 1
    {{"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
      "Konstruktion,",
      "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
      "  Erläuterungen zu DIN 1045-1, Deutscher Ausschuss für Stahlbeton, Heft 525,",
      "  Beuth Verlag, Berlin 2003, mit Berichtigung 1 zu Heft 525, Mai 2005", 0},
     {0}},
    // 2
    {{"DIN-Fachbericht 102: Betonbrücken, März 2009", 0}, {0}},
    // 3
    {{"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive "
      "Durchbildung.",
      "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01", 0},
     {0}},
    // 4
    {{"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen "
      "-",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
      "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", 0},
     {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", 0}},
    // 5
    {{"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009", 0}, {0}},
    // 6, 7
    {{0}, {0}},
    {{0}, {0}},
    // 8
    {{"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
      "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März "
      "2001",
      0},
     {0}},
    // 9
    {{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen "
      "Sicherheitskonzepts,",
      "  Ausgabe September 2007", 0},
     {0}},
    // 10
    {{"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
      "Spannbetontragwerken -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
      "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", 0},
     {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", 0}},
    // 11
    {{"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
      "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", 0},
     {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", 0}},
    // 12
    {{"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
      "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
      "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014", 0},
     {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022", 0}},
    // 13
    {{"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-8: Bemessung von Anschlüssen;",
      "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", 0},
     {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020", 0}},
    // 14
    {{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", 0}, {0}},
    // 15
    {{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", 0}, {0}},
    // 16
    {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
      "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,",
      "  Ausgabe November 2008",
      "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008",
      0},
     {0}},
    // 17
    {{"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988",
      "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe "
      "Oktober 1996",
      0},
     {0}},
    // 18
    {{"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
      "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008", 0},
     {0}},
    // 19
    {{"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;",
      "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", 0},
     {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
      "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -",
      "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"}},
    // 20
    {{"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
      "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
      "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", 0},
     {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", 0}},
    // 21
    {{"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken "
      "-",
      "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;",
      "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", 0},
     {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", 0}},
    // 22
    {{"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
      "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;",
      "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", 0},
     {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019", 0}},
    // 23
    {{"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
      "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010", 0},
     {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", 0}},
    // 24
    {{"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-5: Plattenförmige Bauteile;  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 "
      "+ A2:2019, "
      "Ausgabe Oktober 2019",
      0},
     {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010", 0}},
    // 25
    {{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", 0},
     {0}},
    // 26
    {{"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;",
      "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", 0},
     {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", 0}},
    // 27
    {{"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
      "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", 0},
     {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", 0}},
    // 28
    {{"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
      "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
      "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", 0},
     {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", 0}},
    // 29
    {{"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
      "  Teil 1-1: Allgemeine Bemessungsregeln;",
      "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014", 0},
     {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
      "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen", 0}},
    // 30
    {{"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)",
      "  Ausgabe Dezember 2017", 0},
     {0}},
    // 31
    {{"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine "
      "Regeln -",
      "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010",
      0},
     {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", 0}},
    // 32
    {{"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
      "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010", 0},
     {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015", 0}},
    // 33
    {{"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;",
      "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023", 0},
     {0}},
    // 34
    {{"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken "
      "-",
      "  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;",
      "  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019", 0},
     {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019", 0}},
    // 35
    {{"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-13: Träger mit großen Stegöffnungen;",
      "  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025", 0},
     {"EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026", 0}},
    // 36
    {{"EN 1993-1-3, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
      "  Teil 1-3: Kaltgeformte Bauteile und Profiltafeln;",
      "  Deutsche Fassung EN 1993-1-3:2006 + AC:2009, Ausgabe Dezember 2010", 0},
     {"EN 1993-1-3/NA, Nationaler Anhang zur EN 1993-1-3, Ausgabe Dezember 2010", 0}},
};

// The newer EN 1993 editions chosen by the edition switch.
const Standard_Citation_Text Citation_EN1993_1_1_New = {
    {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
     "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
     "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025", 0},
    {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026", 0}};
// Stands in for Citations[13] as a whole, annex included, so main text and annex change edition
// together. It has two general lines where the base entry has three, so the count with the German
// set drops from 4 to 3.
const Standard_Citation_Text Citation_EN1993_1_8_New = {
    {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
     "  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April "
     "2025",
     0},
    {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026", 0}};
// Stands in for Citations[24]. Both versions have two general lines and one annex line, so the
// count does not change with the switch.
const Standard_Citation_Text Citation_EN1993_1_5_New = {
    {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
     "  Teil 1-5: Plattenförmige Bauteile;  Deutsche Fassung EN 1993-1-5:2024, Ausgabe April 2025",
     0},
    {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe April 2026", 0}};
// Stands in for Citations[36], with the same number of lines as the base entry.
const Standard_Citation_Text Citation_EN1993_1_3_New = {
    {"EN 1993-1-3, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
     "  Teil 1-3: Kaltgeformte Bauteile und Profiltafeln;",
     "  Deutsche Fassung EN 1993-1-3:2024, Ausgabe April 2025", 0},
    {"EN 1993-1-3/NA, Nationaler Anhang zur EN 1993-1-3, Ausgabe April 2026", 0}};

// DIN 1045-1 in its first edition, without the corrections (EN 1992
// edition switch not 1).
const Standard_Citation_Text Citation_DIN1045_1_First = {
    {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
     "Konstruktion,",
     "  Ausgabe Juli 2001",
     "  Erläuterungen zu DIN 1045-1, Deutscher Ausschuss für Stahlbeton, Heft 525,",
     "  Beuth Verlag, Berlin 2003", 0},
    {0}};
// One text serves both the long and the short form. It equals the short edition text of row 1, so
// the version flag visibly changes only the long form, which then no longer mentions the
// correction.
const char DIN1045_1_First_Edition[] = "DIN 1045-1 (7.01)";
// EN 1992-1-2 cited as the prestandard (prestandard switch set).
const Standard_Citation_Text Citation_EN1992_1_2_Prestandard = {
    {"ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -",
     "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
     "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", 0},
    {0}};

// There is one buffer for all designations: two results used in the same print statement would
// both show the designation requested last.
char Designation_Text[NAD_DESIGNATION_SIZE];
// Kept apart from the designation buffer, so a designation and a citation can be used side by
// side. Each row holds one line with its terminator.
char Citation_Text[NAD_CITATION_LINES][NAD_CITATION_LINE_SIZE];

// Copies one citation line into the next static line; false when all are used.
bool Append_Citation_Line(int *count, const char *text) {
  // With *count at 6 nothing is written and the count stays at 6, so it can serve as the number of
  // filled rows without running past the array.
  if (*count >= NAD_CITATION_LINES) return false;
  // The text is passed as an argument and not as the format, so a percent sign in a citation would
  // be copied literally. Anything beyond 127 bytes is cut. The limit counts bytes, and in UTF-8 an
  // umlaut takes two, so a line can be longer than its visible characters suggest.
  snprintf(Citation_Text[*count], NAD_CITATION_LINE_SIZE, "%s", text);
  (*count)++;
  // The citation lookup does not use this result; it relies on the count, which moves only when a
  // line was stored.
  return true;
}

} // namespace

// The edition is decided first, then the form. Number 13 without edition gives "EC 3-1-8" in short
// form whatever the switches say. With edition it gives short_edition while the EN 1993 switch is
// 0 and new_short_edition otherwise.
const char *Get_Standard_Designation(int number, int with_edition, int short_form) {
  // Cleared before the range check, so a rejected number returns an empty text and not the one
  // left by the previous call. The result is never null.
  Designation_Text[0] = 0;
  // Both ends of the range are valid rows: 0 and 36 pass, -1 and 37 return "".
  if (number < 0 || number > NAD_STANDARD_LAST) return Designation_Text;
  const Standard_Designation_Row *row = &Designations[number];
  const char *text;
  // The order of the branches sets the precedence. Row 1 has no newer edition text, so it fails
  // the second test even with the EN 1993 switch set and still reaches its own branch.
  if (!with_edition)
    text = short_form ? row->short_name : row->name;
  else if (Standards_EC3_NAD_Version != 0 && row->new_edition)
    text = short_form ? row->new_short_edition : row->new_edition;
  else if (number == 1 && EC2_Version_Flag != 1)
    text = DIN1045_1_First_Edition;
  else
    text = short_form ? row->short_edition : row->edition;
  // sizeof yields the full 64 bytes because Designation_Text is an array; with a pointer it would
  // give the pointer size and cut the text.
  snprintf(Designation_Text, sizeof Designation_Text, "%s", text);
  return Designation_Text;
}

// Picks one citation entry, then copies its general lines and, for the German set, its annex lines
// into consecutive rows. Number 12 gives 4 + 1 = 5 lines with the German set and the edition
// switch at 0, and 3 + 1 = 4 with the switch set; other sets get 4 and 3. A null `lines` is
// accepted: the count is still returned, and the static texts are still rewritten.
int Get_Standard_Citation(int number, const char *lines[NAD_CITATION_LINES]) {
  const char *name = Get_NAD_Name();
  // The annex depends on an exact match of the set's name; a null name counts as not German. The
  // name is read in each call, so a change of the active set shows in the next citation.
  int german = name && strcmp(name, "Deutschland") == 0;
  // Runs before the range checks, so even a rejected number leaves all six entries pointing at
  // valid empty texts and no line of an earlier citation behind.
  for (int i = 0; i < NAD_CITATION_LINES; i++) {
    Citation_Text[i][0] = 0;
    // The pointers are handed out before the rows are filled; they refer to the rows themselves,
    // so the texts copied later appear through them.
    if (lines) lines[i] = Citation_Text[i];
  }
  // A negative number reports no lines, a number above 36 reports one, which is the empty first
  // row. Zero is also the result for numbers 6 and 7, whose entries hold no text although they
  // have designations.
  if (number < 0) return 0;
  if (number > NAD_STANDARD_LAST) return 1;

  const Standard_Citation_Text *citation = &Citations[number];
  // The choice is made by number here, while the designation lookup goes by a non-null field. A
  // further newer edition therefore needs a branch here and the two new edition texts in its
  // designation row.
  if (Standards_EC3_NAD_Version != 0) {
    if (number == 12)
      citation = &Citation_EN1993_1_1_New;
    else if (number == 13)
      citation = &Citation_EN1993_1_8_New;
    else if (number == 24)
      citation = &Citation_EN1993_1_5_New;
    else if (number == 36)
      citation = &Citation_EN1993_1_3_New;
  }
  // Numbers 1 and 10 are not among the four handled above, so these replacements cannot override
  // one another and their order does not matter.
  if (number == 1 && EC2_Version_Flag != 1) citation = &Citation_DIN1045_1_First;
  // The prestandard entry has an empty annex list, so the German set gets three lines here instead
  // of the four of the base entry.
  if (number == 10 && EC2_Fire_Prestandard_Switch != 0) citation = &Citation_EN1992_1_2_Prestandard;
  int count = 0;
  // The bound is tested before the element is read, so a list that filled its array without a null
  // would still end correctly.
  for (int i = 0; i < 5 && citation->lines[i]; i++)
    Append_Citation_Line(&count, citation->lines[i]);
  // The annex continues with the same counter, so its lines follow the general ones without a gap.
  // For entry 19 this loop ends at the bound of 3.
  if (german)
    for (int i = 0; i < 3 && citation->annex[i]; i++)
      Append_Citation_Line(&count, citation->annex[i]);
  return count;
}
