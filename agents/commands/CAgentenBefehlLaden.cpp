/*
 * Loads the newest valid save when its button is released. The handler picks the file with
 * waehleSpielstand, runs the load command directly and then lets the game state restore its view
 * from the loaded save. Each obstacle on the way, a network game, no save or a failed load, ends
 * it before the view is touched.
 */
#include "agents/commands/CAgentenBefehlLaden.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CViewRechteck.h"
#include "foundation/Textumwandlung.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/commands/CSimulationsBefehlSpielLaden.h"
#include "simulation/core/CSLSimulation.h"

#include <filesystem>

namespace
{
// Makes getSpielZustand callable from this file through the using-declaration, so
// CAgentenBefehlLaden need not derive from ASpielZustandKlient.
struct SLadenZustandZugang : ASpielZustandKlient
{
  using ASpielZustandKlient::getSpielZustand;
};
} // namespace

CAgentenBefehlLaden::CAgentenBefehlLaden(IView * mutterView, CViewRechteck & rechteck) : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlLaden::~CAgentenBefehlLaden() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlLaden::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlLaden, bool>>(
    this, &CAgentenBefehlLaden::wennKnopfGedrueckt);
  mpKnopf = erstelleTukanKnopf(rechteck, "knopf_laden", mcTC_Tukan_Laden, "IG_Tukan_Laden_Text", mpBehandler.get());
  if (istNetzwerkSpiel())
    mpKnopf->setAusgegraut(true);
}

void CAgentenBefehlLaden::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  // The button is greyed only once, when it is created, so the rule is checked again at the click.
  if (istNetzwerkSpiel())
  {
    CLog::fehler("Laden: in einem Netzwerkspiel nicht erlaubt");
    return;
  }
  const std::string name = waehleSpielstand();
  if (name.empty())
  {
    CLog::info("Laden: kein Spielstand unter %Spielstaende%");
    return;
  }
  CSimulationsBefehlSpielLaden befehl{CDateiName("%Spielstaende%" + name)};
  befehl.fuehreAus();
  // The order matters: the simulation holds the loaded save only after the command has succeeded,
  // and the view is set from that save.
  if (befehl.istGelungen() && SLadenZustandZugang::existiertSpielZustand())
    SLadenZustandZugang::getSpielZustand().ladeAnsichtZumSpielstand(CSLSimulation::getGeladenerSpielstand());
}

std::string CAgentenBefehlLaden::waehleSpielstand()
{
  // The calls that take this error code report failures through it instead of throwing, so a
  // missing save folder gives an empty name.
  std::error_code fehler;
  const std::filesystem::path ordner(CDatei::betriebssystemPfad(CDateiName("%Spielstaende%").getName()));
  std::filesystem::directory_iterator eintrag(ordner, fehler);
  std::string bester;
  std::filesystem::file_time_type besteZeit{};
  for (; !fehler && eintrag != std::filesystem::directory_iterator(); eintrag.increment(fehler))
  {
    const std::string name = dateiNameVonSystem(eintrag->path().filename().string());
    if (!eintrag->is_regular_file(fehler) || !CSLSimulation::istGueltigerSpielstandName(name))
      continue;
    const std::filesystem::file_time_type zeit = eintrag->last_write_time(fehler);
    if (fehler)
      continue;
    // The first candidate is taken without comparing times, because file times may lie before the
    // clock's epoch, which is the start value of besteZeit. With equal times "b.sav" wins over
    // "a.sav", so the result does not depend on the order of the directory entries.
    if (bester.empty() || zeit > besteZeit || (zeit == besteZeit && name > bester))
    {
      bester = name;
      besteZeit = zeit;
    }
  }
  return bester;
}
