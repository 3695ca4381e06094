#include "simulation/buildings/CAngestelltenMotorisiererDekorierer.h"
#include "simulation/buildings/CUrlauberMotorisiererDekorierer.h"

#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
template <class TSchicht>
TSchicht * umsteigeSchicht(CGebaeudeFabrik & fabrik, const IGebaeude & haus)
{
  for (IGebaeudeDekorierer * addOn : fabrik.getInstallierteAddOnListeConst())
    if (auto * schicht = dynamic_cast<TSchicht *>(addOn); schicht != nullptr && *schicht == haus)
      return schicht;
  return nullptr;
}

class GebaeudeUmsteigepunktTest : public AZugangsSpielTest
{
protected:
  GebaeudeUmsteigepunktTest()
  {
    schreibeTyp("Parkhaus", 2, 2, "AngestelltenZugang KfzZugang AngestelltenMotorisierer");
    schreibeTyp("Bushalt", 2, 2, "UrlauberZugang KfzZugang UrlauberMotorisierer");
    schreibeTyp("OhneStrasse", 2, 2, "UrlauberZugang UrlauberMotorisierer");
  }
};
} // namespace

// Each change point joins its footpath entrance with the road entrance, one edge each way on its
// own rail types lying on the footpath entrance's field; placing again adds none; the edges go with
// the add-on and the entrances stay.
TEST_F(GebaeudeUmsteigepunktTest, ZweiKantenZwischenDenEingaengen)
{
  starte();
  struct CFall
  {
    std::string mTyp, mZugang, mFussgaengerSchiene;
  };
  for (const CFall & fall : {CFall{"Parkhaus", "AngestelltenZugang", "GebaeudeVerbindungAngestellter"},
                             CFall{"Bushalt", "UrlauberZugang", "GebaeudeVerbindungUrlauber"}})
  {
    SCOPED_TRACE(fall.mTyp);
    const CKoordinate anker = fall.mTyp == "Parkhaus" ? CKoordinate(8, 8) : CKoordinate(14, 14);
    IGebaeude & haus = stelleAuf(fall.mTyp, anker);
    CWegeKnoten * fuss = haus.getZugangsKnoten(fall.mZugang);
    CWegeKnoten * kfz = haus.getZugangsKnoten("KfzZugang");
    ASSERT_TRUE(fuss != nullptr && kfz != nullptr);
    ASSERT_EQ(fuss->getAnzahlWegfuehrendeVerbindungen(), 1);
    ASSERT_EQ(kfz->getAnzahlWegfuehrendeVerbindungen(), 1);
    const CWegeKante & hin = *fuss->getWegfuehrendeVerbindungen().front();
    const CWegeKante & zurueck = *kfz->getWegfuehrendeVerbindungen().front();
    EXPECT_EQ(&hin.getZiel(), kfz);
    EXPECT_EQ(&zurueck.getZiel(), fuss);
    EXPECT_FALSE(hin.istRegulaereKante());
    EXPECT_EQ(hin.getSchiene()->getSchienenTyp().getName(), "GebaeudeVerbindungKfz");
    EXPECT_EQ(zurueck.getSchiene()->getSchienenTyp().getName(), fall.mFussgaengerSchiene);
    EXPECT_EQ(hin.getSchiene()->getMapIterator()->getKoordinate(), fuss->getFeldKoordinate());
    EXPECT_EQ(zurueck.getSchiene()->getMapIterator()->getKoordinate(), fuss->getFeldKoordinate());

    const std::size_t verbindungen = CWegeKanteVerbindung::getAnzahlVerbindungsKanten();
    haus.setKoordinaten(anker);
    EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), verbindungen);

    const std::size_t schienen = ASchienenFabrikKlient::getSchienenFabrik().getAnzahlProdukte();
    fabrik().recycleGebaeudeKompositum(haus);
    EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), verbindungen - 2);
    EXPECT_EQ(ASchienenFabrikKlient::getSchienenFabrik().getAnzahlProdukte(), schienen - 2);
  }
}

// Staff may not walk the guests' change point: their cost of its rail type is negative, and the
// route search takes no such edge; the staff's own change point is open to them.
TEST_F(GebaeudeUmsteigepunktTest, AngestellteNichtUeberDenGaesteUmsteigepunkt)
{
  starte();
  ASSERT_FALSE(simulation().getBauarbeiterFabrik().getPrototypListe().empty());
  const CAngestellterTyp & bauarbeiter = *simulation().getBauarbeiterFabrik().getPrototypListe().front();
  EXPECT_LT(bauarbeiter.getKostenFuerSchienenTyp("GebaeudeVerbindungUrlauber"), 0.0f);
  EXPECT_GE(bauarbeiter.getKostenFuerSchienenTyp("GebaeudeVerbindungAngestellter"), 0.0f);
  EXPECT_GE(bauarbeiter.getKostenFuerSchienenTyp("GebaeudeVerbindungKfz"), 0.0f);

  // From the road entrance to the guests' entrance of a bus stop: open by edge lengths, closed to a
  // builder.
  IGebaeude & haus = stelleAuf("Bushalt", CKoordinate(10, 10));
  CWegeKnoten & strasse = *haus.getZugangsKnoten("KfzZugang");
  CWegeKnoten & gaeste = *haus.getZugangsKnoten("UrlauberZugang");
  CMobil * arbeiter = simulation().getBauarbeiterFabrik().produziere(bauarbeiter);
  ASSERT_NE(arbeiter, nullptr);
  CWegeSystemAStarSucher sucher;
  for (CMobil * mobil : {static_cast<CMobil *>(nullptr), arbeiter})
  {
    CWegeSuchKnoten start(strasse), ziel(gaeste);
    ziel.setIstZielSuchKnoten(true);
    EXPECT_EQ(sucher.DoSearch(start, ziel, mobil),
              mobil == nullptr ? CWegeSystemAStarSucher::mcGefunden : CWegeSystemAStarSucher::mcKeinWeg);
    sucher.gibLoesungFrei();
  }
}

// The add-on's text is its four references; read back it names the same edges and entrances and
// joins nothing more on the next placement. A chain without a road entrance gets no edges.
TEST_F(GebaeudeUmsteigepunktTest, TextUndFehlenderZugang)
{
  starte();
  IGebaeude & haus = stelleAuf("Bushalt", CKoordinate(10, 10));
  auto * punkt = umsteigeSchicht<CUrlauberMotorisiererDekorierer>(fabrik(), haus);
  ASSERT_NE(punkt, nullptr);
  std::ostringstream text;
  punkt->speicherDekorierer(text);
  const std::string erwartet = punkt->getVerbindungZurFahrbahn()->getObjektID() + " " +
                               punkt->getVerbindungZumFussweg()->getObjektID() + " " +
                               haus.getZugangsKnoten("UrlauberZugang")->getObjektID() + " " +
                               haus.getZugangsKnoten("KfzZugang")->getObjektID() + " ";
  EXPECT_EQ(text.str(), erwartet);

  std::istringstream ein(text.str());
  CUrlauberMotorisiererDekorierer geladen(*punkt);
  geladen.ladeDekorierer(ein);
  EXPECT_EQ(geladen.getVerbindungZurFahrbahn(), punkt->getVerbindungZurFahrbahn());
  const std::size_t verbindungen = CWegeKanteVerbindung::getAnzahlVerbindungsKanten();
  geladen.setKoordinaten(CKoordinate(10, 10));
  EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), verbindungen);

  // Only one entrance read back: nothing is made either.
  std::istringstream halb("#0 #0 " + haus.getZugangsKnoten("UrlauberZugang")->getObjektID() + " #0 ");
  CUrlauberMotorisiererDekorierer einer(*punkt);
  einer.ladeDekorierer(halb);
  einer.setKoordinaten(CKoordinate(10, 10));
  EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), verbindungen);
  EXPECT_EQ(einer.getVerbindungZurFahrbahn(), nullptr);

  // The loaded copy owns the same edges as the building's: hand them back before both go.
  std::istringstream leer("#0 #0 #0 #0 ");
  geladen.ladeDekorierer(leer);

  IGebaeude & ohne = stelleAuf("OhneStrasse", CKoordinate(16, 16));
  EXPECT_EQ(umsteigeSchicht<CUrlauberMotorisiererDekorierer>(fabrik(), ohne)->getVerbindungZurFahrbahn(), nullptr);
  EXPECT_EQ(CWegeKanteVerbindung::getAnzahlVerbindungsKanten(), verbindungen);
}
