/*
 * Saves the running game under a name made from the scenario and the clock. The button's release
 * and outside callers both go through the static speichereSpiel, which builds the name with
 * getDateiName, runs the save command directly and then reports the outcome. The name helpers
 * depend only on their arguments, so they can be used without a running game.
 */
#include "agents/commands/CAgentenBefehlSpeichern.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "simulation/commands/CSimulationsBefehlSpielSpeichern.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <cctype>

CAgentenBefehlSpeichern::CAgentenBefehlSpeichern(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlSpeichern::~CAgentenBefehlSpeichern() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlSpeichern::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlSpeichern, bool>>(
    this, &CAgentenBefehlSpeichern::wennKnopfGedrueckt);
  mpKnopf = erstelleTukanKnopf(rechteck, "knopf_orange", mcTC_Tukan_Speichern, "IG_Tukan_Speichern_Text",
                               mpBehandler.get());
  // A non-null result is a reason against saving. It is asked for once, when the button is
  // created.
  if (CNetzwerkSpielStand::warumNichtGespeichertWird() != nullptr)
    mpKnopf->setAusgegraut(true);
}

void CAgentenBefehlSpeichern::wennKnopfGedrueckt(bool an)
{
  if (!an)
    speichereSpiel();
}

void CAgentenBefehlSpeichern::speichereSpiel()
{
  const std::time_t jetzt = std::time(nullptr);
  std::tm zeit{};
  localtime_r(&jetzt, &zeit);
  // A missing scenario is passed on as a null name, which getNamensTeil turns into "Unknown".
  const CSzenarioBeschreibung * szenario = existiertSimulationsParameter()
                                             ? getSimulationsParameter().getSzenarioBeschreibung()
                                             : nullptr;
  CSimulationsBefehlSpielSpeichern befehl{
    CDateiName(getDateiName(szenario != nullptr ? &szenario->getName() : nullptr, zeit))};
  befehl.fuehreAus();
  // Must follow fuehreAus, because the report is made from the command that has been run.
  meldeSpeichern(befehl);
}

std::string CAgentenBefehlSpeichern::getNamensTeil(const CText * szenarioName)
{
  // Works on a copy, so the scenario's own name stays unchanged. The length is cut first and
  // counts bytes; the replacement afterwards swaps one byte for one and keeps the length. "Insel:
  // 2" becomes "Insel__2".
  std::string name = szenarioName != nullptr ? szenarioName->getText() : std::string();
  if (name.size() > mcMaximaleNamensLaenge)
    name.resize(mcMaximaleNamensLaenge);
  for (char & zeichen : name)
  {
    const unsigned char z = static_cast<unsigned char>(zeichen);
    // Letters of the Windows-1252 code page (from 0xC0, without the signs for times and division) count as letters.
    const bool buchstabe = std::isalnum(z) != 0 || (z >= 0xC0 && z != 0xD7 && z != 0xF7);
    if (!buchstabe && zeichen != '_' && zeichen != '-')
      zeichen = '_';
  }
  return name.empty() ? std::string("Unknown") : name;
}

std::string CAgentenBefehlSpeichern::getDatumsTeil(const std::tm & zeit)
{
  // Pads one-digit values only: 5 gives "05" and 42 gives "42".
  const auto zweiStellen = [](int wert) { return (wert < 10 ? "0" : "") + std::to_string(wert); };
  // A std::tm counts months from 0 and years from 1900, hence the + 1 and + 1900. With tm_mday 7,
  // tm_mon 2, tm_year 124 and the time 9:05:03 the result is "7-3-2024_9-05-03"; day, month and
  // hour stay without a leading zero.
  return std::to_string(zeit.tm_mday) + "-" + std::to_string(zeit.tm_mon + 1) + "-" +
         std::to_string(zeit.tm_year + 1900) + "_" + std::to_string(zeit.tm_hour) + "-" + zweiStellen(zeit.tm_min) +
         "-" + zweiStellen(zeit.tm_sec);
}

std::string CAgentenBefehlSpeichern::getDateiName(const CText * szenarioName, const std::tm & zeit)
{
  return "%Spielstaende%" + getNamensTeil(szenarioName) + "-" + getDatumsTeil(zeit) + ".sav";
}
