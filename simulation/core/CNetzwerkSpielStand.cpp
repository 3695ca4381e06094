/*
 * Decides from the installed command broker and a global flag whether saving is barred, and why.
 */
#include "simulation/core/CNetzwerkSpielStand.h"

#include "foundation/CHelfer.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/IBefehlsVermittler.h"

bool CNetzwerkSpielStand::istNetzwerkSpiel()
{
  // Without an installed broker the game counts as played alone.
  const IBefehlsVermittler * vermittler = ASimulationsBefehl::getInstalliertenBefehlsVermittler();
  return vermittler != nullptr && vermittler->spieltMitAnderen();
}

const char * CNetzwerkSpielStand::warumNichtGespeichertWird()
{
  // Asked first, so the network reason wins when both apply.
  if (istNetzwerkSpiel())
    return "Im Netzwerkspiel wird nicht gespeichert.";
  if (CHelfer::istGlobalesFlagGesetzt("SpeichernDisablen"))
    return "Dieses Spiel kann nicht gespeichert werden.";
  return nullptr;
}
