#include "simulation/staff/CAngestelltenFabrikDatei.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <functional>
#include <istream>
#include <string>

namespace
{
// The staff pools and the hiring know a member of staff by his type's name, one name for each kind:
// a type of another name (misspelt in an edit) would be hired into no pool. Such a type is left out.
std::function<std::string(const CAngestellterTyp &)> nurArt(const std::string & art)
{
  return [art](const CAngestellterTyp & typ) {
    if (typ.getName() == art)
      return std::string();
    return "den Angestelltentyp \"" + typ.getName().substr(0, 80) + "\" gibt es nicht (in diesem Block steht \"" + art +
           "\"); er wird ausgelassen";
  };
}
} // namespace

bool CAngestelltenFabrikDatei::lade(std::istream & ein, CBauarbeiterFabrik & bauarbeiter, CBeraterFabrik & berater,
                                   CAnimateurFabrik & animateure, CSpionFabrik & spione)
{
  bool vollstaendig = bauarbeiter.ladePrototypBlock(ein, nurArt("Bauarbeiter"), true);
  vollstaendig = berater.ladePrototypBlock(ein, nurArt("Berater"), true) && vollstaendig;
  vollstaendig = animateure.ladePrototypBlock(ein, nurArt("Animateur"), true) && vollstaendig;
  vollstaendig = spione.ladePrototypBlock(ein, nurArt("Spion"), true) && vollstaendig;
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
