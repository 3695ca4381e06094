#include "gui/gamestate/CGebaeudeBauenCursor.h"

#include "gui/drawing/CGebaeudeCursor.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/staff/CBauarbeiter.h"

CGebaeudeBauenCursor::CGebaeudeBauenCursor(const CGebaeudeTyp & typ)
  : mpGebaeudeCursor(std::make_unique<CGebaeudeCursor>(typ)), mpGebaeudeTyp(&typ)
{
}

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
  bool moeglich = false;
  if (bauarbeiter != nullptr)
  {
    CSimulationsBefehlBauarbeiterBautHaus befehl(*bauarbeiter, flaeche->getFeldKoordinate(), *mpGebaeudeTyp);
    moeglich = befehl.istAusfuehrbar();
  }
  mFarbe = moeglich ? mcFarbeMoeglich : mcFarbeUnmoeglich;
  mpGebaeudeCursor->setFarbe(mFarbe);
  CAudioMeldungsGenerator::erstelleMeldung();
  setzeTextur(*mpGebaeudeCursor);
  zeigeWennErlaubt(*mpGebaeudeCursor, it);
}
