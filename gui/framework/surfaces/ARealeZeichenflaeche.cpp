/*
 * Ties a render target to the lifetime of a surface and passes requests to move on to whoever
 * subscribed. The surface does not move itself: ARealeZeichenflaechenStrategie subscribes the
 * view's verschiebeUm, and without a subscriber a request has no effect.
 */
#include "gui/framework/surfaces/ARealeZeichenflaeche.h"

#include "graphics/IGrafik.h"

// The rectangle starts at (0, 0) because the surface covers its own target from the corner,
// wherever the view lies.
ARealeZeichenflaeche::ARealeZeichenflaeche(CPavrinManager & manager, IGrafikObjekt & renderZiel, int breite, int hoehe,
                                           const CFloatVektor2D & skalierung)
  : CZeichenflaeche(manager, renderZiel, CRechteck(0, 0, breite, hoehe), skalierung)
{
}

ARealeZeichenflaeche::~ARealeZeichenflaeche() { getGrafikEngine()->recycleGrafikObjekt(&getGrafikObjekt()); }

bool ARealeZeichenflaeche::istRealeZeichenflaeche() const { return true; }

void ARealeZeichenflaeche::setVerschiebungDerRealenZeichenFlaeche(const CIntvector2D & verschiebung)
{
  mEreignisPositionsAenderung.feuern(verschiebung);
}

void ARealeZeichenflaeche::anmeldenAnPositionsAenderung(CEreignisVerbindung1<const CIntvector2D &> * verbindung)
{
  mEreignisPositionsAenderung.anmelden(verbindung);
}

void ARealeZeichenflaeche::abmeldenVonPositionsAenderung(CEreignisVerbindung1<const CIntvector2D &> * verbindung)
{
  mEreignisPositionsAenderung.abmelden(verbindung);
}
