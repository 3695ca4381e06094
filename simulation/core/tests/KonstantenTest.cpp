/*
 * Checks the simulation's tunable constants against values written down here: the built-in
 * defaults, the shipped constants file, and files the tests write themselves. Small subclasses
 * reach the constants of each simulation class and append them to one table, which
 * alleKonstanten() collects and the tests walk. A test that writes its own file builds a map from
 * name to expected value and hands it to pruefeNeuGelesen(), which drops the values read so far
 * and compares the members with the map. What has been read is shared by the whole process and
 * depends on the working directory, so tests that read another file end with
 * KKonstanten::zuruecksetzen().
 */
#include "foundation/KKonstanten.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/core/KBus.h"
#include "simulation/core/KComputerSpieler.h"
#include "simulation/core/KGebaeude.h"
#include "simulation/core/KLFZ.h"
#include "simulation/core/KSpieler.h"
#include "simulation/core/KUrlauber.h"
#include "simulation/core/KWerbung.h"
#include "simulation/core/KZoom.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// One constant as the library holds it: the name it is looked up under in the constants file ("=" and a
// word for those computed from others), the member, and its built-in default.
struct SKonstante
{
  // Must be spelled exactly like the key in the constants file, because the tests both look it up
  // and write it under this name. It also has to be unique in the table: pruefeNeuGelesen()
  // strikes a name off once it is checked, so a second entry of the same name would be skipped.
  const char * name;
  // Exactly one of ganz and komma is set and the other is nullptr. The set one decides the block
  // of the file the key belongs to and the type it is compared as. It points at the constant
  // itself, not at a copied value, so the same entry shows the new value after a reread.
  const TKonstante<int> * ganz;
  const TKonstante<float> * komma;
  // One double serves both kinds. It holds every int exactly, and pruefe() narrows it to int or
  // float before comparing, so 0.05 is compared as the float nearest to 0.05.
  double vorgabe;
};

// Derives from KAngestellte only so that its static function may name the constants there and take
// their addresses. No object of this class is made here. The other KTest classes with an
// eintragen() work the same way.
class KTestAngestellte : public KAngestellte
{
public:
  // Appends to the table and leaves what is already in it, so the eintragen() functions can be
  // called in any order.
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    // Each key is the word Angestellte followed by the member's name without its mc, in the
    // member's own spelling, as in AngestellteKostenFuerAngestellenAusschalten. A new constant
    // needs its entry here with its built-in default, or no test in this table looks at it.
    tabelle.insert(
      tabelle.end(),
      {
        {"AngestellteDauerVonBeduerfnisHeben", &mcDauerVonBeduerfnisHeben, nullptr, 1250},
        {"AngestellteDauerVonBeduerfnisSenken", &mcDauerVonBeduerfnisSenken, nullptr, 1000},
        {"AngestellteKostenFuerBeduerfnisHeben", &mcKostenFuerBeduerfnisHeben, nullptr, 500},
        {"AngestellteKostenFuerBeduerfnisSenken", &mcKostenFuerBeduerfnisSenken, nullptr, 1000},
        {"AngestellteBeduerfnisErhoehungsSchranke", nullptr, &mcBeduerfnisErhoehungsSchranke, 60.0},
        {"AngestellteBeduerfnisErhoehungsWertZielBeduerfnis", nullptr, &mcBeduerfnisErhoehungsWertZielBeduerfnis,
         -10.0},
        {"AngestellteBeduerfnisErhoehungsWertAndereBeduerfnisse", nullptr,
         &mcBeduerfnisErhoehungsWertAndereBeduerfnisse, 2.0},
        {"AngestellteBeduerfnisSenkSchrankeMin", nullptr, &mcBeduerfnisSenkSchrankeMin, 50.0},
        {"AngestellteBeduerfnisSenkSchrankeMax", nullptr, &mcBeduerfnisSenkSchrankeMax, 75.0},
        {"AngestellteBeduerfnisSenkWertZiel0bis50", nullptr, &mcBeduerfnisSenkWertZiel0bis50, 15.0},
        {"AngestellteBeduerfnisSenkWertZiel50bis75", nullptr, &mcBeduerfnisSenkWertZiel50bis75, 10.0},
        {"AngestellteDauerVonDenkblasenAnzeige", &mcDauerVonDenkblasenAnzeige, nullptr, 100},
        {"AngestellteDauerVonPreisHeben", &mcDauerVonPreisHeben, nullptr, 1000},
        {"AngestellteDauerVonPreisSenken", &mcDauerVonPreisSenken, nullptr, 1000},
        {"AngestellteDauerVonWerbungGebaeude", &mcDauerVonWerbungGebaeude, nullptr, 100},
        {"AngestellteDauerVonWerbungFlughafen", &mcDauerVonWerbungFlughafen, nullptr, 1000},
        {"AngestellteDauerVonWerbungTI", &mcDauerVonWerbungTI, nullptr, 1000},
        {"AngestellteDauerVonStillegen", &mcDauerVonStillegen, nullptr, 1000},
        {"AngestellteDauerVonStillegenAufheben", &mcDauerVonStillegenAufheben, nullptr, 1000},
        {"AngestellteKostenFuerPreisHeben", &mcKostenFuerPreisHeben, nullptr, 1000},
        {"AngestellteKostenFuerPreisSenken", &mcKostenFuerPreisSenken, nullptr, 1000},
        {"AngestellteKostenFuerStillegen", &mcKostenFuerStillegen, nullptr, 1000},
        {"AngestellteKostenFuerStillegenAufheben", &mcKostenFuerStillegenAufheben, nullptr, 1000},
        {"AngestellteKostenFuerWerbungAllgemein", &mcKostenFuerWerbungAllgemein, nullptr, 1000},
        {"AngestellteKostenFuerWerbungFamilie", &mcKostenFuerWerbungFamilie, nullptr, 1000},
        {"AngestellteKostenFuerWerbungFitness", &mcKostenFuerWerbungFitness, nullptr, 1000},
        {"AngestellteKostenFuerWerbungKultur", &mcKostenFuerWerbungKultur, nullptr, 1000},
        {"AngestellteKostenFuerWerbungSzene", &mcKostenFuerWerbungSzene, nullptr, 1000},
        {"AngestellteDauerGebaeudeAusspionieren", &mcDauerGebaeudeAusspionieren, nullptr, 20},
        {"AngestellteKostenFuerGebaeudeAusspionieren", &mcKostenFuerGebaeudeAusspionieren, nullptr, 10000},
        {"AngestellteDauerUrlauberVerschrecken", &mcDauerUrlauberVerschrecken, nullptr, 20},
        {"AngestellteKostenFuerUrlauberVerschrecken", &mcKostenFuerUrlauberVerschrecken, nullptr, 10000},
        {"AngestellteDauerWanderBaustelleErrichten", &mcDauerWanderBaustelleErrichten, nullptr, 20},
        {"AngestellteKostenFuerWanderBaustelleErrichten", &mcKostenFuerWanderBaustelleErrichten, nullptr, 10000},
        {"AngestellteDauerSabotageBeheben", &mcDauerSabotageBeheben, nullptr, 20},
        {"AngestellteKostenFuerSabotageBeheben", &mcKostenFuerSabotageBeheben, nullptr, 10000},
        {"AngestellteKostenFuerSpionVerjagen", &mcKostenFuerSpionVerjagen, nullptr, 10000},
        {"AngestellteDauerAngestelltenAusschalten", &mcDauerAngestelltenAusschalten, nullptr, 50},
        {"AngestellteDauerAuswirkungAuschalten", &mcDauerAuswirkungAuschalten, nullptr, 4250},
        {"AngestellteKostenFuerAngestellenAusschalten", &mcKostenFuerAngestellenAusschalten, nullptr, 10000},
        {"AngestellteDauerSchleuseSabotieren", &mcDauerSchleuseSabotieren, nullptr, 10},
        {"AngestellteDauerAuswirkungSchleuseSabotieren", &mcDauerAuswirkungSchleuseSabotieren, nullptr, 0},
        {"AngestellteKostenFuerSchleuseSabotieren", &mcKostenFuerSchleuseSabotieren, nullptr, 1000},
        {"AngestellteDauerSabotageAnSchleuseBeheben", &mcDauerSabotageAnSchleuseBeheben, nullptr, 10},
        {"AngestellteDauerAuswirkungSabotageAnSchleuseBeheben", &mcDauerAuswirkungSabotageAnSchleuseBeheben, nullptr,
         0},
        {"AngestellteKostenFuerSabotageAnSchleuseBeheben", &mcKostenFuerSabotageAnSchleuseBeheben, nullptr, 1000},
        {"AngestellteDauerVonSpionAusgeschaltetSein", &mcDauerVonSpionAusgeschaltetSein, nullptr, 20},
      });
  }
};

// Besides constants with a key of their own, this table lists four that are computed from others.
// They have no key, so tests that change their inputs must state the new results themselves.
class KTestUrlauber : public KUrlauber
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    // The defaults of the computed entries follow from the ones above them: 6 days * 1500 steps =
    // 9000, 13 * 1500 = 19500, 1 / (1500 / 3.0) = 0.002, and the six hotel weights 1 + 1 + 1 + 1 +
    // 1 + 2 = 7. Changing one of these inputs means changing the result as well.
    // ZeitSchritteProTag is the one key here that does not begin with Urlauber.
    tabelle.insert(
      tabelle.end(),
      {
        {"ZeitSchritteProTag", &mcSchritteProTag, nullptr, 1500},
        {"UrlauberAnspruchErhoehungsWahrscheinlichkeit", &mcAnspruchErhoehungsWahrscheinlichkeit, nullptr, 25},
        {"UrlauberAnspruchErniedrigungsWahrscheinlichkeit", &mcAnspruchErniedrigungsWahrscheinlichkeit, nullptr, 25},
        {"UrlauberBeduerfnisErhoehungsWahrscheinlichkeit", &mcBeduerfnisErhoehungsWahrscheinlichkeit, nullptr, 20},
        {"UrlauberBeduerfnisErniedrigungsWahrscheinlichkeit", &mcBeduerfnisErniedrigungsWahrscheinlichkeit, nullptr,
         20},
        {"UrlauberUrlaubsDauerInTagen1", &mcUrlaubsDauerInTagen1, nullptr, 6},
        {"UrlauberUrlaubsDauerInTagen2", &mcUrlaubsDauerInTagen2, nullptr, 13},
        {"UrlauberBeduerfnisWertAbsenkungWieOftAmTag", nullptr, &mcBeduerfnisWertAbsenkungWieOftAmTag, 3.0},
        {"UrlauberKriteriumKomfortGewichtungHotel", nullptr, &mcKriteriumKomfortGewichtungHotel, 1.0},
        {"UrlauberKriteriumAnspruecheGewichtungHotel", nullptr, &mcKriteriumAnspruecheGewichtungHotel, 1.0},
        {"UrlauberKriteriumBeduerfnisseGewichtungHotel", nullptr, &mcKriteriumBeduerfnisseGewichtungHotel, 1.0},
        {"UrlauberKriteriumBelegungGewichtungHotel", nullptr, &mcKriteriumBelegungGewichtungHotel, 1.0},
        {"UrlauberKriteriumErreichbarkeitGewichtungHotel", nullptr, &mcKriteriumErreichbarkeitGewichtungHotel, 1.0},
        {"UrlauberKriteriumRufGewichtungHotel", nullptr, &mcKriteriumRufGewichtungHotel, 2.0},
        {"UrlauberKriteriumKomfortGewichtungAttraktion", nullptr, &mcKriteriumKomfortGewichtungAttraktion, 1.0},
        {"UrlauberKriteriumAnspruecheGewichtungAttraktion", nullptr, &mcKriteriumAnspruecheGewichtungAttraktion, 1.0},
        {"UrlauberKriteriumBeduerfnisseGewichtungAttraktion", nullptr, &mcKriteriumBeduerfnisseGewichtungAttraktion,
         2.0},
        {"UrlauberKriteriumBelegungGewichtungAttraktion", nullptr, &mcKriteriumBelegungGewichtungAttraktion, 1.0},
        {"UrlauberKriteriumErreichbarkeitGewichtungAttraktion", nullptr, &mcKriteriumErreichbarkeitGewichtungAttraktion,
         1.0},
        {"UrlauberKriteriumRufGewichtungAttraktion", nullptr, &mcKriteriumRufGewichtungAttraktion, 2.0},
        {"UrlauberEnfernungHotelOptimal", nullptr, &mcEnfernungHotelOptimal, 5.0},
        {"UrlauberEnfernungHotelSchlecht", nullptr, &mcEnfernungHotelSchlecht, 25.0},
        {"UrlauberAktualisierungsFrequenz", &mcAktualisierungsFrequenz, nullptr, 20},
        {"UrlauberMaxOrtsVariationUrlauber", nullptr, &mcMaxOrtsVariationUrlauber, 25.0},
        {"UrlauberBewertungsFaktorPreisNiedrig", nullptr, &mcBewertungsFaktorPreisNiedrig, 1.15},
        {"UrlauberBewertungsFaktorPreisHoch", nullptr, &mcBewertungsFaktorPreisHoch, 0.7},
        {"UrlauberModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig", nullptr,
         &mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig, 1.15},
        {"UrlauberModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch", nullptr,
         &mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch, 0.7},
        {"UrlauberSchritteNachDenenDerUrlauberWiederInsHotelWill", &mcSchritteNachDenenDerUrlauberWiederInsHotelWill,
         nullptr, 1500},
        // Computed from the others: no name of the file.
        {"=UrlaubsDauer1", &mcUrlaubsDauer1, nullptr, 9000},
        {"=UrlaubsDauer2", &mcUrlaubsDauer2, nullptr, 19500},
        {"=BeduerfnisWertFaktor", nullptr, &mcBeduerfnisWertFaktor, 0.002},
        {"=GewichtungHotelSumme", nullptr, &mcGewichtungHotelSumme, 7.0},
      });
  }
};

class KTestGebaeude : public KGebaeude
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    // The five category numbers run from 0 to 4 and the count is 5, while the four thresholds fall
    // from 90 to 30. The key GebaeudemcAuslastungKategorieRot carries the mc of its member; the
    // shipped file is asked for it in just this spelling, so table, constant and file have to
    // change together.
    tabelle.insert(
      tabelle.end(),
      {
        {"GebaeudeAuslastungKategorieGruen", &mcAuslastungKategorieGruen, nullptr, 0},
        {"GebaeudeAuslastungKategorieGruenGelb", &mcAuslastungKategorieGruenGelb, nullptr, 1},
        {"GebaeudeAuslastungKategorieGelb", &mcAuslastungKategorieGelb, nullptr, 2},
        {"GebaeudeAuslastungKategorieOrange", &mcAuslastungKategorieOrange, nullptr, 3},
        {"GebaeudemcAuslastungKategorieRot", &mcAuslastungKategorieRot, nullptr, 4},
        {"GebaeudeAuslastungKategorieAnzahl", &mcAuslastungKategorieAnzahl, nullptr, 5},
        {"GebaeudeKomfortKlassenAnzahl", &mcKomfortKlassenAnzahl, nullptr, 5},
        {"GebaeudeAuslastungKategorieSchwelleGruen", &mcAuslastungKategorieSchwelleGruen, nullptr, 90},
        {"GebaeudeAuslastungKategorieSchwelleGruenGelb", &mcAuslastungKategorieSchwelleGruenGelb, nullptr, 70},
        {"GebaeudeAuslastungKategorieSchwelleGelb", &mcAuslastungKategorieSchwelleGelb, nullptr, 50},
        {"GebaeudeAuslastungKategorieSchwelleOrange", &mcAuslastungKategorieSchwelleOrange, nullptr, 30},
        {"GebaeudeStillgelegterUnterhaltDivisor", &mcStillgelegterUnterhaltDivisor, nullptr, 10},
        {"GebaeudeTierQuotenStartWert", nullptr, &mcTierQuotenStartWert, 80.0},
        {"GebaeudeTierQuotenHebeWertHoch", nullptr, &mcTierQuotenHebeWertHoch, 10.0},
        {"GebaeudeTierQuotenHebeWertNiedrig", nullptr, &mcTierQuotenHebeWertNiedrig, 8.0},
        {"GebaeudeTierQuotenSchwellWertZumHeben", nullptr, &mcTierQuotenSchwellWertZumHeben, 80.0},
        {"GebaeudeTierQuotenSenkWertFaktor", nullptr, &mcTierQuotenSenkWertFaktor, 10.0},
        {"GebaeudeBeduerfnisTierQuotenBeduerfnisUntereGrenze", nullptr, &mcBeduerfnisTierQuotenBeduerfnisUntereGrenze,
         30.0},
        {"GebaeudeBeduerfnisTierQuotenBeduerfnisObereGrenze", nullptr, &mcBeduerfnisTierQuotenBeduerfnisObereGrenze,
         60.0},
        {"GebaeudeBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor", nullptr,
         &mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor, 0.0},
        {"GebaeudeBeduerfnisTierQuotenBeduerfnisMittlererFaktor", nullptr,
         &mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor, 0.5},
        {"GebaeudeBeduerfnisTierQuotenBeduerfnisHoherFaktor", nullptr, &mcBeduerfnisTierQuotenBeduerfnisHoherFaktor,
         1.0},
        {"GebaeudeKonfliktFelderUnterhaltsWert", nullptr, &mcKonfliktFelderUnterhaltsWert, 0.05},
      });
  }
};

class KTestSpieler : public KSpieler
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    // The default of 20 for SpielerDefaultNationalParkTurmEinzugsGebiet is the built-in one. The
    // shipped file sets 6, which the test of that file lists as an exception.
    tabelle.insert(
      tabelle.end(),
      {
        {"SpielerFeriantenInformationsEinzugsGebiet", &mcFeriantenInformationsEinzugsGebiet, nullptr, 20},
        {"SpielerDefaultNationalParkTurmEinzugsGebiet", &mcDefaultNationalParkTurmEinzugsGebiet, nullptr, 20},
        {"SpielerAnfangsGuthaben", &mcAnfangsGuthaben, nullptr, 2000},
        {"SpielerMaximaleSpielerAnzahl", &mcMaximaleSpielerAnzahl, nullptr, 4},
      });
  }
};

class KTestComputerSpieler : public KComputerSpieler
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    tabelle.insert(
      tabelle.end(),
      {
        {"ComputerSpielerHotelAuslastungsGrenze", &mcHotelAuslastungsGrenze, nullptr, 70},
        {"ComputerSpielerAngestelltenPauseZeitAnimateur", &mcAngestelltenPauseZeitAnimateur, nullptr, 250},
        {"ComputerSpielerAngestelltenPauseZeitBauarbeiter", &mcAngestelltenPauseZeitBauarbeiter, nullptr, 250},
        {"ComputerSpielerAngestelltenPauseZeitBerater", &mcAngestelltenPauseZeitBerater, nullptr, 250},
        {"ComputerSpielerAngestelltenPauseZeitSpion", &mcAngestelltenPauseZeitSpion, nullptr, 250},
      });
  }
};

class KTestWerbung : public KWerbung
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    tabelle.insert(tabelle.end(), {
                                    {"WerbungFaktorVonAnBeraterAnimationZuWerbeDauer", nullptr,
                                     &mcFaktorVonAnBeraterAnimationZuWerbeDauer, 3.0},
                                    {"WerbungTIAllgemein", &mcTIAllgemein, nullptr, 10},
                                    {"WerbungTISpeziell", &mcTISpeziell, nullptr, 1},
                                    {"WerbungFlughafenAllgemein", &mcFlughafenAllgemein, nullptr, 10},
                                    {"WerbungFlughafenSpeziell", &mcFlughafenSpeziell, nullptr, 1},
                                    {"WerbungGebaeudeAllgemein", &mcGebaeudeAllgemein, nullptr, 100},
                                    {"WerbungGebaeudeSpeziell", &mcGebaeudeSpeziell, nullptr, 5},
                                  });
  }
};

class KTestStrassen : public KStrassen
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    // StrassenWasserstandsVerwaltungsTakt is a clock period, so further down it is tested with a
    // very long value, which is taken with a warning, and with 0, which is refused.
    tabelle.insert(tabelle.end(),
                   {
                     {"StrassenPreisFussweg", &mcPreisFussweg, nullptr, 500},
                     {"StrassenPreisStrasse", &mcPreisStrasse, nullptr, 1000},
                     {"StrassenWasserstandsVerwaltungsTakt", &mcWasserstandsVerwaltungsTakt, nullptr, 20},
                   });
  }
};

class KTestBus : public KBus
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    tabelle.insert(tabelle.end(), {
                                    {"BusWarteZeitAmStart", &mcWarteZeitAmStart, nullptr, 100},
                                    {"BusAusstiegsFrequenz", &mcAusstiegsFrequenz, nullptr, 20},
                                  });
  }
};

class KTestLFZ : public KLFZ
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    tabelle.insert(tabelle.end(), {
                                    {"LFZFlugHoehe", nullptr, &mcFlugHoehe, 15.0},
                                    {"LFZLandeAnflugWeite", nullptr, &mcLandeAnflugWeite, 800.0},
                                    {"LFZTaktFrequenz", &mcTaktFrequenz, nullptr, 2},
                                  });
  }
};

class KTestZoom : public KZoom
{
public:
  static void eintragen(std::vector<SKonstante> & tabelle)
  {
    // The keys put the word Zoom before the member's name, hence the doubled
    // ZoomZoomFaktorSchritt. Its default has nine significant digits, as many as alsText() writes,
    // so a value derived from it survives the way through a file.
    tabelle.insert(tabelle.end(), {
                                    {"ZoomMaximalerZoomFaktor", nullptr, &mcMaximalerZoomFaktor, 2.0},
                                    {"ZoomMinimalerZoomFaktor", nullptr, &mcMinimalerZoomFaktor, 1.0},
                                    {"ZoomZoomFaktorSchritt", nullptr, &mcZoomFaktorSchritt, 1.41421356},
                                    {"ZoomAnfangsZoomFaktorStart", nullptr, &mcAnfangsZoomFaktorStart, 1.0},
                                    {"ZoomAnfangsZoomFaktorZiel", nullptr, &mcAnfangsZoomFaktorZiel, 1.0},
                                    {"ZoomZoomFaktorKleinSchritt", nullptr, &mcZoomFaktorKleinSchritt, 0.07},
                                  });
  }
};

// Builds the table afresh on each call, in a fixed order by class. A new KTest class has to be
// called here; otherwise its constants go unchecked, and pruefeNeuGelesen() reports their names as
// no constant when a test expects them.
std::vector<SKonstante> alleKonstanten()
{
  std::vector<SKonstante> tabelle;
  KTestAngestellte::eintragen(tabelle);
  KTestUrlauber::eintragen(tabelle);
  KTestGebaeude::eintragen(tabelle);
  KTestSpieler::eintragen(tabelle);
  KTestComputerSpieler::eintragen(tabelle);
  KTestWerbung::eintragen(tabelle);
  KTestStrassen::eintragen(tabelle);
  KTestBus::eintragen(tabelle);
  KTestLFZ::eintragen(tabelle);
  KTestZoom::eintragen(tabelle);
  return tabelle;
}

// Tells keys of the file from computed entries by the first character. The equals sign suits as a
// mark because in the file it stands between name and value, so no key begins with it.
bool ausDerDatei(const SKonstante & konstante) { return konstante.name[0] != '='; }

// Compares what the library holds with the expectation, as int or as 32-bit float.
void pruefe(const SKonstante & konstante, double erwartet, const std::string & wofuer)
{
  // The else branch uses komma without a test, relying on one of the two pointers being set.
  // Floats are compared with EXPECT_FLOAT_EQ, which allows a few units in the last place, since
  // the expected value may have been rounded along another path.
  if (konstante.ganz)
    EXPECT_EQ(konstante.ganz->get(), static_cast<int>(erwartet)) << konstante.name << " " << wofuer;
  else
    EXPECT_FLOAT_EQ(konstante.komma->get(), static_cast<float>(erwartet)) << konstante.name << " " << wofuer;
}

// Writes a number the way the constants file takes it. Meant for floats and moderate whole
// numbers: from ten digits on the stream changes to exponent form, so 2000000000 would come out as
// 2e+09.
std::string alsText(double wert)
{
  std::ostringstream aus;
  // The classic locale keeps the decimal point and leaves out digit grouping, whatever global
  // locale the program has set.
  aus.imbue(std::locale::classic());
  // Nine significant digits are enough to bring any float back unchanged. With the stream's usual
  // six, 1.91421356 would be written as 1.91421 and the comparison after reading would fail.
  aus.precision(9);
  aus << wert;
  return aus.str();
}

// Reads the constants anew in the data root at hand, as a program does once it has entered its root,
// and compares every expected one with what its member holds now.
void pruefeNeuGelesen(const std::map<std::string, double> & erwartungen)
{
  // Drops the values read before, so the first get() below reads the file of the current data
  // root. The file must therefore be written before this function is called.
  KKonstanten::zuruecksetzen();
  std::map<std::string, double> erwartet = erwartungen;
  // Works on a copy of the expectations and strikes off each one it has checked. Constants without
  // an expectation are passed over, so a test that wants the untouched ones checked too has to put
  // their defaults into the map.
  for (const SKonstante & konstante : alleKonstanten())
  {
    const auto eintrag = erwartet.find(konstante.name);
    if (eintrag == erwartet.end())
      continue;
    pruefe(konstante, eintrag->second, "aus der Datei");
    erwartet.erase(eintrag);
  }
  // Whatever is left matched no entry of the table, for instance a misspelled key in a test.
  // Without this check such an expectation would go unnoticed and the test would pass without
  // having tested it.
  for (const auto & [uebrig, w] : erwartet)
    ADD_FAILURE() << uebrig << " ist keine Konstante";
}

// The using declarations make these static functions of KKonstanten callable from the tests, which
// can then ask for a key directly instead of going through a constant.
struct SFrage : KKonstanten
{
  using KKonstanten::getFloat;
  using KKonstanten::getInt;
  using KKonstanten::getNamenDieNichtBenutztWurden;
};

// Brings fixed constants of three classes under one name for the first test. They are plain values
// and not TKonstante members, so they are compared one by one and do not appear in the table.
class KTestFesteKonstanten : public KStrassen, public KGebaeude, public KAngestellte
{
public:
  using KAngestellte::mcUnmoeglicheKoordinate;
  using KGebaeude::mcDefaultKoordinate;
  using KStrassen::mcSS_Kreuzung;
  using KStrassen::mcSS_LinksUnten_LinksOben_RechtsUnten_RechtsOben;
  using KStrassen::mcSS_LinksUnten_RechtsOben;
  using KStrassen::mcSS_LULORURO;
  using KStrassen::mcSS_LURO;
};
} // namespace

// The test program loads without a constants file in its working directory.
TEST(SimulationsKonstantenTest, OhneDateiGeltenDieVorgabenUndDieDarausBerechneten)
{
  // Covers the computed entries too, whose vorgabe is the result that follows from the other
  // defaults. There is no reset here: the test counts on no other constants file having been read
  // and left in place, which is why the tests below reset at their end.
  for (const SKonstante & konstante : alleKonstanten())
    pruefe(konstante, konstante.vorgabe, "ohne Datei");
  using T = KTestFesteKonstanten;
  EXPECT_EQ(T::mcUnmoeglicheKoordinate, CKoordinate(-1, -1));
  EXPECT_EQ(T::mcDefaultKoordinate, CKoordinate(0, 0));
  // The values are bit sets: 5 is 1 + 4, two of the four directions, and 15 is 1 + 2 + 4 + 8, all
  // of them. The short and the long names of the same combination must stay equal.
  EXPECT_EQ(T::mcSS_LinksUnten_RechtsOben, 5u);
  EXPECT_EQ(T::mcSS_LURO, 5u);
  EXPECT_EQ(T::mcSS_Kreuzung, 15u);
  EXPECT_EQ(T::mcSS_LinksUnten_LinksOben_RechtsUnten_RechtsOben, 15u);
  EXPECT_EQ(T::mcSS_LULORURO, 15u);
}

// The shipped file holds every key of the simulation's sections, each in its own block, at its built-in
// default or at the shipped data's own choice listed here, and no name of these sections that no
// constant asks for.
TEST(SimulationsKonstantenTest, MitgelieferteDateiHaeltDieVorgaben)
{
  // Kept so that the working directory can be put back at the end. The checks in between are
  // EXPECT_ macros, which let the function run on after a failure; an ASSERT_ would return early
  // and leave the later tests in the data folder.
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  // Comes after the change of folder, so that the first query below reads the shipped file and not
  // values held from before.
  KKonstanten::zuruecksetzen();
  {
    CLogMitschnitt log;
    // Asks by name with a fallback of -12345, which is none of the expected values. A key missing
    // from the file or standing in the other kind's block therefore fails, where reading the
    // member would hide it behind an equal built-in default.
    for (const SKonstante & konstante : alleKonstanten())
    {
      if (!ausDerDatei(konstante))
        continue;
      // The shipped balance's own choices, where it differs from the built-in values.
      // The savanna maps' national parks are small: the default reach would take most of an office's land.
      const std::map<std::string, double> eigeneWahl = {{"GebaeudeKonfliktFelderUnterhaltsWert", 0.005},
                                                        {"SpielerDefaultNationalParkTurmEinzugsGebiet", 6}};
      const auto eigen = eigeneWahl.find(konstante.name);
      // For the keys listed above the shipped value counts, for example 0.005 instead of 0.05 and
      // 6 instead of 20. All others must equal the built-in default.
      const double erwartet = eigen != eigeneWahl.end() ? eigen->second : konstante.vorgabe;
      if (konstante.ganz)
        EXPECT_EQ(SFrage::getInt(konstante.name, -12345), static_cast<int>(erwartet)) << konstante.name;
      else
        EXPECT_FLOAT_EQ(SFrage::getFloat(konstante.name, -12345.0f), static_cast<float>(erwartet)) << konstante.name;
    }
    // Has to follow the loop above, because a name counts as used only once it has been asked for.
    // Run earlier, it would report the constants themselves.
    for (const std::string & name : SFrage::getNamenDieNichtBenutztWurden())
    {
      // The staff menus' section of the user interface shares the first letters of "Angestellte".
      if (name.rfind("AngestelltenMenue", 0) == 0)
        continue;
      // rfind() with position 0 can match only at the very start, so this is a test for a prefix:
      // a name beginning with Bus gives 0 and fails, one with Bus further on gives npos and
      // passes. Names of other sections are left alone.
      for (const char * abschnitt :
           {"Angestellte", "Urlauber", "Zeit", "Gebaeude", "Konflikt", "Spieler", "ComputerSpieler", "Werbung",
            "Strassen", "LogischeHoehe", "Bus", "LFZ", "Zoom", "Statistik", "Schirm"})
        EXPECT_NE(name.rfind(abschnitt, 0), 0u) << name << " fragt keine Konstante ab";
    }
    EXPECT_EQ(log.anzahl(), 0u);
  }
  // Forgets the shipped values so that later tests do not see them. Nothing asks for a constant
  // between here and the change of folder, so the next read happens in the old directory.
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// Every key of the file replaces its default, each block only for its own kind, and the computed
// constants follow the values of the file.
TEST(SimulationsKonstantenTest, DateiErsetztJedeVorgabeUndDieBerechnetenFolgen)
{
  CTestDatenWurzel wurzel;
  std::map<std::string, double> erwartet;
  // Two texts grow side by side, one for each block, because the table mixes both kinds while the
  // file keeps them apart.
  std::string ganze = "int\n{\n", kommas = "float\n{\n";
  for (const SKonstante & konstante : alleKonstanten())
  {
    if (!ausDerDatei(konstante))
      continue;
    // Moves each value away from its default, 500 to 507 or 60.0 to 60.5, so a constant that did
    // not take its key from the file shows up.
    double wert = konstante.ganz ? konstante.vorgabe + 7 : konstante.vorgabe + 0.5;
    // These two get round numbers in place of 1507 and 13, which keeps the computed stays below
    // easy to follow. Both still differ from their defaults of 1500 and 6.
    if (std::string(konstante.name) == "ZeitSchritteProTag")
      wert = 1000;
    else if (std::string(konstante.name) == "UrlauberUrlaubsDauerInTagen1")
      wert = 7;
    erwartet[konstante.name] = wert;
    (konstante.ganz ? ganze : kommas) += std::string(konstante.name) + " = " + alsText(wert) + "\n";
  }
  // Names without their section word, and names in the other kind's block, are not the constants'.
  ganze += "KostenFuerBeduerfnisHeben = 1\nAngestellteBeduerfnisErhoehungsSchranke = 99\n";
  // The stray entries carry values that match no expectation: the whole number must still be 507,
  // not 1 or 1.5, and the threshold 60.5, not 99. If the blocks or the section words were ignored,
  // the comparison would fail.
  kommas += "AngestellteKostenFuerBeduerfnisHeben = 1.5\n";
  wurzel.schreibe(KKonstanten::getDateiName(), ganze + "}\n" + kommas + "}\n");
  // The results for the new inputs: 7 days * 1000 steps = 7000, (13 + 7) * 1000 = 20000, 1 / (1000
  // / 3.5) = 0.0035, and five weights of 1.5 plus one of 2.5 = 10.
  erwartet["=UrlaubsDauer1"] = 7000;
  erwartet["=UrlaubsDauer2"] = 1000 * 20;
  erwartet["=BeduerfnisWertFaktor"] = 1.0f / (1000.0f / 3.5f);
  erwartet["=GewichtungHotelSumme"] = 5 * 1.5 + 2.5;

  pruefeNeuGelesen(erwartet);
  // The next use reads again, in the folder the test program runs in once the root is gone.
  KKonstanten::zuruecksetzen();
}

// The constants take the file's values unchanged, zero, negative and large ones too, without a word:
// thresholds, prices, pauses, factors and counts nothing divides by or sizes a table with. The stays
// follow their days, whatever their sign.
TEST(SimulationsKonstantenTest, WerteDieNichtsTeilenGeltenWieSieInDerDateiStehen)
{
  // GebaeudeStillgelegterUnterhaltDivisor is negative here on purpose of contrast: -3 is taken,
  // while the last test shows 0 being refused. ZeitSchritteProTag at 5000000 still gives stays
  // within the range of int with the days chosen here.
  const std::map<std::string, double> ganze = {
    {"AngestellteKostenFuerBeduerfnisHeben", -250},
    {"AngestellteDauerVonBeduerfnisHeben", 0},
    {"AngestellteDauerVonDenkblasenAnzeige", 2000000000},
    {"GebaeudeAuslastungKategorieSchwelleGruen", 150},
    {"GebaeudeAuslastungKategorieSchwelleOrange", -10},
    {"GebaeudeAuslastungKategorieAnzahl", 0},
    {"GebaeudeKomfortKlassenAnzahl", -1},
    {"GebaeudeStillgelegterUnterhaltDivisor", -3},
    {"ComputerSpielerHotelAuslastungsGrenze", 500},
    {"ComputerSpielerAngestelltenPauseZeitAnimateur", -100},
    {"ComputerSpielerAngestelltenPauseZeitSpion", 2000000000},
    {"UrlauberUrlaubsDauerInTagen1", 0},
    {"UrlauberUrlaubsDauerInTagen2", -3},
    {"ZeitSchritteProTag", 5000000},
  };
  const std::map<std::string, double> kommas = {
    {"AngestellteBeduerfnisErhoehungsSchranke", -1.5},
    {"GebaeudeTierQuotenSchwellWertZumHeben", 500.0},
    {"UrlauberBeduerfnisWertAbsenkungWieOftAmTag", -3.0},
  };
  CTestDatenWurzel wurzel;
  std::string text = "int\n{\n";
  // Written through long long and not alsText(), which would turn 2000000000 into exponent form.
  // The cast loses nothing, as all values of this map are whole.
  for (const auto & [name, wert] : ganze)
    text += name + " = " + std::to_string(static_cast<long long>(wert)) + "\n";
  text += "}\nfloat\n{\n";
  for (const auto & [name, wert] : kommas)
    text += name + " = " + alsText(wert) + "\n";
  wurzel.schreibe(KKonstanten::getDateiName(), text + "}\n");
  std::map<std::string, double> erwartet;
  // Starts from the defaults of all constants, so the reread also proves that keys absent from the
  // file keep theirs. The loop after it puts the file's values on top.
  for (const SKonstante & konstante : alleKonstanten())
    erwartet[konstante.name] = konstante.vorgabe;
  for (const auto & liste : {ganze, kommas})
    for (const auto & [name, wert] : liste)
      erwartet[name] = wert;
  // The computed constants have to be set by hand because the loop above gave them their default
  // results: 0 * 5000000 = 0, -3 * 5000000 = -15000000, and 1 / (5000000 / -3) = -0.0000006. The
  // sum of the hotel weights stays 7, since no weight is in the file.
  erwartet["=UrlaubsDauer1"] = 0;
  erwartet["=UrlaubsDauer2"] = -3.0 * 5000000;
  erwartet["=BeduerfnisWertFaktor"] = static_cast<double>(1.0f / (5000000.0f / -3.0f));
  // Stands before the reread, because the lines to be counted are written while the file is read
  // and its values are checked.
  CLogMitschnitt log;
  pruefeNeuGelesen(erwartet);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
  KKonstanten::zuruecksetzen();
}

// Clock periods are taken up to the largest number: the wheels hold only the slots in use. One longer
// than any game is named once with its line, as a warning.
TEST(SimulationsKonstantenTest, LangeTaktPeriodenGeltenUndWerdenGenannt)
{
  // The limit for the warning is a hundred years of steps at the default day: 1500 * 365 * 100 =
  // 54750000. LFZTaktFrequenz sits exactly on it and stays silent; the other two lie above it.
  const std::map<std::string, int> takte = {
    {"UrlauberAktualisierungsFrequenz", std::numeric_limits<int>::max()},
    {"StrassenWasserstandsVerwaltungsTakt", 60'000'000},
    {"LFZTaktFrequenz", 54'750'000}, // a century to the step: not yet longer
  };
  CTestDatenWurzel wurzel;
  std::string text = "int\n{\n";
  for (const auto & [name, wert] : takte)
    text += name + " = " + std::to_string(wert) + "\n";
  wurzel.schreibe(KKonstanten::getDateiName(), text + "}\nfloat\n{\n}\n");
  std::map<std::string, double> erwartet;
  for (const SKonstante & konstante : alleKonstanten())
    erwartet[konstante.name] = konstante.vorgabe;
  for (const auto & [name, wert] : takte)
    erwartet[name] = wert;
  CLogMitschnitt log;
  pruefeNeuGelesen(erwartet);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
  // Two warnings for three long periods: the count shows both that the value on the limit is not
  // named and that each longer one is named only once.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Warnung), 2u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, ", Zeile 5: UrlauberAktualisierungsFrequenz 2147483647 Schritte"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, ", Zeile 4: StrassenWasserstandsVerwaltungsTakt 60000000 Schritte"));
  KKonstanten::zuruecksetzen();
}

// Constants that divide, size tables or are clock periods, and those whose products would overflow or
// whose values a save could not hold, refuse values that would stop or crash the game: the default
// holds and a log line names the key. A demand chance of 0 is allowed.
TEST(SimulationsKonstantenTest, UnbrauchbareWerteFallenMitLogZeileAufDieVorgabe)
{
  // The two stays are refused for their product: 2000000 days * 1500 steps = 3000000000, beyond
  // the 2147483647 an int holds, and the negative one falls below the lower end likewise. The
  // steps are 1500 here because the 0 given for them is refused too. Chances fail at -1 and 101,
  // and a need's chance already at 0.
  const std::map<std::string, int> unbrauchbar = {
    {"ZeitSchritteProTag", 0},
    {"UrlauberAktualisierungsFrequenz", -1},
    {"UrlauberBeduerfnisErhoehungsWahrscheinlichkeit", 0},
    {"UrlauberBeduerfnisErniedrigungsWahrscheinlichkeit", 101},
    {"UrlauberAnspruchErhoehungsWahrscheinlichkeit", -1},
    {"GebaeudeStillgelegterUnterhaltDivisor", 0},
    {"SpielerMaximaleSpielerAnzahl", 0},
    {"UrlauberUrlaubsDauerInTagen1", 2000000},
    {"UrlauberUrlaubsDauerInTagen2", -2000000},
    {"StrassenWasserstandsVerwaltungsTakt", 0},
    {"BusWarteZeitAmStart", -100},
    {"LFZTaktFrequenz", 0},
  };
  CTestDatenWurzel wurzel;
  // The one allowed value, a chance of 0, stands in the same block as the refused ones, so it is
  // also shown that their refusal does not affect a neighbouring key.
  std::string ganze = "int\n{\nUrlauberAnspruchErniedrigungsWahrscheinlichkeit = 0\n";
  for (const auto & [name, wert] : unbrauchbar)
    ganze += name + " = " + std::to_string(wert) + "\n";
  // The value is kept as text so that the same characters go into the file and into the log line
  // searched for below; std::to_string() would make 150.000000 of a floating-point 150.
  const std::map<std::string, std::string> unbrauchbareKommas = {
    {"GebaeudeTierQuotenStartWert", "150"},
  };
  std::string kommas = "float\n{\n";
  for (const auto & [name, wert] : unbrauchbareKommas)
    kommas += name + " = " + wert + "\n";
  wurzel.schreibe(KKonstanten::getDateiName(), ganze + "}\n" + kommas + "}\n");
  // The refused keys are expected at their defaults, and so are the constants computed from them:
  // the first stay is 6 * 1500 = 9000 again.
  std::map<std::string, double> erwartet;
  for (const SKonstante & konstante : alleKonstanten())
    erwartet[konstante.name] = konstante.vorgabe;
  erwartet["UrlauberAnspruchErniedrigungsWahrscheinlichkeit"] = 0;

  CLogMitschnitt log;
  pruefeNeuGelesen(erwartet);
  for (const auto & [name, wert] : unbrauchbar)
  {
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string(KKonstanten::getDateiName()) + ", Zeile ")) << name;
    // The colon and blank in front tie the match to the start of the key, and the value behind it
    // shows that the log quotes what the file said and not the default used instead.
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, ": " + name + " " + std::to_string(wert) + " liegt nicht zwischen"))
      << name;
  }
  for (const auto & [name, wert] : unbrauchbareKommas)
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, ": " + name + " " + wert + " liegt nicht zwischen")) << name;
  // The word Anspruch is needed in the search: the key for needs ends in
  // ErniedrigungsWahrscheinlichkeit as well and has its own error line because of the 101.
  EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, "AnspruchErniedrigungsWahrscheinlichkeit"));
  KKonstanten::zuruecksetzen();
}
