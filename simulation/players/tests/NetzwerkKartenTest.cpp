// The maps of the network scenarios give every seat its information office. A player who plays
// there must find what a player on one machine finds: every seat's office stands clear of the
// others' conflict areas, whichever seat comes first, and the same staff and buildings cost the same
// money a week as in a game of one player.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char * const mcNetzwerkSzenarien[] = {"multiplayer_strand.dat", "multiplayer_safari.dat",
                                            "multiplayer_tiefsee.dat"};

class NetzwerkKartenTest : public AZugangsSpielTest
{
protected:
  static std::unique_ptr<CSzenarioBeschreibung> leseSzenario(const std::string & datei)
  {
    CDatei ein(CDateiName("%Szenarien%" + datei));
    EXPECT_TRUE(ein.is_open()) << datei;
    const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    std::istringstream szenarioText(text);
    return std::make_unique<CSzenarioBeschreibung>(szenarioText);
  }

  static std::string leseKarte(const std::string & datei)
  {
    CDatei karte(leseSzenario(datei)->getMapDateiName());
    EXPECT_TRUE(karte.is_open()) << datei;
    return std::string((std::istreambuf_iterator<char>(karte)), std::istreambuf_iterator<char>());
  }

  // Where the map's building list begins: after the map block's closing bracket.
  static std::size_t gebaeudeListe(const std::string & karte)
  {
    const std::size_t ende = karte.rfind("\n]");
    EXPECT_NE(ende, std::string::npos);
    return ende == std::string::npos ? karte.size() : ende + 2;
  }

  struct SGebaeude
  {
    std::string typ;
    CKoordinate feld;
    int sitz; // the owner's seat number, 0 for none
  };

  // The building list of a scenario map: " { ", then type, field and seat of each building.
  static std::vector<SGebaeude> leseGebaeude(const std::string & karte)
  {
    std::istringstream ein(karte.substr(gebaeudeListe(karte)));
    char klammer = 0;
    ein >> klammer;
    std::vector<SGebaeude> liste;
    SGebaeude gebaeude{"", CKoordinate(), 0};
    while (ein >> gebaeude.typ >> gebaeude.feld >> gebaeude.sitz)
      liste.push_back(gebaeude);
    return liste;
  }

  // The offices the scenario's map gives, by seat number (1 to 4).
  static std::map<int, CKoordinate> bueroFelder(const std::string & datei)
  {
    std::map<int, CKoordinate> felder;
    for (const SGebaeude & gebaeude : leseGebaeude(leseKarte(datei)))
      if (gebaeude.typ == "FeriantenInformation")
        felder[gebaeude.sitz] = gebaeude.feld;
    return felder;
  }

  // The game's copy of the scenario's map without the seats' offices, so that a game started from it
  // holds the land, the footpaths and the airport alone.
  static void entferneBueros(const std::string & datei)
  {
    const std::string text = leseKarte(datei);
    std::string liste = " { ";
    for (const SGebaeude & gebaeude : leseGebaeude(text))
      if (gebaeude.typ != "FeriantenInformation")
        liste += gebaeude.typ + " " + gebaeude.feld.alsString() + " " + std::to_string(gebaeude.sitz) + " ";
    liste += " } ";
    const std::size_t anfang = gebaeudeListe(text);
    CDatei karte;
    karte.openForWrite(leseSzenario(datei)->getMapDateiName());
    ASSERT_TRUE(karte.is_open()) << datei;
    karte << text.substr(0, anfang) << liste << text.substr(text.find('\n', anfang + 1));
  }

  // The scenario in its own setting, with the seats taken as the lobby takes them: the host on the
  // first, the guests after him.
  static void starteSzenario(const std::string & datei, int sitze)
  {
    setzeZurueckZufallSimu(3);
    auto szenario = leseSzenario(datei);
    ASpieler::erstelle<CLokalerSpieler>();
    for (int gast = 1; gast < sitze; ++gast)
      CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(100 + gast));
    CSimulationsParameter parameter;
    IUrlaubsWelt * welt = CUrlaubsWelt::newUrlaubsWelt(szenario->getUrlaubsWelt());
    ASSERT_NE(welt, nullptr) << szenario->getUrlaubsWelt();
    parameter.setUrlaubsWelt(welt);
    parameter.setSzenarioBeschreibung(szenario.release());
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  }

  static void beende()
  {
    CSLSimulation::beenden();
    CEchtesSpielTaktWiederAn::starte();
  }

  static const CGebaeudeTyp & bueroTyp() { return fabrik().getPrototyp("FeriantenInformation"); }

  // The tests a builder's order for an office must pass on its footprint there: the ground takes the
  // type and no field lies in a conflict area; for a further office every field lies in the player's
  // catchment, for the first one a footpath touches it (the map's own, as staff arrive on it).
  static void pruefeBauplatz(const ISpieler & spieler, const CKoordinate & feld, bool erstesBuero)
  {
    CBauFlaeche flaeche(&map(), feld, bueroTyp());
    EXPECT_TRUE(flaeche.istGebaeudeBauenMoeglich(bueroTyp())) << feld.alsString();
    if (erstesBuero)
    {
      EXPECT_TRUE(flaeche.istStrassenAnschlussDa(bueroTyp())) << feld.alsString();
    }
    CBauFlaechenIterator it = flaeche.getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      EXPECT_FALSE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(it.getKoordinate()))
        << it.getKoordinate().alsString();
      if (!erstesBuero)
      {
        EXPECT_TRUE(spieler.istKoordinateImEinzugsgebietDerFeriantenInformationen(it.getKoordinate()))
          << it.getKoordinate().alsString();
      }
    }
  }

  // Two fields from the office outward, away from the middle of the map where the others are (the
  // offices of the southern seats stand a few fields from the map's edge).
  static CKoordinate weiterAussen(const CKoordinate & buero)
  {
    const int mitteSpalte = map().getAnzahlSpalten() / 2, mitteZeile = map().getAnzahlZeilen() / 2;
    return buero + CKoordinate(buero.getSpalte() < mitteSpalte ? -2 : 2, buero.getZeile() < mitteZeile ? -2 : 2);
  }

  // Seven days of play.
  static void spieleEineWoche()
  {
    for (int i = 0; i < 7 * CZeit::getSchritteProTag(); ++i)
      simulation().schritt();
  }
};
} // namespace

// Each seat in turn sets down its office where the map puts it, as a finished site sets down its
// building, after its footprint passed a builder's tests there; each seat goes first once. No office
// starts a conflict, so nobody pays a surcharge from the first day. Then every seat opens a second
// office a few fields outward, inside its catchment, and still nobody stands in a conflict.
TEST_F(NetzwerkKartenTest, JederSitzFindetSeinBueroFreiVonKonflikten)
{
  for (const char * datei : mcNetzwerkSzenarien)
  {
    SCOPED_TRACE(datei);
    const std::map<int, CKoordinate> bueros = bueroFelder(datei);
    ASSERT_EQ(bueros.size(), 4u) << "an office for every seat";
    entferneBueros(datei);
    for (int erster = 1; erster <= 4; ++erster)
    {
      SCOPED_TRACE("seat " + std::to_string(erster) + " first");
      starteSzenario(datei, 4);
      for (int sitz = 1; sitz <= 4; ++sitz)
        ASSERT_TRUE(ASpieler::getSpielerMitDerNummer(sitz)->getFeriantenInformationenListe().empty());
      for (int i = 0; i < 4; ++i)
      {
        const int sitz = (erster - 1 + i) % 4 + 1;
        SCOPED_TRACE("seat " + std::to_string(sitz));
        ISpieler & spieler = *ASpieler::getSpielerMitDerNummer(sitz);
        pruefeBauplatz(spieler, bueros.at(sitz), true);
        spieler.platziereGebaude(bueroTyp(), bueros.at(sitz));
        EXPECT_TRUE(CKonflikt::getListe().empty()) << "the office starts a conflict";
      }
      for (int sitz = 1; sitz <= 4; ++sitz)
      {
        SCOPED_TRACE("seat " + std::to_string(sitz));
        ISpieler & spieler = *ASpieler::getSpielerMitDerNummer(sitz);
        ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 1u);
        EXPECT_EQ(spieler.getFeriantenInformationenListe().front()->getAktuellenUnterhaltProTag(),
                  2 * bueroTyp().getUnterhalt())
          << "a sole office costs twice its type's upkeep, without surcharge";
      }
      if (erster == 1)
        for (int sitz = 1; sitz <= 4; ++sitz)
        {
          SCOPED_TRACE("second office of seat " + std::to_string(sitz));
          ISpieler & spieler = *ASpieler::getSpielerMitDerNummer(sitz);
          const CKoordinate zweites = weiterAussen(bueros.at(sitz));
          pruefeBauplatz(spieler, zweites, false);
          spieler.platziereGebaude(bueroTyp(), zweites);
          EXPECT_TRUE(CKonflikt::getListe().empty()) << "the office starts a conflict";
        }
      beende();
    }
  }
}

// Guests choose their hotel standing at the airport's exit, the nearer of two otherwise equal hotels
// first: every seat's office has its middle at one distance from that field, so that no seat's resort
// lies nearer the guests than the same resort at another seat.
TEST_F(NetzwerkKartenTest, JederSitzLiegtGleichWeitVomAusgangDesFlughafens)
{
  for (const char * datei : mcNetzwerkSzenarien)
  {
    SCOPED_TRACE(datei);
    starteSzenario(datei, 4);
    ASSERT_TRUE(CMobil::existiertFlughafen());
    const CWegeKnoten * ausgang = CMobil::getFlughafen().getZugangsKnoten("UrlauberZugang");
    ASSERT_NE(ausgang, nullptr);
    const CKoordinate feld = ausgang->getFeldKoordinate();
    std::vector<int> abstaende;
    for (int sitz = 1; sitz <= 4; ++sitz)
    {
      ISpieler & spieler = *ASpieler::getSpielerMitDerNummer(sitz);
      ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 1u) << sitz;
      // An office of 2 x 2 fields has its middle one field east of its west corner.
      const CKoordinate d = spieler.getFeriantenInformationenListe().front()->getKoordinate() + CKoordinate(1, 0) - feld;
      abstaende.push_back(d.getSpalte() * d.getSpalte() + d.getZeile() * d.getZeile());
    }
    EXPECT_EQ(abstaende, std::vector<int>(4, abstaende.front()));
    beende();
  }
}

// The host of a network game with three guests and a player alone on his machine, each with one
// builder and the office the map gives, each opening a second office a few fields outward from the
// first (away from the airport, where the others are not): their money falls by the same amount in
// the first week, the upkeep of two offices that stand in no conflict.
TEST_F(NetzwerkKartenTest, NetzwerkSpielKostetWasDasSpielAllein)
{
  for (const char * datei : mcNetzwerkSzenarien)
  {
    SCOPED_TRACE(datei);
    int kostenDerWoche[2] = {0, 0};
    int typUnterhalt = 0; // a day, of the office type
    for (const int sitze : {4, 1})
    {
      SCOPED_TRACE(std::to_string(sitze) + " seats");
      starteSzenario(datei, sitze);
      ISpieler & host = *ASpieler::getSpielerMitDerNummer(1);
      ASSERT_TRUE(host.istLokalerSpieler());
      ASSERT_EQ(host.getFeriantenInformationenListe().size(), 1u);
      ASSERT_NE(host.stelleAngestelltenEin("Bauarbeiter"), nullptr);
      const CKoordinate zweitesBuero = weiterAussen(host.getFeriantenInformationenListe().front()->getKoordinate());
      pruefeBauplatz(host, zweitesBuero, false);
      host.platziereGebaude(bueroTyp(), zweitesBuero);
      ASSERT_EQ(host.getFeriantenInformationenListe().size(), 2u);
      EXPECT_TRUE(CKonflikt::getListe().empty());
      typUnterhalt = bueroTyp().getUnterhalt();
      const int vorher = host.getKonto().getSaldo();
      spieleEineWoche();
      kostenDerWoche[sitze == 4 ? 0 : 1] = vorher - host.getKonto().getSaldo();
      // Two offices: each costs three times its type's upkeep a day.
      for (IGebaeude * buero : host.getFeriantenInformationenListe())
        EXPECT_EQ(buero->getAktuellenUnterhaltProTag(), 3 * typUnterhalt);
      beende();
    }
    EXPECT_GE(kostenDerWoche[1], 7 * 2 * 3 * typUnterhalt) << "the offices' upkeep is paid";
    EXPECT_EQ(kostenDerWoche[0], kostenDerWoche[1]) << "network game against a game alone";
  }
}
