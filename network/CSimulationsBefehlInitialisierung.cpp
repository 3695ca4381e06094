#include "network/CSimulationsBefehlInitialisierung.h"

#include "foundation/CIDTopper.h"
#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/players/CSpielerListe.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlInitialisierung::mKlassenName("CSimulationsBefehlInitialisierung");
const CSimulationsBefehlInitialisierung
  CSimulationsBefehlInitialisierung::mRegistriereDies(CSimulationsBefehlInitialisierung::mKlassenName);
const CKlassenName CSimulationsBefehlInitialisierungBeendet::mKlassenName("CSimulationsBefehlInitialisierungBeendet");
const CSimulationsBefehlInitialisierungBeendet
  CSimulationsBefehlInitialisierungBeendet::mRegistriereDies(CSimulationsBefehlInitialisierungBeendet::mKlassenName);

namespace
{
const char * const mcSynchronisierungsWort = "SynchronisierungsListe";
const char * const mcComputerWort = "Computer";
}

CSpielerListenSynchronisation::CSpielerListenSynchronisation(const CSpielerListe & liste)
{
  for (const ISpieler * spieler : liste)
  {
    mSpielerIDs.push_back(spieler->getObjektID().getText());
    if (spieler->istComputerSpieler())
      mComputerIDs.insert(mSpielerIDs.back());
  }
}

CSpielerListenSynchronisation::CSpielerListenSynchronisation(std::istream & ein) { ein >> *this; }

void CSpielerListenSynchronisation::synchronisiere(CSpielerListe & ziel, const CSzenarioBeschreibung * szenario) const
{
  CSpielerListe neu;
  for (const std::string & id : mSpielerIDs)
  {
    const CSpielerID spielerID(id);
    ISpieler * spieler = ASpieler::getSpieler(spielerID);
    if (spieler == nullptr)
    {
      if (istComputerSpieler(id))
      {
        spieler = CComputerSpieler::erstelleEinenMitID(spielerID);
        // The host applied the scenario's staff limits to its computer player; so does every peer.
        if (szenario != nullptr)
          CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
      }
      else
        spieler = CDummySpieler::erstelleEinenMitID(spielerID);
    }
    neu.fuegeZu(spieler);
  }
  ziel = neu;
}

std::ostream & operator<<(std::ostream & aus, const CSpielerListenSynchronisation & liste)
{
  aus << ' ' << mcSynchronisierungsWort << " { ";
  for (const std::string & id : liste.mSpielerIDs)
  {
    aus << id << ' ';
    if (liste.istComputerSpieler(id))
      aus << mcComputerWort << ' ';
  }
  aus << " }";
  return aus;
}

std::istream & operator>>(std::istream & ein, CSpielerListenSynchronisation & liste)
{
  std::string wort;
  char zeichen = 0;
  ein >> wort >> zeichen;
  while (ein >> zeichen)
  {
    if (zeichen == '}')
      return ein;
    ein.putback(zeichen);
    if (!(ein >> wort))
      return ein;
    // The mark follows the identity it names; a mark before any identity fails the list.
    if (wort == mcComputerWort)
    {
      if (liste.mSpielerIDs.empty())
      {
        CLog::fehler("Netzwerk: Spielerliste mit einer Computermarke ohne Spieler");
        ein.setstate(std::ios::failbit);
        return ein;
      }
      liste.mComputerIDs.insert(liste.mSpielerIDs.back());
      continue;
    }
    if (liste.mSpielerIDs.size() >= CSpielerListenSynchronisation::mcMaxSpieler
        || std::find(liste.mSpielerIDs.begin(), liste.mSpielerIDs.end(), wort) != liste.mSpielerIDs.end())
    {
      CLog::fehler("Netzwerk: Spielerliste mit mehr Plaetzen als Sitzen oder doppeltem Spieler " + wort);
      ein.setstate(std::ios::failbit);
      return ein;
    }
    liste.mSpielerIDs.push_back(wort);
  }
  return ein;
}

CSimulationsBefehlInitialisierung::CSimulationsBefehlInitialisierung() = default;

CSimulationsBefehlInitialisierung::CSimulationsBefehlInitialisierung(const CKlassenName & name) : ASimulationsBefehl(name) {}

CSimulationsBefehlInitialisierung::CSimulationsBefehlInitialisierung(ASimulationsParameter & parameter,
                                                                     const CSpielerListe * spieler)
{
  // A copy never becomes the current parameters: those stay the caller's.
  mpSimulationsParameter = std::make_unique<ASimulationsParameter>(parameter);
  if (spieler != nullptr)
    mpSpielerListenSynchronisation = std::make_unique<CSpielerListenSynchronisation>(*spieler);
}

CSimulationsBefehlInitialisierung::~CSimulationsBefehlInitialisierung() = default;

void CSimulationsBefehlInitialisierung::fuehreAus()
{
  if (!mpSimulationsParameter)
  {
    CLog::fehler("Netzwerk: Initialisierung ohne Parameter verworfen");
    return;
  }
  if (istAusText() && mpSimulationsParameter->gibtSpielstand())
  {
    CLog::fehler("Netzwerk: Initialisierung mit dem Spielstand \"" + mpSimulationsParameter->getSpielstandDateiName().getName()
                 + "\" verworfen: ein Netzwerkspiel beginnt nie mit einem Spielstand");
    return;
  }
  if (!existiertBefehlsVermittler())
    return;
  if (mpSpielerListenSynchronisation)
  {
    CSpielerListe alle = ASpieler::getSpielerListe();
    mpSpielerListenSynchronisation->synchronisiere(alle, mpSimulationsParameter->getSzenarioBeschreibung());
    ASpieler::ersetzeSpielerListe(alle);
    for (CComputerSpieler * computer : CComputerSpieler::getComputerSpielerListe())
      computer->verbindeTaktNachSitz();
    // Until now each machine drew as its lobby went (the players in the order they joined it, the
    // set-up's maps read or copied): every machine starts the game from the game's seed, before
    // anything of the game is drawn, the map built with it.
    setzeZurueckZufallSimu(mcSpielSaat);
    // The lobby is over: a participant who goes silent from here on keeps his seat for the game's
    // long deadline, whichever way the host started (a guest's session has no say in it).
    CSLNetzwerk::setSpielLaeuft(true);
    // The same for the players' identity counter: each machine counted the players it made on its
    // way through the lobby; now it stands past the highest counted identity of the seats.
    CIDTopper & spielerZaehler = CSpielerID::getTopper();
    spielerZaehler.reset();
    for (const ISpieler * spieler : ASpieler::getSpielerListe())
      if (const std::uint32_t nummer = spieler->getObjektID().getWert(); nummer <= CSpielerID::mcHoechsteGezaehlteNummer)
        spielerZaehler.maximiere(nummer);
    // Each machine built the players in the order they joined it, and with them drew the sampling
    // phases of their statistics: the phases are drawn again, in seat order, the same everywhere.
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      if (auto * a = dynamic_cast<ASpieler *>(spieler))
        a->zieheStatistikPhasenNeu();
  }
  getBefehlsVermittler().initialisiereSimulation(*mpSimulationsParameter);
}

void CSimulationsBefehlInitialisierung::serialisiereNach(std::ostream & aus) const
{
  if (mpSimulationsParameter)
    aus << *mpSimulationsParameter;
  aus << ' ';
  if (mpSpielerListenSynchronisation)
    aus << *mpSpielerListenSynchronisation << ' ';
  else
    aus << " ! ";
}

void CSimulationsBefehlInitialisierung::serialisiereVon(std::istream & ein)
{
  mpSimulationsParameter = std::make_unique<ASimulationsParameter>(ein);
  mpSpielerListenSynchronisation.reset();
  char zeichen = 0;
  if (!(ein >> zeichen) || zeichen == '!')
    return;
  ein.putback(zeichen);
  mpSpielerListenSynchronisation = std::make_unique<CSpielerListenSynchronisation>(ein);
}

void CSimulationsBefehlInitialisierungBeendet::fuehreAus()
{
  if (existiertBefehlsVermittler())
    getBefehlsVermittler().JemandHatInitialisierungBeendet();
}
