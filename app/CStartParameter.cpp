#include "app/CStartParameter.h"

CStartParameter::CStartParameter(int argc, char ** argv)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string wort = argv[i];
    if (wort == "--daten" && i + 1 < argc)
      mDatenWurzel = argv[++i];
    else
    {
      mFehler = "Aufruf: Feriant_d [--daten VERZEICHNIS]";
      return;
    }
  }
}
