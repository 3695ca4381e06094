// The staff command pages on a game of the shipped data: the heading, the button grid, the command
// pages of entertainers, advisors and spies, the builder's nine pages and how every page follows its
// staff member and the game view's info mode.

#include "gui/windows/tests/AngestelltenBefehleTestHilfen.h"

#include "foundation/tests/TestOrdner.h"
#include "foundation/CHelfer.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "gui/windows/CAngestelltenBefehlBaumEntfernen.h"
#include "gui/windows/CAngestelltenBefehlBaumPflanzen.h"
#include "gui/windows/CAngestelltenBefehlBuschPflanzen.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlLandHeben.h"
#include "gui/windows/CAngestelltenBefehlLandSenken.h"
#include "gui/windows/CAngestelltenBefehlPalmePflanzen.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuErdeAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuFelsAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuGrasAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuStrandAendern.h"
#include "gui/windows/CAngestelltenBefehlUntergrundZuTopStrandAendern.h"
#include "gui/windows/CAnimateurMenueBefehle.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/CBeraterMenueBefehle.h"
#include "gui/windows/CSpionMenueBefehle.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CBodenAnforderung.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct CAmAnimateurSeite : CAnimateurMenueBefehle
{
  using CAnimateurMenueBefehle::CAnimateurMenueBefehle;
  using AAngestelltenMenue::getViewRechteck;
};

// What a command shows: its tooltip key and its cell (column, row) on a page of nine by four.
struct SAmKnopf
{
  std::string schluessel;
  int spalte, zeile;
  bool operator==(const SAmKnopf &) const = default;
};
std::ostream & operator<<(std::ostream & aus, const SAmKnopf & k)
{
  return aus << k.schluessel << "(" << k.spalte << "," << k.zeile << ")";
}

template <class TBefehl>
bool amIst(IAngestelltenBefehl * befehl)
{
  return dynamic_cast<TBefehl *>(befehl) != nullptr;
}

// The named command class of each land tool.
const std::map<TSpielansichtsModus, bool (*)(IAngestelltenBefehl *)> amLandBefehlsKlasse{
  {SAM_LandHeben, &amIst<CAngestelltenBefehlLandHeben>},
  {SAM_LandSenken, &amIst<CAngestelltenBefehlLandSenken>},
  {SAM_UntergrundZuGras, &amIst<CAngestelltenBefehlUntergrundZuGrasAendern>},
  {SAM_UntergrundZuErde, &amIst<CAngestelltenBefehlUntergrundZuErdeAendern>},
  {SAM_UntergrundZuStrand, &amIst<CAngestelltenBefehlUntergrundZuStrandAendern>},
  {SAM_UntergrundZuTopStrand, &amIst<CAngestelltenBefehlUntergrundZuTopStrandAendern>},
  {SAM_UntergrundZuFels, &amIst<CAngestelltenBefehlUntergrundZuFelsAendern>},
  {SAM_BaumPflanzen, &amIst<CAngestelltenBefehlBaumPflanzen>},
  {SAM_PalmePflanzen, &amIst<CAngestelltenBefehlPalmePflanzen>},
  {SAM_BuschPflanzen, &amIst<CAngestelltenBefehlBuschPflanzen>},
  {SAM_BaumEntfernen, &amIst<CAngestelltenBefehlBaumEntfernen>},
};

CTView & amControl(IAngestelltenBefehl * befehl)
{
  if (auto * r = dynamic_cast<AAngestelltenBefehlMitRadioSchalter *>(befehl))
    return *r->getRadioSchalter();
  return *dynamic_cast<AAngestelltenBefehlMitKnopf &>(*befehl).getKnopf();
}

// The commands of a page in placement order; the cell is read back from the control's rectangle.
std::vector<SAmKnopf> amKnoepfe(CAngestelltenBefehlsSammlung * seite)
{
  std::vector<SAmKnopf> knoepfe;
  if (seite == nullptr)
    return knoepfe;
  const int breite = seite->getRadioGruppe()->getBreite() / seite->getAnzahlSpalten();
  const int hoehe = seite->getRadioGruppe()->getHoehe() / seite->getAnzahlZeilen();
  for (IAngestelltenBefehl * befehl : seite->getBefehle())
  {
    CTView & c = amControl(befehl);
    knoepfe.push_back({c.getViewRechteck().getName(), (c.getPositionX() + breite / 2) / breite,
                       (c.getPositionY() + hoehe / 2) / hoehe});
  }
  return knoepfe;
}

class AngestelltenMenueTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(spiel.gestartet); }
  ~AngestelltenMenueTest() override
  {
    if (mpWeltVorher != nullptr)
    {
      ASimulationsParameterKlient::getSimulationsParameter().setUrlaubsWelt(mpWeltVorher);
      CDateiName::setWeltenPfad("");
    }
  }

  void tiefsee()
  {
    welt("TiefseeWelt");
    ASSERT_TRUE(ASimulationsParameterKlient::getUrlaubsWelt()->istTiefseeWelt());
  }
  void welt(const std::string & name)
  {
    ASimulationsParameter & parameter = ASimulationsParameterKlient::getSimulationsParameter();
    if (mpWeltVorher == nullptr)
      mpWeltVorher = parameter.getUrlaubsWelt()->clone();
    parameter.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(name));
  }
  TSpielansichtsModus modus() { return spiel.zustand->getSpielMenueModus()->getSpielAnsichtsModus(); }
  void entferne(CTView * seite) { spiel.wurzel().entferne(seite); }

  CAngestelltenFensterSpiel spiel;

private:
  IUrlaubsWelt * mpWeltVorher = nullptr;
};
} // namespace

TEST_F(AngestelltenMenueTest, UeberschriftUndGitter)
{
  CAngestellter & a = spiel.animateur();
  auto * seite = spiel.neueSeite<CAmAnimateurSeite>(a);
  const std::wstring art = ufText(a.getTypNamen().c_str());
  const std::wstring zustand = ufText(a.getZustandsBeschreibung().c_str());
  EXPECT_EQ(seite->getUeberschrift()->getText(), art + ufText(", Arbeitgeber: ") +
                                                   CWText(spiel.lokal().getNamen()).getText() + L", " + zustand)
    << "the player's name and the comma stand untranslated";
  EXPECT_EQ(CRechteck(seite->getUeberschrift()->getViewRechteck()), CRechteck(0, 0, 720, 60));

  const struct
  {
    int s, z, b, h;
    CRechteck pixel;
  } zellen[] = {{0, 0, 1, 1, {72, 100, 64, 65}}, {2, 1, 1, 1, {200, 165, 64, 65}}, {0, 0, 9, 4, {72, 100, 576, 260}}};
  for (const auto & z : zellen)
    EXPECT_EQ(CRechteck(seite->getViewRechteck(z.s, z.z, z.b, z.h)), z.pixel) << z.s << "," << z.z;
  EXPECT_EQ(CRechteck(seite->getAktiveBefehlsSammlung()->getRadioGruppe()->getViewRechteck()),
            CRechteck(72, 100, 576, 260));

  CAngestellter & arbeitslos = spiel.animateur(false);
  auto * ohne = spiel.neueSeite<CAnimateurMenueBefehle>(arbeitslos);
  EXPECT_EQ(ohne->getUeberschrift()->getText(), ufText("Einer der arbeitslosen ") + art + L", " + zustand);
  entferne(ohne);
  entferne(seite);
}

TEST_F(AngestelltenMenueTest, BefehlsSeitenDerAnimateureBeraterUndSpione)
{
  using K = std::vector<SAmKnopf>;
  auto * animateur = spiel.neueSeite<CAnimateurMenueBefehle>(spiel.animateur());
  EXPECT_EQ(amKnoepfe(animateur->getHauptBefehlsSammlung()),
            (K{{"AnBef_HungerErhoehen", 0, 0}, {"AnBef_SportErhoehen", 1, 0}, {"AnBef_SpassErhoehen", 3, 0},
               {"AnBef_AbenteuerErhoehen", 4, 0}, {"AnBef_ErholungErhoehen", 2, 0}, {"AnBef_HungerSenken", 0, 1},
               {"AnBef_SportSenken", 1, 1}, {"AnBef_SpassSenken", 3, 1}, {"AnBef_AbenteuerSenken", 4, 1},
               {"AnBef_ErholungSenken", 2, 1}}));
  EXPECT_EQ(animateur->getAktiveBefehlsSammlung(), animateur->getHauptBefehlsSammlung());
  auto * berater = spiel.neueSeite<CBeraterMenueBefehle>(spiel.berater());
  EXPECT_EQ(amKnoepfe(berater->getHauptBefehlsSammlung()),
            (K{{"AnBef_PreisNiveauHeben", 0, 1}, {"AnBef_PreisNiveauSenken", 1, 1}, {"AnBef_GebaeudeStillegen", 4, 1},
               {"AnBef_StillegenAufheben", 3, 1}, {"AnBef_WerbungAllgemein", 0, 0}, {"AnBef_WerbungFamilie", 1, 0},
               {"AnBef_WerbungKultur", 2, 0}, {"AnBef_WerbungSzene", 3, 0}, {"AnBef_WerbungFitness", 4, 0}}));
  const K spionStrand{{"AnBef_GebaeudeWegbomben", 0, 0},       {"AnBef_GebaeudeAusspionieren", 1, 0},
                      {"AnBef_AngestelltenAusschalten", 2, 0},  {"AnBef_SpionVerjagen", 3, 0},
                      {"AnBef_WanderbaustelleErrichten", 1, 1}, {"AnBef_UrlauberVerschrecken", 2, 1},
                      {"AnBef_SabotageBeheben", 3, 1}};
  auto * spion = spiel.neueSeite<CSpionMenueBefehle>(spiel.spion());
  EXPECT_EQ(amKnoepfe(spion->getHauptBefehlsSammlung()), spionStrand);

  // An unemployed member's page has no kind commands, and destroying it recycles nothing more.
  const int produkte = spiel.fabrik->getAnzahlProdukte();
  for (CAngestellter * arbeitslos : {&spiel.animateur(false), &spiel.berater(false), &spiel.spion(false)})
  {
    AAngestelltenMenue * seite = nullptr;
    if (arbeitslos->istAnimateur())
      seite = spiel.neueSeite<CAnimateurMenueBefehle>(*arbeitslos);
    else if (arbeitslos->istBerater())
      seite = spiel.neueSeite<CBeraterMenueBefehle>(*arbeitslos);
    else
      seite = spiel.neueSeite<CSpionMenueBefehle>(*arbeitslos);
    EXPECT_EQ(seite->getHauptBefehlsSammlung(), nullptr) << arbeitslos->getTypNamen();
    EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), produkte + 1) << "only the general collection";
    entferne(seite);
    EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), produkte);
  }
  entferne(spion);

  // In the deep sea the lock sabotage takes the moving site's place.
  tiefsee();
  auto * tief = spiel.neueSeite<CSpionMenueBefehle>(spiel.spion());
  K spionTief = spionStrand;
  spionTief.erase(spionTief.begin() + 4);
  spionTief.push_back({"AnBef_SchleuseSabotieren", 1, 1});
  EXPECT_EQ(amKnoepfe(tief->getHauptBefehlsSammlung()), spionTief);
  entferne(tief);
  entferne(berater);
  entferne(animateur);
}

// Every setting of the info mode, also when it is set already, releases the page's selected switch;
// any other mode does not.
TEST_F(AngestelltenMenueTest, InfoModusLoestDieAuswahl)
{
  auto * seite = spiel.neueSeite<CBeraterMenueBefehle>(spiel.berater());
  CRadioSchalter & werbung =
    *dynamic_cast<AAngestelltenBefehlWerkzeug &>(*seite->getHauptBefehlsSammlung()->getBefehle().back()).getRadioSchalter();
  spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
  werbung.setSchaltZustand(true);
  ASSERT_EQ(modus(), SAM_WerbungFitness);
  spiel.zustand->setSpielAnsichtsModus(SAM_StrasseBauen, nullptr);
  EXPECT_TRUE(werbung.getSchaltZustand());
  spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
  EXPECT_FALSE(werbung.getSchaltZustand());
  werbung.setSchaltZustand(true);
  spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
  spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
  EXPECT_FALSE(werbung.getSchaltZustand());
  entferne(seite);
}

// The employer change of its own member renews the heading and the general collection and drops the
// game view into the info mode; another member's change does nothing; after the first destruction of
// any staff member the page stops listening to both.
TEST_F(AngestelltenMenueTest, ArbeitgeberWechselUndZerstoerung)
{
  CAngestellter & a = spiel.animateur();
  CAngestellter & anderer = spiel.animateur();
  auto * seite = spiel.neueSeite<CAnimateurMenueBefehle>(a);
  const std::wstring vorher = seite->getUeberschrift()->getText();
  spiel.zustand->setSpielAnsichtsModus(SAM_HungerErhoehen, nullptr);

  anderer.setArbeitgeber(nullptr);
  EXPECT_EQ(seite->getUeberschrift()->getText(), vorher);
  EXPECT_EQ(modus(), SAM_HungerErhoehen);

  a.setArbeitgeber(nullptr);
  EXPECT_NE(seite->getUeberschrift()->getText().find(ufText("Einer der arbeitslosen ")), std::wstring::npos);
  EXPECT_EQ(modus(), SAM_Info);
  EXPECT_NE(seite->getAllgemeineBefehlsSammlung(), nullptr);
  EXPECT_EQ(seite->getAktiveBefehlsSammlung(), seite->getAllgemeineBefehlsSammlung()) << "the general one is active again";
  EXPECT_NE(seite->getHauptBefehlsSammlung(), nullptr) << "the kind's commands stay until the window closes";

  CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  auto & weg = dynamic_cast<CBauarbeiter &>(spiel.bauarbeiter(false));
  fabrik.recycle(&weg);
  const std::wstring danach = seite->getUeberschrift()->getText();
  spiel.zustand->setSpielAnsichtsModus(SAM_HungerErhoehen, nullptr);
  a.setArbeitgeber(&spiel.lokal());
  EXPECT_EQ(seite->getUeberschrift()->getText(), danach) << "no longer listening";
  EXPECT_EQ(modus(), SAM_HungerErhoehen);
  entferne(seite);
}

namespace
{
CAngestelltenBefehlEreignisFeuern * amSeitenKnopf(CAngestelltenBefehlsSammlung * seite, const std::string & schluessel)
{
  for (IAngestelltenBefehl * befehl : seite->getBefehle())
    if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl))
      if (k->getKnopf()->getViewRechteck().getName() == schluessel)
        return k;
  return nullptr;
}
} // namespace

// The main page opens the others; forward and back run through pages 1 to 8 in a ring, leave returns
// to the main page; after every switch exactly one page is alive.
TEST_F(AngestelltenMenueTest, BauarbeiterSeitenImRing)
{
  using K = std::vector<SAmKnopf>;
  auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
  ASSERT_EQ(menue->getAktuelleSeite(), 0);
  EXPECT_EQ(menue->getAnzahlSeitenEintraege(), 10);
  EXPECT_EQ(amKnoepfe(menue->getAktuelleSeitenSammlung()),
            (K{{"AnBef_Hotels", 0, 0}, {"AnBef_Restaurantes", 1, 0}, {"AnBef_Erholung", 3, 0}, {"AnBef_Spass", 4, 0},
               {"AnBef_Sport", 2, 0}, {"AnBef_Abenteuer", 5, 0}, {"AnBef_Infrastruktur", 6, 0},
               {"AnBef_Terrain", 1, 1}}));
  const std::map<std::string, int> ziele = {{"AnBef_Hotels", 1},      {"AnBef_Restaurantes", 2}, {"AnBef_Erholung", 4},
                                            {"AnBef_Spass", 5},       {"AnBef_Sport", 3},        {"AnBef_Abenteuer", 6},
                                            {"AnBef_Infrastruktur", 7}, {"AnBef_Terrain", 8}};
  for (const auto & [schluessel, ziel] : ziele)
    EXPECT_EQ(amSeitenKnopf(menue->getAktuelleSeitenSammlung(), schluessel)->getWert(), ziel) << schluessel;

  auto einSeitenLeben = [&] {
    CAngestelltenBefehlsSammlung * s = menue->getAktuelleSeitenSammlung();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), 2 + static_cast<int>(s->getBefehle().size()))
      << "the general collection and the current page with its commands";
    EXPECT_TRUE(s->getRadioGruppe()->istSichtbar());
  };
  auto drueckeSeitenKnopf = [&](const char * schluessel) {
    CAngestelltenBefehlEreignisFeuern * k = amSeitenKnopf(menue->getAktuelleSeitenSammlung(), schluessel);
    ASSERT_NE(k, nullptr) << schluessel;
    spiel.druecke(*k->getKnopf());
    einSeitenLeben();
  };
  drueckeSeitenKnopf("AnBef_Hotels");
  ASSERT_EQ(menue->getAktuelleSeite(), 1);
  K rahmen{{"AnBef_Verlassen", 5, 2}, {"AnBef_MenueVor", 4, 2}, {"AnBef_MenueZurueck", 3, 2}, {"AnBef_FusswegBauen", 2, 2}};
  K anfang = amKnoepfe(menue->getAktuelleSeitenSammlung());
  anfang.resize(4);
  EXPECT_EQ(anfang, rahmen);

  std::vector<int> vor;
  for (int i = 0; i < 8; ++i)
  {
    drueckeSeitenKnopf("AnBef_MenueVor");
    vor.push_back(menue->getAktuelleSeite());
  }
  EXPECT_EQ(vor, (std::vector<int>{2, 4, 5, 3, 6, 7, 8, 1}));
  std::vector<int> zurueck;
  for (int i = 0; i < 8; ++i)
  {
    drueckeSeitenKnopf("AnBef_MenueZurueck");
    zurueck.push_back(menue->getAktuelleSeite());
  }
  EXPECT_EQ(zurueck, (std::vector<int>{8, 7, 6, 3, 5, 4, 2, 1}));
  drueckeSeitenKnopf("AnBef_Verlassen");
  EXPECT_EQ(menue->getAktuelleSeite(), 0);

  // The info mode releases the current page's selection.
  drueckeSeitenKnopf("AnBef_Terrain");
  auto & heben = dynamic_cast<AAngestelltenBefehlWerkzeug &>(*menue->getAktuelleSeitenSammlung()->getBefehle().back());
  heben.getRadioSchalter()->setSchaltZustand(true);
  spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
  EXPECT_FALSE(heben.getRadioSchalter()->getSchaltZustand());

  entferne(menue);
  EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), 0);

  auto * arbeitslos = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter(false));
  EXPECT_EQ(arbeitslos->getAktuelleSeite(), CBauarbeiterMenueBefehle::mcKeineSeite);
  EXPECT_EQ(arbeitslos->getAktuelleSeitenSammlung(), nullptr);
  spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
  entferne(arbeitslos);
}

// The infrastructure and terrain pages with and without the editor flag, in and outside the deep
// sea; the building pages fill columns of two, a new comfort class starting a new column.
TEST_F(AngestelltenMenueTest, BauarbeiterSeitenInhalt)
{
  auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
  auto gehe = [&](const char * schluessel) {
    spiel.druecke(*amSeitenKnopf(menue->getAktuelleSeitenSammlung(), schluessel)->getKnopf());
  };
  auto schluessel = [&] {
    std::vector<std::string> liste;
    for (const SAmKnopf & k : amKnoepfe(menue->getAktuelleSeitenSammlung()))
      liste.push_back(k.schluessel);
    return std::vector<std::string>(liste.begin() + 4, liste.end()); // without the frame
  };
  using S = std::vector<std::string>;
  gehe("AnBef_Infrastruktur");
  EXPECT_EQ(schluessel(), (S{"AnBef_GebaeudeBauen", "AnBef_StrasseBauen", "AnBef_FusswegBauen", "AnBef_Abreissen",
                             "AnBef_BauenFortsetzen"}));
  gehe("AnBef_MenueVor");
  EXPECT_EQ(schluessel(), (S{"AnBef_LandHeben", "AnBef_LandSenken", "AnBef_UntergrundZuGrasAendern",
                             "AnBef_UntergrundZuErdeAendern", "AnBef_UntergrundZuStrandAendern", "AnBef_BaumPflanzen",
                             "AnBef_PalmePflanzen", "AnBef_BaumEntfernen"}));
  {
    CAbEditor editor;
    gehe("AnBef_MenueZurueck");
    const S infra = schluessel();
    const CGebaeudeFabrik & typen = ASimulationsKlientExtern::getGebaeudeFabrikConst();
    std::size_t erwartet = 6; // the map road joins in the editor, and the airport and the park tower if they exist
    for (const CGebaeudeTyp * typ : typen.getPrototypListe())
      if (typ->istFlughafen() || typ->istNationalParkTurm())
        ++erwartet;
    EXPECT_EQ(infra.size(), std::min<std::size_t>(erwartet, 8));
    EXPECT_EQ(infra[infra.size() - 3], "AnBef_KartenStrassenBauen");
    gehe("AnBef_MenueVor");
    const std::vector<SAmKnopf> terrain = amKnoepfe(menue->getAktuelleSeitenSammlung());
    EXPECT_EQ(terrain[9], (SAmKnopf{"AnBef_UntergrundZuTopStrandAendern", 3, 0}));
    EXPECT_EQ(terrain[10], (SAmKnopf{"AnBef_UntergrundZuFelsAendern", 4, 0}));
    EXPECT_EQ(terrain.back(), (SAmKnopf{"AnBef_BuschPflanzen", 3, 1}));
  }
  tiefsee();
  gehe("AnBef_MenueZurueck");
  EXPECT_EQ(schluessel()[1], "AnBef_SchleuseBauen") << "the lock only in the deep sea";

  // Hotels: columns of two from (0, 0); a new comfort class starts a new column unless the current is
  // empty; at most six columns.
  gehe("AnBef_Verlassen");
  gehe("AnBef_Hotels");
  std::vector<const CGebaeudeTyp *> hotels;
  for (const CGebaeudeTyp * typ : ASimulationsKlientExtern::getGebaeudeFabrikConst().getPrototypListe())
    if (typ->istHotel())
      hotels.push_back(typ);
  std::vector<SAmKnopf> knoepfe = amKnoepfe(menue->getAktuelleSeitenSammlung());
  knoepfe.erase(knoepfe.begin(), knoepfe.begin() + 4);
  ASSERT_FALSE(knoepfe.empty());
  EXPECT_LE(knoepfe.size(), 12u);
  int spalte = 0, zeile = 0;
  for (std::size_t i = 0; i < knoepfe.size(); ++i)
  {
    if (i > 0 && hotels[i]->getKomfortKlasse() != hotels[i - 1]->getKomfortKlasse() && zeile != 0)
    {
      ++spalte;
      zeile = 0;
    }
    EXPECT_EQ(knoepfe[i], (SAmKnopf{"AnBef_GebaeudeBauen", spalte, zeile})) << hotels[i]->getName();
    if (++zeile == 2)
    {
      zeile = 0;
      ++spalte;
    }
  }
  entferne(menue);
}

// Every dark building button on the six kind pages tells the player why, whatever the account: the
// money it lacks or the building it needs first; a lit one says how many he owns. Walked at three
// balances, so that some types are out of reach for the money, some for a building, some for both.
TEST_F(AngestelltenMenueTest, BauarbeiterSeitenJederDunkleKnopfNenntDenGrund)
{
  auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
  const std::wstring geld = ufText("Sie benoetigen zunaechst mehr Geld!");
  const std::wstring zuerst = ufText("Sie benoetigen zunaechst:");
  const std::wstring besitz = ufText("Sie besitzen");
  int dunkel = 0;
  for (int saldo : {0, 3000, 1000000})
  {
    spiel.lokal().getKonto().setStartGeld(saldo);
    for (const char * art : {"AnBef_Hotels", "AnBef_Restaurantes", "AnBef_Sport", "AnBef_Erholung", "AnBef_Spass",
                             "AnBef_Abenteuer"})
    {
      spiel.druecke(*amSeitenKnopf(menue->getAktuelleSeitenSammlung(), art)->getKnopf());
      for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
      {
        auto * bauen = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl);
        if (bauen == nullptr)
          continue;
        CRadioSchalter & knopf = *bauen->getRadioSchalter();
        const std::wstring grund = knopf.getToolTipParameter4();
        const std::string was = std::string(art) + " " + std::to_string(saldo) + " " + bauen->getGebaeudeTyp().getName();
        if (knopf.istAusgegraut())
        {
          ++dunkel;
          const bool fuersGeld = bauen->getGebaeudeTyp().getBauPreis() > saldo;
          if (grund.find(zuerst) != std::wstring::npos)
            EXPECT_FALSE(bauen->getGebaeudeTyp().getErstBaubarWennGebaeudeVorhandenListe().empty()) << was;
          else
            EXPECT_TRUE(fuersGeld && grund.find(geld) != std::wstring::npos) << was << ": dark without a reason";
        }
        else
          EXPECT_NE(grund.find(besitz), std::wstring::npos) << was;
        EXPECT_NE(knopf.getToolTipText().find(grund), std::wstring::npos) << was << ": the reason is in the tooltip";
      }
      spiel.druecke(*amSeitenKnopf(menue->getAktuelleSeitenSammlung(), "AnBef_Verlassen")->getKnopf());
    }
  }
  EXPECT_GT(dunkel, 0);
  entferne(menue);
}

// The land page offers the game view's land tools as the view's list describes them, in its order:
// each button the tool's named command, with the entry's picture, tooltip and price, choosing the
// entry's tool, and the editor's tools only in the editor. The page is compared with the list itself, so a tool added to
// the list must show here too, and the view's walk over the list tests it.
TEST_F(AngestelltenMenueTest, BauarbeiterGelaendeSeiteAusDerListeDerLandWerkzeuge)
{
  for (const bool editieren : {false, true})
  {
    SCOPED_TRACE(editieren ? "editor" : "game");
    std::optional<CAbEditor> editor;
    if (editieren)
      editor.emplace();
    auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
    spiel.druecke(*amSeitenKnopf(menue->getAktuelleSeitenSammlung(), "AnBef_Terrain")->getKnopf());
    ASSERT_EQ(menue->getAktuelleSeite(), 8);
    std::vector<IAngestelltenBefehl *> befehle(menue->getAktuelleSeitenSammlung()->getBefehle().begin(),
                                               menue->getAktuelleSeitenSammlung()->getBefehle().end());
    ASSERT_GE(befehle.size(), 4u);
    befehle.erase(befehle.begin(), befehle.begin() + 4); // the frame
    std::vector<const CSpielAnsicht::SLandWerkzeug *> erwartet;
    for (const CSpielAnsicht::SLandWerkzeug & w : CSpielAnsicht::getLandWerkzeuge())
      if (editieren || !w.nurZumEditieren)
        erwartet.push_back(&w);
    ASSERT_EQ(befehle.size(), erwartet.size());
    for (std::size_t i = 0; i < befehle.size(); ++i)
    {
      const CSpielAnsicht::SLandWerkzeug & w = *erwartet[i];
      SCOPED_TRACE(w.name);
      const auto klasse = amLandBefehlsKlasse.find(w.modus);
      ASSERT_NE(klasse, amLandBefehlsKlasse.end()) << "a land tool without its named command";
      EXPECT_TRUE(klasse->second(befehle[i])) << "the button is the tool's named command";
      EXPECT_NE(dynamic_cast<KUntergrund *>(befehle[i]), nullptr) << "with the ground prices";
      auto * werkzeug = dynamic_cast<AAngestelltenBefehlWerkzeug *>(befehle[i]);
      ASSERT_NE(werkzeug, nullptr);
      EXPECT_EQ(werkzeug->getModus(), w.modus);
      CRadioSchalter & schalter = *werkzeug->getRadioSchalter();
      EXPECT_TRUE(schalter.istSichtbar());
      EXPECT_EQ(schalter.getViewRechteck().getName(), std::string("AnBef_") + w.name);
      EXPECT_EQ(schalter.getToolTipParameter1(), Int2Geld(w.preis != nullptr ? w.preis->get() : 0));
      const std::string bild = w.bild;
      EXPECT_EQ(abBild(schalter), bild.substr(bild.find_last_of('/') + 1));
      schalter.setSchaltZustand(true);
      EXPECT_EQ(modus(), w.modus) << "its button chooses the tool";
    }
    spiel.zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
    entferne(menue);
  }
}

// The second planting tool plants the setting's own kind (palms on the beach, baobabs and acacias
// in the savanna, seaweed and corals in the deep sea), and the dictionary has one word for it in
// every setting: its button names no palm, only its price.
TEST_F(AngestelltenMenueTest, PflanzKnopfNenntKeinePalmeWoKeineWaechst)
{
  for (const char * name : {"StrandWelt", "SafariWelt", "TiefseeWelt"})
  {
    SCOPED_TRACE(name);
    welt(name);
    auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
    spiel.druecke(*amSeitenKnopf(menue->getAktuelleSeitenSammlung(), "AnBef_Terrain")->getKnopf());
    CRadioSchalter * schalter = nullptr;
    for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
      if (auto * werkzeug = dynamic_cast<AAngestelltenBefehlWerkzeug *>(befehl))
        if (werkzeug->getModus() == SAM_PalmePflanzen)
          schalter = werkzeug->getRadioSchalter();
    ASSERT_NE(schalter, nullptr);
    const std::wstring text = schalter->getToolTipText();
    const std::wstring preis = CWText(Int2Geld(KAbPreise::mcPreisPalme.get())).getText();
    EXPECT_EQ(text, CWText("Heimische Gew\xE4" "chse pflanzen (").getText() + preis +
                      CWText(" je Gew\xE4" "chs)").getText())
      << CHelfer::wstring2string(text);
    EXPECT_EQ(text.find(L"Palme"), std::wstring::npos);
    entferne(menue);
  }
}

// Each land tool's button says what it does in the setting played: under the sea the grass tool
// plants seagrass and the tree tools plant and clear seaweed and corals; the beach and the savanna
// keep the land's words. A ground tool's words are the ones the building refusals name it by.
TEST_F(AngestelltenMenueTest, LandWerkzeugeSprechenDieWorteIhrerWelt)
{
  struct SFall
  {
    TSpielansichtsModus modus;
    const char * land;    // the beach's and the savanna's words, before the price
    const char * tiefsee; // the deep sea's
  };
  const SFall faelle[] = {
    {SAM_LandHeben, "Land heben", "Land heben"},
    {SAM_UntergrundZuGras, "Gras s\xE4" "en", "Seegras pflanzen"},
    {SAM_UntergrundZuErde, "Erde aufsch\xFCtten", "Meeresgrund aufsch\xFCtten"},
    {SAM_UntergrundZuStrand, "Sand aufsch\xFCtten", "Meeressand aufsch\xFCtten"},
    {SAM_UntergrundZuTopStrand, "Feinen Sand aufsch\xFCtten", "Riffsand aufsch\xFCtten"},
    {SAM_UntergrundZuFels, "Fels setzen", "Meeresfels setzen"},
    {SAM_BaumPflanzen, "B\xE4ume pflanzen", "Tang und Korallen pflanzen"},
    {SAM_PalmePflanzen, "Heimische Gew\xE4" "chse pflanzen", "Heimische Gew\xE4" "chse pflanzen"},
    {SAM_BuschPflanzen, "B\xFCsche pflanzen", "Kleine Korallen pflanzen"},
    {SAM_BaumEntfernen, "B\xE4ume f\xE4llen", "Meeresgew\xE4" "chse entfernen"},
  };
  struct KBoden : KUntergrund
  {
    using KUntergrund::mcUA_Erde;
    using KUntergrund::mcUA_Gras;
    using KUntergrund::mcUA_Strand;
  };
  const std::map<TSpielansichtsModus, unsigned int> boden{
    {SAM_UntergrundZuGras, KBoden::mcUA_Gras},
    {SAM_UntergrundZuErde, KBoden::mcUA_Erde},
    {SAM_UntergrundZuStrand, KBoden::mcUA_Strand}};
  CAbEditor editor; // every land tool on the page
  for (const char * name : {"StrandWelt", "SafariWelt", "TiefseeWelt"})
  {
    SCOPED_TRACE(name);
    welt(name);
    const bool tiefsee = std::string(name) == "TiefseeWelt";
    auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
    spiel.druecke(*amSeitenKnopf(menue->getAktuelleSeitenSammlung(), "AnBef_Terrain")->getKnopf());
    std::map<TSpielansichtsModus, std::wstring> texte;
    for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
      if (auto * werkzeug = dynamic_cast<AAngestelltenBefehlWerkzeug *>(befehl))
        texte[werkzeug->getModus()] = werkzeug->getRadioSchalter()->getToolTipText();
    for (const SFall & fall : faelle)
    {
      SCOPED_TRACE(static_cast<int>(fall.modus));
      ASSERT_EQ(texte.count(fall.modus), 1u);
      const std::wstring & text = texte[fall.modus];
      const std::wstring worte = CWText(tiefsee ? fall.tiefsee : fall.land).getText();
      EXPECT_EQ(text.substr(0, text.find(L" (")), worte) << CHelfer::wstring2string(text);
      EXPECT_NE(text.find(L" ("), std::wstring::npos) << "with its price";
      if (const auto art = boden.find(fall.modus); art != boden.end())
      {
        EXPECT_EQ(worte, CWText(CBodenAnforderung::getWerkzeug(art->second)).getText());
      }
      if (tiefsee)
      {
        for (const wchar_t * land : {L"Gras s", L"Baum", L"B\u00E4ume", L"Erde", L"Busch"})
          EXPECT_EQ(text.find(land), std::wstring::npos) << CHelfer::wstring2string(text);
      }
    }
    entferne(menue);
  }
}

// No two commands of a page of the builder's window share a cell on the shipped constants file, in the
// editor or not, in the deep sea or not: a command in another's cell would hide it from the player. The
// built-in layout (which stacks the ground commands in one cell) still opens every page.
TEST_F(AngestelltenMenueTest, BauarbeiterSeitenOhneGeteilteZellen)
{
  const auto pruefeSeiten = [&](const std::string & wie) {
    auto * menue = spiel.neueSeite<CBauarbeiterMenueBefehle>(spiel.bauarbeiter());
    const auto ohneGeteilteZellen = [&](const std::string & seite) {
      if (wie.starts_with("built-in"))
        return;
      std::map<std::pair<int, int>, std::string> belegt;
      for (const SAmKnopf & k : amKnoepfe(menue->getAktuelleSeitenSammlung()))
      {
        const auto eintrag = belegt.emplace(std::make_pair(k.spalte, k.zeile), k.schluessel);
        EXPECT_TRUE(eintrag.second) << wie << ", page " << seite << ": " << k << " in the cell of "
                                    << eintrag.first->second;
      }
    };
    const auto druecke = [&](const char * schluessel) {
      CAngestelltenBefehlEreignisFeuern * knopf = amSeitenKnopf(menue->getAktuelleSeitenSammlung(), schluessel);
      ASSERT_NE(knopf, nullptr) << wie << ": " << schluessel;
      spiel.druecke(*knopf->getKnopf());
    };
    ohneGeteilteZellen("main");
    for (const char * seite : {"AnBef_Hotels", "AnBef_Restaurantes", "AnBef_Sport", "AnBef_Erholung", "AnBef_Spass",
                               "AnBef_Abenteuer", "AnBef_Infrastruktur", "AnBef_Terrain"})
    {
      druecke(seite);
      ohneGeteilteZellen(seite);
      druecke("AnBef_Verlassen");
    }
    entferne(menue);
  };
  const auto inJederWelt = [&](const std::string & konstanten) {
    pruefeSeiten(konstanten);
    {
      CAbEditor editor;
      pruefeSeiten(konstanten + ", editor");
    }
  };

  // The built-in constants are read in a folder without a constants file: a game of an earlier test
  // may have read a data root's.
  const CTestOrdner ohneDatei;
  const std::filesystem::path vorher = std::filesystem::current_path();
  // Back where it was however the test ends, before the folder goes.
  const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path *)> zurueck(
    &vorher, [](const std::filesystem::path * p) { std::filesystem::current_path(*p); });
  std::filesystem::current_path(ohneDatei.pfad());
  KKonstanten::zuruecksetzen();
  ASSERT_FALSE(KKonstanten::istDateiGelesen()) << "the test program runs on the built-in constants";
  inJederWelt("built-in");
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  const bool gelesen = KKonstanten::istDateiGelesen();
  if (gelesen)
    inJederWelt("shipped");
  std::filesystem::current_path(ohneDatei.pfad());
  KKonstanten::zuruecksetzen();
  ASSERT_TRUE(gelesen) << "the shipped constants file";

  tiefsee();
  inJederWelt("built-in, deep sea");
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  inJederWelt("shipped, deep sea");
  std::filesystem::current_path(vorher);
  KKonstanten::zuruecksetzen();
}

// A page closed after the factory has gone deletes its collections itself.
TEST_F(AngestelltenMenueTest, SeiteUeberlebtDieFabrik)
{
  CAngestellter & b = spiel.bauarbeiter();
  auto * bau = spiel.neueSeite<CBauarbeiterMenueBefehle>(b);
  auto * spion = spiel.neueSeite<CSpionMenueBefehle>(spiel.spion());
  spiel.fabrik.reset();
  EXPECT_EQ(AAngestelltenBefehlsFabrikKlient::getAngestelltenBefehlsFabrik(), nullptr);
  b.setArbeitgeber(nullptr);
  EXPECT_EQ(bau->getAllgemeineBefehlsSammlung(), nullptr);
  entferne(spion);
  entferne(bau);
}
