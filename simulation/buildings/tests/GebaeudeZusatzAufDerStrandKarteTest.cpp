// An information office and a hotel placed by their player on the generated beach map of a running
// game with the shipped data: a footpath laid beside them joins both to the guests' and the staff's
// networks, a route leads from the far end of the path into each building and out again, the new
// hotel enters the office's catchment list, a construction site gets its entrance through the
// access piece the factory lays, and the buildings' texts come back the same.

#include "simulation/buildings/CGebaeudeFeriantInfoDekorierer.h"
#include "simulation/buildings/CUrlauberZugangsDekorierer.h"

#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Wraps a read add-on around the layer read before it, as loading a building does.
struct CStrandKartenWickler : AGebaeudeDekorierer
{
  static void wickle(IGebaeudeDekorierer & addOn, IGebaeude & schicht)
  {
    (static_cast<AGebaeudeDekorierer &>(addOn).*(&CStrandKartenWickler::dekoriere))(schicht);
  }
};

class GebaeudeZusatzAufDerStrandKarteTest : public AZugangsSpielTest
{
protected:
  void starteAmStrand()
  {
    CSimulationsParameter parameter;
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  }

  // The west corner of a block of 10 by 10 flat, dry, unbuilt fields of grass or earth without roads.
  std::optional<CKoordinate> findeBaugrund()
  {
    for (int y = 12; y < map().getAnzahlZeilen() - 12; ++y)
      for (int x = 2; x < map().getAnzahlSpalten() - 22; ++x)
      {
        if (!CKoordinate(x, y).istGueltig())
          continue;
        const CBauFlaeche block(&map(), CKoordinate(x, y), 10, 10);
        const bool boden = block.getAnzahlFelderMitUntergrund(KGebaeudeTestKonstanten::mcUA_Gras) +
                             block.getAnzahlFelderMitUntergrund(KGebaeudeTestKonstanten::mcUA_Erde) ==
                           block.getAnzahlFelder();
        if (boden && block.istBebaubar() && block.istOhneStrasse())
          return CKoordinate(x, y);
      }
    return std::nullopt;
  }

  static CKoordinate feldIm(const CKoordinate & ecke, int no, int so)
  {
    return CKoordinate(ecke.getSpalte() + no + so, ecke.getZeile() - no + so);
  }

  // A footpath along the north-east side of the block, one field after the other, announced at once.
  void legeFusswegReihe(const CKoordinate & ecke, int von, int bis)
  {
    CMap::TVeraenderungsListe veraenderungen;
    for (int so = von; so <= bis; ++so)
    {
      const CMapIterator feld(&map(), feldIm(ecke, 0, so));
      const CFeldErweitert vorher(feld);
      unsigned int stuecke = 0;
      if (so > von)
        stuecke |= 8; // towards (-1,-1)
      if (so < bis)
        stuecke |= 2; // towards (+1,+1)
      map().getFeld(feld.getKoordinate())->getStrasse().addStrasse(4, stuecke);
      veraenderungen.emplace_back(feld, vorher);
    }
    CBefehlsHilfe::meldeStrassenGebaut(&map(), veraenderungen);
  }

  // A route on the graph between two nodes, by edge lengths.
  static bool erreichbar(const CWegeKnoten & von, const CWegeKnoten & nach)
  {
    CWegeSystemAStarSucher sucher;
    CWegeSuchKnoten start(von), ziel(nach);
    ziel.setIstZielSuchKnoten(true);
    const bool gefunden = sucher.DoSearch(start, ziel, nullptr) == CWegeSystemAStarSucher::mcGefunden;
    sucher.gibLoesungFrei();
    return gefunden;
  }

  static CWegeKnoten * knotenAufFeld(CWegeGraph & graph, const CKoordinate & feld)
  {
    const auto * liste = graph.getKnotenListeConst(feld);
    return liste == nullptr || liste->empty() ? nullptr : liste->front();
  }

  // The layers read back from a building's text, each wrapped around the one before; the core
  // gets a fresh identity, as the original still stands.
  struct CGelesen
  {
    std::unique_ptr<CGebaeude> mpKern;
    std::vector<std::unique_ptr<IGebaeudeDekorierer>> mAddOns;
    CGelesen() = default;
    CGelesen(CGelesen &&) = default;
    // The outer layers go first, as the factory takes them.
    ~CGelesen()
    {
      while (!mAddOns.empty())
        mAddOns.pop_back();
    }
    IGebaeude & kompositum() { return mAddOns.empty() ? static_cast<IGebaeude &>(*mpKern) : *mAddOns.back(); }
  };
  static CGelesen lies(const std::string & text)
  {
    CGelesen gelesen;
    std::istringstream ein(text);
    gelesen.mpKern = std::make_unique<CGebaeude>(ein);
    EXPECT_FALSE(ein.fail()) << text;
    std::string marke;
    ein >> marke; // the "[" that the core's text ends with
    IGebaeude * schicht = gelesen.mpKern.get();
    while (!(ein >> std::ws).eof())
    {
      IGebaeudeDekorierer * addOn = AGebaeudeDekorierer::newGebaeudeDekorierer(ein);
      if (addOn == nullptr)
        break;
      gelesen.mAddOns.emplace_back(addOn);
      CStrandKartenWickler::wickle(*addOn, *schicht);
      schicht = addOn;
    }
    EXPECT_FALSE(ein.fail()) << text;
    return gelesen;
  }
  static std::string mitNeuerID(const IGebaeude & gebaeude, const std::string & id)
  {
    std::ostringstream aus;
    gebaeude.speicher(aus);
    std::string text = aus.str();
    text.replace(0, gebaeude.getGebaeudeID().getText().size(), id);
    return text;
  }
};
} // namespace

TEST_F(GebaeudeZusatzAufDerStrandKarteTest, BueroUndHotelAmFussweg)
{
  starteAmStrand();
  ASSERT_EQ(ASimulationsParameterKlient::getUrlaubsWelt()->getWeltName(), "StrandWelt");
  const std::optional<CKoordinate> ecke = findeBaugrund();
  ASSERT_TRUE(ecke.has_value()) << "no block of buildable land on the generated map";
  const CKoordinate a = *ecke;
  CGebaeudeTestSpieler spieler;

  // The office first, then the path along its side, then the hotel beside the path.
  spieler.platziereGebaude(fabrik().getPrototyp("FeriantenInformation"), feldIm(a, 1, 1));
  IGebaeude & buero = fabrik().getProduktListe().back()->getKompositum();
  EXPECT_FALSE(buero.hatZugang("AngestelltenZugang"));
  legeFusswegReihe(a, 0, 8);
  spieler.platziereGebaude(fabrik().getPrototyp("Strandhotel"), feldIm(a, 1, 4));
  IGebaeude & hotel = fabrik().getProduktListe().back()->getKompositum();

  CWegeGraph & gaeste = wege().getWegeGraphUrlauber();
  CWegeGraph & personal = wege().getWegeGraphAngestellte();
  CWegeKnoten * gaesteAnfang = knotenAufFeld(gaeste, feldIm(a, 0, 8));
  CWegeKnoten * personalAnfang = knotenAufFeld(personal, feldIm(a, 0, 8));
  ASSERT_TRUE(gaesteAnfang != nullptr && personalAnfang != nullptr);
  for (IGebaeude * haus : {&buero, &hotel})
  {
    SCOPED_TRACE(haus->getName());
    for (const auto & [art, anfang] :
         {std::pair{std::string("UrlauberZugang"), gaesteAnfang}, std::pair{std::string("AngestelltenZugang"), personalAnfang}})
    {
      SCOPED_TRACE(art);
      EXPECT_TRUE(haus->hatZugang(art));
      CWegeKnoten * eingang = haus->getZugangsKnoten(art);
      ASSERT_NE(eingang, nullptr);
      EXPECT_EQ(eingang->getGebaeude(), haus);
      EXPECT_TRUE(erreichbar(*anfang, *eingang));
      EXPECT_TRUE(erreichbar(*eingang, *anfang));
      // Into the building only over its access edges, out only over its exit edges (and a change
      // point's connection edges, which the office has).
      EXPECT_EQ(zaehleKanten(*eingang, "GebaeudeZugang", false), eingang->getAnzahlHinfuehrendeVerbindungen() -
                                                                     zaehleKanten(*eingang, "GebaeudeVerbindungUrlauber", false));
    }
  }
  EXPECT_EQ(buero.getZugangsKnoten("KfzZugang")->getAnzahlWegfuehrendeVerbindungen(), 1); // the change point only

  // The office keeps the hotel in its catchment list, and its owner lists the office.
  const auto & umkreis = CGebaeudeFeriantInfoDekorierer::getGebaeudeImUmkreisDerTI(buero);
  EXPECT_EQ(std::vector<const IGebaeude *>(umkreis.begin(), umkreis.end()),
            (std::vector<const IGebaeude *>{&buero, &hotel}));
  ASSERT_EQ(spieler.getFeriantenInformationenListe().size(), 1u);
  EXPECT_EQ(spieler.getFeriantenInformationenListe().front(), &buero);

  // A construction site beside the path: the factory lays a footpath piece towards it, and the
  // site's placeholder is joined to the staff's network at once.
  CBaustelle & baustelle = fabrik().produziereBaustelle(fabrik().getPrototyp("Strandhuette"), feldIm(a, 1, 7), spieler);
  EXPECT_NE(map().getFeld(feldIm(a, 0, 7))->getStrasseConst().getStrassenStueck(4) & 4u, 0u); // towards (+1,-1)
  EXPECT_TRUE(baustelle.getGebaeude()->hatZugang("AngestelltenZugang"));

  // The texts of both buildings read back layer by layer give the same texts, naming the same
  // entrances and edges; the office's copy enters the owner's list as its whole building.
  for (IGebaeude * haus : {&buero, &hotel})
  {
    SCOPED_TRACE(haus->getName());
    const std::string text = mitNeuerID(*haus, "#9000");
    CGelesen gelesen = lies(text);
    std::size_t registriert = 0;
    for (const auto & name : haus->getGebaeudeTyp().getAddOnNamenListe())
      registriert += AGebaeudeDekorierer::istRegistriert(name) ? 1 : 0;
    ASSERT_EQ(gelesen.mAddOns.size(), registriert);
    std::ostringstream wieder;
    gelesen.kompositum().speicher(wieder);
    // Add-ons that name their own building name the read copy's identity.
    std::string wiederText = wieder.str();
    for (const auto & name : haus->getGebaeudeTyp().getAddOnNamenListe())
      for (auto stelle = wiederText.find(" " + name + " #9000 "); stelle != std::string::npos;
           stelle = wiederText.find(" " + name + " #9000 "))
        wiederText.replace(stelle, name.size() + 8, " " + name + " " + haus->getGebaeudeID().getText() + " ");
    EXPECT_EQ(wiederText, text);
    EXPECT_EQ(gelesen.kompositum().getZugangsKnoten("UrlauberZugang"), haus->getZugangsKnoten("UrlauberZugang"));
    if (haus == &buero)
    {
      EXPECT_EQ(spieler.getFeriantenInformationenListe().size(), 2u);
      EXPECT_EQ(spieler.getFeriantenInformationenListe().back(), &gelesen.kompositum());
    }
    // The copies name the originals' entrances: the originals go first and take them along.
    fabrik().recycleGebaeudeKompositum(*haus);
  }
  EXPECT_TRUE(spieler.getFeriantenInformationenListe().empty());
}
