#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"

#include <set>
#include <sstream>
#include <utility>

namespace
{
class CNamenUndAdressenTest : public CLobbyTestBasis
{
protected:
  CNamenUndAdressenTest() { baueSteuerung(); }
  template <class TMenue>
  TMenue & menue()
  {
    mpMenue = std::make_unique<TMenue>(CViewRechteck(CRechteck(0, 0, 560, 540)));
    return static_cast<TMenue &>(*mpMenue);
  }
  std::unique_ptr<CTView> mpMenue;
};
} // namespace

// The name file: "Spieler" without it; a name of two words stored whole without a line end and read
// back as its first word; an empty field stores an empty file, read back as no name; the field holds
// no more than a network name.
TEST_F(CNamenUndAdressenTest, NamensDatei)
{
  auto & m = menue<CSpielerNameMenue>();
  EXPECT_EQ(m.getNamensFeld()->getEingabeText(), CUText("Spieler").getText());
  EXPECT_FALSE(gibtBenutzerDatei("SpielerName.Dat"));

  bestaetige(m, *m.getNamensFeld(), L"Anna Berg");
  EXPECT_EQ(benutzerDatei("SpielerName.Dat"), "Anna Berg");
  EXPECT_EQ(CHelfer::ladeNamen(), "Anna");
  // Every loss of focus writes, also without a change.
  std::filesystem::remove(wurzel().pfad() / "benutzer/config/SpielerName.Dat");
  bestaetige(m, *m.getNamensFeld(), L"Anna Berg");
  EXPECT_EQ(benutzerDatei("SpielerName.Dat"), "Anna Berg");

  bestaetige(m, *m.getNamensFeld(), L"");
  EXPECT_TRUE(gibtBenutzerDatei("SpielerName.Dat"));
  EXPECT_EQ(benutzerDatei("SpielerName.Dat"), "");
  EXPECT_EQ(CHelfer::ladeNamen(), "");
  EXPECT_EQ(menue<CSpielerNameMenue>().getNamensFeld()->getEingabeText(), L"");

  auto & neu = menue<CSpielerNameMenue>();
  neu.getNamensFeld()->setText(std::wstring(40, L'x'));
  EXPECT_EQ(neu.getNamensFeld()->getEingabeText().size(), static_cast<std::size_t>(CSpielerNameMenue::mcMaximaleNamensLaenge));
}

// As a player sets his name: the field opens without the focus and takes it when clicked, with the
// name it shows marked. What he types replaces that name, Backspace takes it away whole, Enter keeps
// it; the name stored at Enter is what the field shows.
TEST_F(CNamenUndAdressenTest, NameWirdGeklicktUndGetippt)
{
  const std::wstring spieler = CUText("Spieler").getText();
  const struct
  {
    std::vector<int> tasten; // pressed after the click, before the typing
    std::wstring getippt;
    std::wstring name;
  } faelle[] = {
    {{}, L"Hanna", L"Hanna"},
    {{}, L"", spieler},
    {{SLobbyTasten::zurueck}, L"", L""},
    {{SLobbyTasten::zurueck}, L"Karl", L"Karl"},
  };
  for (const auto & fall : faelle)
  {
    SCOPED_TRACE(CHelfer::wstring2string(fall.getippt));
    std::filesystem::remove(wurzel().pfad() / "benutzer/config/SpielerName.Dat");
    auto & m = menue<CSpielerNameMenue>();
    CTastaturEingabeFeld & feld = *m.getNamensFeld();
    // One key pressed and released, as the screen hands the keyboard on.
    const auto druecke = [&](int taste) {
      for (const auto & [gerade, los] : {std::pair<std::set<int>, std::set<int>>{{taste}, {}}, {{}, {taste}}})
      {
        tastatur.gehalten = gerade;
        tastatur.gerade = gerade;
        tastatur.losgelassen = los;
        m.verteileExklusiveTastaturEingabe(&tastaturZustand);
      }
      tastatur.gehalten.clear();
      tastatur.gerade.clear();
      tastatur.losgelassen.clear();
    };
    ASSERT_FALSE(feld.hatDenFokus());
    EXPECT_FALSE(feld.istTextMarkiert());
    klicke(m, feld);
    ASSERT_TRUE(feld.hatDenFokus());
    EXPECT_TRUE(feld.istTextMarkiert());
    for (int taste : fall.tasten)
      druecke(taste);
    tastatur.mitText = true;
    tastatur.getippt = fall.getippt;
    m.verteileExklusiveTastaturEingabe(&tastaturZustand);
    tastatur.getippt.clear();
    EXPECT_EQ(feld.getEingabeText(), fall.name);
    druecke(SLobbyTasten::enter);
    EXPECT_FALSE(feld.hatDenFokus());
    EXPECT_EQ(feld.getText(), fall.name);
    EXPECT_FALSE(feld.istTextMarkiert());
    EXPECT_EQ(benutzerDatei("SpielerName.Dat"), CHelfer::wstring2string(fall.name));
  }
}

// The address file: its exact bytes, the oldest entry dropped after ten, a re-entry moved to the
// front (a case difference is another address); a row copies its address and changes nothing.
TEST_F(CNamenUndAdressenTest, AdressDatei)
{
  {
    auto & m = menue<CIPAdresseMenue>();
    EXPECT_TRUE(m.getKnopfBeitreten()->istAusgegraut());
    EXPECT_EQ(m.getZeile(0), nullptr);
    bestaetige(m, *m.getEingabeFeld(), L"10.0.0.1");
    EXPECT_FALSE(m.getKnopfBeitreten()->istAusgegraut());
    EXPECT_EQ(benutzerDatei("IPNummern.Dat"), "{ 10.0.0.1  }");
    for (int i = 2; i <= 11; ++i)
      bestaetige(m, *m.getEingabeFeld(), L"10.0.0." + std::to_wstring(i));
    bestaetige(m, *m.getEingabeFeld(), L"10.0.0.5");
    bestaetige(m, *m.getEingabeFeld(), L"a.b");
    bestaetige(m, *m.getEingabeFeld(), L"A.b");
    EXPECT_EQ(benutzerDatei("IPNummern.Dat"),
              "{ A.b a.b 10.0.0.5 10.0.0.11 10.0.0.10 10.0.0.9 10.0.0.8 10.0.0.7 10.0.0.6 10.0.0.4  }");
  }
  auto & m = menue<CIPAdresseMenue>();
  ASSERT_EQ(m.getIPs().size(), 10u);
  EXPECT_EQ(m.getEingabeFeld()->getEingabeText(), L"A.b");
  ASSERT_NE(m.getZeile(9), nullptr);
  const std::string vorher = benutzerDatei("IPNummern.Dat");
  klicke(m, *m.getZeile(3));
  EXPECT_EQ(m.getEingabeFeld()->getEingabeText(), L"10.0.0.11");
  EXPECT_EQ(benutzerDatei("IPNummern.Dat"), vorher);
}

// "Beitreten" comes on while the player types, as soon as the field holds a numeric address, before
// any Enter.
TEST_F(CNamenUndAdressenTest, BeitretenSobaldEineAdresseGetipptIst)
{
  auto & m = menue<CIPAdresseMenue>();
  ASSERT_TRUE(m.getKnopfBeitreten()->istAusgegraut());
  klicke(m, *m.getEingabeFeld());
  ASSERT_TRUE(m.getEingabeFeld()->hatDenFokus());
  tastatur.mitText = true;
  auto tippe = [&](const std::wstring & text) {
    tastatur.getippt = text;
    m.verteileExklusiveTastaturEingabe(&tastaturZustand);
    tastatur.getippt.clear();
  };
  tippe(L"10.0.0");
  EXPECT_TRUE(m.getKnopfBeitreten()->istAusgegraut());
  tippe(L".1");
  EXPECT_EQ(m.getEingabeFeld()->getEingabeText(), L"10.0.0.1");
  EXPECT_FALSE(m.getKnopfBeitreten()->istAusgegraut());
  EXPECT_TRUE(m.getEingabeFeld()->hatDenFokus());
}

// The reader stops at the end of input, takes the first non-blank character unchecked, leaves out
// entries longer than an address and keeps no more than the ten rows.
TEST_F(CNamenUndAdressenTest, AdressLeser)
{
  struct SFall
  {
    std::string datei;
    std::list<std::string> erwartet;
  };
  const SFall faelle[] = {
    {"{ 1.2.3.4 5.6.7.8  }", {"1.2.3.4", "5.6.7.8"}},
    {"{  }", {}},
    {"", {}},
    {"{ 1.2.3.4 5.6", {"1.2.3.4", "5.6"}},
    {"1.2.3.4 5.6.7.8 }", {".2.3.4", "5.6.7.8"}},
    {"{ 1234567890123456 1.2.3.4 }", {"1.2.3.4"}},
    {"{ a b c d e f g h i j k l }", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
  };
  for (const SFall & f : faelle)
  {
    std::istringstream ein(f.datei);
    EXPECT_EQ(CIPAdresseMenue::leseIPs(ein), f.erwartet) << f.datei;
  }
  // A file the menu wrote reads back as it was, an empty entry disappearing.
  std::ostringstream aus;
  CIPAdresseMenue::schreibeIPs(aus, {"", "1.2.3.4", ""});
  EXPECT_EQ(aus.str(), "{  1.2.3.4   }");
  std::istringstream zurueck(aus.str());
  EXPECT_EQ(CIPAdresseMenue::leseIPs(zurueck), std::list<std::string>{"1.2.3.4"});
}

TEST_F(CNamenUndAdressenTest, NurNumerischeIPv4)
{
  const std::pair<const char *, const char *> faelle[] = {
    {"192.168.0.10", "192.168.0.10"}, {"127.0.0.1", "127.0.0.1"}, {"010.1.2.003", "10.1.2.3"},
    {"255.255.255.255", "255.255.255.255"}, {"256.1.1.1", ""}, {"1.2.3", ""}, {"1.2.3.4.5", ""},
    {"1..2.3", ""}, {"a.b.c.d", ""}, {"localhost", ""}, {"", ""}, {" 1.2.3.4", ""}, {"1.2.3.4 ", ""},
    {"1.2.3.0004", ""},
  };
  for (const auto & [text, erwartet] : faelle)
    EXPECT_EQ(CIPAdresseMenue::normiereIPv4(text), erwartet) << text;
}

// "Beitreten" acts on release, refuses anything but a numeric IPv4 address before connecting, and
// replaces a connection screen it opened before.
TEST_F(CNamenUndAdressenTest, BeitretenNurMitAdresse)
{
  auto & m = menue<CIPAdresseMenue>();
  bestaetige(m, *m.getEingabeFeld(), L"Rechner.lan");
  klicke(m, *m.getKnopfBeitreten());
  EXPECT_EQ(m.getVerbindungsScreen(), nullptr);
  EXPECT_EQ(m.getBeschriftung()->getText(), CUText("Keine gueltige IP-Adresse").getText());

  bestaetige(m, *m.getEingabeFeld(), L"127.0.0.1");
  m.getKnopfBeitreten()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(m.getVerbindungsScreen(), nullptr);
  klicke(m, *m.getKnopfBeitreten());
  CIPVerbindungsScreen * erster = m.getVerbindungsScreen();
  ASSERT_NE(erster, nullptr);
  EXPECT_NE(erster->getAdresse().getURL().find("hostname=127.0.0.1"), std::string::npos);
  EXPECT_EQ(erster->getBreite(), m.getBreite());
  // Once the screen has hidden itself, "Beitreten" starts a new one. The address tried is
  // remembered however it came into the field, as the session takes it, and the field typed into
  // gives up the focus without remembering its own text.
  erster->setSichtbar(false);
  klicke(m, *m.getEingabeFeld());
  m.getEingabeFeld()->setText(L"010.1.1.001");
  klicke(m, *m.getKnopfBeitreten());
  EXPECT_FALSE(m.getEingabeFeld()->hatDenFokus());
  ASSERT_NE(m.getVerbindungsScreen(), nullptr);
  EXPECT_TRUE(m.getVerbindungsScreen()->istSichtbar());
  EXPECT_NE(m.getVerbindungsScreen()->getAdresse().getURL().find("hostname=10.1.1.1"), std::string::npos);
  EXPECT_EQ(m.getIPs(), (std::list<std::string>{"10.1.1.1", "127.0.0.1", "Rechner.lan"}));
  EXPECT_EQ(benutzerDatei("IPNummern.Dat"), "{ 10.1.1.1 127.0.0.1 Rechner.lan  }");
}
