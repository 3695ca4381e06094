/*
 * Lays a stretch of road or footpath and carries that order through text. Each command owns its
 * own copy of the route, made by a constructor or read by serialisiereVon; without one, execution
 * changes nothing. fuehreAus lays the route, reports the recorded changes and clears them. A
 * direct caller of fuehreAusOhneMapVeraenderungenAusloesen gets only the laying and reads
 * getMapVeraenderungen itself.
 */
#include "simulation/commands/CSimulationsBefehlWegBauen.h"

#include "simulation/commands/CBefehlsHilfe.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlWegBauen::mBefehlsName("CSimulationsBefehlWegBauen");
// Must stay below mBefehlsName: statics of one source file are initialised in order, and this
// constructor takes that name.
const CSimulationsBefehlWegBauen CSimulationsBefehlWegBauen::mRegistriereDies(CSimulationsBefehlWegBauen::mBefehlsName);

CSimulationsBefehlWegBauen::CSimulationsBefehlWegBauen(const CKlassenName & name) : TSimulationsBefehl(name) {}

CSimulationsBefehlWegBauen::CSimulationsBefehlWegBauen(CStrassenBauFlaeche & route, unsigned char strassenArt)
  : mStrassenArt(strassenArt), mpStrassenBauFlaeche(std::make_unique<CStrassenBauFlaeche>(route))
{}

CSimulationsBefehlWegBauen::CSimulationsBefehlWegBauen(const CKoordinate & feld, unsigned char strassenArt)
  : mStrassenArt(strassenArt),
    mpStrassenBauFlaeche(std::make_unique<CStrassenBauFlaeche>(CBefehlsHilfe::getSimulationsMap(), feld, feld))
{}

// A unique_ptr cannot be copied, so the route is cloned; a command without one, such as
// mRegistriereDies, yields a copy without one.
CSimulationsBefehlWegBauen::CSimulationsBefehlWegBauen(const CSimulationsBefehlWegBauen & anderer)
  : TSimulationsBefehl(anderer), KStrassen(anderer), mStrassenArt(anderer.mStrassenArt),
    mpStrassenBauFlaeche(
      anderer.mpStrassenBauFlaeche ? std::make_unique<CStrassenBauFlaeche>(*anderer.mpStrassenBauFlaeche) : nullptr)
{}

CSimulationsBefehlWegBauen::~CSimulationsBefehlWegBauen() = default;

void CSimulationsBefehlWegBauen::fuehreAusOhneMapVeraenderungenAusloesen()
{
  if (mpStrassenBauFlaeche && mpStrassenBauFlaeche->istStrasseBauenMoeglich(mStrassenArt))
    mpStrassenBauFlaeche->StrasseBauenOhneSicherheitsabfrage(mStrassenArt);
}

void CSimulationsBefehlWegBauen::fuehreAus()
{
  if (!mpStrassenBauFlaeche || istBausteinAusTextAbgelehnt())
    return;
  fuehreAusOhneMapVeraenderungenAusloesen();
  CBefehlsHilfe::meldeStrassenGebaut(mpStrassenBauFlaeche->getMap(), mpStrassenBauFlaeche->getMapVeraenderungen());
  // Cleared only after the report, which reads this same list.
  mpStrassenBauFlaeche->clearMapVeraenderungen();
}

const CMap::TVeraenderungsListe & CSimulationsBefehlWegBauen::getMapVeraenderungen() const
{
  // Static because a reference is returned: a local list would be gone before the caller reads it.
  static const CMap::TVeraenderungsListe keine;
  return mpStrassenBauFlaeche ? mpStrassenBauFlaeche->getMapVeraenderungen() : keine;
}

void CSimulationsBefehlWegBauen::serialisiereNach(std::ostream & aus) const
{
  if (mpStrassenBauFlaeche)
    aus << *mpStrassenBauFlaeche;
  aus << ' ' << static_cast<char>(mStrassenArt) << ' ';
}

void CSimulationsBefehlWegBauen::serialisiereVon(std::istream & ein)
{
  // Read into a local and taken over only once the kind has read too, so a broken text leaves the
  // earlier route in place.
  auto route = std::make_unique<CStrassenBauFlaeche>(ein);
  if (!ein || !CBefehlsHilfe::leseArt(ein, mStrassenArt, CBefehlsHilfe::istStrassenArt, "Strassenart"))
    return;
  mpStrassenBauFlaeche = std::move(route);
}
