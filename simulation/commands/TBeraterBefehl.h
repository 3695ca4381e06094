#pragma once

#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/TBeraterJobs.h"

#include <istream>
#include <ostream>
#include <string>

// What the orders of an advisor share: the advisor, the building and the job. An order only hands
// the advisor his job; he charges a campaign's price when his work begins and changes the building
// when it ends, so the orders never touch an account or a building. T says whether the job travels
// in the text (mcJobImText; else it is T::mcJob) and gives the check (istAusfuehrbar).
//
// Text form of the parameters: the building reference and a blank, the job number and a blank when
// it travels, the advisor reference and a blank ("#12  #3  "; "#12  7 #3  "). A building or advisor
// that does not live here, and a job out of the range T accepts, fail the text.
//
// Executing, the order acts only for the advisor's employer and, except where any player may act
// (advertising the airport), only on a building of that player.
template <class T>
class TBeraterBefehl : public TSimulationsBefehl<T>
{
public:
  TBeraterBefehl & operator=(const TBeraterBefehl &) = delete;
  ~TBeraterBefehl() override = default;

  void fuehreAus() override
  {
    if (mpBerater == nullptr || mpGebaeude == nullptr)
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), mpBerater == nullptr ? "kein Berater" : "kein Gebaeude");
      return;
    }
    if (!this->darfHandelnFuer(mpBerater->getArbeitgeberConst(), "Berater " + mpBerater->getBeraterID().getText()))
      return;
    if (!T::jederDarfAnDiesemGebaeudeArbeiten(*mpGebaeude) &&
        !this->darfHandelnFuer(mpGebaeude->getBesitzer(), "Gebaeude " + mpGebaeude->getGebaeudeID().getText()))
      return;
    mpBerater->setJob(mJob, mpGebaeude);
  }

  static constexpr const char * mcNichtErreichbar =
    "Der Berater kann dieses Gebaeude nicht erreichen: kein Weg fuehrt von ihm dorthin";

  CBerater * getBerater() const { return mpBerater; }
  IGebaeude * getGebaeude() const { return mpGebaeude; }
  TBeraterJobs getJob() const { return mJob; }

protected:
  TBeraterBefehl() = default;
  explicit TBeraterBefehl(const CKlassenName & name) : TSimulationsBefehl<T>(name) {}
  // Acts for the advisor's employer.
  TBeraterBefehl(CBerater & berater, IGebaeude & gebaeude, TBeraterJobs job)
    : mpGebaeude(&gebaeude), mpBerater(&berater), mJob(job)
  {
    this->setHandelnderSpieler(berater.getArbeitgeber());
  }
  TBeraterBefehl(const TBeraterBefehl &) = default;

  // The advisor's employer, or null.
  ISpieler * getArbeitgeber() const { return mpBerater != nullptr ? mpBerater->getArbeitgeber() : nullptr; }
  // The building has an owner and it is the advisor's employer.
  bool gehoertDemArbeitgeber() const
  {
    ISpieler * besitzer = mpGebaeude->getBesitzer();
    ISpieler * arbeitgeber = getArbeitgeber();
    return besitzer != nullptr && arbeitgeber != nullptr && besitzer->istGleicherSpielerWie(*arbeitgeber);
  }

  // Refuses with the reason as the error text, for the player who clicked the building.
  bool lehneAb(const char * grund)
  {
    this->setLetzterFehlerAlsString(grund);
    return false;
  }
  // Why the advisor cannot work on the building for his employer (Windows-1252): no building, not
  // the employer's, a construction site; null when he can. A building of another player comes first:
  // whatever else is true of it is none of the player's business.
  const char * warumNichtEigenesGebaeude() const
  {
    if (mpGebaeude == nullptr || mpBerater == nullptr || mpGebaeude->istNullGebaeude())
      return "Hier steht kein Geb\xE4ude";
    if (!gehoertDemArbeitgeber())
      return "Das Geb\xE4ude geh\xF6rt nicht Ihnen";
    if (mpGebaeude->istBaustelle())
      return "An einer Baustelle hat der Berater nichts zu tun";
    return nullptr;
  }

  // Whether a staff path leads the advisor to the building; else the error text says he cannot
  // get there, and the order is refused rather than leaving him searching for ever.
  bool kannBeraterGebaeudeErreichen()
  {
    if (mpBerater == nullptr || mpGebaeude == nullptr || mpBerater->kannZielGebaeudeErreichen(*mpGebaeude))
      return true;
    this->setLetzterFehlerAlsString(mcNichtErreichbar);
    return false;
  }

  IGebaeude * mpGebaeude = nullptr; // not owned
  CBerater * mpBerater = nullptr;   // not owned
  TBeraterJobs mJob = static_cast<TBeraterJobs>(T::mcJob);

private:
  void serialisiereNach(std::ostream & aus) const override
  {
    aus << static_cast<const IGebaeude *>(mpGebaeude) << ' ';
    if constexpr (T::mcJobImText)
      aus << static_cast<int>(mJob) << ' ';
    if (mpBerater != nullptr)
      aus << mpBerater << ' ';
    else
      aus << "#0  ";
  }

  void serialisiereVon(std::istream & ein) override
  {
    const IGebaeude * gebaeude = nullptr;
    if (!leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::Ablehnen))
      return;
    int job = T::mcJob;
    if constexpr (T::mcJobImText)
    {
      if (!leseZahlImBereich(ein, job, Stilllegung, KeinBeraterJob, this->getBefehlsName() + ": der Auftrag"))
        return;
      if (!T::istErlaubterJob(job))
      {
        CBefehlsHilfe::melde(this->getBefehlsName(), "Job " + std::to_string(job) + " gibt es nicht");
        ein.setstate(std::ios::failbit);
        return;
      }
    }
    CBerater * berater = nullptr;
    if (!leseVerweis<CBeraterID>(
          ein, berater, [](const CBeraterID & id) { return CBerater::getBerater(id); }, "Berater",
          EVerweisOhneZiel::Ablehnen))
      return;
    if (berater == nullptr || gebaeude == nullptr)
    {
      CBefehlsHilfe::melde(this->getBefehlsName(), berater == nullptr ? "kein Berater" : "kein Gebaeude");
      ein.setstate(std::ios::failbit);
      return;
    }
    mpGebaeude = const_cast<IGebaeude *>(gebaeude);
    mJob = static_cast<TBeraterJobs>(job);
    mpBerater = berater;
  }
};
