/*
 * Draws the preview of a building about to be placed and tells the player whether it can stand
 * there. Each malen takes the build area from the view's cursor, tests a build command for it, and
 * derives the tint and the message from the answer before the picture is drawn. For an information
 * office that passes the test, getKonfliktWarnung supplies the message and remembers it for the
 * last field asked about.
 */
#include "gui/gamestate/CGebaeudeBauenCursor.h"

#include "gui/drawing/CGebaeudeCursor.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/CSpielZustand.h"
#include "foundation/CHelfer.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CBauarbeiter.h"

CGebaeudeBauenCursor::CGebaeudeBauenCursor(const CGebaeudeTyp & typ)
  : mpGebaeudeCursor(std::make_unique<CGebaeudeCursor>(typ)), mpGebaeudeTyp(&typ)
{
}

// Defined here because the header only declares CGebaeudeCursor, and deleting it through the
// unique_ptr needs the full type.
CGebaeudeBauenCursor::~CGebaeudeBauenCursor() { mpGebaeudeCursor.reset(); }

void CGebaeudeBauenCursor::malen()
{
  if (!mpGebaeudeCursor)
    return;
  setzeRenderZustaende();
  const CBauFlaeche * flaeche = getCursor() != nullptr ? getCursor()->getBauFlaeche() : nullptr;
  if (flaeche == nullptr)
    return;
  CBauFlaechenIterator it = flaeche->getIterator();
  it.Anfang();
  // The mode is entered from a builder's menu; should the builder be gone, no check can be made.
  auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(getSpielZustand().getSelektierterAngestellter());
  // Stays false without a builder, which gives the red tint.
  bool moeglich = false;
  if (bauarbeiter != nullptr)
  {
    CSimulationsBefehlBauarbeiterBautHaus befehl(*bauarbeiter, flaeche->getFeldKoordinate(), *mpGebaeudeTyp);
    moeglich = befehl.istAusfuehrbar();
  }
  mFarbe = moeglich ? mcFarbeMoeglich : mcFarbeUnmoeglich;
  // The tint has to be set before the picture is shown below.
  mpGebaeudeCursor->setFarbe(mFarbe);
  // A check that passed leaves the text of an earlier failure behind: a white preview says nothing
  // of it, only a conflict it would enter.
  if (!moeglich)
    CAudioMeldungsGenerator::erstelleMeldung();
  else
    CAudioMeldungsGenerator::zeigeMeldung(getKonfliktWarnung(flaeche->getFeldKoordinate()));
  setzeTextur(*mpGebaeudeCursor);
  zeigeWennErlaubt(*mpGebaeudeCursor, it);
}

std::string CGebaeudeBauenCursor::getKonfliktWarnung(const CKoordinate & feld)
{
  // These cases return early and leave the remembered field and text untouched.
  if (!mpGebaeudeTyp->istFeriantenInformation() || !existiertLokalerSpieler())
    return std::string();
  if (mWarnungsFeld == feld)
    return mWarnung;
  // Stored before the work is done, so that a field without conflict is remembered too, with an
  // empty text.
  mWarnungsFeld = feld;
  mWarnung.clear();
  const ISpieler & spieler = getLokalerSpieler();
  const CKonflikt::SVorschau vorschau = CKonflikt::getVorschau(spieler, feld);
  if (vorschau.anzahl == 0)
    return mWarnung;
  // With the new office the player holds one more.
  const auto anzahlTIs = static_cast<std::uint32_t>(spieler.getFeriantenInformationenListe().size() + 1);
  // The surcharge uses the count after building: a player with two offices is charged as the
  // holder of three. It rests on the number of conflicts, while the text names the number of
  // darkened fields.
  const int aufschlag =
    CGebaeude::berechneKonfliktAufschlagProTag(anzahlTIs, mpGebaeudeTyp->getUnterhalt(), vorschau.anzahl);
  mWarnung = "Konflikt: " + std::to_string(vorschau.felder.size()) + " Felder werden abgedunkelt, Aufschlag " +
             CHelfer::wstring2string(Int2Geld(aufschlag)) + " pro Tag";
  return mWarnung;
}
