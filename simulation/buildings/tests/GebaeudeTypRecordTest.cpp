#include "simulation/buildings/CGebaeudeTyp.h"

#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/CGebaeudeTypStrategieUntergrundWasser.h"
#include "simulation/map/CFeld.h"

#include "simulation/buildings/tests/GebaeudeTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// A record as the building types file holds it, with the strategy block given.
std::string typRecord(const std::string & name, const std::string & strategien, const std::string & addOns = "",
                      int eintritt = 20)
{
  return "\"" + name + "\"\n\t2\t3\t\n1\n{ 1 2 3 4  }\n{ 10 20 30 40 150 }\n\t40\n\t5000\n\t120\n\t"
         + std::to_string(eintritt) + "\n\t60\n\t4\n\t90\n\t{ " + addOns + " }\n\t{ \"Strandhotel\" \"Mit Blank\"  }\n"
         + strategien + "\n";
}

std::string typRecordAlsText(const CGebaeudeTyp & typ)
{
  std::ostringstream aus;
  aus << typ;
  return aus.str();
}
} // namespace

// Every field of the record reads back; the written record reads to an equal type, strategies
// included; need values outside 0..100 stay as read.
TEST(GebaeudeTypRecordTest, RecordMitStrategienHinUndZurueck)
{
  std::istringstream ein(
    typRecord("Hotel am Meer", "{ StrassenAnschluss UntergrundWasser TypHotel IstWeltenSpezifisch }",
              "UrlauberZugang DoppelteKapazitaet"));
  const CGebaeudeTyp typ(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(typ.getName(), "Hotel am Meer");
  EXPECT_EQ(typ.getAusdehnungNO(), 2);
  EXPECT_EQ(typ.getAusdehnungSO(), 3);
  EXPECT_TRUE(typ.getUntergrundWirdBenoetigt());
  EXPECT_EQ(typ.getAnsprueche().get(3), 4);
  EXPECT_FLOAT_EQ(typ.getBefriedigung().get(BT_Abenteuer), 150.0f);
  EXPECT_FLOAT_EQ(typ.getBefriedigung().getObereGrenze(), 100.0f);
  EXPECT_EQ(typ.getKapazitaet(), 40);
  EXPECT_EQ(typ.getBauPreis(), 5000);
  EXPECT_EQ(typ.getUnterhalt(), 120);
  EXPECT_EQ(typ.getEintrittsPreis(PN_Hoch), 25);
  EXPECT_EQ(typ.getBauzeit(), 60);
  EXPECT_EQ(typ.getKomfortKlasse(), 4);
  EXPECT_EQ(typ.getAufenthaltszeit(), 90u);
  EXPECT_EQ(typ.getAddOnNamenListe().size(), 2u);
  ASSERT_EQ(typ.getErstBaubarWennGebaeudeVorhandenListe().size(), 2u);
  EXPECT_EQ(typ.getErstBaubarWennGebaeudeVorhandenListe().back().getText(), "Mit Blank");
  EXPECT_TRUE(typ.istHotel());
  EXPECT_TRUE(typ.istWeltenSpezifisch());
  EXPECT_TRUE(typ.istBaubarAufUntergrund(KGebaeudeTestKonstanten::mcUA_Meer));
  EXPECT_EQ(typ.getWegAnschlussFehlermeldung(), "Hier fehlt ein Strassenanschluss");
  EXPECT_EQ(typ.getGebaeudeKategorieName().getText(), "Hotel");
  EXPECT_EQ(typ.getBeduerfnis(), BT_KeinBeduerfnis);

  const std::string text = typRecordAlsText(typ);
  EXPECT_NE(text.find("{ StrassenAnschluss UntergrundWasser TypHotel IstWeltenSpezifisch }\n"), std::string::npos);
  std::istringstream zurueck(text);
  const CGebaeudeTyp gelesen(zurueck);
  ASSERT_TRUE(zurueck);
  EXPECT_EQ(typRecordAlsText(gelesen), text);
  EXPECT_TRUE(gelesen == typ);
}

// An empty block keeps the defaults; a later name of a category wins; the plain reader keeps the
// strategies; the kind decides category text and need.
TEST(GebaeudeTypRecordTest, StrategieBlockVorgabenUndLetzterGewinnt)
{
  std::istringstream leer(typRecord("Leer", "{ }"));
  const CGebaeudeTyp vorgabe(leer);
  ASSERT_TRUE(leer);
  EXPECT_NE(typRecordAlsText(vorgabe).find("{ FusswegAnschluss UntergrundNormal TypKeiner IstNichtWeltenSpezifisch }"),
            std::string::npos);
  EXPECT_EQ(vorgabe.getGebaeudeKategorieName().getText(), "");
  EXPECT_EQ(vorgabe.getBeduerfnis(), BT_KeinBeduerfnis);
  EXPECT_FALSE(vorgabe.istWeltenSpezifisch());

  std::istringstream zwei(typRecord("Sport", "{ TypHotel TypSport }"));
  const CGebaeudeTyp sport(zwei);
  ASSERT_TRUE(zwei);
  EXPECT_FALSE(sport.istHotel());
  EXPECT_TRUE(sport.istSportstaette());
  EXPECT_EQ(sport.getGebaeudeKategorieName().getText(), "Attraktion");
  EXPECT_EQ(sport.getBeduerfnis(), BT_Sport);

  struct SFall
  {
    const char * strategie;
    const char * kategorie;
    TBeduerfnisTypen beduerfnis;
  };
  for (const SFall & fall : {SFall{"TypHunger", "Restaurant", BT_Hunger}, SFall{"TypErholung", "Erholung", BT_Erholung},
                             SFall{"TypSpass", "Spass", BT_Spass}, SFall{"TypAbenteuer", "Abenteuer", BT_Abenteuer},
                             SFall{"TypFlughafen", "Flughafen", BT_KeinBeduerfnis},
                             SFall{"TypFeriantenInfo", "Information", BT_KeinBeduerfnis},
                             SFall{"TypNationalParkTurm", "Nationalpark", BT_KeinBeduerfnis}})
  {
    std::istringstream ein(typRecord("Art", std::string("{ ") + fall.strategie + " }"));
    const CGebaeudeTyp typ(ein);
    EXPECT_EQ(typ.getGebaeudeKategorieName().getText(), fall.kategorie);
    EXPECT_EQ(typ.getBeduerfnis(), fall.beduerfnis);
  }

  CGebaeudeTyp ohneBlock;
  ohneBlock.setStrategie(CGebaeudeTypStrategieTypHotel());
  std::istringstream nurRecord(typRecord("NurRecord", "{ TypSport }"));
  ASSERT_TRUE(nurRecord >> ohneBlock);
  EXPECT_TRUE(ohneBlock.istHotel());
  EXPECT_EQ(ohneBlock.getTypStrategieName(), "TypHotel");
}

// An unknown strategy name and a block cut off are refused with a log line; a bad ground flag fails.
TEST(GebaeudeTypRecordTest, UnbekannteStrategieUndAbgeschnitteneEingabe)
{
  {
    CLogMitschnitt log;
    std::istringstream ein(typRecord("Falsch", "{ TypHotel TypSchloss }"));
    const CGebaeudeTyp typ(ein);
    EXPECT_TRUE(ein.fail());
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "TypSchloss"));
  }
  {
    CLogMitschnitt log;
    std::istringstream ein(typRecord("Kurz", "{ TypHotel"));
    const CGebaeudeTyp typ(ein);
    EXPECT_TRUE(ein.fail());
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Strategieblock"));
  }
  std::string text = typRecord("Boden", "{ }");
  text.replace(text.find("\n1\n"), 3, "\n2\n");
  std::istringstream boden(text);
  const CGebaeudeTyp typ(boden);
  EXPECT_TRUE(boden.fail());

  std::istringstream abgeschnitten("\"Halb\" 2 3 1 { 1 2 ");
  const CGebaeudeTyp halb(abgeschnitten);
  EXPECT_TRUE(abgeschnitten.fail());
}

// Price levels from the base price, truncated toward zero.
TEST(GebaeudeTypRecordTest, PreisNiveaus)
{
  struct SFall
  {
    int basis, niedrig, mittel, hoch;
  };
  for (const SFall & fall : {SFall{10, 7, 10, 12}, SFall{3, 2, 3, 3}, SFall{0, 0, 0, 0}})
  {
    std::istringstream ein(typRecord("Preis", "{ }", "", fall.basis));
    const CGebaeudeTyp typ(ein);
    EXPECT_EQ(typ.getEintrittsPreis(PN_Niedrig), fall.niedrig) << fall.basis;
    EXPECT_EQ(typ.getEintrittsPreis(PN_Mittel), fall.mittel) << fall.basis;
    EXPECT_EQ(typ.getEintrittsPreis(PN_Hoch), fall.hoch) << fall.basis;
  }
}

// A price the arithmetic cannot hold (the dear level is 1.25 times it) or below 0 refuses the type,
// and the log names the file, the block, the line and the rule; the refused type asks no price out
// of range.
TEST(GebaeudeTypRecordTest, PreiseAusserhalbIhrerGrenzenWerdenAbgelehnt)
{
  for (const int preis : {2'000'000'000, -10, 100'000'001})
  {
    CLogMitschnitt log;
    const CLeseQuelle quelle("gebaeude.dat", "Gebaeudetypen");
    std::istringstream ein("\n" + typRecord("Teuer", "{ }", "", preis));
    const CGebaeudeTyp typ(ein);
    EXPECT_FALSE(ein) << preis;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei gebaeude.dat: Block Gebaeudetypen, Zeile 10: Gebaeudetyp "
                                                   "Teuer: der Eintrittspreis " + std::to_string(preis) +
                                                   " liegt nicht zwischen 0 und 100000000"))
      << preis;
    EXPECT_EQ(typ.getEintrittsPreis(PN_Hoch), 0) << preis;
  }
}

// Sites by name in any letter case, the site capacity, add-ons ignoring case, names with case.
TEST(GebaeudeTypRecordTest, NamensRegeln)
{
  struct SFall
  {
    const char * name;
    bool baustelle, abriss;
  };
  for (const SFall & fall : {SFall{"Baustelle_2x2", true, false}, SFall{"BAUSTELLE_3x3", true, false},
                             SFall{"baustell", false, false}, SFall{"abriss_1x1", false, true},
                             SFall{"AbRiSs", false, true}, SFall{"Abris", false, false}})
  {
    std::istringstream ein(typRecord(fall.name, "{ }"));
    const CGebaeudeTyp typ(ein);
    EXPECT_EQ(typ.istBaustelle(), fall.baustelle) << fall.name;
    EXPECT_EQ(typ.istAbrissstelle(), fall.abriss) << fall.name;
    EXPECT_EQ(typ.getKapazitaet(), fall.baustelle ? 100 : 40) << fall.name;
  }

  std::istringstream ein(typRecord("Doppelt", "{ }", "UrlauberZugang DoppelteKapazitaet"));
  const CGebaeudeTyp doppelt(ein);
  EXPECT_TRUE(doppelt.hatAddOn("doppeltekapazitaet"));
  EXPECT_TRUE(doppelt.hatAddOn("URLAUBERZUGANG"));
  EXPECT_FALSE(doppelt.hatAddOn("KfzZugang"));

  // A brace glued to the last name would take the list's end with it: the next list would be read
  // as this one's. The record is refused.
  std::istringstream klebend(typRecord("Klebend", "{ }", "UrlauberZugang}"));
  const CGebaeudeTyp geklebt(klebend);
  EXPECT_FALSE(klebend);

  std::istringstream gross(typRecord("Hotel", "{ }"));
  std::istringstream klein(typRecord("hotel", "{ }"));
  EXPECT_FALSE(CGebaeudeTyp(gross) == CGebaeudeTyp(klein));
}

// A copy is a type of its own: new identity, own strategies; after a reset the first type is #2.
TEST(GebaeudeTypRecordTest, KopieUndIdentitaeten)
{
  CGebaeudeTypID::reset();
  const CGebaeudeTyp erster;
  EXPECT_EQ(erster.getGebaeudeTypID().getText(), "#2");
  EXPECT_EQ(erster.getName(), "generischerGebaeudeTyp");
  EXPECT_EQ(erster.getPrototypTypID(), "GebaeudeTyp");

  std::istringstream ein(typRecord("Quelle", "{ TypHotel }"));
  const CGebaeudeTyp quelle(ein);
  CGebaeudeTyp kopie(quelle);
  EXPECT_NE(kopie.getGebaeudeTypID().getText(), quelle.getGebaeudeTypID().getText());
  EXPECT_EQ(kopie.getName(), quelle.getName());
  EXPECT_EQ(typRecordAlsText(kopie), typRecordAlsText(quelle));
  kopie.setStrategie(CGebaeudeTypStrategieUntergrundWasser());
  EXPECT_TRUE(kopie.istBaubarAufUntergrund(KGebaeudeTestKonstanten::mcUA_Meer));
  EXPECT_FALSE(quelle.istBaubarAufUntergrund(KGebaeudeTestKonstanten::mcUA_Meer));

  std::ostringstream kurz;
  quelle.serialisiereNach(kurz);
  EXPECT_EQ(kurz.str(), "\"Quelle\" ");
  EXPECT_EQ(CGebaeudeTyp::getGebaeudeTyp(CGebaeudeTypID(quelle.getGebaeudeTypID())), nullptr);
}
