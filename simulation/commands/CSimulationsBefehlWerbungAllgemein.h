#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeraterBefehl.h"
#include "simulation/core/KAngestellte.h"

// An advisor advertises a building, generally or for one target group (jobs 4 to 8; the job
// travels in the text). The airport may be advertised by any player, every other building only by
// its owner. The campaign is paid when the advisor's work begins; the check only asks whether his
// employer could pay the general price now.
class NORVELT_API CSimulationsBefehlWerbungAllgemein : public TBeraterBefehl<CSimulationsBefehlWerbungAllgemein>,
                                                        public KAngestellte
{
public:
  static constexpr bool mcJobImText = true;
  static constexpr int mcJob = WerbungAllgemein;

  CSimulationsBefehlWerbungAllgemein() = default;
  explicit CSimulationsBefehlWerbungAllgemein(const CKlassenName & name) : TBeraterBefehl(name) {}
  CSimulationsBefehlWerbungAllgemein(CBerater & berater, IGebaeude & gebaeude, TBeraterJobs job)
    : TBeraterBefehl(berater, gebaeude, job)
  {}
  CSimulationsBefehlWerbungAllgemein(const CSimulationsBefehlWerbungAllgemein &) = default;
  ~CSimulationsBefehlWerbungAllgemein() override = default;

  // "Nicht genug Geld" when the employer cannot pay the general price (first of all); otherwise
  // the building is neither the null building, being demolished, a site nor closed, no advisor of
  // the employer (he himself included) works for it, it is the airport or the employer's own, and
  // the advisor can walk there. Each refusal leaves its own reason below as the error text.
  bool istAusfuehrbar();

  static constexpr const char * mcKeinGebaeude = "Hier steht kein Gebaeude, fuer das geworben werden kann";
  static constexpr const char * mcWirdAbgerissen = "Fuer ein Gebaeude, das abgerissen wird, wirbt kein Berater";
  static constexpr const char * mcBaustelle = "Fuer eine Baustelle wirbt kein Berater";
  static constexpr const char * mcStillgelegt = "Fuer ein stillgelegtes Gebaeude wirbt kein Berater";
  static constexpr const char * mcSchonBeworben = "Fuer dieses Gebaeude arbeitet schon ein Berater";
  static constexpr const char * mcFremdesGebaeude =
    "Werben koennen Sie nur fuer Ihre eigenen Gebaeude und den Flughafen";
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  static bool jederDarfAnDiesemGebaeudeArbeiten(const IGebaeude & gebaeude)
  {
    return gebaeude.getGebaeudeTyp().istFlughafen();
  }
  static bool istErlaubterJob(int job) { return CBerater::istWerbeJob(job); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlWerbungAllgemein mRegistriereDies;

};
