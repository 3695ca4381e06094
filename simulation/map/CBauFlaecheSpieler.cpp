/*
 * Adds an owner to a build area and narrows the building permission by it: a building needs the
 * base's consent and an anchor within the owner's catchment, unless edit mode is on. The owner is
 * a bare pointer beside the base's own player, so a change of player has to treat both. The text
 * form appends the owner to the base's.
 */
#include "simulation/map/CBauFlaecheSpieler.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/players/ISpieler.h"

#include <istream>
#include <ostream>

CBauFlaecheSpieler::CBauFlaecheSpieler(CMap * map, CKoordinate anfang, const CGebaeudeTyp & typ, ISpieler & besitzer)
  : CBauFlaeche(map, anfang, typ), mBesitzer(&besitzer)
{
}

CBauFlaecheSpieler::CBauFlaecheSpieler(std::istream & ein) : CBauFlaeche(ein) { ein >> *this; }

bool CBauFlaecheSpieler::nenntSpieler(const ISpieler & spieler) const
{
  return mBesitzer == &spieler || getFlaechenSpieler() == &spieler;
}

void CBauFlaecheSpieler::uebergebe(const ISpieler & gehender, ISpieler & erbe)
{
  // The two references may name different players, so each is tested by itself.
  if (mBesitzer == &gehender)
    mBesitzer = &erbe;
  if (getFlaechenSpieler() == &gehender)
    setSpieler(&erbe);
}

bool CBauFlaecheSpieler::istGebaeudeBauenMoeglich(const CGebaeudeTyp & typ) const
{
  // Evaluated first, so that the catchment's error text below is the later one.
  const bool flaecheGeht = CBauFlaeche::istGebaeudeBauenMoeglich(typ);
  const bool imEinzugsgebiet =
    istGlobalesFlagGesetzt("Editieren") ||
    (mBesitzer != nullptr && mBesitzer->istKoordinateImEinzugsgebietDerFeriantenInformationen(getFeldKoordinate()));
  if (!imEinzugsgebiet)
    ASimulationsBefehl::setLetzterFehlerAlsString("Nicht im Einzugsgebiet einer Ferianteninformation");
  return flaecheGeht && imEinzugsgebiet;
}

std::ostream & operator<<(std::ostream & aus, const CBauFlaecheSpieler & flaeche)
{
  const ISpieler * besitzer = flaeche.hatBesitzer() ? &flaeche.getSpieler() : nullptr;
  return aus << static_cast<const ABauFlaeche &>(flaeche) << besitzer << ' ';
}

std::istream & operator>>(std::istream & ein, CBauFlaecheSpieler & flaeche)
{
  const ISpieler * besitzer = nullptr;
  // A failed read keeps the previous owner; a readable null reference replaces it and fails the
  // stream.
  if (!(ein >> besitzer))
    return ein;
  flaeche.mBesitzer = const_cast<ISpieler *>(besitzer);
  if (besitzer == nullptr)
  {
    CLog::fehler("Bauflaeche eines Spielers ohne Besitzer gelesen");
    ein.setstate(std::ios::failbit);
  }
  return ein;
}
