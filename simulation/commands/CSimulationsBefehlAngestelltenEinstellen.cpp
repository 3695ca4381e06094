/*
 * Carries a hire from the asking player to the simulation as a command. The text names the player
 * and the staff kind; serialisiereVon restores both, and fuehreAus checks them again, asks
 * darfHandelnFuer and then lets the player hire. The checks run twice because a command can also
 * be built directly, without passing through the text.
 */
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"

#include "foundation/CLog.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlAngestelltenEinstellen::mKlassenName("CSimulationsBefehlAngestelltenEinstellen");
// Must stay below mKlassenName: statics of one source file are initialized in the order of their
// definition, and this one is built from the name.
const CSimulationsBefehlAngestelltenEinstellen CSimulationsBefehlAngestelltenEinstellen::mRegistriereDies(
  CSimulationsBefehlAngestelltenEinstellen::mKlassenName);

CSimulationsBefehlAngestelltenEinstellen::CSimulationsBefehlAngestelltenEinstellen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlAngestelltenEinstellen::CSimulationsBefehlAngestelltenEinstellen(ISpieler * spieler,
                                                                                   const std::string & art)
  : mAngestelltenArt(art), mpSpieler(spieler)
{
  setHandelnderSpieler(spieler);
}

void CSimulationsBefehlAngestelltenEinstellen::fuehreAus()
{
  // A command made by the default or the name constructor has neither player nor kind, so this
  // test stands before any use of mpSpieler.
  if (mpSpieler == nullptr || !CBefehlsHilfe::istAngestelltenArt(mAngestelltenArt))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "kein Spieler oder keine Angestelltenart");
    return;
  }
  if (!darfHandelnFuer(mpSpieler, "der Angestelltenpool"))
    return;
  // A hire takes effect a frame or more after the click that asked for it: this line shows that it
  // happened and how many of the kind the player has now.
  if (mpSpieler->stelleAngestelltenEin(mAngestelltenArt) != nullptr && mpSpieler->getAngestelltenPoolConst() != nullptr)
    CLog::info("Spieler " + mpSpieler->getNamen() + " stellt ein: " + mAngestelltenArt + ", jetzt " +
               std::to_string(mpSpieler->getAngestelltenPoolConst()->getAnzahl(mAngestelltenArt)));
}

void CSimulationsBefehlAngestelltenEinstellen::serialisiereNach(std::ostream & aus) const
{
  const ISpieler * spieler = mpSpieler;
  // The blank ends the kind name; without it, reading the word would run on into whatever is
  // written next.
  aus << spieler << ' ' << mAngestelltenArt << ' ';
}

void CSimulationsBefehlAngestelltenEinstellen::serialisiereVon(std::istream & ein)
{
  ISpieler * spieler = nullptr;
  std::string art;
  // The kind is read only if the player was accepted. Both go into locals, so a refused text
  // leaves the members as they were.
  if (!CBefehlsHilfe::leseSpieler(ein, spieler, getBefehlsName()) || !(ein >> art))
    return;
  if (!CBefehlsHilfe::istAngestelltenArt(art))
  {
    CBefehlsHilfe::melde(getBefehlsName(), "unbekannte Angestelltenart");
    ein.setstate(std::ios::failbit);
    return;
  }
  mpSpieler = spieler;
  mAngestelltenArt = art;
}
