#include "simulation/staff/CAngestelltenFabrikDatei.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <istream>

bool CAngestelltenFabrikDatei::lade(std::istream & ein, CBauarbeiterFabrik & bauarbeiter, CBeraterFabrik & berater,
                                   CAnimateurFabrik & animateure, CSpionFabrik & spione)
{
  bool vollstaendig = bauarbeiter.ladePrototypBlock(ein);
  vollstaendig = berater.ladePrototypBlock(ein) && vollstaendig;
  vollstaendig = animateure.ladePrototypBlock(ein) && vollstaendig;
  vollstaendig = spione.ladePrototypBlock(ein) && vollstaendig;
  return vollstaendig && pruefeDateiEnde(ein, "die Angestelltentypen");
}

bool CAngestelltenFabrikDatei::lade(CBauarbeiterFabrik & bauarbeiter, CBeraterFabrik & berater,
                                   CAnimateurFabrik & animateure, CSpionFabrik & spione)
{
  const CDateiName name(std::string("%AngestelltenFabrikDatei%"));
  // Without its types no staff member can be hired: the game is not the one its data describe.
  CDatei datei;
  if (!oeffnePflichtDatei(datei, name))
    return false;
  const CLeseQuelle quelle(name.getName(), "Angestelltentypen");
  return lade(datei, bauarbeiter, berater, animateure, spione);
}
