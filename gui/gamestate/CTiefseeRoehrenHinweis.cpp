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
  return L"Die R\u00F6hre l\u00E4uft voll Wasser. Setzen Sie mit dem Bauarbeiter eine Schleuse "
         L"auf ihr offenes Ende: dann l\u00E4uft sie leer und daneben kann gebaut werden.";
}
