#pragma once

#include "foundation/CLog.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>

class CAngestellterTyp;
class IFabrik;

// What the four staff kinds share beyond the staff member: an identity of the kind's own (TID,
// with its own counter) under which every live employee of the kind is in a class-wide registry,
// the kind's part of the save record (that identity after the staff member's record), the kind's
// factory pointer, and joining the employer's pool when a saved employee is read back. TArt is the
// kind class itself; it calls richteEin at the end of each of its constructors and meldeAb in its
// destructor, because only there the object is of its kind.
template <class TArt, class TID>
class TAngestellterArt : public CAngestellter
{
public:
  TAngestellterArt(const TAngestellterArt &) = delete;
  TAngestellterArt & operator=(const TAngestellterArt &) = delete;
  ~TAngestellterArt() override = default;

  const TID & getArtID() const { return mArtID; }
  const AStatistikWertEinzelnerAngestellter & getStatistik() const override { return *mpStatistik; }
  // Null when no live employee of the kind has that identity.
  static TArt * finde(const TID & id) { return registrierung().finde(id.getText()); }
  static const TRegistrierung<TArt> & getAlle() { return registrierung(); }
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }
  static IFabrik & getFabrik() { return *fabrikZeiger(); }
  static bool existiertFabrik() { return fabrikZeiger() != nullptr; }

  // The staff member's record, then the kind's identity and a blank.
  void schreibeArt(std::ostream & aus) const
  {
    schreibeAngestellten(aus);
    aus << mArtID.getText() << ' ';
  }
  // The kind's identity after the staff member's record; it raises the kind's counter, so employees
  // made after a load never reuse it.
  void leseArt(std::istream & ein)
  {
    TArt * selbst = registrierung().finde(mArtID.getText());
    const bool warEingetragen = selbst != nullptr && static_cast<CAngestellter *>(selbst) == this;
    if (warEingetragen)
      registrierung().deregistriere(mArtID.getText(), selbst);
    mArtID = TID(ein);
    if (warEingetragen)
      melde(selbst);
  }

protected:
  explicit TAngestellterArt(const CAngestellterTyp & typ) : CAngestellter(typ) {}
  // Reads the staff member's record and the kind's identity.
  explicit TAngestellterArt(std::istream & ein) : CAngestellter(ein) { mArtID = TID(ein); }

  // Makes the employee's own statistic value and enters the registry; an employee read back also
  // joins its employer's pool.
  void richteEin(TArt * selbst, bool geladen)
  {
    mpStatistik = newStatistikWertEinzelnerAngestellter(*selbst);
    melde(selbst);
    if (geladen && getArbeitgeber() != nullptr && getArbeitgeber()->getAngestelltenPool() != nullptr)
      getArbeitgeber()->getAngestelltenPool()->fuegeAngestelltenZu(this);
  }
  // Leaves the registry only where the entry maps to this very object.
  void meldeAb(TArt * selbst) { registrierung().deregistriere(mArtID.getText(), selbst); }

  // Where a dismissed employee of the kind goes: the first sink of the kind's sink class (TSenke),
  // shared by all players. Its node is null, its field the given one, when there is no such sink.
  template <class TSenke>
  static const CWegeKnoten * getErstenSenkenKnoten()
  {
    const auto & senken = TSenke::getListe();
    return senken.empty() ? nullptr : senken.front()->getZugangsKnoten();
  }
  template <class TSenke>
  static CKoordinate getErsteSenkenKoordinate(const CKoordinate & ohneSenke)
  {
    const auto & senken = TSenke::getListe();
    if (senken.empty() || senken.front()->getGebaeude() == nullptr)
      return ohneSenke;
    return senken.front()->getGebaeude()->getKoordinate();
  }

private:
  void melde(TArt * selbst)
  {
    if (!registrierung().registriere(mArtID.getText(), selbst))
      CLog::fehler(getTypNamen() + " " + mArtID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
  }
  static TRegistrierung<TArt> & registrierung()
  {
    static TRegistrierung<TArt> alle;
    return alle;
  }
  static IFabrik *& fabrikZeiger()
  {
    static IFabrik * fabrik = nullptr;
    return fabrik;
  }

  TID mArtID;
  std::unique_ptr<AStatistikWertEinzelnerAngestellter> mpStatistik; // owned; never saved
};
