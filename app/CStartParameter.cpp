#include "app/CStartParameter.h"

#include <filesystem>
#include <system_error>

CStartParameter::CStartParameter(int argc, char ** argv)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string wort = argv[i];
    if (wort == "--daten" && i + 1 < argc)
      mDatenWurzel = argv[++i];
    else if (wort == "--pruefbild" && i + 1 < argc)
    {
      std::error_code fehler;
      const std::filesystem::path pfad = std::filesystem::absolute(argv[++i], fehler);
      mPruefbild = fehler ? std::string(argv[i]) : pfad.string();
    }
    else
    {
      mFehler = "Aufruf: Feriant_d [--daten VERZEICHNIS] [--pruefbild DATEI]";
      return;
    }
  }
}
