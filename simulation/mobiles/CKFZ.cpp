/*
 * Keeps cars findable by identity: both constructors enter the car in a class-wide table and the
 * destructor takes it out. A save holds the mobile part and then the identity, and loading reads
 * them in that order. A pointer to a car is saved as its bare identity and resolved by the
 * reference reader.
 */
#include "simulation/mobiles/CKFZ.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "foundation/CLog.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CKFZTyp.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/IWegeSystem.h"

#include <istream>
#include <ostream>

CKFZ::CKFZ(const CKFZTyp & typ) : CMobil(typ, getWegeSystem().getWegeGraphKFZ()) { tragEin(); }

CKFZ::CKFZ(std::istream & ein) : CMobil(ein)
{
  // The identity must be read before the entry is made, or the car would be listed under the
  // number drawn for it at construction.
  ein >> *this;
  tragEin();
}

CKFZ::~CKFZ()
{
  CBus::vergissKFZ(*this);
  kfzListe().entferne(mKFZID, this);
}

void CKFZ::tragEin()
{
  if (!kfzListe().fuegeHinzu(mKFZID, this))
    CLog::fehler("KFZ " + mKFZID.getText() + " gibt es schon; das zweite ist nicht auffindbar");
}

TIDMap<CKFZ> & CKFZ::kfzListe()
{
  static TIDMap<CKFZ> liste;
  return liste;
}

IFabrik *& CKFZ::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

bool CKFZ::kannZufahrtErreichen(const IGebaeude & gebaeude) const
{
  // The access the car heads for when given the building as its target (setZiel).
  const std::string & zugangsArt = getZugangsArt();
  const CWegeKnoten * zufahrt = gebaeude.hatZugang(zugangsArt) ? gebaeude.getZugangsKnoten(zugangsArt) : nullptr;
  // Tested from left to right: the access is dereferenced and the place asked for only once both
  // are known to exist.
  return zufahrt != nullptr && hatAufenthaltsort() && kannGebaeudeErreichen(getAufenthaltsort(), *zufahrt);
}

CKFZ * CKFZ::getKFZ(const CKFZID & id) { return kfzListe().finde(id); }

std::ostream & operator<<(std::ostream & aus, const CKFZ & kfz)
{
  return aus << static_cast<const CMobil &>(kfz) << ' ' << kfz.mKFZID.getText() << ' ';
}

std::istream & operator>>(std::istream & ein, CKFZ & kfz)
{
  // The identity read replaces the one drawn; reading it raises the counter past it.
  CKFZID id(ein);
  // After a failed read the car keeps the number it drew.
  if (ein)
    kfz.mKFZID = id;
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CKFZ * kfz)
{
  if (kfz == nullptr)
    return aus << " #0 ";
  return aus << kfz->getKFZID().getText();
}

std::istream & operator>>(std::istream & ein, CKFZ *& kfz)
{
  // Cleared first, so that the caller's old pointer does not survive a read that sets nothing.
  kfz = nullptr;
  return CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::KFZ, kfz);
}
