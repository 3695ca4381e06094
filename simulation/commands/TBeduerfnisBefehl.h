#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/TAnimateurJobs.h"

#include <istream>
#include <ostream>
#include <string>

// What the two orders of an entertainer share: the entertainer, the field and the job. The order
// only hands the entertainer its job; the price is paid by the entertainer when the work begins,
// so the check only asks whether the employer has that much now. T gives the price (getPreis).
//
// Text form of the parameters: the field "(x,y)", the job number and the entertainer's identity,
// with nothing in between ("(10,20)4#9 "); the job number stops at the identity's number sign. A
// job outside 1 to 10 fails the text.
template <class T>
class TBeduerfnisBefehl : public TSimulationsBefehl<T>, public KStrassen, public KAngestellte
{
public:
  TBeduerfnisBefehl & operator=(const TBeduerfnisBefehl &) = delete;
  ~TBeduerfnisBefehl() override = default;

  // The field is a footpath (warumNicht), the employer can pay the price ("Nicht genug Geld"
  // otherwise), and a staff path leads the entertainer to it (mcNichtErreichbar otherwise).
  bool istAusfuehrbar()
  {
    if (const char * grund = warumNicht())
    {
      this->setLetzterFehlerAlsString(grund);
      return false;
    }
    this->setLetzterFehlerAlsString("");
    ISpieler * arbeitgeber = mpAnimateur != nullptr ? mpAnimateur->getArbeitgeber() : nullptr;
    if (arbeitgeber == nullptr || !arbeitgeber->hatGenugGeld(T::getPreis()))
    {
      this->setLetzterFehlerAlsString("Nicht genug Geld");
      return false;
    }
    if (!mpAnimateur->kannZielFeldErreichen(mKoordinate))
    {
      this->setLetzterFehlerAlsString(mcNichtErreichbar);
      return false;
    }
    return true;
  }

  static constexpr const char * mcNichtErreichbar =
    "Der Animateur kann dieses Feld nicht erreichen: kein Weg fuehrt von ihm dorthin";

  // Why the entertainer cannot work on the field, for the player (Windows-1252); null when he can.
  // He works among the guests on foot: a road for vehicles, a player's or the map's, is no place,
  // and neither is a field without a path.
  const char * warumNicht() const
  {
    const CMap * map = CBefehlsHilfe::getSimulationsMap();
    if (map == nullptr || !map->istFeldKoordinateTeilDerMap(mKoordinate))
      return "Das Feld liegt nicht auf der Karte";
    const CFeld * feld = map->getFeldConst(mKoordinate);
    if (!feld->hatStrasse() || feld->istVonStrassenArt(mcSA_SpielerStrasse) ||
        feld->istVonStrassenArt(mcSA_KartenStrasse))
      return "Der Animateur arbeitet nur auf einem Fu\xDFweg";
    return nullptr;
  }

  void fuehreAus() override
  {
    if (mpAnimateur == nullptr)
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), "kein Animateur");
      return;
    }
    if (!this->darfHandelnFuer(mpAnimateur->getArbeitgeberConst(),
                               "Animateur " + mpAnimateur->getAnimateurID().getText()))
      return;
    const CMap * map = CBefehlsHilfe::getSimulationsMap();
    const bool aufDerKarte = map != nullptr && map->istFeldKoordinateTeilDerMap(mKoordinate);
    // An order rebuilt from text (another machine's, a save's) holds to the field's rule here too.
    const char * grund = warumNicht();
    if (grund != nullptr && (!aufDerKarte || this->istAusText()))
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), grund);
      return;
    }
    mpAnimateur->setJob(mJob, mKoordinate);
  }

  CAnimateur * getAnimateur() const { return mpAnimateur; }
  const CKoordinate & getKoordinate() const { return mKoordinate; }
  TAnimateurJobs getJob() const { return mJob; }

protected:
  TBeduerfnisBefehl() = default;
  explicit TBeduerfnisBefehl(const CKlassenName & name) : TSimulationsBefehl<T>(name) {}
  // Acts for the entertainer's employer.
  TBeduerfnisBefehl(CAnimateur & animateur, const CKoordinate & feld, TAnimateurJobs job)
    : mKoordinate(feld), mpAnimateur(&animateur), mJob(job)
  {
    this->setHandelnderSpieler(animateur.getArbeitgeber());
  }
  TBeduerfnisBefehl(const TBeduerfnisBefehl &) = default;

private:
  void serialisiereNach(std::ostream & aus) const override
  {
    aus << mKoordinate << static_cast<int>(mJob);
    if (mpAnimateur != nullptr)
      aus << mpAnimateur;
    else
      aus << "#0 ";
  }

  void serialisiereVon(std::istream & ein) override
  {
    CKoordinate feld;
    int job = 0;
    if (!(ein >> feld) ||
        !leseZahlImBereich(ein, job, KeinAnimateurJob, AbenteuerSenken, this->getBefehlsName() + ": der Auftrag"))
      return;
    if (!CAnimateur::istGueltigerJob(static_cast<TAnimateurJobs>(job)))
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), "Job " + std::to_string(job) + " gibt es nicht");
      ein.setstate(std::ios::failbit);
      return;
    }
    CAnimateur * animateur = nullptr;
    if (!leseVerweis<CAnimateurID>(
          ein, animateur, [](const CAnimateurID & id) { return CAnimateur::getAnimateur(id); }, "Animateur",
          EVerweisOhneZiel::Ablehnen))
      return;
    if (animateur == nullptr)
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), "kein Animateur");
      ein.setstate(std::ios::failbit);
      return;
    }
    mKoordinate = feld;
    mJob = static_cast<TAnimateurJobs>(job);
    mpAnimateur = animateur;
  }

  CKoordinate mKoordinate{0, 0};
  CAnimateur * mpAnimateur = nullptr; // not owned
  TAnimateurJobs mJob = KeinAnimateurJob;
};
