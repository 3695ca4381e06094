#pragma once

#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ZeltrupAPI.h"

// The broker of a joining machine. In the lobby it sends every command to the host (the DPNID
// stored last) and carries it out here; the lock-step cycle of a running game is not built yet.
class ZELTRUP_API CBefehlsVermittlerPeer : public ABefehlsVermittlerNetzwerk
{
public:
  CBefehlsVermittlerPeer();
  ~CBefehlsVermittlerPeer() override = default;

  void JemandHatInitialisierungBeendet() override;
  void neueSimulationsBefehle(std::uint32_t spielerID, const std::list<CBefehlAlsText> & befehle) override;
  void wennExekutionsTakt() override;
  void wennWeiterTakt() override;
  void beendeInitialisierung() override;
};
