/*
 * Turns a chosen scenario or save file into a running simulation, or puts the start screens back
 * as they were. Both ways fill the shared simulation parameters, tell the start screens to end,
 * send the initialisation command and then ask CSLSimulation whether a game exists. If none does,
 * the ending is taken back and the caller gets false. The reason for a missing required file is
 * kept in one static text, which the page reads after a failed start.
 */
#include "gui/startscreens/CSpielStarter.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "foundation/Textumwandlung.h"
#include "platform/windows/Meldungsfenster.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/players/ISpieler.h"

#include <vector>

namespace
{
// Every player that is in the list now and was not before.
std::vector<ISpieler *> neueSpielerSeit(const CSpielerListe & vorher)
{
  // The new players are gathered in a separate vector so that the caller can delete them while
  // walking this copy and not the live list.
  std::vector<ISpieler *> neu;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (!vorher.existiert(spieler))
      neu.push_back(spieler);
  return neu;
}

std::wstring & letzterStartFehler()
{
  static std::wstring text;
  return text;
}

// After the initialisation command: a file every game needs that was missing or broken ends the
// game it made. The player is told which file and why, in a box and on the page that stays; the
// headless runner asks the same reports. True when there was none.
bool pruefePflichtDateien()
{
  const std::vector<std::string> fehlend = getPflichtDateiFehler();
  if (fehlend.empty())
    return true;
  // The command may have created a simulation although a file was missing. It is ended here, so a
  // game never goes on without that file.
  if (CSLSimulation::istInitialisiert())
    CSLSimulation::beenden();
  std::string text = "Das Spiel kann nicht beginnen:";
  for (const std::string & zeile : fehlend)
    text += "\n" + zeile;
  CLog::fehler("Spielstart: " + text);
  letzterStartFehler() = cp1252NachWide(text);
  MessageBoxA(nullptr, cp1252NachUtf8(text).c_str(), "Feriant", MB_OK | MB_ICONERROR);
  return false;
}
} // namespace

const std::wstring & CSpielStarter::getLetzterStartFehler() { return letzterStartFehler(); }

bool CSpielStarter::starte(std::unique_ptr<CSzenarioBeschreibung> szenario, const std::string & weltName,
                           const TSpielerErstellung & erstelleSpieler, bool mitSpielerListe)
{
  // This test and the one for the world come before the parameters are touched, so a refusal
  // leaves them as they were; the unique_ptr frees the scenario.
  if (!ASimulationsParameterKlient::existiertSimulationsParameter() || !szenario)
  {
    CLog::fehler("Spielstart: keine Simulationsparameter oder kein Szenario; das Spiel beginnt nicht");
    return false;
  }
  // Reports of an earlier attempt are dropped first; otherwise an old missing file would make this
  // start fail as well.
  vergissPflichtDateiFehler();
  letzterStartFehler().clear();
  std::unique_ptr<IUrlaubsWelt> welt(CUrlaubsWelt::newUrlaubsWelt(weltName));
  if (!welt)
  {
    CLog::fehler("Spielstart: die Welt \"" + weltName + "\" gibt es nicht; das Spiel beginnt nicht");
    return false;
  }
  ASimulationsParameter & parameter = ASimulationsParameterKlient::getSimulationsParameter();
  // Ownership of the scenario and the world leaves the unique_ptrs here, and both are set before
  // erstelleSpieler runs and before the command receives the parameters.
  parameter.setSzenarioBeschreibung(szenario.release());
  parameter.setUrlaubsWelt(welt.release());

  // This has to be a copy taken before the players are created: after a failure, the difference
  // from the live list tells which players belong to this start.
  const CSpielerListe vorher = ASpieler::getSpielerListe();
  erstelleSpieler();

  CHauptMenueHinterGurndUndSteuerung * steuerung =
    AHauptMenueHinterGurndUndSteuerungKlient::getHauptMenueHinterGurndUndSteuerung();
  if (steuerung != nullptr)
    steuerung->beenden();
  {
    // The outcome is read from the simulation straight after this block, so the start counts as
    // failed unless the game exists by the time schickeAb returns.
    CSimulationsBefehlInitialisierung befehl(parameter, mitSpielerListe ? &ASpieler::getSpielerListe() : nullptr);
    befehl.schickeAb();
  }
  if (pruefePflichtDateien() && CSLSimulation::istInitialisiert())
  {
    CLog::info("Spielstart: die Simulation laeuft, " + std::to_string(ASpieler::getSpielerListe().size()) + " Spieler");
    return true;
  }

  CLog::fehler("Spielstart: die Simulation wurde nicht erstellt; die Startbildschirme bleiben");
  // Only players added by this start are deleted; those already in the list before it remain.
  for (ISpieler * spieler : neueSpielerSeit(vorher))
    ASpieler::loescheSpieler(spieler);
  if (steuerung != nullptr)
    steuerung->nimmBeendenZurueck();
  return false;
}

bool CSpielStarter::starteSpielstand(const CDateiName & datei)
{
  if (!ASimulationsParameterKlient::existiertSimulationsParameter() || datei.getName().empty())
  {
    CLog::fehler("Spielstart: keine Simulationsparameter oder kein Spielstand; das Spiel beginnt nicht");
    return false;
  }
  vergissPflichtDateiFehler();
  letzterStartFehler().clear();
  ASimulationsParameter & parameter = ASimulationsParameterKlient::getSimulationsParameter();
  parameter.setSpielstandDateiName(datei);

  CHauptMenueHinterGurndUndSteuerung * steuerung =
    AHauptMenueHinterGurndUndSteuerungKlient::getHauptMenueHinterGurndUndSteuerung();
  if (steuerung != nullptr)
    steuerung->beenden();
  {
    // No player list goes along with a save, unlike a new game that asks for one.
    CSimulationsBefehlInitialisierung befehl(parameter, nullptr);
    befehl.schickeAb();
  }
  // The parameters outlive this start: a later new game must not load this file.
  parameter.setSpielstandDateiName(CDateiName());
  if (pruefePflichtDateien() && CSLSimulation::istInitialisiert())
  {
    CLog::info("Spielstart: die Simulation laeuft, Spielstand " + datei.getName());
    return true;
  }
  CLog::fehler("Spielstart: der Spielstand " + datei.getName() + " ergab kein Spiel; die Startbildschirme bleiben");
  if (steuerung != nullptr)
    steuerung->nimmBeendenZurueck();
  return false;
}

void CSpielStarter::erstelleComputerGegner(const CSzenarioBeschreibung & szenario, bool netzwerkSpiel)
{
  // With the "Editieren" flag set, a local player takes the place of the computer opponent. In a
  // network game the flag is not consulted.
  if (!netzwerkSpiel && CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    ASpieler::erstelle<CLokalerSpieler>();
    return;
  }
  // In a network game the host makes the computer player here; the peers make theirs under its
  // identity when the start command's player list names it, and every machine runs it alike.
  CComputerSpieler::erstelleEinen();
  // The call names no player but works on the last one in the list, so it has to follow the
  // creation directly.
  CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(szenario);
}

std::string CSpielStarter::getPokalBildName(const std::string & praefix, const std::string & grad)
{
  // Only these exact spellings yield a name: the prefix "pokal_" with "Gold" gives
  // "pokal_Gold.png", while "gold" or an unknown grade gives an empty string.
  static const char * const bekannt[] = {"Gold", "Silber", "Bronze", "Freigespielt", "Nicht"};
  for (const char * name : bekannt)
    if (grad == name)
      return praefix + name + ".png";
  return std::string();
}
