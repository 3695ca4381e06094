#include "app/CStartParameter.h"
#include "foundation/CLog.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char ** argv)
{
  CStartParameter parameter(argc, argv);
  if (!parameter.istGueltig())
  {
    std::fprintf(stderr, "%s\n", parameter.getFehler().c_str());
    return 2;
  }
  // Every file name of the game is relative to the data root.
  if (!parameter.getDatenWurzel().empty())
  {
    std::error_code fehler;
    std::filesystem::current_path(parameter.getDatenWurzel(), fehler);
    if (fehler)
    {
      CLog::fehler("Datenverzeichnis nicht erreichbar: " + parameter.getDatenWurzel() + " (" + fehler.message() + ")");
      return 1;
    }
  }
  CLog::setAusfuehrlich(true);
  CLog::info("Feriant startet im Datenverzeichnis " + std::filesystem::current_path().string());
  return 0;
}
