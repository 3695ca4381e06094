#pragma once

#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ZeltrupAPI.h"

// The broker of a joining machine. In the lobby it sends every command to the host (the DPNID
// stored last) and carries it out here. In a running game it carries out the host's list of each
// cycle, waiting for it when it is late, and then sends its own commands to the host.
class ZELTRUP_API CBefehlsVermittlerPeer : public ABefehlsVermittlerNetzwerk
{
public:
  CBefehlsVermittlerPeer();
  ~CBefehlsVermittlerPeer() override = default;

  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t spielerID, const std::list<CBefehlAlsText> & befehle) override;
  void wennExekutionsTakt() override;
  void wennWeiterTakt() override {}
  void beendeInitialisierung() override;
  // Cycle lists and the host's own commands only from the host.
  bool nimmtAn(const std::string & befehlsName, std::uint32_t absender) const override;

  bool istListeErhalten() const { return mbListeErhalten; }

protected:
  void wennAusfuehrungFaellig() override { neuenZyklusBeginnen(); }

private:
  void neuenZyklusBeginnen();

  bool mbListeErhalten = false;
};
