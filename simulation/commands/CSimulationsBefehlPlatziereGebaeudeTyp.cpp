/*
 * Puts a finished building on the map through CGebaeudePlatzierung and carries the order as text.
 * Sending is gated by the editor check in schickeAb, while fuehreAus has its own gate for orders
 * rebuilt from text. Execution passes type, field and the loading flag to the shared placement,
 * then sets the reputation and reports the changed fields. serialisiereNach and serialisiereVon
 * have to keep the same order: field first, then type name.
 */
#include "simulation/commands/CSimulationsBefehlPlatziereGebaeudeTyp.h"

#include "foundation/CText.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CBauFlaeche.h"

#include <istream>
#include <ostream>

// One flag for the whole class, read at execution and not carried in the text, so it affects
// whichever command runs while it is set.
bool CSimulationsBefehlPlatziereGebaeudeTyp::msBeimLadenEineSzenarios = false;

// Has to be defined before mRegistriereDies, whose constructor takes this name: statics of one
// source file are initialised in order of definition.
const CKlassenName CSimulationsBefehlPlatziereGebaeudeTyp::mKlassenName("CSimulationsBefehlPlatziereGebaeudeTyp");
const CSimulationsBefehlPlatziereGebaeudeTyp
  CSimulationsBefehlPlatziereGebaeudeTyp::mRegistriereDies(CSimulationsBefehlPlatziereGebaeudeTyp::mKlassenName);

CSimulationsBefehlPlatziereGebaeudeTyp::CSimulationsBefehlPlatziereGebaeudeTyp(const CKlassenName & name)
  : TSimulationsBefehl(name)
{}

CSimulationsBefehlPlatziereGebaeudeTyp::CSimulationsBefehlPlatziereGebaeudeTyp(const CGebaeudeTyp & typ,
                                                                               const CKoordinate & feld)
  : mpKoordinate(std::make_unique<CKoordinate>(feld)), mpGebaeudeTyp(&typ)
{}

CSimulationsBefehlPlatziereGebaeudeTyp::CSimulationsBefehlPlatziereGebaeudeTyp(
  const CSimulationsBefehlPlatziereGebaeudeTyp & anderer)
  : TSimulationsBefehl(anderer),
    mpKoordinate(anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr),
    mpGebaeudeTyp(anderer.mpGebaeudeTyp)
{}

CSimulationsBefehlPlatziereGebaeudeTyp &
CSimulationsBefehlPlatziereGebaeudeTyp::operator=(const CSimulationsBefehlPlatziereGebaeudeTyp & anderer)
{
  if (this != &anderer)
  {
    TSimulationsBefehl::operator=(anderer);
    mpKoordinate = anderer.mpKoordinate ? std::make_unique<CKoordinate>(*anderer.mpKoordinate) : nullptr;
    mpGebaeudeTyp = anderer.mpGebaeudeTyp;
  }
  return *this;
}

CSimulationsBefehlPlatziereGebaeudeTyp::~CSimulationsBefehlPlatziereGebaeudeTyp() = default;

void CSimulationsBefehlPlatziereGebaeudeTyp::schickeAb()
{
  if (CGebaeudePlatzierung::istAusserhalbDesEditorsAbgelehnt(getBefehlsName()))
    return;
  ASimulationsBefehl::schickeAb();
}

void CSimulationsBefehlPlatziereGebaeudeTyp::fuehreAus()
{
  if (istBausteinAusTextAbgelehnt())
    return;
  CMap::TVeraenderungsListe veraenderungen;
  IGebaeude * gebaeude = CGebaeudePlatzierung::platziere(getBefehlsName(), mpGebaeudeTyp, mpKoordinate.get(),
                                                         msBeimLadenEineSzenarios, nullptr, veraenderungen);
  // Null means there is no building to rate, so neither the reputation nor the field report
  // follows.
  if (gebaeude == nullptr)
    return;
  gebaeude->setRuf(mcRufNachDemPlatzieren);
  CBefehlsHilfe::meldeFelder(getMap(), veraenderungen);
}

void CSimulationsBefehlPlatziereGebaeudeTyp::serialisiereNach(std::ostream & aus) const
{
  if (mpKoordinate)
    aus << *mpKoordinate;
  aus << ' ';
  if (mpGebaeudeTyp)
    aus << CText(mpGebaeudeTyp->getName());
  aus << ' ';
}

void CSimulationsBefehlPlatziereGebaeudeTyp::serialisiereVon(std::istream & ein)
{
  // Both values are settled before a member changes, so an unreadable field or a missing type
  // leaves the command as it was.
  CKoordinate feld;
  if (!(ein >> feld))
    return;
  const CGebaeudeTyp * typ = CGebaeudePlatzierung::leseTyp(ein);
  if (typ == nullptr)
    return;
  mpKoordinate = std::make_unique<CKoordinate>(feld);
  mpGebaeudeTyp = typ;
}
