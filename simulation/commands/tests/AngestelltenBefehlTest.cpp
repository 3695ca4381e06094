// The staff commands as they travel: hiring, dismissing, breaking off and sending an employee,
// written as text and rebuilt for the seat that sent them. Nobody acts on another player's staff.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlAngestellterBrichtAktionAb.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisErhoehung.h"
#include "simulation/commands/CSimulationsBefehlBeduerfnisSenkung.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEntlassen.h"
#include "simulation/commands/CSimulationsBefehlSchickeAngestelltenZuKoordinate.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurID.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class AngestelltenBefehlTest : public ABefehlsTest
{
protected:
  // The text rebuilt as it arrives from the seat; null when it is refused.
  static std::unique_ptr<ISimulationsBefehl> baueAuf(const std::string & text, ISpieler * sitz)
  {
    return std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(text, sitz));
  }
};
} // namespace

// The hiring text holds the player first, then the kind, and rebuilds to the same player and kind.
// A kind that is none of the four refuses the text before anything is looked up. Run through the
// broker, the hire reaches the player's pool, which refuses it while no staff building stands.
TEST_F(AngestelltenBefehlTest, EinstellenAlsText)
{
  const CSimulationsBefehlAngestelltenEinstellen befehl(&mSpieler, "Spion");
  const std::string text = befehl.getAlsString();
  const std::string spieler = mSpieler.getObjektID().getText();
  EXPECT_NE(text.find(spieler + "  Spion "), std::string::npos) << text;
  auto empfangen = baueAuf(text, &mSpieler);
  ASSERT_TRUE(empfangen);
  auto & gelesen = dynamic_cast<CSimulationsBefehlAngestelltenEinstellen &>(*empfangen);
  EXPECT_EQ(gelesen.getSpieler(), &mSpieler);
  EXPECT_EQ(gelesen.getAngestelltenArt(), "Spion");

  CLogMitschnitt log;
  std::string falsch = text;
  falsch.replace(falsch.find("Spion"), 5, "Zauberer");
  EXPECT_FALSE(baueAuf(falsch, &mSpieler));

  CTestBefehlsVermittlerSchleife vermittler(&mSpieler);
  CSimulationsBefehlAngestelltenEinstellen(&mSpieler, "Bauarbeiter").schickeAb();
  EXPECT_EQ(mSpieler.getAngestelltenPool()->getAnzahlAllerAngestellter(), 0);
  EXPECT_EQ(vermittler.mTexte.size(), 1u);
}

// Dismissal through the broker: the seat's own builder loses its employer; another player's builder
// named by this seat, or a text that names another player, changes nothing. An employee that does
// not live here, or none, refuses the text.
TEST_F(AngestelltenBefehlTest, EntlassenNurEigeneAngestellte)
{
  CLogMitschnitt log;
  {
    CTestBefehlsVermittlerSchleife vermittler(&mSpieler);
    CSimulationsBefehlAngestelltenEntlassen(&mSpieler, &mFremderBauarbeiter).schickeAb();
    EXPECT_EQ(mFremderBauarbeiter.getArbeitgeber(), &mAnderer);
    CSimulationsBefehlAngestelltenEntlassen(&mAnderer, &mFremderBauarbeiter).schickeAb();
    EXPECT_EQ(mFremderBauarbeiter.getArbeitgeber(), &mAnderer) << "the text acts for the seat, not the named player";
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "gehoert Spieler " + mAnderer.getObjektID().getText()));

    CSimulationsBefehlAngestelltenEntlassen(&mSpieler, &mBauarbeiter).schickeAb();
    EXPECT_EQ(mBauarbeiter.getArbeitgeber(), nullptr);
    EXPECT_TRUE(mBauarbeiter.istRecycleWillig());
  }

  const std::string text = CSimulationsBefehlAngestelltenEntlassen(&mAnderer, &mFremderBauarbeiter).getAlsString();
  std::string unbekannt = text;
  const std::string id = mFremderBauarbeiter.getAngestelltenID().getText() + " ";
  unbekannt.replace(unbekannt.rfind(id), id.size(), "#999 ");
  EXPECT_FALSE(baueAuf(unbekannt, &mAnderer));
  std::string keiner = text;
  keiner.replace(keiner.rfind(id), id.size(), "#0 ");
  EXPECT_FALSE(baueAuf(keiner, &mAnderer));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Angestellter #999 gibt es nicht"));
}

// Sending to a field: refused on a field without road kind and for any field while out of action,
// allowed on a footpath; the default target is (-1,-1). Through the broker the employee gets its
// target; another player's employee keeps none, and a target off the map is not passed on.
TEST_F(AngestelltenBefehlTest, SchickeZuKoordinate)
{
  EXPECT_EQ(CSimulationsBefehlSchickeAngestelltenZuKoordinate().getZielKoordinate(), CKoordinate(-1, -1));
  feld({6, 6}).getStrasse().addStrasse(KTestArten::mcSA_Fussweg, 0x5);
  CSimulationsBefehlSchickeAngestelltenZuKoordinate leer(&mBauarbeiter, CKoordinate(5, 5));
  CSimulationsBefehlSchickeAngestelltenZuKoordinate weg(&mBauarbeiter, CKoordinate(6, 6));
  EXPECT_FALSE(leer.istAusfuehrbar());
  EXPECT_TRUE(weg.istAusfuehrbar());
  mBauarbeiter.setzeAusserGefecht(100);
  EXPECT_FALSE(weg.istAusfuehrbar());
  mBauarbeiter.setzeAusserGefecht(0);
  EXPECT_FALSE(CSimulationsBefehlAngestellterBrichtAktionAb(mBauarbeiter).istAusfuehrbar())
    << "a waiting builder has nothing to break off";
  CAngestelltenTestTyp animateurTyp("Animateur");
  CAnimateur animateur(animateurTyp);
  animateur.setArbeitgeber(&mSpieler);
  CSimulationsBefehlAngestellterBrichtAktionAb abbrechen(animateur);
  animateur.setzeAusserGefecht(100);
  EXPECT_FALSE(abbrechen.istAusfuehrbar());
  animateur.setzeAusserGefecht(0);
  EXPECT_TRUE(abbrechen.istAusfuehrbar());

  CLogMitschnitt log;
  CTestBefehlsVermittlerSchleife vermittler(&mSpieler);
  weg.schickeAb();
  EXPECT_NE(mBauarbeiter.getZielSuchKnoten(), nullptr);
  CSimulationsBefehlSchickeAngestelltenZuKoordinate(&mFremderBauarbeiter, CKoordinate(6, 6)).schickeAb();
  EXPECT_EQ(mFremderBauarbeiter.getZielSuchKnoten(), nullptr);
  CSimulationsBefehlSchickeAngestelltenZuKoordinate draussen(&mBauarbeiter, CKoordinate(500, 3));
  EXPECT_FALSE(draussen.istAusfuehrbar());
  auto empfangen = baueAuf(draussen.getAlsString(), &mSpieler);
  ASSERT_TRUE(empfangen);
  empfangen->fuehreAus();
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "nicht auf der Karte"));
}

// The need orders: the field must be a footpath (no road for vehicles, not bare ground), and the
// employer must hold the price of the order's kind ("Nicht genug Geld"). A command rebuilt from text
// holds to the field's rule where it is carried out. The parameters stand without
// separators, "(10,12)4#9 ", and read back; a job outside 1 to 10 or an unknown entertainer refuses
// the text; the order from another seat changes nothing.
TEST_F(AngestelltenBefehlTest, BeduerfnisBefehle)
{
  CAnimateurID::reset();
  CAngestelltenTestTyp typ("Animateur");
  std::vector<std::unique_ptr<CAnimateur>> animateure;
  for (int i = 0; i < 9; ++i)
    animateure.push_back(std::make_unique<CAnimateur>(typ));
  CAnimateur & animateur = *animateure.back();
  ASSERT_EQ(animateur.getAnimateurID().getText(), "#9");
  animateur.setArbeitgeber(&mSpieler);

  feld({6, 6}).getStrasse().addStrasse(KTestArten::mcSA_Fussweg, 0x5);
  feld({7, 7}).getStrasse().addStrasse(KTestArten::mcSA_SpielerStrasse, 0x5);
  feld({8, 8}).getStrasse().addStrasse(KTestArten::mcSA_KartenStrasse, 0x5);
  feld({10, 12}).getStrasse().addStrasse(KTestArten::mcSA_Fussweg, 0x5);
  const char * nurFussweg = "Der Animateur arbeitet nur auf einem Fu\xDFweg";
  setzeGeld(mSpieler, 999);
  struct SFall
  {
    bool senken;
    CKoordinate feld;
    bool erwartet;
    const char * fehler;
  };
  for (const SFall & fall : std::vector<SFall>{{false, {5, 5}, false, nurFussweg},
                                               {false, {6, 6}, true, ""},
                                               {false, {7, 7}, false, nurFussweg},
                                               {false, {8, 8}, false, nurFussweg},
                                               {true, {6, 6}, false, "Nicht genug Geld"}})
  {
    ASimulationsBefehl::setLetzterFehlerAlsString("alt");
    const bool ergebnis = fall.senken ? CSimulationsBefehlBeduerfnisSenkung(animateur, fall.feld, SpassSenken).istAusfuehrbar()
                                      : CSimulationsBefehlBeduerfnisErhoehung(animateur, fall.feld, SpassHeben).istAusfuehrbar();
    EXPECT_EQ(ergebnis, fall.erwartet) << fall.feld;
    EXPECT_EQ(fehlerText(), fall.fehler) << fall.feld;
  }
  setzeGeld(mSpieler, 1000);
  EXPECT_TRUE(CSimulationsBefehlBeduerfnisSenkung(animateur, CKoordinate(6, 6), SpassSenken).istAusfuehrbar());

  const std::string text = CSimulationsBefehlBeduerfnisErhoehung(animateur, CKoordinate(10, 12), SpassHeben).getAlsString();
  EXPECT_NE(text.find("\" (10,12)4#9  \""), std::string::npos) << text;
  auto empfangen = baueAuf(text, &mSpieler);
  ASSERT_TRUE(empfangen);
  auto & gelesen = dynamic_cast<CSimulationsBefehlBeduerfnisErhoehung &>(*empfangen);
  EXPECT_EQ(gelesen.getAnimateur(), &animateur);
  EXPECT_EQ(gelesen.getKoordinate(), CKoordinate(10, 12));
  EXPECT_EQ(gelesen.getJob(), SpassHeben);
  empfangen->fuehreAus();
  EXPECT_EQ(animateur.getJob(), SpassHeben);
  EXPECT_EQ(animateur.getJobKoordinate(), CKoordinate(10, 12));

  CLogMitschnitt log;
  std::string falsch = text;
  falsch.replace(falsch.find(")4#"), 3, ")11#");
  EXPECT_FALSE(baueAuf(falsch, &mSpieler));
  std::string unbekannt = text;
  unbekannt.replace(unbekannt.find("#9"), 2, "#99");
  EXPECT_FALSE(baueAuf(unbekannt, &mSpieler));
  auto fremd = baueAuf(CSimulationsBefehlBeduerfnisSenkung(animateur, CKoordinate(3, 3), SpassSenken).getAlsString(), &mAnderer);
  ASSERT_TRUE(fremd);
  fremd->fuehreAus();
  EXPECT_EQ(animateur.getJob(), SpassHeben) << "another seat's order changes nothing";
  auto aufDerStrasse = baueAuf(CSimulationsBefehlBeduerfnisSenkung(animateur, CKoordinate(7, 7), SpassSenken).getAlsString(), &mSpieler);
  ASSERT_TRUE(aufDerStrasse);
  aufDerStrasse->fuehreAus();
  EXPECT_EQ(animateur.getJob(), SpassHeben) << "a road for vehicles is refused where the order is carried out";
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, nurFussweg));
}
