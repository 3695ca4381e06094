/*
 * Lays a ring of road of one kind round an area and reports the fields it changed. The command
 * owns a private copy of the ring, which gathers the changes while building; fuehreAus hands them
 * on and empties the list. As text the kind comes before the ring, and serialisiereVon reads them
 * in that order.
 */
#include "simulation/commands/CSimulationsBefehlRundHerumWegBauen.h"

#include "simulation/commands/CBefehlsHilfe.h"

#include <istream>
#include <ostream>

const CKlassenName CSimulationsBefehlRundHerumWegBauen::mBefehlsName("CSimulationsBefehlRundHerumWegBauen");
const CSimulationsBefehlRundHerumWegBauen
  CSimulationsBefehlRundHerumWegBauen::mRegistriereDies(CSimulationsBefehlRundHerumWegBauen::mBefehlsName);

CSimulationsBefehlRundHerumWegBauen::CSimulationsBefehlRundHerumWegBauen(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlRundHerumWegBauen::CSimulationsBefehlRundHerumWegBauen(CRundHerumStrassenBauFlaeche & ring,
                                                                         unsigned char strassenArt)
  : mpRundHerumStrassenBauFlaeche(std::make_unique<CRundHerumStrassenBauFlaeche>(ring)), mStrassenArt(strassenArt)
{}

CSimulationsBefehlRundHerumWegBauen::CSimulationsBefehlRundHerumWegBauen(
  const CSimulationsBefehlRundHerumWegBauen & anderer)
  : TSimulationsBefehl(anderer), KStrassen(anderer),
    mpRundHerumStrassenBauFlaeche(
      anderer.mpRundHerumStrassenBauFlaeche
        ? std::make_unique<CRundHerumStrassenBauFlaeche>(*anderer.mpRundHerumStrassenBauFlaeche)
        : nullptr),
    mStrassenArt(anderer.mStrassenArt)
{}

CSimulationsBefehlRundHerumWegBauen::~CSimulationsBefehlRundHerumWegBauen() = default;

void CSimulationsBefehlRundHerumWegBauen::fuehreAus()
{
  // A command built by default or by name has no ring until one is read; run like that, it does
  // nothing.
  if (!mpRundHerumStrassenBauFlaeche || istBausteinAusTextAbgelehnt())
    return;
  mpRundHerumStrassenBauFlaeche->StrasseBauenOhneSicherheitsabfrage(mStrassenArt);
  CBefehlsHilfe::meldeStrassenGebaut(mpRundHerumStrassenBauFlaeche->getMap(),
                                     mpRundHerumStrassenBauFlaeche->getMapVeraenderungen());
  // Comes after the report, which takes this list; left filled, a second run would report the old
  // fields again.
  mpRundHerumStrassenBauFlaeche->clearMapVeraenderungen();
}

void CSimulationsBefehlRundHerumWegBauen::serialisiereNach(std::ostream & aus) const
{
  // Written as one raw byte, not as digits: a kind of 3 becomes the byte 3, not the character '3'.
  aus << static_cast<char>(mStrassenArt) << ' ';
  if (mpRundHerumStrassenBauFlaeche)
    aus << *mpRundHerumStrassenBauFlaeche;
  aus << ' ';
}

void CSimulationsBefehlRundHerumWegBauen::serialisiereVon(std::istream & ein)
{
  if (!CBefehlsHilfe::leseArt(ein, mStrassenArt, CBefehlsHilfe::istStrassenArt, "Strassenart"))
    return;
  auto ring = std::make_unique<CRundHerumStrassenBauFlaeche>(ein);
  // A ring whose reading failed is dropped, and the previous one stays.
  if (ein)
    mpRundHerumStrassenBauFlaeche = std::move(ring);
}
