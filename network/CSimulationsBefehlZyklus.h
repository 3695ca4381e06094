#pragma once

#include "foundation/CKlassenName.h"
#include "network/ZeltrupAPI.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CBefehlAlsText.h"

#include <cstdint>
#include <list>

// The envelope of the lock-step: the commands one participant collected during a cycle, or the
// host's list of everybody's commands for the cycle. Carried out, it hands the list to the broker.
class ZELTRUP_API CSimulationsBefehlZyklus : public ASimulationsBefehl
{
public:
  CSimulationsBefehlZyklus() = default;
  explicit CSimulationsBefehlZyklus(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CSimulationsBefehlZyklus(int zyklusNummer, std::uint32_t dpnid, const std::list<CBefehlAlsText> & befehle);
  CSimulationsBefehlZyklus(const CSimulationsBefehlZyklus &) = default;
  CSimulationsBefehlZyklus & operator=(const CSimulationsBefehlZyklus &) = default;
  ~CSimulationsBefehlZyklus() override = default;

  // The sender handed on is the one the session reports for the message being carried out; the
  // id in the text only stands in when the command runs outside a received message.
  void fuehreAus() override;
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlZyklus(); }
  bool istAusfuehrbar() const { return true; }
  bool enthaeltBefehlsTexte() const override { return true; }

  void setZyklusNummer(int nummer) { mZyklusNummer = nummer; }
  int getZyklusNummer() const { return mZyklusNummer; }
  std::uint32_t getDPNID() const { return mDPNID; }
  const std::list<CBefehlAlsText> & getBefehle() const { return mBefehle; }

  // More entries than any cycle collects: a longer list fails the stream.
  static constexpr std::size_t mcMaxBefehle = 4096;
  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlZyklus mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSitzungUeberDenHost; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::list<CBefehlAlsText> mBefehle;
  std::int32_t mZyklusNummer = 0;
  std::uint32_t mDPNID = 0;
};

// An entry of the host's cycle list that names the participant whose commands follow it, up to
// the next such entry: every machine lets those commands act for that participant's player, as
// the host checked them against the sender the session reported. Only the host writes it; it
// does nothing when carried out on its own.
class ZELTRUP_API CSimulationsBefehlZyklusAbsender : public ASimulationsBefehl
{
public:
  CSimulationsBefehlZyklusAbsender() = default;
  explicit CSimulationsBefehlZyklusAbsender(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CSimulationsBefehlZyklusAbsender(std::uint32_t dpnid) : mDPNID(dpnid) {}
  CSimulationsBefehlZyklusAbsender(const CSimulationsBefehlZyklusAbsender &) = default;
  CSimulationsBefehlZyklusAbsender & operator=(const CSimulationsBefehlZyklusAbsender &) = default;
  ~CSimulationsBefehlZyklusAbsender() override = default;

  void fuehreAus() override {}
  ISimulationsBefehl * newObjekt() override { return new CSimulationsBefehlZyklusAbsender(); }
  std::uint32_t getDPNID() const { return mDPNID; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlZyklusAbsender mRegistriereDies;

protected:
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcHostEintrag; }

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::uint32_t mDPNID = 0;
};
