#pragma once

// Test aids of the lobby screens: the start screens' data root and controller, a session object
// without a network (what the screens ask of the session is recorded), and input by mouse and
// keyboard through the view tree, as the main view hands it on.

#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CSLNetzwerk.h"
#include "network/tests/NetzTestHilfen.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"

#include <functional>
#include <set>

struct SLobbyTasten : KTasten
{
  static constexpr int enter = mcTC_Enter;
  static constexpr int escape = mcTC_ESC;
  static constexpr int zurueck = mcTC_Backspace;
};

// The set-up screens' value lists and the seat lists of the two lobbies.
inline std::string lobbySpinDaten()
{
  std::string daten = mcStartTestSpinDaten;
  const std::string anker = "Texte\n{\n";
  daten.insert(daten.find(anker) + anker.size(),
               "  SpielerAuswahlMultiPlayerErsterSpieler = { \"H\"=\"Host\" }\n"
               "  SpielerAuswahlMultiPlayer = { \"F\"=\"Frei\" \"C\"=\"Computer\" \"G\"=\"Geschlossen\" \"N\"=\"Netz\" }\n");
  return daten;
}

class CLobbyTestBasis : public CStartBildschirmTestBasis
{
protected:
  CLobbyTestBasis() : CStartBildschirmTestBasis(lobbySpinDaten())
  {
    raeumeNetzAuf();
    ASimulationsBefehl::setBefehlsVermittler(&mLokal);
    dp = new CNetzTestDirectPlay();
    CSLNetzwerk::starten(*dp);
  }
  ~CLobbyTestBasis() override
  {
    steuerung.reset();
    raeumeNetzAuf();
  }
  static void raeumeNetzAuf()
  {
    CSLNetzwerk::beenden();
    // What the session reported and no loop carried out (a search's end, a last answer) would be
    // carried out in the next test, and in every process it forks.
    CNetzTestVermittler::loescheAlleNachrichten();
    ASimulationsBefehl::zuruecksetzen();
    ABefehlsVermittlerNetzwerk::setHostDPNID(0);
    ABefehlsVermittlerNetzwerk::setLocalPlayerDPNID(0);
  }

  // What the session object reports, as the message handler queues it, then the main loop's step
  // that executes the queue.
  static void spielerKommt(DPNID dpnid)
  {
    meldeSpielerKommt(dpnid);
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
  }
  static void spielerGeht(DPNID dpnid)
  {
    meldeSpielerGeht(dpnid);
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
  }
  static void empfange(DPNID absender, const std::string & text)
  {
    meldeEmpfang(absender, text);
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
  }
  // The texts sent to that participant that begin with the command's name and a blank.
  std::vector<std::string> gesendetAn(DPNID an, const std::string & befehl) const
  {
    std::vector<std::string> texte;
    for (const auto & [ziel, text] : dp->mGesendet)
      if (ziel == an && text.rfind(befehl + " ", 0) == 0)
        texte.push_back(text);
    return texte;
  }

  // Where the view lies inside the root, through the child lists; false when it is not below it.
  static bool findePosition(IUnterView & wurzel, IUnterView & ziel, CIntvector2D & position)
  {
    for (IUnterView * kind : wurzel.getUnterViewListe())
    {
      if (kind == &ziel)
      {
        position = position + kind->getPosition();
        return true;
      }
      CIntvector2D innen = position + kind->getPosition();
      if (findePosition(*kind, ziel, innen))
      {
        position = innen;
        return true;
      }
    }
    return false;
  }

  // A left click on the middle of the view, through the root: the pointer comes over it, the button
  // goes down, then up. The root deletes views removed meanwhile once the pass is over.
  void klicke(IUnterView & wurzel, IUnterView & view)
  {
    CIntvector2D position(0, 0);
    ASSERT_TRUE(findePosition(wurzel, view, position)) << "view not below the root";
    klickeBei(wurzel, position + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2));
  }

  // Types nothing: gives the field the focus with this text and confirms it with Enter.
  void bestaetige(IUnterView & wurzel, CTastaturEingabeFeld & feld, const std::wstring & text)
  {
    feld.bekommeDenFokus();
    feld.setText(text);
    auto bild = [&](std::set<int> gerade, std::set<int> los) {
      tastatur.gerade = std::move(gerade);
      tastatur.losgelassen = std::move(los);
      wurzel.verteileExklusiveTastaturEingabe(&tastaturZustand);
      tastatur.gerade.clear();
      tastatur.losgelassen.clear();
    };
    tastatur.gehalten = {SLobbyTasten::enter};
    bild({SLobbyTasten::enter}, {});
    tastatur.gehalten.clear();
    bild({}, {SLobbyTasten::enter});
    bild({}, {});
  }

  // One frame of keyboard input as the main view hands it on: the field that claims the keyboard
  // first, everybody else only when nobody claims it.
  void bild(std::set<int> gerade, std::set<int> los)
  {
    tastatur.gerade = std::move(gerade);
    tastatur.losgelassen = std::move(los);
    steuerung->verteileExklusiveTastaturEingabe(&tastaturZustand);
    if (tastaturZustand.getExklusiverNutzer() == nullptr)
      steuerung->verteileTastaturEingabe(&tastaturZustand);
    tastatur.gerade.clear();
    tastatur.losgelassen.clear();
    tastatur.getippt.clear();
  }
  void druecke(int taste)
  {
    tastatur.gehalten = {taste};
    bild({taste}, {});
    tastatur.gehalten.clear();
    bild({}, {taste});
    bild({}, {});
  }
  // Clicks into the field and types the text in one frame as the keyboard's text.
  void tippe(IUnterView & feld, const std::wstring & text)
  {
    klicke(*steuerung, feld);
    tastatur.mitText = true;
    tastatur.getippt = text;
    bild({}, {});
  }
  // The colours the view draws the text in (its own lines among them), measuring left out. The view
  // draws into a surface of its own for this: the test's root has none to draw into.
  std::vector<std::uint32_t> gezeichneteFarben(CTView & view, const std::wstring & text)
  {
    manager->getGUIFabrik()->dekoriereReal(&view, CFloatVektor2D(1.0f, 1.0f));
    view.erstelleEigeneZeichenflaeche(manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    grafik.aufrufe.clear();
    view.zeigeDich();
    std::vector<std::uint32_t> farben;
    for (const SZeichenAufruf & aufruf : grafik.aufrufe)
      if (aufruf.art == SZeichenAufruf::EArt::Text && aufruf.farbe != 0 && aufruf.text.find(text) != std::wstring::npos)
        farben.push_back(aufruf.farbe);
    return farben;
  }
  // The bytes of a file of the user folder; empty when it is missing.
  std::string benutzerDatei(const std::string & name) const
  {
    std::ifstream ein(wurzel().pfad() / "benutzer/config" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  bool gibtBenutzerDatei(const std::string & name) const
  {
    return std::filesystem::exists(wurzel().pfad() / "benutzer/config" / name);
  }

  CBefehlsVermittlerLokal mLokal;
  CNetzTestDirectPlay * dp = nullptr; // the network's
  CTastaturZustand tastaturZustand{&tastatur};
};

// The lobby with a real session object on the loopback, searching and binding there only.
class CLobbyLoopbackTestBasis : public CLobbyTestBasis
{
protected:
  CLobbyLoopbackTestBasis()
  {
    CSLNetzwerk::beenden();
    dp = nullptr;
    setzeDirectPlay8EinstellungenZurueck();
    directPlay8Einstellungen().suchZiele = {"127.0.0.1"};
    directPlay8Einstellungen().bindeAdresse = "127.0.0.1";
    directPlay8Einstellungen().suchIntervallMs = 100;
    directPlay8Einstellungen().suchWartezeitMs = 400;
  }
  ~CLobbyLoopbackTestBasis() override { setzeDirectPlay8EinstellungenZurueck(); }
};
