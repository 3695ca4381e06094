// Every tool of the game view says why when it refuses: the test walks the view's own mode table, and
// for each mode that may send a command it plays one refused order with the mouse and looks for the
// reason where the player clicked and in the log. A mode added to the table without a refused case
// here, or a tool that refuses in silence, fails it. The other half of the door: leaving any tool of
// the table, by the right button or Escape, sends nothing and refuses nothing.

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CGeld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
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

  CSaSpiel s;
  std::vector<std::string> log;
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
  for (int modus = 0; modus < CSpielAnsicht::mcAnzahlModi; ++modus)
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
    const STuerFall & f = fall->second;
    if (f.wer != nullptr)
      s.zustand().oeffneMenueAngestellter(f.wer);
    else
      s.zustand().schliesseOffenesMenue();
    s.zustand().setSpielAnsichtsModus(static_cast<TSpielansichtsModus>(modus),
                                      modus == SAM_GebaeudeBauen ? &hotel : nullptr);
    vermittler.namen.clear();
    log.clear();
    // The field in the middle of the screen, where the player clicks.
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
    EXPECT_TRUE(vermittler.namen.empty()) << vermittler.namen.front();
    // The newest notice is the reason, standing over the place the button was let go.
    const auto & texte = s.ansicht().getAufsteigendeTexte();
    if (texte.empty())
    {
      ADD_FAILURE() << "no reason shown";
      for (const std::string & zeile : log)
        std::printf("    %s\n", zeile.c_str());
      continue;
    }
    CAufsteigenderText & hinweis = *texte.back();
    const std::wstring text = hinweis.getText();
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.find(f.erwartet), std::wstring::npos) << CHelfer::wstring2string(text);
    const int mitte = hinweis.getPositionX() + hinweis.getBreite() / 2;
    EXPECT_LE(std::abs(mitte - losgelassen.getX()), CSpielAnsicht::mcHinweisBreite / 2) << "beside the pointer";
    EXPECT_LE(hinweis.getPositionY(), losgelassen.getY()) << "above the pointer";
    EXPECT_LE(losgelassen.getY() - hinweis.getPositionY(), 200) << "near the pointer";
    const std::string imLog = CHelfer::wstring2string(text);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [&](const std::string & zeile) { return zeile.find(imLog) != std::string::npos; }))
      << "not in the log: " << imLog;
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
  for (int modus = 0; modus < CSpielAnsicht::mcAnzahlModi; ++modus)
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
  for (int m = 0; m < CSpielAnsicht::mcAnzahlModi; ++m)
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
  EXPECT_GE(werkzeuge, CSpielAnsicht::mcAnzahlModi - 2);
  EXPECT_FALSE(s.ansicht().verlasseWerkzeug()) << "in the info mode there is no tool to leave";
}
