#include "gui/gamestate/CTiefseeRoehrenHinweis.h"

#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/paths/KStrassen.h"

std::wstring CTiefseeRoehrenHinweis::fuerWeg(unsigned int strassenArt)
{
  const IUrlaubsWelt * welt =
    ASimulationsParameterKlient::existiertSimulationsParameter() ? ASimulationsParameterKlient::getUrlaubsWelt() : nullptr;
  return welt == nullptr ? std::wstring() : fuerWeg(strassenArt, welt->getTyp());
}

std::wstring CTiefseeRoehrenHinweis::fuerWeg(unsigned int strassenArt, int weltTyp)
{
  if (weltTyp != UW_TiefseeWelt || strassenArt != KStrassen::mcSA_Fussweg)
    return {};
  // A rule of the tubes, true of the drag whether or not it can be built: it promises nothing of
  // this place, which the preview's first line judges.
  return L"Eine R\u00F6hre l\u00E4uft voll Wasser, solange ein Ende offen ist. Setzen Sie mit dem "
         L"Bauarbeiter eine Schleuse auf das offene Ende: Dann l\u00E4uft sie leer.";
}
