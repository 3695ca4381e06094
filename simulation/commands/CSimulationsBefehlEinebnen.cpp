/*
 * Lifts a stretch of map to a target height and then flattens it. fuehreAus works on the command's
 * own copy of the area, which comes from the constructor or, through serialisiereVon, from text;
 * without an area it does nothing. The text puts the height before the area, and writer and reader
 * must keep that order.
 */
#include "simulation/commands/CSimulationsBefehlEinebnen.h"

#include "foundation/LeseRegel.h"
#include "simulation/commands/CBefehlsHilfe.h"

#include <istream>
#include <limits>
#include <ostream>

const CKlassenName CSimulationsBefehlEinebnen::mBefehlsName("CSimulationsBefehlEinebnen");
const CSimulationsBefehlEinebnen CSimulationsBefehlEinebnen::mRegistriereDies(CSimulationsBefehlEinebnen::mBefehlsName);

CSimulationsBefehlEinebnen::CSimulationsBefehlEinebnen(const CKlassenName & name) : TSimulationsBefehl(name) {}

CSimulationsBefehlEinebnen::CSimulationsBefehlEinebnen(CBauFlaeche & flaeche)
  : mpBauFlaeche(std::make_unique<CBauFlaeche>(flaeche))
{}

CSimulationsBefehlEinebnen::CSimulationsBefehlEinebnen(const CSimulationsBefehlEinebnen & anderer)
  : TSimulationsBefehl(anderer),
    mpBauFlaeche(anderer.mpBauFlaeche ? std::make_unique<CBauFlaeche>(*anderer.mpBauFlaeche) : nullptr),
    mZielHoehe(anderer.mZielHoehe)
{}

CSimulationsBefehlEinebnen::~CSimulationsBefehlEinebnen() = default;

void CSimulationsBefehlEinebnen::fuehreAus()
{
  if (!mpBauFlaeche || istBausteinAusTextAbgelehnt())
    return;
  // A raise acts only on an area its own test prepared.
  for (int n = 0; mpBauFlaeche->getMaxHoehe() < mZielHoehe && n < mcHoechstensHebungen; ++n)
    if (!mpBauFlaeche->istHebbar() || !mpBauFlaeche->heben())
      break;
  // Levelling also runs when the raising ended early or was not needed: with the highest corner at
  // 4 and a target of 4 the loop body never runs.
  mpBauFlaeche->einebnen();
}

void CSimulationsBefehlEinebnen::serialisiereNach(std::ostream & aus) const
{
  aus << mZielHoehe << ' ';
  if (mpBauFlaeche)
    aus << *mpBauFlaeche;
  aus << ' ';
}

void CSimulationsBefehlEinebnen::serialisiereVon(std::istream & ein)
{
  std::int32_t zielHoehe = 1;
  // The height of a corner is a byte: a higher target only raises the area as often as it may.
  if (!leseZahlImBereich(ein, zielHoehe, 0, std::numeric_limits<std::uint8_t>::max(), "Einebnen: die Zielhoehe"))
    return;
  std::unique_ptr<CBauFlaeche> flaeche = CBefehlsHilfe::leseFlaeche(ein);
  if (!flaeche)
    return;
  // Both members change only after both parts were read, so a text that fails half-way leaves the
  // command as it was.
  mZielHoehe = zielHoehe;
  mpBauFlaeche = std::move(flaeche);
}
