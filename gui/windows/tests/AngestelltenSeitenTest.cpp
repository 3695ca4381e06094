// The pages of a staff member's window beside his commands, on a game of the shipped data: the
// statistics overview and its bar chart, the busy page with its progress, picture and cancel button,
// the dismiss page, and the window of each kind with the pages it shows by the member's state.

#include "gui/windows/tests/AngestelltenBefehleTestHilfen.h"

#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/AStatistikBalken.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenBefehlEntlassen.h"
#include "gui/windows/CAngestelltenStatistikUebersicht.h"
#include "gui/windows/CAnimateurMenueBefehle.h"
#include "gui/windows/CAnimateurMenueEntlassen.h"
#include "gui/windows/CAnimateurMenueIstBeschaeftigt.h"
#include "gui/windows/CAnimateurMenueStatistik.h"
#include "gui/windows/CAnimateurOberMenue.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/CBauarbeiterMenueEntlassen.h"
#include "gui/windows/CBauarbeiterMenueIstBeschaeftigt.h"
#include "gui/windows/CBauarbeiterMenueStatistik.h"
#include "gui/windows/CBauarbeiterOberMenue.h"
#include "gui/windows/CBeraterMenueBefehle.h"
#include "gui/windows/CBeraterMenueEntlassen.h"
#include "gui/windows/CBeraterMenueIstBeschaeftigt.h"
#include "gui/windows/CBeraterMenueStatistik.h"
#include "gui/windows/CBeraterOberMenue.h"
#include "gui/windows/CSpionMenueBefehle.h"
#include "gui/windows/CSpionMenueEntlassen.h"
#include "gui/windows/CSpionMenueIstBeschaeftigt.h"
#include "gui/windows/CSpionMenueStatistik.h"
#include "gui/windows/CSpionOberMenue.h"
#include "gui/windows/CStatistikViewEinzelnerAngestellter.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The staff members' own events and working flag, which only the simulation sets.
struct CAsAngestelltenZugang : CAngestellter
{
  static void zustand(CAngestellter & a) { aenderungZustand().feuern(&a); }
  static void fortschritt(CAngestellter & a, int prozent) { CAngestellter::fortschritt().feuern(&a, prozent); }
  static void arbeitend(CAngestellter & a, bool an) { a.*(&CAsAngestelltenZugang::mIstArbeitend) = an; }
};

// A member's weekly shares, written as the sampling would and announced as it does.
struct CAsStatistikZugang : AStatistikWertEinzelnerAngestellter
{
  static void setze(CAngestellter & a, int kategorie, int woche, float wert)
  {
    const_cast<AStatistikWertEinzelnerAngestellter &>(a.getStatistik()).mWochenDurchschnitte[kategorie][woche] = wert;
  }
  static void feuere(CAngestellter & a) { aenderung().feuern(&a.getStatistik()); }
};

// The rows of a single member's statistics value.
struct KAsStatistik : KStatistik
{
  using KStatistik::mcKategorieAngestellterAktiv;
  using KStatistik::mcKategorieAngestellterUnterwegs;
  using KStatistik::mcKategorieAngestellterWartend;
};

class AngestelltenSeitenTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(spiel.gestartet); }

  void entferne(CTView * view) { spiel.wurzel().entferne(view); }

  CAngestelltenFensterSpiel spiel;
};

int asHoehe(AStatistikBalken * balken) { return balken->getBalken() != nullptr ? balken->getBalken()->getHoehe() : -1; }

std::vector<AStatistikBalken *> asBalken(const AStatistikView & diagramm)
{
  std::vector<AStatistikBalken *> alle;
  for (AStatistikBalkenGruppe * g : {diagramm.getGruppe1(), diagramm.getGruppe2(), diagramm.getGruppe3()})
    for (AStatistikBalken * b : {g->getBalken1(), g->getBalken2(), g->getBalken3()})
      alle.push_back(b);
  return alle;
}
} // namespace

// This week's shares as whole percent beside their icons; the chart shows weeks 3, 2 and 1 back,
// each as waiting, travelling, acting. Another member's change leaves both alone.
TEST_F(AngestelltenSeitenTest, StatistikUebersichtUndDiagramm)
{
  CAngestellter & a = spiel.animateur();
  CAngestellter & anderer = spiel.animateur();
  const int produkte = spiel.fabrik->getAnzahlProdukte();
  auto * seite = spiel.neueSeite<CAnimateurMenueStatistik>(a);
  EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), produkte + 2) << "the general collection and the page's, no overview";
  ASSERT_NE(seite->getSeitenSammlung(), nullptr);
  EXPECT_EQ(ufBildName(*seite->getSeitenSammlung()->getHintergrund()), "hintergrund1x3inneres.png");
  CAngestelltenStatistikUebersicht * u = seite->getUebersicht();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(CRechteck(u->getViewRechteck()),
            CRechteck(seite->getSeitenSammlung()->getZellenRechteck(0, 0, 6, 4, false)));
  EXPECT_EQ(u->getUeberschrift()->getText(), ufText("Uebersicht"));
  EXPECT_EQ(u->getGrafikPfad(), "%Ingamemenue%agenten/architekt/");
  const std::vector<std::string> ikonen = {ufBildName(*u->getWartenAnzeige()), ufBildName(*u->getUnterwegsAnzeige()),
                                           ufBildName(*u->getAktionenAnzeige())};
  EXPECT_EQ(ikonen, (std::vector<std::string>{"ikon_warten.png", "ikon_unterwegs.png", "ikon_aktionen.png"}));
  EXPECT_EQ(ufBildName(*u->getDiagramm()), "statistik.png");
  auto & diagramm = dynamic_cast<CStatistikViewEinzelnerAngestellter &>(u->getDiagramm()->getDekorierteView());
  const auto texte = [&] {
    return std::vector<std::wstring>{u->getWartenText()->getText(), u->getUnterwegsText()->getText(),
                                     u->getAktionenText()->getText()};
  };
  const auto hoehen = [&] {
    std::vector<int> h;
    for (AStatistikBalken * b : asBalken(diagramm))
      h.push_back(asHoehe(b));
    return h;
  };
  EXPECT_EQ(texte(), (std::vector<std::wstring>{L"0%", L"0%", L"0%"}));
  const std::vector<AStatistikBalken *> balken = asBalken(diagramm);
  const std::vector<std::string> bilder = {"statistik_warten.png", "statistik_unterwegs.png", "statistik_aktionen.png"};
  for (std::size_t i = 0; i < balken.size(); ++i)
    EXPECT_EQ(ufBildName(*balken[i]->getBalken()), bilder[i % 3]) << i;

  // Week k back holds 10 * (3 - k) + 1 waiting, + 2 travelling, + 3 acting: the bars grow left to right.
  const int kategorien[] = {KAsStatistik::mcKategorieAngestellterWartend, KAsStatistik::mcKategorieAngestellterUnterwegs,
                            KAsStatistik::mcKategorieAngestellterAktiv};
  for (int woche = 1; woche <= 3; ++woche)
    for (int i = 0; i < 3; ++i)
      CAsStatistikZugang::setze(a, kategorien[i], woche, static_cast<float>(30 * (3 - woche) + 10 * (i + 1)) + 0.9f);
  CAsStatistikZugang::setze(a, KAsStatistik::mcKategorieAngestellterWartend, 0, 49.9f);
  CAsStatistikZugang::setze(a, KAsStatistik::mcKategorieAngestellterUnterwegs, 0, 12.5f);
  CAsStatistikZugang::setze(a, KAsStatistik::mcKategorieAngestellterAktiv, 0, 37.9f);
  const std::vector<int> vorher = hoehen();

  CAsStatistikZugang::feuere(anderer);
  EXPECT_EQ(texte(), (std::vector<std::wstring>{L"0%", L"0%", L"0%"})) << "another member's change";
  EXPECT_EQ(hoehen(), vorher);

  CAsStatistikZugang::feuere(a);
  EXPECT_EQ(texte(), (std::vector<std::wstring>{L"49%", L"12%", L"37%"}));
  const std::vector<int> danach = hoehen();
  for (std::size_t i = 1; i < danach.size(); ++i)
    EXPECT_LT(danach[i - 1], danach[i]) << i;
  // 90.9 % is cut to 90 before scaling.
  const int gruppenHoehe = diagramm.getGruppe3()->getHoehe();
  EXPECT_EQ(danach.back(), static_cast<int>(gruppenHoehe * 90 / 100.0 + 0.5));

  entferne(seite);
  EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), produkte);
}

// Progress of its own member only; the picture follows the action picture name, a building type's
// icon without loading a file; a member who stopped working loses his progress text at the next
// refresh, also when it ends at a building icon.
TEST_F(AngestelltenSeitenTest, BeschaeftigtSeiteFortschrittUndBild)
{
  spiel.manager->initialisiere();
  CAngestellter & a = spiel.bauarbeiter();
  CAngestellter & anderer = spiel.bauarbeiter();
  auto * seite = spiel.neueSeite<CBauarbeiterMenueIstBeschaeftigt>(a);
  EXPECT_EQ(seite->getBeschreibung()->getText(), ufText(a.getZustandsBeschreibung().c_str()));
  IGrafikObjekt * erstes = seite->getEigeneAktionsIkonGrafik();
  ASSERT_NE(erstes, nullptr);
  EXPECT_EQ(ufBildName(erstes), "knopf_beduerfnis_erhoehung_erholung.png");
  EXPECT_EQ(seite->getFortschritt()->getText(), L"");

  CAsAngestelltenZugang::fortschritt(anderer, 10);
  EXPECT_EQ(seite->getFortschritt()->getText(), L"");
  CAsAngestelltenZugang::fortschritt(a, 42);
  EXPECT_EQ(seite->getFortschritt()->getText(), L"42%");

  std::vector<const CGebaeudeTyp *> typen;
  for (const CGebaeudeTyp * typ : ASimulationsKlientExtern::getGebaeudeFabrikConst().getPrototypListe())
    typen.push_back(typ);
  ASSERT_GE(typen.size(), 2u);
  CGebaeudeGrafikDatenSammlung & sammlung = spiel.manager->getGebaeudeGrafikDatenSammlung();

  // A building type's name: its icon, no file loaded, the first picture given back.
  CAsAngestelltenZugang::arbeitend(a, true);
  a.setAktionsBildDateiName(CText(typen[0]->getName()));
  a.setAktionsText(CText("BaZAmGebaeudeBauen"));
  const std::size_t geladen = spiel.grafik.geladeneDateien.size();
  seite->aktualisiere();
  EXPECT_EQ(seite->getBeschreibung()->getText(), a.getAktionsText());
  EXPECT_EQ(seite->getAktionsIkonAnzeige()->getHintergrundGrafikZeiger(), sammlung.getIkonGrafik(*typen[0]));
  EXPECT_EQ(seite->getEigeneAktionsIkonGrafik(), nullptr);
  EXPECT_EQ(spiel.grafik.geladeneDateien.size(), geladen);
  EXPECT_EQ(spiel.grafik.anzahlRecycle(erstes), 1);
  EXPECT_EQ(seite->getFortschritt()->getText(), L"42%") << "still working";

  // He stops: the next refresh clears the progress, whether the picture changes to another
  // building's icon or stays.
  CAsAngestelltenZugang::arbeitend(a, false);
  a.setAktionsBildDateiName(CText(typen[1]->getName()));
  seite->aktualisiere();
  EXPECT_EQ(seite->getAktionsIkonAnzeige()->getHintergrundGrafikZeiger(), sammlung.getIkonGrafik(*typen[1]));
  EXPECT_EQ(seite->getFortschritt()->getText(), L"");
  CAsAngestelltenZugang::fortschritt(a, 77);
  seite->aktualisiere();
  EXPECT_EQ(seite->getFortschritt()->getText(), L"");

  // A picture file of the in-game menu is loaded and owned; the building icons are never given back.
  a.setAktionsBildDateiName(CText("%Ingamemenue%allgemein/ikon_aktionen.png"));
  seite->aktualisiere();
  IGrafikObjekt * datei = seite->getEigeneAktionsIkonGrafik();
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(ufBildName(datei), "ikon_aktionen.png");
  EXPECT_EQ(seite->getAktionsIkonAnzeige()->getHintergrundGrafikZeiger(), datei);
  for (const CGebaeudeTyp * typ : {typen[0], typen[1]})
  {
    IGrafikObjekt * ikon = sammlung.getIkonGrafik(*typ);
    EXPECT_EQ(ikon != nullptr ? spiel.grafik.anzahlRecycle(ikon) : 0, 0);
  }
  seite->aktualisiere();
  EXPECT_EQ(seite->getEigeneAktionsIkonGrafik(), datei) << "the same name loads nothing again";

  a.setAktionsBildDateiName(CText(""));
  seite->aktualisiere();
  EXPECT_EQ(seite->getAktionsIkonAnzeige()->getHintergrundGrafikZeiger(), nullptr);
  EXPECT_EQ(spiel.grafik.anzahlRecycle(datei), 1);
  entferne(seite);
  EXPECT_EQ(spiel.grafik.anzahlRecycle(datei), 1) << "given back once";
}

// A click on cancel sends one break-off for the page's member, on release.
TEST_F(AngestelltenSeitenTest, AbbrechenSchicktBeimLoslassenEinenBefehl)
{
  CSaTestVermittler vermittler;
  CAngestellter & a = spiel.spion();
  auto * seite = spiel.neueSeite<CSpionMenueIstBeschaeftigt>(a);
  EXPECT_EQ(seite->getAbbrechenKnopf()->getViewRechteck().getName(), "AnBef_Abbrechen") << "its tooltip";
  EXPECT_EQ(abBild(*seite->getAbbrechenKnopf()), "knopf_abbrechen.png");
  spiel.klick(*seite->getAbbrechenKnopf(), true);
  EXPECT_TRUE(vermittler.namen.empty()) << "pressing alone sends nothing";
  spiel.klick(*seite->getAbbrechenKnopf(), false);
  EXPECT_EQ(vermittler.namen, std::vector<std::string>{"CSimulationsBefehlAngestellterBrichtAktionAb"});
  spiel.druecke(*seite->getAbbrechenKnopf());
  EXPECT_EQ(vermittler.namen.size(), 2u);
  entferne(seite);
}

// The dismiss page: heading, description and the one button at its cell of the grid.
TEST_F(AngestelltenSeitenTest, EntlassenSeite)
{
  auto * seite = spiel.neueSeite<CBeraterMenueEntlassen>(spiel.berater());
  EXPECT_EQ(seite->getEntlassenUeberschrift()->getText(), ufText("AUM_EntlassenUeberschrift"));
  EXPECT_EQ(seite->getBeschreibung()->getText(), ufText("AUM_EntlassenBeschreibung"));
  EXPECT_NE(seite->getBeschreibung()->getText(), L"AUM_EntlassenBeschreibung") << "the dictionary has it";
  CAngestelltenBefehlsSammlung * sammlung = seite->getSeitenSammlung();
  ASSERT_NE(sammlung, nullptr);
  EXPECT_EQ(ufBildName(*sammlung->getHintergrund()), "aktionbackdrop.png");
  ASSERT_EQ(sammlung->getBefehle().size(), 1u);
  auto * entlassen = dynamic_cast<CAngestelltenBefehlEntlassen *>(sammlung->getBefehle().front());
  ASSERT_NE(entlassen, nullptr);
  EXPECT_EQ(CRechteck(entlassen->getKnopf()->getViewRechteck()), CRechteck(sammlung->getZellenRechteck(5, 1, 1, 1, false)));
  entferne(seite);
}

namespace
{
struct SAsArt
{
  std::function<CAngestellter &(CAngestelltenFensterSpiel &)> angestellter;
  std::function<AAngestelltenOberMenue *(CAngestellter *)> fenster;
  std::function<bool(IUnterView *)> istBefehle, istBeschaeftigt, istStatistik, istEntlassen;
  std::string portraet;
};
template <class T>
std::function<bool(IUnterView *)> asIst()
{
  return [](IUnterView * v) { return dynamic_cast<T *>(v) != nullptr; };
}
template <class T>
std::function<AAngestelltenOberMenue *(CAngestellter *)> asFenster()
{
  return [](CAngestellter * a) { return new T(a); };
}
} // namespace

// Every kind's window: its portrait, its four pages on the layout's "UnterMenue", only the command
// page shown for an idle member.
TEST_F(AngestelltenSeitenTest, FensterJederArt)
{
  const std::vector<SAsArt> arten = {
    {[](CAngestelltenFensterSpiel & s) -> CAngestellter & { return s.animateur(); }, asFenster<CAnimateurOberMenue>(),
     asIst<CAnimateurMenueBefehle>(), asIst<CAnimateurMenueIstBeschaeftigt>(), asIst<CAnimateurMenueStatistik>(),
     asIst<CAnimateurMenueEntlassen>(), "reiseleiter"},
    {[](CAngestelltenFensterSpiel & s) -> CAngestellter & { return s.bauarbeiter(); },
     asFenster<CBauarbeiterOberMenue>(), asIst<CBauarbeiterMenueBefehle>(), asIst<CBauarbeiterMenueIstBeschaeftigt>(),
     asIst<CBauarbeiterMenueStatistik>(), asIst<CBauarbeiterMenueEntlassen>(), "architekt"},
    {[](CAngestelltenFensterSpiel & s) -> CAngestellter & { return s.berater(); }, asFenster<CBeraterOberMenue>(),
     asIst<CBeraterMenueBefehle>(), asIst<CBeraterMenueIstBeschaeftigt>(), asIst<CBeraterMenueStatistik>(),
     asIst<CBeraterMenueEntlassen>(), "manager"},
    {[](CAngestelltenFensterSpiel & s) -> CAngestellter & { return s.spion(); }, asFenster<CSpionOberMenue>(),
     asIst<CSpionMenueBefehle>(), asIst<CSpionMenueIstBeschaeftigt>(), asIst<CSpionMenueStatistik>(),
     asIst<CSpionMenueEntlassen>(), "sicherheit"},
  };
  for (const SAsArt & art : arten)
  {
    CAngestellter & a = art.angestellter(spiel);
    AAngestelltenOberMenue * fenster = art.fenster(&a);
    spiel.wurzel().fuegeZu(fenster);
    SCOPED_TRACE(a.getTypNamen());
    EXPECT_EQ(ufBildName(fenster->getPortraetGrafik()), "portrait_gross.png");
    EXPECT_NE(fenster->getPortraetGrafik()->getGrafikDateiName().getName().find("/" + art.portraet + "/"),
              std::string::npos);
    IUnterView * befehle = fenster->getSeite(1);
    EXPECT_TRUE(art.istBefehle(befehle));
    EXPECT_EQ(befehle, fenster->getBefehlsMenue());
    EXPECT_TRUE(art.istBeschaeftigt(fenster->getIstBeschaeftigtMenue()));
    EXPECT_TRUE(art.istStatistik(fenster->getSeite(2)));
    EXPECT_TRUE(art.istEntlassen(fenster->getSeite(3)));
    const CRechteck unterMenue =
      ProzentToPixel(CRechteckeVerzeichnis().getRechteck("UnterMenue"), fenster->getBreite(), fenster->getHoehe());
    for (IUnterView * seite : {befehle, static_cast<IUnterView *>(fenster->getIstBeschaeftigtMenue()),
                               fenster->getSeite(2), fenster->getSeite(3)})
    {
      EXPECT_EQ(CRechteck(seite->getViewRechteck()), unterMenue);
      EXPECT_EQ(seite->istSichtbar(), seite == befehle) << "an idle member shows only his commands";
    }
    EXPECT_EQ(ufBildName(fenster->getZustandsIkon()), "ikon_warten.png");
    entferne(fenster);
  }
}

// The first tab follows the member's state: busy page while he acts, command page while he waits;
// with another tab chosen the swap shows neither.
TEST_F(AngestelltenSeitenTest, ErsterReiterFolgtDemZustand)
{
  CAngestellter & a = spiel.bauarbeiter();
  auto * fenster = new CBauarbeiterOberMenue(&a);
  spiel.wurzel().fuegeZu(fenster);
  AUnterMenue * befehle = fenster->getBefehlsMenue();
  AUnterMenue * beschaeftigt = fenster->getIstBeschaeftigtMenue();
  IUnterView * statistik = fenster->getSeite(2);

  CAsAngestelltenZugang::arbeitend(a, true);
  EXPECT_EQ(fenster->getSeite(1), befehle) << "until his state change is announced";
  CAsAngestelltenZugang::zustand(a);
  EXPECT_EQ(fenster->getSeite(1), beschaeftigt);
  EXPECT_TRUE(beschaeftigt->istSichtbar());
  EXPECT_FALSE(befehle->istSichtbar());
  EXPECT_EQ(ufBildName(fenster->getZustandsIkon()), "ikon_aktionen.png");

  fenster->selektiereSchalter(2);
  EXPECT_TRUE(statistik->istSichtbar());
  EXPECT_FALSE(beschaeftigt->istSichtbar());
  CAsAngestelltenZugang::arbeitend(a, false);
  CAsAngestelltenZugang::zustand(a);
  EXPECT_EQ(fenster->getSeite(1), befehle);
  EXPECT_FALSE(befehle->istSichtbar());
  EXPECT_FALSE(beschaeftigt->istSichtbar());
  EXPECT_TRUE(statistik->istSichtbar());
  EXPECT_EQ(ufBildName(fenster->getZustandsIkon()), "ikon_warten.png");
  fenster->selektiereSchalter(1);
  EXPECT_TRUE(befehle->istSichtbar());
  EXPECT_FALSE(statistik->istSichtbar());
  entferne(fenster);
}

// A builder's window names him and the field he stands on, and follows him there on the interface
// clock; on his way it says so; before he stands anywhere it names him alone. Other kinds keep their kind's name.
TEST_F(AngestelltenSeitenTest, BauarbeiterFensterNenntSeinenStandort)
{
  CBauarbeiter & a = dynamic_cast<CBauarbeiter &>(spiel.bauarbeiter());
  auto * fenster = new CBauarbeiterOberMenue(&a);
  spiel.wurzel().fuegeZu(fenster);
  const std::wstring name = CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(a));
  EXPECT_EQ(fenster->getUeberschrift()->getText(), name) << "not placed yet";

  CWegeGraphFusswegeAngestellte & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte();
  CGUITakt & takt = spiel.manager->getTaktManager();
  const auto feldText = [](const CKoordinate & k) {
    return L" \u00B7 Feld " + std::to_wstring(k.getSpalte()) + L"," + std::to_wstring(k.getZeile());
  };
  for (const CFloatVektor2D & ort : {CFloatVektor2D(300.0f, 300.0f), CFloatVektor2D(1200.0f, 900.0f)})
  {
    a.setAufenthaltsort(graph.erstelleKnoten(ort));
    const CKoordinate feld = a.getFeldKoordinate();
    for (std::uint32_t i = 0; i < AAngestelltenOberMenue::mcStandortTakt; ++i)
      takt.schritt();
    EXPECT_EQ(fenster->getUeberschrift()->getText(), name + feldText(feld));
  }
  // Sent off, he is on his way at once: the heading says so, as the icon does, until he stands again.
  a.setZiel(CKoordinate(60, 60));
  CAsAngestelltenZugang::zustand(a);
  EXPECT_EQ(fenster->getUeberschrift()->getText(), name + L" \u00B7 unterwegs");
  EXPECT_EQ(ufBildName(fenster->getZustandsIkon()), "ikon_unterwegs.png");
  a.setZiel(static_cast<const CWegeKnoten &>(a.getTatsaechlichenAufenthaltsort())); // arrived
  for (std::uint32_t i = 0; i < AAngestelltenOberMenue::mcStandortTakt; ++i)
    takt.schritt();
  EXPECT_EQ(fenster->getUeberschrift()->getText(), name + feldText(a.getFeldKoordinate()));
  entferne(fenster);

  CAngestellter & berater = spiel.berater();
  berater.setAufenthaltsort(graph.erstelleKnoten(CFloatVektor2D(300.0f, 300.0f)));
  auto * anderes = new CBeraterOberMenue(&berater);
  spiel.wurzel().fuegeZu(anderes);
  EXPECT_EQ(anderes->getUeberschrift()->getText(), ufText(berater.getTypNamen().c_str()));
  entferne(anderes);
}

// The player tells his staff apart by their numbers in his own hiring order, kind by kind: another
// player's hires before and between his change nothing of them, and his builder's window and the
// refusals of the builder's orders name him so. A member no player employs keeps his identity.
TEST_F(AngestelltenSeitenTest, EigeneAngestellteHeissenNachIhrerEinstellung)
{
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(11);
  ASSERT_NE(gegner, nullptr);
  IWegeSystem & wege = AWegeSystemKlient::getWegeSystem();
  const auto fremder = [&](auto & fabrik) -> CAngestellter & {
    auto & a = *fabrik.produziere(*fabrik.getPrototypListe().front());
    a.setArbeitgeber(gegner);
    gegner->getAngestelltenPool()->fuegeAngestelltenZu(&a);
    return a;
  };
  CAngestellter & erster = fremder(wege.getBauarbeiterFabrik());
  fremder(wege.getBeraterFabrik());
  CAngestellter & b1 = spiel.bauarbeiter();
  fremder(wege.getBauarbeiterFabrik());
  CAngestellter & r1 = spiel.berater();
  CAngestellter & b2 = spiel.bauarbeiter();
  CAngestellter & ohne = spiel.bauarbeiter(false);
  struct SFall
  {
    const CAngestellter * wer;
    std::string name;
  };
  for (const SFall & fall : {SFall{&b1, "Bauarbeiter #1"}, SFall{&b2, "Bauarbeiter #2"}, SFall{&r1, "Berater #1"},
                             SFall{&erster, "Bauarbeiter #1"},
                             SFall{&ohne, "Bauarbeiter " + dynamic_cast<CBauarbeiter &>(ohne).getBauarbeiterID().getText()}})
    EXPECT_EQ(CSpielAnsicht::getAnzeigeName(*fall.wer), fall.name);
  EXPECT_EQ(CSpielAnsicht::nenneAngestellten(L"Der Bauarbeiter kann nicht hin", &b2), L"Bauarbeiter #2 kann nicht hin");
  auto * fenster = new CBauarbeiterOberMenue(&b2);
  spiel.wurzel().fuegeZu(fenster);
  EXPECT_EQ(fenster->getUeberschrift()->getText(), L"Bauarbeiter #2");
  entferne(fenster);
  CNetzwerkSpieler::deleteNetzwerkSpieler(11);
}
