// What goes takes every reference to it along: a player who leaves a running game hands his open
// construction sites to the placeholder that keeps his resort, and the game saves and loads with
// them; an information office in a conflict that is torn down, whichever way, ends its conflicts,
// so that the next day's upkeep and the save find only what stands; a site whose placeholder is
// torn down ends with it; what a leaver spied out or scared stays with his seat.

#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/buildings/tests/AbrissWegeTestHilfen.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/core/CZeit.h"
#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
class AbgangUndAbrissTest : public AZugangsSpielTest
{
protected:
  static const CGebaeudeTyp & bueroTyp() { return fabrik().getPrototyp("FeriantenInformation"); }

  static IGebaeude & bueroVon(int sitz)
  {
    ISpieler * spieler = ASpieler::getSpielerMitDerNummer(sitz);
    EXPECT_NE(spieler, nullptr) << sitz;
    EXPECT_FALSE(spieler->getFeriantenInformationenListe().empty()) << "the map gives seat " << sitz << " an office";
    return *spieler->getFeriantenInformationenListe().front();
  }

  // A field within the distances of the middle whose ground takes the type and holds nothing yet,
  // looked for ring by ring; none when the land around has no such place.
  static std::optional<CKoordinate> freierPlatz(const CKoordinate & mitte, const CGebaeudeTyp & typ, int von, int bis)
  {
    for (int abstand = von; abstand <= bis; ++abstand)
      for (int dz = -abstand; dz <= abstand; ++dz)
        for (int ds = -abstand; ds <= abstand; ++ds)
        {
          if (std::max(std::abs(ds), std::abs(dz)) != abstand)
            continue;
          const CKoordinate feld = mitte + CKoordinate(ds, dz);
          if (!map().istFeldKoordinateTeilDerMap(feld))
            continue;
          CBauFlaeche flaeche(&map(), feld, typ);
          if (flaeche.istGebaeudeBauenMoeglich(typ))
            return feld;
        }
    return std::nullopt;
  }

  // A construction site of the player, its placeholder on its fields, as a builder opens one.
  static CBaustelle & oeffneBaustelle(ISpieler & spieler, const CKoordinate & feld)
  {
    CBaustelle & baustelle = fabrik().produziereBaustelle(bueroTyp(), feld, spieler);
    IGebaeude * platzhalter = baustelle.getGebaeude();
    EXPECT_NE(platzhalter, nullptr);
    if (platzhalter != nullptr)
    {
      platzhalter->setBesitzer(spieler);
      CBauFlaeche flaeche(&map(), *platzhalter);
      flaeche.GebaeudeBauenOhneSicherheitsabfrage(*platzhalter);
      map().ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    }
    return baustelle;
  }

  static void spieleTage(int tage)
  {
    for (int i = 0; i < tage * CZeit::getSchritteProTag(); ++i)
      simulation().schritt();
  }

  std::string speichere(const std::string & name) const
  {
    const std::string datei = (mWurzel.pfad() / name).string();
    EXPECT_TRUE(CSLSimulation::speichereSpielstandUnter(datei)) << CSLSimulation::getLetzterSpeicherFehler();
    return datei;
  }

  // Who owns each site's area, by name; a site naming no listed player shows as "?".
  static std::multiset<std::string> baustellenBesitzer()
  {
    std::multiset<std::string> besitzer;
    for (const CBaustelle * baustelle : CBaustelle::getBaustellenListe())
    {
      const ISpieler * spieler = baustelle->getBauFlaeche().hatBesitzer() ? &baustelle->getBauFlaeche().getSpieler() : nullptr;
      bool gelistet = false;
      for (const ISpieler * s : ASpieler::getSpielerListe())
        gelistet = gelistet || s == spieler;
      besitzer.insert(gelistet ? spieler->getNamen() + (spieler->istDummySpieler() ? " (Platzhalter)" : "") : "?");
    }
    return besitzer;
  }
};
} // namespace

// A network player with an open site leaves, on every network map and from every seat but the
// host's: the placeholder that keeps his resort keeps the site too, the game plays on, and it saves
// and loads with the site in his name.
TEST_F(AbgangUndAbrissTest, OffeneBaustelleGehtAnDenPlatzhalterUndUeberstehtSpeichernUndLaden)
{
  const char * const karten[] = {"multiplayer_strand.dat", "multiplayer_safari.dat", "multiplayer_tiefsee.dat"};
  for (int k = 0; k < 3; ++k)
  {
    const int sitz = 2 + k; // each map another leaver
    SCOPED_TRACE(std::string(karten[k]) + ", seat " + std::to_string(sitz));
    SSitze sitze;
    sitze.netzwerkDanach = 3;
    starteSzenario(karten[k], 11 + k, sitze);
    ISpieler & gehender = *ASpieler::getSpielerMitDerNummer(sitz);
    const std::string name = gehender.getNamen();
    const std::optional<CKoordinate> feld = freierPlatz(bueroVon(sitz).getKoordinate(), bueroTyp(), 4, 12);
    ASSERT_TRUE(feld.has_value());
    oeffneBaustelle(gehender, *feld);
    // One of the host's besides, which stays his.
    const std::optional<CKoordinate> eigenes = freierPlatz(bueroVon(1).getKoordinate(), bueroTyp(), 4, 12);
    ASSERT_TRUE(eigenes.has_value());
    ISpieler & host = *ASpieler::getSpielerMitDerNummer(1);
    oeffneBaustelle(host, *eigenes);
    spieleTage(1);

    ASpieler::loescheSpieler(&gehender);
    ISpieler & erbe = *ASpieler::getSpielerMitDerNummer(sitz);
    ASSERT_TRUE(erbe.istDummySpieler());
    EXPECT_EQ(erbe.getNamen(), name);
    const std::multiset<std::string> erwartet{name + " (Platzhalter)", host.getNamen()};
    EXPECT_EQ(baustellenBesitzer(), erwartet);
    const CBaustelle * seine = CBaustelle::getBaustelle(*feld);
    ASSERT_NE(seine, nullptr);
    EXPECT_EQ(seine->getBesitzer(), &erbe);

    spieleTage(1);
    const std::string datei = speichere("verlassen.sav");
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
    EXPECT_EQ(baustellenBesitzer(), erwartet) << "after loading";
    spieleTage(1);
    speichere("weiter.sav");
    CSLSimulation::beenden();
  }
}

// A player who spied out the host's office and scared its guests leaves: the marks stay with his
// seat's placeholder, and the office, asked, marked by a third player, saved and loaded, names
// nobody who is gone.
TEST_F(AbgangUndAbrissTest, SpionageUndSchreckenGehenAnDenPlatzhalter)
{
  const char * const karten[] = {"multiplayer_strand.dat", "multiplayer_safari.dat", "multiplayer_tiefsee.dat"};
  for (int k = 0; k < 3; ++k)
  {
    SCOPED_TRACE(karten[k]);
    SSitze sitze;
    sitze.netzwerkDanach = 3;
    starteSzenario(karten[k], 21 + k, sitze);
    ISpieler & gehender = *ASpieler::getSpielerMitDerNummer(2);
    ISpieler & dritter = *ASpieler::getSpielerMitDerNummer(3);
    IGebaeude & buero = bueroVon(1);
    // As the spy jobs leave them at their end.
    buero.setAusspionierenderSpieler(&gehender);
    buero.setVerschrecktVon(&gehender);
    spieleTage(1);

    ASpieler::loescheSpieler(&gehender);
    ISpieler & erbe = *ASpieler::getSpielerMitDerNummer(2);
    ASSERT_TRUE(erbe.istDummySpieler());
    EXPECT_TRUE(buero.istEinsehbarFuer(&erbe));
    EXPECT_TRUE(buero.istVerschrecktVon(&erbe));
    buero.setAusspionierenderSpieler(&dritter);
    buero.setVerschrecktVon(&dritter);
    spieleTage(1);
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(speichere("spionage.sav")));
    IGebaeude & geladen = bueroVon(1);
    for (int sitz : {2, 3})
    {
      ISpieler * spieler = ASpieler::getSpielerMitDerNummer(sitz);
      ASSERT_NE(spieler, nullptr) << sitz;
      EXPECT_TRUE(geladen.istEinsehbarFuer(spieler)) << "after loading, seat " << sitz;
      EXPECT_TRUE(geladen.istVerschrecktVon(spieler)) << "after loading, seat " << sitz;
    }
    spieleTage(1);
    speichere("weiter.sav");
    CSLSimulation::beenden();
  }
}

// An office in a conflict goes, as attacker or defender, by every way a building goes: no conflict
// names it any more, the next day's upkeep of the office that stays is what it was without that
// conflict, and the game saves and loads with the conflicts that remain.
TEST_F(AbgangUndAbrissTest, AbgerissenesBueroBeendetSeineKonflikte)
{
  // Every conflict's two offices stand: each is in its owner's list (compared by address only).
  const auto alleKonflikteStehen = []
  {
    std::set<const IGebaeude *> stehend;
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      for (const IGebaeude * ti : spieler->getFeriantenInformationenListe())
        stehend.insert(ti);
    for (const auto & konflikt : CKonflikt::getListe())
      if (stehend.count(konflikt->getAngreiferTI()) == 0 || stehend.count(konflikt->getVerteidigerTI()) == 0)
        return false;
    return true;
  };
  const char * const karten[] = {"freiesspiel_strand.dat", "freiesspiel_safari.dat", "freiesspiel_tiefsee.dat"};
  for (int k = 0; k < 3; ++k)
  {
    SCOPED_TRACE(karten[k]);
    SSitze sitze;
    sitze.netzwerkDanach = 1;
    starteSzenario(karten[k], 5 + k, sitze);
    ISpieler & host = *ASpieler::getSpielerMitDerNummer(1);
    ISpieler & gast = *ASpieler::getSpielerMitDerNummer(2);
    for (const SAbrissWeg & weg : abrissWege())
      for (const bool angreiferGeht : {true, false})
      {
        SCOPED_TRACE(std::string(weg.name) + (angreiferGeht ? ", attacker goes" : ", defender goes"));
        // The host opens an office beside his first, the guest one within reach of it.
        const std::optional<CKoordinate> feldH = freierPlatz(bueroVon(1).getKoordinate(), bueroTyp(), 4, 14);
        ASSERT_TRUE(feldH.has_value());
        host.platziereGebaude(bueroTyp(), *feldH);
        IGebaeude & verteidiger = *host.getFeriantenInformationenListe().back();
        const int unterhaltVerteidiger = verteidiger.getAktuellenUnterhaltProTag();
        const std::optional<CKoordinate> feldG = freierPlatz(*feldH, bueroTyp(), 20, 28);
        ASSERT_TRUE(feldG.has_value());
        const std::size_t vorher = CKonflikt::getListe().size();
        gast.platziereGebaude(bueroTyp(), *feldG);
        IGebaeude & angreifer = *gast.getFeriantenInformationenListe().back();
        ASSERT_GT(CKonflikt::getListe().size(), vorher);
        const CKonflikt & konflikt = *CKonflikt::getListe().back();
        ASSERT_EQ(konflikt.getAngreiferTI(), &angreifer);
        const int unterhaltAngreifer = angreifer.getAktuellenUnterhaltProTag();
        EXPECT_GT(unterhaltAngreifer, 2 * bueroTyp().getUnterhalt()) << "a conflict costs upkeep";

        IGebaeude & bleibendes = angreiferGeht ? verteidiger : angreifer;
        const std::size_t bueros = (angreiferGeht ? gast : host).getFeriantenInformationenListe().size();
        weg.reisseAb(map(), fabrik(), angreiferGeht ? angreifer : verteidiger);
        ASSERT_EQ((angreiferGeht ? gast : host).getFeriantenInformationenListe().size(), bueros - 1)
          << "the office is gone";
        EXPECT_TRUE(alleKonflikteStehen());
        spieleTage(1);
        if (angreiferGeht)
        {
          EXPECT_EQ(bleibendes.getAktuellenUnterhaltProTag(), unterhaltVerteidiger);
        }
        else
        {
          EXPECT_LT(bleibendes.getAktuellenUnterhaltProTag(), unterhaltAngreifer);
        }
      }
    const std::size_t konflikte = CKonflikt::getListe().size();
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(speichere("konflikt.sav")));
    EXPECT_EQ(CKonflikt::getListe().size(), konflikte) << "after loading";
    EXPECT_TRUE(alleKonflikteStehen()) << "after loading";
    spieleTage(1);
    CSLSimulation::beenden();
  }
}

// A site's or a demolition site's placeholder torn down by a demolition command ends its site: the
// field is empty, no site is left naming the placeholder, and the game saves and loads so.
TEST_F(AbgangUndAbrissTest, BaustelleEndetMitIhremPlatzhalter)
{
  starteSzenario("freiesspiel_strand.dat", 3, SSitze());
  ISpieler & spieler = *ASpieler::getSpielerMitDerNummer(1);
  const std::optional<CKoordinate> feld = freierPlatz(bueroVon(1).getKoordinate(), bueroTyp(), 4, 12);
  ASSERT_TRUE(feld.has_value());
  CBaustelle & baustelle = oeffneBaustelle(spieler, *feld);
  const int vorher = CBaustelle::getAnzahlBaustellen();
  CSimulationsBefehlGebaeudeAbreissen(*baustelle.getGebaeude()).fuehreAus();
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), vorher - 1);
  EXPECT_EQ(CBaustelle::getBaustelle(*feld), nullptr);
  EXPECT_TRUE(map().getFeld(*feld)->hatKeinGebaeude());

  // A demolition site where the site stood, its placeholder on the fields, as a builder leaves one.
  CAbrissstelle & abriss = fabrik().produziereAbrissstelle(bueroTyp(), *feld, spieler);
  IGebaeude & platzhalter = abriss.getAbrissGebaeude();
  platzhalter.setBesitzer(spieler);
  CBauFlaeche flaeche(&map(), platzhalter);
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(platzhalter);
  map().ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
  const int abrissVorher = CAbrissstelle::getAnzahlAbrissstellen();
  CSimulationsBefehlGebaeudeAbreissen(platzhalter).fuehreAus();
  EXPECT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), abrissVorher - 1);
  EXPECT_TRUE(map().getFeld(*feld)->hatKeinGebaeude());
  spieleTage(1);
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(speichere("baustelle.sav")));
  EXPECT_EQ(CBaustelle::getBaustelle(*feld), nullptr);
  EXPECT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), abrissVorher - 1);
  EXPECT_TRUE(map().getFeld(*feld)->hatKeinGebaeude());
}
