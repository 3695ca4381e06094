#pragma once

#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ZeltrupAPI.h"

// The broker of a joining machine. In the lobby it sends every command to the host (the DPNID
// stored last) and carries it out here. In a running game it carries out the host's list of each
// cycle, waiting for it when it is late, and then sends its own commands to the host.
//
// While it waits it shows whom the game waits for: the guest the host names, or the host himself
// when the host says nothing; a host silent past the deadline is taken for gone, as when his
// connection breaks. The host's check sums are compared with this machine's own and a difference
// is logged; the host decides who is taken out.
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

  bool istListeErhalten() const { return mbListeErhalten; }

protected:
  void wennAusfuehrungFaellig() override { neuenZyklusBeginnen(); }
  void wennPruefsummeDesHosts(const CSimulationsBefehlZyklusPruefsumme & summe) override;
  void pruefeWarten() override;

private:
  void neuenZyklusBeginnen();

  bool mbListeErhalten = false;
  bool mbEigenerHinweis = false;
  bool mbHostVerloren = false;
};
