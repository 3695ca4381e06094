// Every tool of the game view says why when it refuses: the test walks the view's own mode table, and
// for each mode that may send a command it plays one refused order with the mouse and looks for the
// reason where the player clicked and in the log. A mode added to the table without a refused case
// here, or a tool that refuses in silence, fails it. The other half of the door: leaving any tool of
// the table, by the right button or Escape, sends nothing and refuses nothing. Then each cause a
// check can name, over generated situations: land, clearing, and the deep sea's tubes and locks.

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "gui/gamestate/tests/WegeTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/CWasserstandsVerwaltung.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CGeld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
// The game's clock, step by step: the water's ticks run on it.
struct CTuerTakt : ASimulationsTaktKlient
{
  using ASimulationsTaktKlient::schritt;
};

// The kinds are protected in their constants classes.
struct KTuerArten : KUntergrund, KStrassen
{
  using KStrassen::mcSA_Fussweg;
  using KUntergrund::mcUA_Fels;
  using KUntergrund::mcUA_Erde;
  using KUntergrund::mcUA_Gras;
  using KUntergrund::mcUA_Meer;
  using KUntergrund::mcUA_Strand;
};

// The line the pointer of a drag is held above, in percent of the screen's height.
struct KTuerZiehGrenze : KSpielansicht
{
  using KSpielansicht::mcEinschraenkungDesMausBereichs;
};

// How a refused order is played: who is selected, and what the mouse does where.
enum class ETuerGeste
{
  Klick,   // left press and release on the field
  Ziehen,  // left press on the field, release two fields further
  Rechts   // right press and release on the field (the info mode's order)
};

struct STuerFall
{
  CAngestellter * wer; // selected before the order; null: nobody
  CKoordinate feld;
  ETuerGeste geste;
  const wchar_t * erwartet; // a piece of the reason the player must read; empty: any reason
};

// The deep sea for one test: its setting and its water, and afterwards the setting it replaced.
class CTuerTiefsee
{
public:
  explicit CTuerTiefsee(CWasserstandsVerwaltung & wasser)
    : mParameter(ASimulationsParameterKlient::getSimulationsParameter()), mpWelt(mParameter.getUrlaubsWelt()->clone()),
      mWasser(wasser)
  {
    mParameter.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("TiefseeWelt"));
    mWasser.initialisiere();
  }
  ~CTuerTiefsee()
  {
    mWasser.deinitialisiere();
    mParameter.setUrlaubsWelt(mpWelt);
    CDateiName::setWeltenPfad("");
  }
  CTuerTiefsee(const CTuerTiefsee &) = delete;
  CTuerTiefsee & operator=(const CTuerTiefsee &) = delete;
  bool istAktiv() const { return mWasser.istAktiv(); }

private:
  ASimulationsParameter & mParameter;
  IUrlaubsWelt * mpWelt; // handed back to the parameters at the end
  CWasserstandsVerwaltung & mWasser;
};

class SpielAnsichtWerkzeugTuerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(s.spiel.gestartet);
    CLog::setEmpfaenger([this](CLog::EStufe, const std::string & zeile) { log.push_back(zeile); });
  }
  void TearDown() override
  {
    CLog::setEmpfaenger({});
    CHelfer::schalteGlobalesFlagAus("Editieren");
    ASimulationsBefehl::mFehlerMeldung.clear();
    CDummySpieler::loescheAlleDummySpieler();
  }
  IGebaeude * platziere(const std::string & typName, const CKoordinate & feld, ISpieler * besitzer)
  {
    return s.platziere(typName, feld, besitzer);
  }
  TSpielansichtsModus modus() { return s.zustand().getSpielMenueModus()->getSpielAnsichtsModus(); }
  bool abgelehntImLog() const
  {
    return std::any_of(log.begin(), log.end(),
                       [](const std::string & zeile) { return zeile.find("abgelehnt") != std::string::npos; });
  }

  // How many modes the view's table has, from the table itself: a mode added to it is walked here
  // and fails until it has its case.
  int anzahlModi() { return static_cast<int>(s.ansicht().getSpielAnsichtFunktionen().size()); }

  // Plays the case's order in the mode with the field in the middle of the screen, and hands back
  // the newest notice: it must stand over the place the button was let go and be in the log. Empty,
  // and a failure, when none rose.
  std::wstring spiele(int modus, const STuerFall & f, const CGebaeudeTyp * typ = nullptr)
  {
    if (f.wer != nullptr)
      s.zustand().oeffneMenueAngestellter(f.wer);
    else
      s.zustand().schliesseOffenesMenue();
    s.zustand().setSpielAnsichtsModus(static_cast<TSpielansichtsModus>(modus), typ);
    log.clear();
    const CIntvector2D flach = f.feld.getAlsAbsolutePixelKoordinateFlach();
    s.setzeAnsicht(flach.getX() - CHelfer::mAufloesungX / 2, flach.getY() - CHelfer::mAufloesungY / 2, 1.0f);
    const CIntvector2D zeiger = s.mausUeber(f.feld);
    CIntvector2D losgelassen = zeiger;
    switch (f.geste)
    {
      case ETuerGeste::Klick:
        s.klicke(f.feld);
        break;
      case ETuerGeste::Ziehen:
        losgelassen = s.mausUeber(f.feld + CKoordinate(2, 0));
        s.maus(zeiger, 1);
        s.maus(losgelassen);
        s.maus(losgelassen, 0);
        break;
      case ETuerGeste::Rechts:
        s.maus(zeiger, -1, 1);
        s.maus(zeiger, -1, 0);
        break;
    }
    const auto & texte = s.ansicht().getAufsteigendeTexte();
    if (texte.empty())
    {
      ADD_FAILURE() << "no word shown";
      for (const std::string & zeile : log)
        std::printf("    %s\n", zeile.c_str());
      return {};
    }
    CAufsteigenderText & hinweis = *texte.back();
    const std::wstring text = hinweis.getText();
    EXPECT_FALSE(text.empty());
    const int mitte = hinweis.getPositionX() + hinweis.getBreite() / 2;
    EXPECT_LE(std::abs(mitte - losgelassen.getX()), CSpielAnsicht::mcHinweisBreite / 2) << "beside the pointer";
    EXPECT_LE(hinweis.getPositionY(), losgelassen.getY()) << "above the pointer";
    EXPECT_LE(losgelassen.getY() - hinweis.getPositionY(), 200) << "near the pointer";
    const std::string imLog = CHelfer::wstring2string(text);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [&](const std::string & zeile) { return zeile.find(imLog) != std::string::npos; }))
      << "not in the log: " << imLog;
    return text;
  }

  // The builder lays a straight footpath with his tool (a tube in the deep sea), `laenge` fields on from
  // `anfang` in `richtung`: its fields, or none where one was taken or the path was not laid.
  std::vector<CKoordinate> legeWeg(CBauarbeiter & bauarbeiter, const CKoordinate & anfang, const CKoordinate & richtung,
                                   int laenge)
  {
    CMap & map = s.map();
    std::vector<CKoordinate> weg;
    for (int i = 0; i <= laenge; ++i)
      weg.push_back(anfang + richtung * i);
    if (!std::all_of(weg.begin(), weg.end(), [&](const CKoordinate & k) {
          return map.istFeldKoordinateTeilDerMap(k) && map.getFeld(k)->hatKeinGebaeude() &&
                 !map.getFeld(k)->istVonStrassenArt(KTuerArten::mcSA_Fussweg);
        }))
      return {};
    s.zustand().oeffneMenueAngestellter(&bauarbeiter);
    s.zustand().setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);
    s.ziehe(weg.front(), weg.back());
    if (!std::all_of(weg.begin(), weg.end(),
                     [&](const CKoordinate & k) { return map.getFeld(k)->istVonStrassenArt(KTuerArten::mcSA_Fussweg); }))
      return {};
    return weg;
  }
  bool liegtNurAmWeg(const CBauFlaeche & flaeche, const std::vector<CKoordinate> & weg)
  {
    return saLiegtNurAmWeg(s.map(), flaeche, weg);
  }
  static bool nass(const CKoordinate & k) { return saIstGeflutet(k); }
  static void schleuse(const CKoordinate & k)
  {
    if (!ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(k))
      CSimulationsBefehlSchleuseBauen(k).fuehreAus();
  }

  CSaSpiel s;
  std::vector<std::string> log;
};

} // namespace

TEST_F(SpielAnsichtWerkzeugTuerTest, JedesWerkzeugDerTabelleSagtWarumNicht)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  // Poor: every order that costs is refused for its price.
  s.lokal().getKonto().setStartGeld(0);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  const CSaSpiel::SBelegschaft b = s.stelleBelegschaftAuf();
  ASSERT_TRUE(b.eigenes != nullptr && b.fremdes != nullptr);
  const CKoordinate frei(44, 40), kartenStrasse(22, 38);
  s.map().getFeld(kartenStrasse)->getStrasse().addStrasse(2, 0xA);
  ASSERT_FALSE(s.map().getFeld(frei)->hatStrasse());
  ASSERT_TRUE(s.map().getFeld(frei)->hatKeinGebaeude());
  const std::wstring name = CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(*b.bauarbeiter));

  // The refused case of each tool. The ground and vegetation tools cost nothing on many fields: they
  // are refused for want of the builder who must do the work.
  std::map<int, STuerFall> faelle{
    {SAM_LandSenken, {b.bauarbeiter, frei, ETuerGeste::Klick, L"Geld"}},
    {SAM_LandHeben, {b.bauarbeiter, frei, ETuerGeste::Klick, L"Geld"}},
    {SAM_StrasseBauen, {b.bauarbeiter, frei, ETuerGeste::Ziehen, L""}},
    {SAM_FusswegBauen, {b.bauarbeiter, frei, ETuerGeste::Ziehen, L"Geld"}},
    {SAM_KartenStrasseBauen, {b.bauarbeiter, frei, ETuerGeste::Ziehen, L""}},
    {SAM_Abreissen, {b.animateur, b.aufEigenem, ETuerGeste::Ziehen, L"Kein Bauarbeiter"}},
    {SAM_GebaeudeBauen, {b.bauarbeiter, CKoordinate(90, 90), ETuerGeste::Klick, L""}},
    {SAM_Info, {b.bauarbeiter, frei, ETuerGeste::Rechts, name.c_str()}},
    {SAM_Sabotieren, {nullptr, b.aufFremdem, ETuerGeste::Ziehen, L"Karteneditor"}},
    {SAM_GebaeudeWeiterBauen, {b.bauarbeiter, frei, ETuerGeste::Klick, L"Baustelle"}},
    {SAM_GebaeudeStillegen, {b.berater, b.aufFremdem, ETuerGeste::Klick, L"nicht Ihnen"}},
    {SAM_GebaeudeStillegenAufheben, {b.berater, b.aufEigenem, ETuerGeste::Klick, L"nicht stillgelegt"}},
    {SAM_PreisNiveauHeben, {b.berater, frei, ETuerGeste::Klick, L"kein Geb\u00E4ude"}},
    {SAM_PreisNiveauSenken, {b.berater, frei, ETuerGeste::Klick, L"kein Geb\u00E4ude"}},
    {SAM_GebaeudeAusspionieren, {b.spion, b.aufEigenem, ETuerGeste::Klick, L"Mitspieler"}},
    {SAM_AngestelltenAusschalten, {b.spion, frei, ETuerGeste::Klick, L"Angestellter"}},
    {SAM_SpionVerjagen, {b.spion, frei, ETuerGeste::Klick, L"Spion"}},
    {SAM_WanderbaustelleErrichten, {b.spion, kartenStrasse, ETuerGeste::Klick, L"Wanderbaustelle"}},
    {SAM_UrlauberVerschrecken, {b.spion, b.aufEigenem, ETuerGeste::Klick, L"Mitspieler"}},
    {SAM_SabotageBeheben, {b.spion, frei, ETuerGeste::Klick, L"Schleuse"}},
    {SAM_SchleuseBauen, {nullptr, frei, ETuerGeste::Klick, L"Schleuse"}},
    {SAM_SchleuseSabotieren, {b.spion, frei, ETuerGeste::Klick, L"Schleuse"}},
  };
  for (int modus = SAM_WerbungAllgemein; modus <= SAM_WerbungSzene; ++modus)
    faelle[modus] = {b.berater, b.aufFremdem, ETuerGeste::Klick, L"Geld"};
  for (int modus = SAM_HungerErhoehen; modus <= SAM_ErholungSenken; ++modus)
    faelle[modus] = {b.animateur, frei, ETuerGeste::Klick, L"Fu\u00DFweg"};
  for (int modus = SAM_UntergrundZuGras; modus <= SAM_BaumEntfernen; ++modus)
    faelle[modus] = {b.berater, frei, ETuerGeste::Ziehen, L"Kein Bauarbeiter"};

  const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
  CSaTestVermittler vermittler;
  int werkzeuge = 0;
  for (int modus = 0; modus < anzahlModi(); ++modus)
  {
    if (!s.ansicht().schicktBefehle(modus))
      continue;
    ++werkzeuge;
    const auto & zeile = s.ansicht().getSpielAnsichtFunktionen()[static_cast<std::size_t>(modus)];
    SCOPED_TRACE("Modus " + std::to_string(modus) + " (" +
                 CSpielAnsicht::getFunktionsName(zeile[CSpielAnsicht::mcSpalteLinksGedrueckt]) + ", " +
                 CSpielAnsicht::getFunktionsName(zeile[CSpielAnsicht::mcSpalteLinksLosgelassen]) + ")");
    const auto fall = faelle.find(modus);
    if (fall == faelle.end())
    {
      ADD_FAILURE() << "a tool of the table without a refused case here";
      continue;
    }
    vermittler.namen.clear();
    const std::wstring text = spiele(modus, fall->second, modus == SAM_GebaeudeBauen ? &hotel : nullptr);
    EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
    EXPECT_NE(text.find(fall->second.erwartet), std::wstring::npos) << CHelfer::wstring2string(text);
  }
  EXPECT_GT(werkzeuge, 40);
}

// The modes the table lists as sending nothing stay so: whoever is selected and wherever the player
// clicks or drags, no command leaves and no refusal is shown.
TEST_F(SpielAnsichtWerkzeugTuerTest, ModiOhneBefehlSchickenNichts)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CSpion & spion = s.spion(&s.lokal());
  CSaTestVermittler vermittler;
  int ohne = 0;
  for (int modus = 0; modus < anzahlModi(); ++modus)
  {
    if (s.ansicht().schicktBefehle(modus))
      continue;
    ++ohne;
    SCOPED_TRACE("Modus " + std::to_string(modus));
    for (CAngestellter * wer : std::vector<CAngestellter *>{&bauarbeiter, &spion, nullptr})
    {
      if (wer != nullptr)
        s.zustand().oeffneMenueAngestellter(wer);
      else
        s.zustand().schliesseOffenesMenue();
      s.zustand().setSpielAnsichtsModus(static_cast<TSpielansichtsModus>(modus), nullptr);
      const std::size_t texte = s.ansicht().getAufsteigendeTexte().size();
      s.ziehe(CKoordinate(36, 40), CKoordinate(40, 44));
      s.maus(s.mausUeber(CKoordinate(38, 42)), 1);
      s.maus(s.mausUeber(CKoordinate(38, 42)), 0);
      EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
      EXPECT_EQ(s.ansicht().getAufsteigendeTexte().size(), texte);
    }
  }
  EXPECT_GE(ohne, 1);
  EXPECT_FALSE(s.ansicht().schicktBefehle(SAM_KeinModus));
}

// Leaving a tool is no order. The player places a building with a left click while he holds the right
// button to leave the tool, in a game whose commands run at once and in one whose commands come back
// later (a network game): only the placement leaves. Then, for every tool of the table, with the
// builder selected and the pointer over the builder's site where the info mode's right button would
// give him an order: the right button, the right button in the middle of a click or drag, Escape, and
// Escape while the right button is held each leave the tool for the info mode, and nothing is sent,
// refused or left dragging. The info mode's own right button still orders the builder.
TEST_F(SpielAnsichtWerkzeugTuerTest, JedesWerkzeugDerTabelleLaesstSichStillVerlassen)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(1000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CSaTestVermittler vermittler;
  vermittler.weiterreichen = true;
  const CGebaeudeTyp & restaurant = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Fischrestaurant");
  const std::optional<CKoordinate> anker = s.bauplatzAmNeuenFussweg(bauarbeiter, restaurant);
  ASSERT_TRUE(anker.has_value()) << ASimulationsBefehl::mFehlerMeldung;
  // The site in the middle of the screen, where a notice would rise.
  const CIntvector2D flach = anker->getAlsAbsolutePixelKoordinateFlach();
  s.setzeAnsicht(flach.getX() - CHelfer::mAufloesungX / 2, flach.getY() - CHelfer::mAufloesungY / 2, 1.0f);
  const CIntvector2D zeiger = s.mausUeber(*anker);

  for (const bool sofort : {false, true})
  {
    SCOPED_TRACE(sofort ? "commands run at once" : "commands run later");
    vermittler.weiterreichen = sofort;
    vermittler.namen.clear();
    log.clear();
    s.zustand().oeffneMenueAngestellter(&bauarbeiter);
    s.zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &restaurant);
    const std::size_t texte = s.ansicht().getAufsteigendeTexte().size();
    s.maus(zeiger, -1, 1);
    s.klicke(*anker);
    EXPECT_EQ(modus(), SAM_Info) << "the placement leaves the tool";
    s.maus(zeiger, -1, 0);
    EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterBautHaus"}));
    // What rises is the price paid, no notice.
    std::size_t i = 0;
    for (CAufsteigenderText * text : s.ansicht().getAufsteigendeTexte())
    {
      if (i++ < texte)
        continue;
      EXPECT_EQ(text->getText().find_first_not_of(L"-0123456789"), std::wstring::npos)
        << CHelfer::wstring2string(text->getText());
    }
    EXPECT_FALSE(abgelehntImLog());
    EXPECT_EQ(s.zustand().getSelektierterAngestellter(), &bauarbeiter);
    // A right click of its own in the info mode, while the order is still on its way: the builder has
    // it already, and is not sent to stand on his building's field instead.
    s.maus(zeiger, -1, 1);
    s.maus(zeiger, -1, 0);
    EXPECT_EQ(vermittler.namen.size(), 1u) << vermittler.namen.back();
    EXPECT_FALSE(abgelehntImLog());
  }
  ASSERT_TRUE(bauarbeiter.hatBaustelle());
  CBaustelle & baustelle = bauarbeiter.getBaustelle();
  ASSERT_EQ(CBaustelle::getBaustelle(*anker), &baustelle);

  // Another builder sent to go on with that site hears who builds there.
  CBauarbeiter & zweiter = s.bauarbeiter(&s.lokal());
  s.zustand().oeffneMenueAngestellter(&zweiter);
  s.zustand().setSpielAnsichtsModus(SAM_GebaeudeWeiterBauen, nullptr);
  vermittler.namen.clear();
  s.klicke(*anker);
  EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
  ASSERT_FALSE(s.ansicht().getAufsteigendeTexte().empty());
  EXPECT_EQ(s.ansicht().getAufsteigendeTexte().back()->getText(),
            L"Hier baut schon " + CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(bauarbeiter)));
  s.zustand().oeffneMenueAngestellter(&bauarbeiter);
  s.zustand().setSpielAnsichtsModus(SAM_Info, nullptr);

  // In the info mode the right button over the site he builds gives him nothing to do; over the site
  // he left it sends him back to it.
  vermittler.weiterreichen = false;
  vermittler.namen.clear();
  log.clear();
  s.maus(zeiger, -1, 1);
  s.maus(zeiger, -1, 0);
  EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
  EXPECT_FALSE(abgelehntImLog());
  bauarbeiter.brecheAktionAb();
  ASSERT_TRUE(baustelle.liegtBrach());
  s.maus(zeiger, -1, 1);
  s.maus(zeiger, -1, 0);
  EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlBauarbeiterBautGebaeudeWeiter"}));

  enum class EVerlassen
  {
    Rechts,              // right press and release
    RechtsBeimZiehen,    // left press, move, right press and release, left release
    Escape,              // the key's way out
    EscapeBeiRechts      // right press, Escape, right release
  };
  const CIntvector2D daneben = s.mausUeber(*anker + CKoordinate(2, 0));
  int werkzeuge = 0;
  for (int m = 0; m < anzahlModi(); ++m)
  {
    if (!CSpielAnsicht::istWerkzeug(m))
      continue;
    ++werkzeuge;
    for (const EVerlassen wie : {EVerlassen::Rechts, EVerlassen::RechtsBeimZiehen, EVerlassen::Escape,
                                 EVerlassen::EscapeBeiRechts})
    {
      SCOPED_TRACE("Modus " + std::to_string(m) + ", Weg " + std::to_string(static_cast<int>(wie)));
      s.zustand().oeffneMenueAngestellter(&bauarbeiter);
      s.zustand().setSpielAnsichtsModus(static_cast<TSpielansichtsModus>(m),
                                        m == SAM_GebaeudeBauen ? &restaurant : nullptr);
      s.maus(zeiger);
      if (wie == EVerlassen::RechtsBeimZiehen)
      {
        // The press itself may be an order (raising land acts on the press): what counts is after it.
        s.maus(zeiger, 1);
        s.maus(daneben);
      }
      vermittler.namen.clear();
      log.clear();
      const std::size_t texte = s.ansicht().getAufsteigendeTexte().size();
      switch (wie)
      {
        case EVerlassen::Rechts:
          s.maus(zeiger, -1, 1);
          s.maus(zeiger, -1, 0);
          break;
        case EVerlassen::RechtsBeimZiehen:
          s.maus(daneben, -1, 1);
          s.maus(daneben, -1, 0);
          s.maus(daneben, 0);
          break;
        case EVerlassen::Escape:
          EXPECT_TRUE(s.ansicht().verlasseWerkzeug());
          break;
        case EVerlassen::EscapeBeiRechts:
          s.maus(zeiger, -1, 1);
          EXPECT_TRUE(s.ansicht().verlasseWerkzeug());
          s.maus(zeiger, -1, 0);
          break;
      }
      EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
      EXPECT_EQ(s.ansicht().getAufsteigendeTexte().size(), texte) << "a notice shown";
      EXPECT_FALSE(abgelehntImLog());
      EXPECT_EQ(modus(), SAM_Info);
      EXPECT_FALSE(s.ansicht().getCursor()->istAktiv());
      EXPECT_EQ(s.ansicht().getAktionsStart(), CIntvector2D(-1, -1));
      EXPECT_FALSE(s.zustand().wirdBauflaecheAufgezogen());
      EXPECT_EQ(s.zustand().getSelektierterAngestellter(), &bauarbeiter);
    }
  }
  EXPECT_GE(werkzeuge, anzahlModi() - 2);
  EXPECT_FALSE(s.ansicht().verlasseWerkzeug()) << "in the info mode there is no tool to leave";
}

// Each refusal says its cause as the command's own check found it, where the player clicked, drawn
// over the player's situations: raising and lowering on random fields under a building, on a path,
// beside a path, outside the catchment and at the sea; clearing empty ground, the airport and a
// rival's hotel. No command leaves for any of them.
TEST_F(SpielAnsichtWerkzeugTuerTest, JederGrundKommtAusDerPruefungDesBefehls)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(10000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  const CSaSpiel::SBelegschaft b = s.stelleBelegschaftAuf();
  ASSERT_TRUE(b.eigenes != nullptr && b.fremdes != nullptr);
  CMap & map = s.map();
  auto imGebiet = [&](const CKoordinate & k) { return s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(k); };
  // Free land fields: no building, no road, no rock, no corner in the sea.
  auto frei = [&](const CKoordinate & k) {
    if (!map.istFeldKoordinateTeilDerMap(k))
      return false;
    const CFeld & feld = *map.getFeld(k);
    const CMapIterator it(&map, k);
    return feld.hatKeinGebaeude() && !feld.hatStrasse() && feld.getUntergrund() != KTuerArten::mcUA_Fels &&
           it.getMinHoehe() >= 1;
  };
  const std::array<CKoordinate, 8> nachbarn{CKoordinate(2, 0),  CKoordinate(-2, 0), CKoordinate(0, 2),
                                            CKoordinate(0, -2), CKoordinate(1, 1),  CKoordinate(1, -1),
                                            CKoordinate(-1, 1), CKoordinate(-1, -1)};
  auto freiMitNachbarn = [&](const CKoordinate & k) {
    return frei(k) && std::all_of(nachbarn.begin(), nachbarn.end(), [&](const CKoordinate & d) { return frei(k + d); });
  };
  std::vector<CKoordinate> drinnen, draussen, amMeer, draussenAmMeer;
  CMapIterator it = map.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (k.getSpalte() < 4 || k.getZeile() < 4 || k.getSpalte() > map.getAnzahlSpalten() - 5 ||
        k.getZeile() > map.getAnzahlZeilen() - 5)
      continue;
    if (imGebiet(k) && freiMitNachbarn(k) &&
        std::all_of(nachbarn.begin(), nachbarn.end(), [&](const CKoordinate & d) { return imGebiet(k + d); }))
      drinnen.push_back(k);
    else if (!imGebiet(k) && freiMitNachbarn(k))
      draussen.push_back(k);
    // Land whose corners lie one step above the sea: lowering would sink it into the sea.
    if (it.getMaxHoehe() == 1 && it.getFeld().hatKeinGebaeude() && !it.getFeld().hatStrasse())
      (imGebiet(k) ? amMeer : draussenAmMeer).push_back(k);
  }
  ASSERT_GT(drinnen.size(), 10u);
  ASSERT_FALSE(draussen.empty());
  // Two free fields side by side, each with free surroundings.
  std::vector<std::pair<CKoordinate, CKoordinate>> paare;
  for (const CKoordinate & k : drinnen)
    for (const CKoordinate & d : nachbarn)
      if (std::find(drinnen.begin(), drinnen.end(), k + d) != drinnen.end())
        paare.emplace_back(k, k + d);
  ASSERT_FALSE(paare.empty());

  CSaTestVermittler vermittler;
  std::mt19937 zufall(121);
  auto ziehe = [&zufall](const auto & liste) {
    return liste[std::uniform_int_distribution<std::size_t>(0, liste.size() - 1)(zufall)];
  };
  // The hotel's fields whose surroundings hold nothing else to refuse for.
  std::vector<CKoordinate> hotelFelder;
  for (const CKoordinate & k : saFelder(CBauFlaeche(&map, *b.eigenes)))
    if (std::all_of(nachbarn.begin(), nachbarn.end(), [&](const CKoordinate & d) {
          const CKoordinate n = k + d;
          return imGebiet(n) && (frei(n) || &map.getFeld(n)->getGebaeude() == b.eigenes);
        }))
      hotelFelder.push_back(k);
  ASSERT_FALSE(hotelFelder.empty());
  struct SLandFall
  {
    CKoordinate feld;
    const wchar_t * wort;
    int modus;
  };
  for (int runde = 0; runde < 4; ++runde)
  {
    // A footpath on a free field beside another, taken away after the round.
    const auto [daneben, weg] = ziehe(paare);
    map.getFeld(weg)->addStrasse(KTuerArten::mcSA_Fussweg, 0x5);
    // What stands on the field answers both ways, also on land one step above the sea, where
    // lowering would sink it into the sea; beside a path, raised, the slope's rule; lowered, land one
    // step above the sea.
    std::vector<SLandFall> faelle{
      {ziehe(hotelFelder), L"Unter einem Geb\u00E4ude", SAM_LandHeben},
      {ziehe(hotelFelder), L"Unter einem Geb\u00E4ude", SAM_LandSenken},
      {weg, L"Unter einem Weg", SAM_LandHeben},
      {weg, L"Unter einem Weg", SAM_LandSenken},
      {daneben, L"bis unter einen Weg", SAM_LandHeben},
      {ziehe(draussen), L"au\u00DFerhalb des Einzugsgebiets", SAM_LandHeben},
    };
    if (!amMeer.empty())
      faelle.push_back({ziehe(amMeer), L"im Meer", SAM_LandSenken});
    // Beyond the area the area's rule answers, whatever the land would sink into.
    if (!draussenAmMeer.empty())
      faelle.push_back({ziehe(draussenAmMeer), L"au\u00DFerhalb des Einzugsgebiets", SAM_LandSenken});
    for (const SLandFall & fall : faelle)
    {
      SCOPED_TRACE("Runde " + std::to_string(runde) + ", " + fall.feld.alsString() + ", Modus " +
                   std::to_string(fall.modus));
      vermittler.namen.clear();
      const std::wstring text = spiele(fall.modus, {b.bauarbeiter, fall.feld, ETuerGeste::Klick, fall.wort});
      EXPECT_NE(text.find(fall.wort), std::wstring::npos) << CHelfer::wstring2string(text);
      EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
    }
    map.getFeld(weg)->abreissenStrasse();
  }

  // Clearing: empty ground says there is nothing, the airport that nobody tears it down, a rival's
  // hotel whose it is.
  IGebaeude * flughafen = nullptr;
  for (int versuch = 0; flughafen == nullptr && versuch < 40; ++versuch)
    flughafen = platziere("Flughafen", ziehe(draussen), nullptr);
  ASSERT_NE(flughafen, nullptr);
  const std::vector<std::pair<CKoordinate, const wchar_t *>> abrisse{
    {ziehe(drinnen), L"nichts abzurei\u00DFen"},
    {saFelder(CBauFlaeche(&map, *flughafen)).front(), L"Flughafen"},
    {b.aufFremdem, L"nicht Ihnen"},
  };
  for (const auto & [feld, wort] : abrisse)
  {
    SCOPED_TRACE("Abriss bei " + feld.alsString());
    vermittler.namen.clear();
    const std::wstring text = spiele(SAM_Abreissen, {b.bauarbeiter, feld, ETuerGeste::Ziehen, wort});
    EXPECT_NE(text.find(wort), std::wstring::npos) << CHelfer::wstring2string(text);
    EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
  }
}

// In the deep sea every footpath is a tube that fills while one of its ends is open. Over straight
// tubes of several lengths and directions laid from the office: the builder stands in a part closed
// by locks at both ends, which drains; beyond the second lock the tube stays full up to its open end.
// A site beside the full part is refused for the water, never for a missing way; a lock set mid-way
// there is taken, with the word that the open end still lets the water in; a lock on the end closes
// it, the tube drains, and the same site is taken: it was the water.
TEST_F(SpielAnsichtWerkzeugTuerTest, InDerTiefseeSagtDieRoehreWasIhrFehlt)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(10000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  const CTuerTiefsee tiefsee(s.spiel.manager->getNorveltManager().getWasserstandsVerwaltung());
  ASSERT_TRUE(tiefsee.istAktiv());

  CMap & map = s.map();
  const CGebaeudeTyp & restaurant = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Fischrestaurant");
  CSaTestVermittler vermittler;
  vermittler.weiterreichen = true;
  std::mt19937 zufall(4157);
  int roehren = 0;
  // Out from each side of the office.
  const std::array<std::pair<CKoordinate, CKoordinate>, 4> anfaenge{
    std::pair{CKoordinate(36, 40), CKoordinate(-1, 1)}, std::pair{CKoordinate(40, 36), CKoordinate(-1, -1)},
    std::pair{CKoordinate(44, 40), CKoordinate(1, -1)}, std::pair{CKoordinate(40, 44), CKoordinate(1, 1)}};
  for (const auto & [anfang, richtung] : anfaenge)
  {
    const std::vector<CKoordinate> roehre = legeWeg(bauarbeiter, anfang, richtung, 6 + static_cast<int>(zufall() % 3));
    if (roehre.empty())
      continue;
    SCOPED_TRACE("Roehre bis " + roehre.back().alsString());
    ++roehren;
    // The builder's part: from the first field to the lock on the third.
    schleuse(roehre[0]);
    schleuse(roehre[2]);
    bauarbeiter.teleportiereNach(roehre[1]);
    ASSERT_TRUE(bauarbeiter.hatAufenthaltsort());
    for (int schritt = 0; schritt < 600 && (nass(roehre[1]) || !nass(roehre.back())); ++schritt)
      CTuerTakt::schritt();
    ASSERT_FALSE(nass(roehre[1]));
    ASSERT_TRUE(nass(roehre.back()));

    // Every site whose only way lies on the tube, refused for the way, is refused for the water.
    std::optional<CKoordinate> bauplatz;
    for (int dy = -5; dy <= 5; ++dy)
      for (int dx = -5; dx <= 5; ++dx)
      {
        const CKoordinate platz = roehre[roehre.size() - 2] + CKoordinate(dx, dy);
        if (!platz.istGueltig())
          continue;
        if (!liegtNurAmWeg(CBauFlaeche(&map, platz, restaurant), roehre))
          continue;
        CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, platz, restaurant);
        ASimulationsBefehl::SAblehnung warum;
        if (ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum))
          continue;
        EXPECT_NE(warum.grund, CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar) << platz.alsString();
        if (!bauplatz && warum.grund == CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet)
          bauplatz = platz;
      }
    ASSERT_TRUE(bauplatz.has_value());
    // The player places it: he reads the builder by name, and the water.
    vermittler.namen.clear();
    const std::wstring text =
      spiele(SAM_GebaeudeBauen, {&bauarbeiter, *bauplatz, ETuerGeste::Klick, L""}, &restaurant);
    EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
    EXPECT_EQ(text.rfind(CHelfer::string2wstring(CSpielAnsicht::getAnzeigeName(bauarbeiter)), 0), 0u)
      << CHelfer::wstring2string(text);
    EXPECT_NE(text.find(L"geflutet"), std::wstring::npos) << CHelfer::wstring2string(text);
    EXPECT_NE(text.find(L"Schleuse"), std::wstring::npos) << CHelfer::wstring2string(text);

    // A lock mid-way in the full part is taken, with the word that the end stays open.
    vermittler.namen.clear();
    const std::wstring mittig = spiele(SAM_SchleuseBauen, {nullptr, roehre[4], ETuerGeste::Klick, L""});
    EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlSchleuseBauen"}));
    EXPECT_NE(mittig.find(L"endet keine R\u00F6hre"), std::wstring::npos) << CHelfer::wstring2string(mittig);
    // On the open end there is nothing more to say.
    vermittler.namen.clear();
    s.zustand().schliesseOffenesMenue();
    s.zustand().setSpielAnsichtsModus(SAM_SchleuseBauen, nullptr);
    log.clear();
    s.klicke(roehre.back());
    EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlSchleuseBauen"}));
    EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string & zeile) {
      return zeile.find("endet keine") != std::string::npos;
    }));
    CSimulationsBefehlBauarbeiterBautHaus danach(bauarbeiter, *bauplatz, restaurant);
    for (int schritt = 0; schritt < 600 && !danach.istAusfuehrbar(); ++schritt)
      CTuerTakt::schritt();
    EXPECT_TRUE(danach.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    // Between two locks the tube stays dry: a third there is taken, and the player reads that it was
    // not needed, not that water comes in.
    vermittler.namen.clear();
    const std::wstring trocken = spiele(SAM_SchleuseBauen, {nullptr, roehre[1], ETuerGeste::Klick, L""});
    EXPECT_EQ(vermittler.namen, (std::vector<std::string>{"CSimulationsBefehlSchleuseBauen"}));
    EXPECT_NE(trocken.find(L"nicht n\u00F6tig"), std::wstring::npos) << CHelfer::wstring2string(trocken);
    EXPECT_EQ(trocken.find(L"Wasser ein"), std::wstring::npos) << CHelfer::wstring2string(trocken);
  }
  EXPECT_GE(roehren, 2);
}

// A tube laid and a building ordered beside it in the same step: the tube is full from the moment it
// is laid, so the order is refused for the water then, not taken only for its site to be cut off at
// the next tick. With both ends closed by locks the tube drains; in every step after, the order is
// taken exactly when guests could walk to the place, and once taken it stays so; the building ordered
// then stands where guests reach it.
TEST_F(SpielAnsichtWerkzeugTuerTest, EinBauImSchrittSeinerRoehreSiehtDasWasser)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(10000000);
  IGebaeude * buero = platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal());
  ASSERT_NE(buero, nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  // He waits at the office, where the guests start from too.
  bauarbeiter.teleportiereNach(*buero);
  ASSERT_TRUE(bauarbeiter.hatAufenthaltsort());
  const CTuerTiefsee tiefsee(s.spiel.manager->getNorveltManager().getWasserstandsVerwaltung());
  ASSERT_TRUE(tiefsee.istAktiv());
  CMap & map = s.map();
  const CGebaeudeTyp & restaurant = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Fischrestaurant");
  const auto pruefeBau = [&](const CKoordinate & platz, std::string & grund) {
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, platz, restaurant);
    ASimulationsBefehl::SAblehnung warum;
    const bool ja = ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum);
    grund = warum.grund;
    return ja;
  };
  // A place beside the office is joined to it there, not by the tube.
  const auto liegtAmGebaeude = [&](const CBauFlaeche & flaeche) {
    CBauFlaecheNachbarIterator nachbar(&map, flaeche);
    for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
      if (map.istFeldKoordinateTeilDerMap(nachbar.getKoordinate()) && !map.getFeld(nachbar.getKoordinate())->hatKeinGebaeude())
        return true;
    return false;
  };
  const auto gaesteKommenHin = [&](const CKoordinate & platz) {
    return CUrlauber::istBauplatzFuerGaesteErreichbar(&s.lokal(), CBauFlaeche(&map, platz, restaurant)).value_or(false);
  };
  std::mt19937 zufall(4158);
  int roehren = 0;
  // Out from each side of the office, from a field beside it: the office's way in joins the tube.
  const std::array<std::pair<CKoordinate, CKoordinate>, 4> anfaenge{
    std::pair{CKoordinate(39, 41), CKoordinate(-1, 1)}, std::pair{CKoordinate(39, 39), CKoordinate(-1, -1)},
    std::pair{CKoordinate(42, 38), CKoordinate(1, -1)}, std::pair{CKoordinate(43, 41), CKoordinate(1, 1)}};
  for (const auto & [anfang, richtung] : anfaenge)
  {
    const std::vector<CKoordinate> roehre = legeWeg(bauarbeiter, anfang, richtung, 4 + static_cast<int>(zufall() % 5));
    if (roehre.empty())
      continue;
    SCOPED_TRACE("Roehre bis " + roehre.back().alsString());
    // In the same step: every place whose only way is the new tube.
    std::vector<CKoordinate> plaetze;
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx)
      {
        const CKoordinate platz = roehre[roehre.size() / 2] + CKoordinate(dx, dy);
        std::string grund;
        if (!platz.istGueltig() || !liegtNurAmWeg(CBauFlaeche(&map, platz, restaurant), roehre) ||
            liegtAmGebaeude(CBauFlaeche(&map, platz, restaurant)))
          continue;
        const bool genommen = pruefeBau(platz, grund);
        if (!genommen && grund != CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet &&
            grund != CSimulationsBefehlBauarbeiterBautHaus::mcNichtErreichbar)
          continue; // the ground or the catchment, not the way
        plaetze.push_back(platz);
        EXPECT_FALSE(genommen) << platz.alsString() << ": taken beside a tube full of water";
        EXPECT_EQ(grund, CSimulationsBefehlBauarbeiterBautHaus::mcGeflutet) << platz.alsString();
        EXPECT_FALSE(gaesteKommenHin(platz)) << platz.alsString();
      }
    if (plaetze.empty())
      continue;
    ++roehren;
    schleuse(roehre.front());
    schleuse(roehre.back());
    std::map<CKoordinate, int> genommenSeit;
    for (int schritt = 1; schritt <= 600 && genommenSeit.size() < plaetze.size(); ++schritt)
    {
      CTuerTakt::schritt();
      for (const CKoordinate & platz : plaetze)
      {
        std::string grund;
        const bool genommen = pruefeBau(platz, grund);
        const bool erreichbar = gaesteKommenHin(platz);
        if (genommen)
          genommenSeit.emplace(platz, schritt);
        EXPECT_EQ(genommen, erreichbar) << platz.alsString() << " in step " << schritt << ": " << grund;
        EXPECT_TRUE(genommen || genommenSeit.count(platz) == 0)
          << platz.alsString() << " taken in step " << genommenSeit[platz] << ", refused in step " << schritt << ": "
          << grund;
      }
    }
    ASSERT_EQ(genommenSeit.size(), plaetze.size()) << "the closed tube drains";
    // Ordered now, it stands where guests reach it, two water ticks later still.
    const CKoordinate platz = plaetze[zufall() % plaetze.size()];
    CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, platz, restaurant);
    ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    befehl.fuehreAus();
    ASSERT_FALSE(map.getFeld(platz)->hatKeinGebaeude());
    IGebaeude & bau = map.getFeld(platz)->getGebaeude();
    for (int schritt = 0; schritt < 50; ++schritt)
      CTuerTakt::schritt();
    EXPECT_FALSE(CUrlauber::istFuerKeinenGastErreichbar(bau)) << platz.alsString();
  }
  EXPECT_GE(roehren, 2);
}

// Every land tool of the view answers wherever the player clicks. The test walks the view's own list
// of land tools, from which its mode table installs them: a land tool added later is walked too, and
// fails until it answers. Over fields drawn around and beyond the office (the sea, rock, beach, water,
// trees, a path, outside the catchment) and the office's own field, each click either changes the field
// (its ground, trees or heights), paid from the account the player sees, or sends nothing, leaves the
// field as it was and says at the pointer why, by the field's own rule: the sea for the ground, the
// water for the trees (as everywhere in the deep sea), that no tree stands where one is to be felled,
// or that the ground is of that kind already.
TEST_F(SpielAnsichtWerkzeugTuerTest, JedesLandWerkzeugAendertOderSagtWarum)
{
  s.setzeAnsicht(1500, 880, 1.0f);
  s.lokal().getKonto().setStartGeld(10000000);
  const CKoordinate buero(40, 40);
  ASSERT_NE(platziere("FeriantenInformation", buero, &s.lokal()), nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CMap & map = s.map();
  // What the player sees of a field that a land tool changes.
  struct SStand
  {
    unsigned int untergrund, baum;
    std::array<int, 4> hoehen;
    unsigned int aussehen; // the ground's and the tree's variation
    bool operator==(const SStand &) const = default;
  };
  const auto stand = [&](const CKoordinate & k) {
    const CMapIterator i(&map, k);
    const CFeld & f = *map.getFeld(k);
    return SStand{f.getUntergrund(), f.getBaumArt(),
                  {i.getHoeheOben(), i.getHoeheRechts(), i.getHoeheUnten(), i.getHoeheLinks()},
                  f.getUntergrundVariation() * 256u + f.getBaumVariation()};
  };
  // Fields of the map without a building (one stands in the way of the pointer): near the office,
  // far from it, and near the sea, where sand may be heaped. The first one in the catchment gets a
  // footpath; it and the office's field, where no tool changes anything, are in every tool's list.
  const auto offen = [&](const CKoordinate & k) {
    return map.istFeldKoordinateTeilDerMap(k) && k.getSpalte() > 2 && k.getZeile() > 2 &&
           k.getSpalte() < map.getAnzahlSpalten() - 3 && k.getZeile() < map.getAnzahlZeilen() - 3 &&
           map.getFeld(k)->hatKeinGebaeude();
  };
  const auto amMeer = [&](const CKoordinate & k) {
    if (map.getFeld(k)->getUntergrund() == KTuerArten::mcUA_Meer)
      return false;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (const CKoordinate n = k + CKoordinate(dx, dy);
            map.istFeldKoordinateTeilDerMap(n) && map.getFeld(n)->getUntergrund() == KTuerArten::mcUA_Meer)
          return true;
    return false;
  };
  std::mt19937 zufall(1523);
  std::vector<CKoordinate> nah, fern, meer;
  for (int i = 0; i < 4000 && (nah.size() < 200 || fern.size() < 60); ++i)
  {
    const int weite = i % 4 != 0 ? 12 : 30;
    const CKoordinate k(40 + static_cast<int>(zufall() % (2 * weite + 1)) - weite,
                        40 + static_cast<int>(zufall() % (2 * weite + 1)) - weite);
    if (offen(k) && std::find(nah.begin(), nah.end(), k) == nah.end() && std::find(fern.begin(), fern.end(), k) == fern.end())
      (weite == 12 ? nah : fern).push_back(k);
  }
  for (int z = 26; z <= 54; ++z)
    for (int sp = 26; sp <= 54; ++sp)
      if (const CKoordinate k(sp, z); (sp + z) % 2 == 0 && offen(k) && s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(k) &&
                                      amMeer(k) && std::find(nah.begin(), nah.end(), k) == nah.end())
        meer.push_back(k);
  std::shuffle(meer.begin(), meer.end(), zufall);
  ASSERT_FALSE(nah.empty());
  const auto weg = std::find_if(nah.begin(), nah.end(), [&](const CKoordinate & k) {
    return s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(k) && !CMapIterator(&map, k).hatWasser();
  });
  ASSERT_NE(weg, nah.end());
  const CKoordinate pfad = *weg;
  nah.erase(weg);
  map.getFeld(pfad)->addStrasse(KTuerArten::mcSA_Fussweg, 0x5);
  // Each tool its own fields, as far as there are enough: what one tool made (fine sand) another
  // may not change.
  std::size_t naechstes = 0;
  const auto felderFuer = [&](std::size_t werkzeug) {
    std::vector<CKoordinate> felder{pfad, buero};
    for (int i = 0; i < 12; ++i, ++naechstes)
      felder.push_back(nah[naechstes % nah.size()]);
    for (std::size_t i = 0; i < 3 && !fern.empty(); ++i)
      felder.push_back(fern[(werkzeug * 3 + i) % fern.size()]);
    for (std::size_t i = 0; i < 3 && !meer.empty(); ++i)
      felder.push_back(meer[(werkzeug * 3 + i) % meer.size()]);
    return felder;
  };
  CSaTestVermittler vermittler;
  vermittler.ausfuehren = true;
  std::map<std::string, int> worte;
  int schonSo = 0; // ground tools on fields of their own kind
  const auto & tabelle = s.ansicht().getSpielAnsichtFunktionen();
  for (std::size_t nummer = 0; nummer < CSpielAnsicht::getLandWerkzeuge().size(); ++nummer)
  {
    const CSpielAnsicht::SLandWerkzeug & w = CSpielAnsicht::getLandWerkzeuge()[nummer];
    const auto & zeile = tabelle[static_cast<std::size_t>(w.modus)];
    const std::string name = CSpielAnsicht::getFunktionsName(w.aktion);
    SCOPED_TRACE("Modus " + std::to_string(static_cast<int>(w.modus)) + " (" + name + ")");
    // The mode answers the press or the release with the tool's action.
    EXPECT_TRUE(zeile[CSpielAnsicht::mcSpalteLinksGedrueckt] == w.aktion ||
                zeile[CSpielAnsicht::mcSpalteLinksLosgelassen] == w.aktion);
    const bool ground = name.rfind("Untergrund", 0) == 0;
    const bool baum = name.find("Baum") != std::string::npos || name.find("Palme") != std::string::npos ||
                      name.find("Busch") != std::string::npos;
    int geaendert = 0, artGeaendert = 0, artBezahlt = 0, abgelehnt = 0;
    std::vector<CKoordinate> felder = felderFuer(nummer);
    // On a map of one ground a ground tool meets its own kind alone: every other of its near fields
    // gets another ground first, so that it meets both.
    if (ground)
      for (std::size_t i = 2; i < felder.size(); i += 2)
        if (CMapIterator(&map, felder[i]).getUntergrund() == KTuerArten::mcUA_Gras)
          map.getFeld(felder[i])->setUntergrund(KTuerArten::mcUA_Erde);
    for (const CKoordinate & feld : felder)
    {
      SCOPED_TRACE(feld.alsString());
      const SStand vorher = stand(feld);
      const bool meer = vorher.untergrund == KTuerArten::mcUA_Meer;
      const bool wasser = CMapIterator(&map, feld).hatWasser();
      const std::int64_t geld = s.lokal().getKonto().getSaldo();
      s.zustand().oeffneMenueAngestellter(&bauarbeiter);
      s.zustand().setSpielAnsichtsModus(w.modus, nullptr);
      const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach();
      s.setzeAnsicht(flach.getX() - CHelfer::mAufloesungX / 2, flach.getY() - CHelfer::mAufloesungY / 2, 1.0f);
      vermittler.namen.clear();
      log.clear();
      s.klicke(feld);
      if (!vermittler.namen.empty())
      {
        ++geaendert;
        EXPECT_EQ(vermittler.namen.size(), 1u);
        const SStand nachher = stand(feld);
        EXPECT_FALSE(nachher == vorher) << "the order went out, and the field stayed as it was";
        EXPECT_LE(s.lokal().getKonto().getSaldo(), geld);
        // A field that has the plant already only changes its look, for nothing; a ground it has
        // already is no order at all outside the editor.
        const bool bezahlt = s.lokal().getKonto().getSaldo() < geld;
        if (nachher.untergrund == vorher.untergrund && nachher.baum == vorher.baum && nachher.hoehen == vorher.hoehen)
        {
          EXPECT_FALSE(bezahlt) << "a new look is free";
          EXPECT_FALSE(ground) << "the ground it had already was ordered";
          continue;
        }
        ++artGeaendert;
        artBezahlt += bezahlt ? 1 : 0;
        EXPECT_FALSE(abgelehntImLog());
        continue;
      }
      ++abgelehnt;
      EXPECT_TRUE(stand(feld) == vorher);
      EXPECT_EQ(s.lokal().getKonto().getSaldo(), geld);
      // The word rises at the pointer (the same word at the same place again replaces the last one).
      const auto & aufsteigend = s.ansicht().getAufsteigendeTexte();
      ASSERT_TRUE(abgelehntImLog()) << "nothing changed and nothing was said";
      ASSERT_FALSE(aufsteigend.empty());
      CAufsteigenderText & hinweis = *aufsteigend.back();
      const std::wstring text = hinweis.getText();
      const CIntvector2D zeiger = s.mausUeber(feld);
      EXPECT_LE(std::abs(hinweis.getPositionX() + hinweis.getBreite() / 2 - zeiger.getX()), CSpielAnsicht::mcHinweisBreite / 2)
        << "at the pointer";
      EXPECT_LE(std::abs(hinweis.getPositionY() - zeiger.getY()), 200) << "at the pointer";
      ++worte[CHelfer::wstring2string(text)];
      if (meer && ground)
      {
        EXPECT_NE(text.find(L"Meer"), std::wstring::npos) << CHelfer::wstring2string(text);
      }
      if (wasser && baum)
      {
        EXPECT_NE(text.find(L"Wasser"), std::wstring::npos) << CHelfer::wstring2string(text);
      }
      const int zielBoden = w.modus == SAM_UntergrundZuGras    ? KTuerArten::mcUA_Gras
                            : w.modus == SAM_UntergrundZuErde   ? KTuerArten::mcUA_Erde
                            : w.modus == SAM_UntergrundZuStrand ? KTuerArten::mcUA_Strand
                                                                : -1;
      if (static_cast<int>(vorher.untergrund) == zielBoden && feld != buero &&
          s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(feld))
      {
        ++schonSo;
        EXPECT_NE(text.find(L"schon"), std::wstring::npos) << CHelfer::wstring2string(text);
      }
      if (w.modus == SAM_BaumEntfernen && vorher.baum == 0 &&
          feld != pfad && !wasser && feld != buero)
      {
        EXPECT_TRUE(text.find(L"kein Baum") != std::wstring::npos || text.find(L"Einzugsgebiet") != std::wstring::npos ||
                    text.find(L"Geb\u00E4ude") != std::wstring::npos)
          << CHelfer::wstring2string(text);
      }
    }
    // Each tool changes some fields and refuses some (the office's at least); a tool that charges
    // for one change of kind charges for each.
    EXPECT_GT(geaendert, 0) << "a land tool that changes nothing";
    EXPECT_GT(abgelehnt, 0);
    EXPECT_TRUE(artBezahlt == 0 || artBezahlt == artGeaendert) << artBezahlt << " of " << artGeaendert << " changes paid";
  }
  EXPECT_GE(worte.size(), 3u);
  EXPECT_GT(schonSo, 0) << "no ground tool met its own kind";
}

// A place refused for its ground or slope says what lies there, what the building needs and the
// builder's tool that makes it. Over places drawn around the office for a beach bar (beach or fine
// sand) and a hotel (earth, grass or sand): where the word names a tool, that tool's ground laid over
// the place lifts the ground refusal; where it names none, the ground there is one no tool changes.
TEST_F(SpielAnsichtWerkzeugTuerTest, BodenWortNenntBedarfUndWerkzeug)
{
  s.lokal().getKonto().setStartGeld(10000000);
  ASSERT_NE(platziere("FeriantenInformation", CKoordinate(40, 40), &s.lokal()), nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CMap & map = s.map();
  const std::vector<std::pair<std::wstring, unsigned int>> werkzeuge{
    {L"\u201EErde aufsch\u00FCtten\u201C", 0}, {L"\u201ESand aufsch\u00FCtten\u201C", 1}, {L"\u201EGras s\u00E4en\u201C", 2}};
  std::mt19937 zufall(4121);
  std::map<std::string, int> gesehen;
  for (const char * name : {"Strandbar", "Strandhotel"})
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(name);
    for (int versuch = 0; versuch < 300; ++versuch)
    {
      const CKoordinate platz(4 + static_cast<int>(zufall() % static_cast<unsigned>(map.getAnzahlSpalten() - 10)),
                              4 + static_cast<int>(zufall() % static_cast<unsigned>(map.getAnzahlZeilen() - 10)));
      CSimulationsBefehlBauarbeiterBautHaus befehl(bauarbeiter, platz, typ);
      ASimulationsBefehl::SAblehnung warum;
      if (ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum))
        continue;
      const std::wstring text = CUText(warum.grund).getText();
      SCOPED_TRACE(std::string(name) + " bei " + platz.alsString() + ": " + CHelfer::wstring2string(text));
      if (text.find(L"Untergrund") != std::wstring::npos)
      {
        ++gesehen["Untergrund"];
        EXPECT_NE(text.find(L"Hier ist "), std::wstring::npos);
        EXPECT_NE(text.find(std::wstring(CHelfer::string2wstring(name)) + L" braucht"), std::wstring::npos);
        const auto werkzeug = std::find_if(werkzeuge.begin(), werkzeuge.end(),
                                           [&](const auto & w) { return text.find(w.first) != std::wstring::npos; });
        if (werkzeug == werkzeuge.end())
        {
          EXPECT_NE(text.find(L"nicht \u00E4ndern"), std::wstring::npos);
          continue;
        }
        // Laid onto the place (by the ground rule, wherever the catchment), it was the ground: where
        // every field of the place takes it.
        CBauFlaeche flaeche(&map, platz, typ);
        const auto art = static_cast<unsigned char>(werkzeug->second);
        if (flaeche.getAnzahlFelderAufDenenDieUntergrundAenderungWasKostet(art) +
              flaeche.getAnzahlFelderMitUntergrund(art) != flaeche.getAnzahlFelder())
          continue;
        flaeche.setUntergrund(art);
        CSimulationsBefehlBauarbeiterBautHaus danach(bauarbeiter, platz, typ);
        ASimulationsBefehl::SAblehnung jetzt;
        if (!ASimulationsBefehl::pruefe([&] { return danach.istAusfuehrbar(); }, jetzt) &&
            CUText(jetzt.grund).getText().find(L"Untergrund") != std::wstring::npos)
          ++gesehen["Untergrund bleibt"];
        else
          ++gesehen["Werkzeug half"];
      }
      else if (text.find(L"nicht eben genug") != std::wstring::npos)
      {
        ++gesehen["eben"];
        EXPECT_NE(text.find(L"\u201ELand heben\u201C"), std::wstring::npos);
        EXPECT_NE(text.find(L"\u201ELand senken\u201C"), std::wstring::npos);
      }
    }
  }
  EXPECT_GT(gesehen["Untergrund"], 0);
  EXPECT_GT(gesehen["Werkzeug half"], 0);
  EXPECT_EQ(gesehen["Untergrund bleibt"], 0) << "a tool named that does not make the ground";
}

// While an area is dragged the pointer is held in the upper part of the screen; a press below that
// line stays where it was made. A click there with a ground tool changes its field alone, and a drag
// begun there and taken up starts at the pressed field, on screens of several sizes and at several
// heights below the line. The mouse double hands the states out as the device does: kept in the area
// the game state allows.
TEST_F(SpielAnsichtWerkzeugTuerTest, EinDruckUnterDerZiehGrenzeBleibtWoErGedruecktWurde)
{
  CSzTestMaus maus;
  CEingabe::mpMausVerarbeiter = &maus;
  s.lokal().getKonto().setStartGeld(10000000);
  const CKoordinate buero(40, 40);
  ASSERT_NE(platziere("FeriantenInformation", buero, &s.lokal()), nullptr);
  CBauarbeiter & bauarbeiter = s.bauarbeiter(&s.lokal());
  CMap & map = s.map();
  CSaTestVermittler vermittler;
  vermittler.ausfuehren = true;
  const auto stand = [&](const CKoordinate & k) {
    const CFeld & f = *map.getFeld(k);
    return f.getUntergrund() * 256u + f.getUntergrundVariation();
  };
  // The fields around the office whose look changed since the snapshot.
  using TBild = std::map<std::pair<int, int>, unsigned int>;
  const auto bild = [&]() {
    TBild b;
    for (int z = 20; z <= 60; ++z)
      for (int sp = 20; sp <= 60; ++sp)
        b[{sp, z}] = stand(CKoordinate(sp, z));
    return b;
  };
  const auto geaendert = [&](const TBild & vorher) {
    std::vector<CKoordinate> felder;
    for (const auto & [k, wert] : bild())
      if (vorher.at(k) != wert)
        felder.emplace_back(k.first, k.second);
    return felder;
  };
  const auto geklemmt = [&](const CIntvector2D & p) {
    return CIntvector2D(std::clamp(p.getX(), maus.mBereich.getPositionX(), maus.mBereich.getRechts()),
                        std::clamp(p.getY(), maus.mBereich.getPositionY(), maus.mBereich.getUnten()));
  };
  const std::vector<CKoordinate> felder{{36, 38}, {43, 37}, {38, 44}, {37, 43}, {35, 41}, {41, 35}};
  int klicks = 0, zuege = 0;
  for (const CIntvector2D groesse : {CIntvector2D(800, 600), CIntvector2D(1024, 768), CIntvector2D(1280, 1024)})
  {
    s.spiel.grafik.aufloesung = groesse;
    s.spiel.macheAnsicht(groesse.getX(), groesse.getY());
    s.ansicht().initialisiere();
    maus.mBereich = CRechteck(0, 0, groesse.getX(), groesse.getY());
    const int grenze = groesse.getY() * KTuerZiehGrenze::mcEinschraenkungDesMausBereichs / 100;
    // Presses spread over the screen below the line, wherever the constants put it.
    const int unten = KTuerZiehGrenze::mcEinschraenkungDesMausBereichs;
    for (std::size_t i = 0; i < felder.size(); ++i)
      for (const int prozent : {unten + (100 - unten) / 5, unten + (100 - unten) / 2, unten + (100 - unten) * 4 / 5})
      {
        const CKoordinate feld = felder[i];
        SCOPED_TRACE(std::to_string(groesse.getX()) + "x" + std::to_string(groesse.getY()) + " " + feld.alsString() +
                     " bei " + std::to_string(prozent) + " %");
        ASSERT_TRUE(s.lokal().istKoordinateImEinzugsgebietDerFeriantenInformationen(feld));
        const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach();
        s.setzeAnsicht(flach.getX() - groesse.getX() / 2, flach.getY() - groesse.getY() * prozent / 100, 1.0f);
        const CIntvector2D druck = s.mausUeber(feld);
        if (druck.getY() <= grenze || druck.getY() >= groesse.getY())
          continue;
        // Earth on grass, grass on anything else: the tool changes the field's kind.
        const bool gras = map.getFeld(feld)->getUntergrund() == KTuerArten::mcUA_Gras;
        const TSpielansichtsModus werkzeug = gras ? SAM_UntergrundZuErde : SAM_UntergrundZuGras;
        s.zustand().oeffneMenueAngestellter(&bauarbeiter);
        s.zustand().setSpielAnsichtsModus(werkzeug, nullptr);
        const bool ziehen = (i + static_cast<std::size_t>(prozent)) % 2 == 0;
        const TBild vorher = bild();
        if (!ziehen)
        {
          s.maus(druck, 1);
          EXPECT_EQ(geklemmt(druck), druck) << "the press point is in the allowed area";
          s.maus(geklemmt(druck), 0);
          EXPECT_EQ(geaendert(vorher), std::vector<CKoordinate>{feld}) << "a click changes its own field";
          ++klicks;
          continue;
        }
        const CIntvector2D oben(druck.getX() + 30, grenze / 2);
        const CKoordinate ende = s.ansicht().berechneFeldKoordinaten(oben);
        s.maus(druck, 1);
        s.maus(geklemmt(oben));
        s.maus(geklemmt(oben), 0);
        const std::vector<CKoordinate> felderDesZugs = geaendert(vorher);
        if (felderDesZugs.empty())
          continue; // the office or the catchment's edge lay in the area
        ++zuege;
        const std::vector<CKoordinate> flaeche = saFelder(CBauFlaeche(&map, feld, ende));
        EXPECT_NE(std::find(felderDesZugs.begin(), felderDesZugs.end(), feld), felderDesZugs.end())
          << "the drag starts at the pressed field";
        for (const CKoordinate & k : felderDesZugs)
          EXPECT_NE(std::find(flaeche.begin(), flaeche.end(), k), flaeche.end())
            << k.alsString() << " outside " << feld.alsString() << " to " << ende.alsString();
      }
  }
  EXPECT_GE(klicks, 12);
  EXPECT_GE(zuege, 3);
  s.spiel.grafik.aufloesung = CIntvector2D(800, 600);
  CEingabe::mpMausVerarbeiter = nullptr;
}
