#include "gui/drawing/CStrassenTexturSatz.h"

#include "foundation/CLog.h"
#include "simulation/paths/KStrassen.h"

CStrassenTexturSatz::CStrassenTexturSatz(unsigned int strassenGrafikArt) : mStrassenGrafikArt(strassenGrafikArt)
{
  switch (strassenGrafikArt)
  {
    case KStrassen::mcSG_NormaleStrasse:
      mOrdner = "%Strassen%normalestrasse";
      break;
    case KStrassen::mcSG_SchotterPiste:
      mOrdner = "%Strassen%schotterpiste";
      break;
    case KStrassen::mcSG_FussWeg:
      mOrdner = "%Strassen%fussweg";
      break;
    case KStrassen::mcSG_StrandSteg:
      mOrdner = "%Strassen%strandweg";
      break;
    default:
      CLog::fehler("Strassentexturen: unbekannte Strassengrafikart " + std::to_string(strassenGrafikArt));
      break;
  }
}
