/*
 * Builds a picture button whose release hands the local role to the following entry of the player
 * list. Each condition that fails ends the click early, and the caption is written last, from the
 * player that is local by then.
 */
#include "agents/commands/CAgentenBefehlSpielerWechseln.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSpielerListe.h"

CAgentenBefehlSpielerWechseln::CAgentenBefehlSpielerWechseln(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlSpielerWechseln::~CAgentenBefehlSpielerWechseln() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlSpielerWechseln::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlSpielerWechseln, bool>>(
    this, &CAgentenBefehlSpielerWechseln::wennKnopfGedrueckt);
  const std::string ordner = getAgentenGrafikPfad();
  mpKnopf = erstelleBildKnopf(rechteck, ordner + "Spielerwechsel" + ".png", ordner + "Spielerwechsel" + "_an.png",
                              "SpielerWechsel", mpBehandler.get());
}

void CAgentenBefehlSpielerWechseln::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  // getLokalerSpieler() is used as a reference below, so its existence is asked first.
  if (!istGlobalesFlagGesetzt("Editieren") || !existiertLokalerSpieler())
    return;
  ISpieler * naechster = ASpieler::getSpielerListe().getSpielerNachSpieler(&getLokalerSpieler());
  auto * lokal = dynamic_cast<CLokalerSpieler *>(naechster);
  // The cast also gives null for a null naechster, so one test covers a missing successor and one
  // of another class.
  if (lokal == nullptr)
  {
    CLog::fehler("Spielerwechsel: der naechste Spieler kann nicht der lokale werden");
    return;
  }
  // If the successor is already the local player, nothing is switched, but the caption is still
  // written.
  if (lokal != &getLokalerSpieler())
    setLokalerSpieler(lokal);
  if (CTextFeld * feld = mpKnopf->getTextFeldZumAendern(); feld != nullptr)
    feld->setText(Int2WString(lokal->getSpielerNummer()));
}
