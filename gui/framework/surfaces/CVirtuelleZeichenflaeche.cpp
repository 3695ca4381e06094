/*
 * Makes a window onto a foreign surface: it draws into that surface's picture, within a rectangle
 * of its own. Two subscriptions keep it in step, one for changes of the foreign clip and one for
 * the foreign surface's end. Windows can be stacked, so clip calculations and requests to move
 * travel up the chain, while news of clip changes travels down it. When the foreign surface dies,
 * the window falls back to the null surface.
 */
#include "gui/framework/surfaces/CVirtuelleZeichenflaeche.h"

// The rectangle is relative to the foreign clip: (10, 5, 30, 20) on a clip at (100, 50) becomes
// (110, 55, 30, 20). Width and height are taken over unchanged.
CVirtuelleZeichenflaeche::CVirtuelleZeichenflaeche(CZeichenflaeche & fremd, CRechteck rechteck,
                                                   CFloatVektor2D skalierung, CZeichenflaeche & nullZeichenflaeche)
  : CZeichenflaeche(fremd.getPavrinManager(), fremd.getGrafikObjekt(),
                    CRechteck(rechteck.getPositionX() + fremd.getKlippRechteck().getPositionX(),
                              rechteck.getPositionY() + fremd.getKlippRechteck().getPositionY(), rechteck.getBreite(),
                              rechteck.getHoehe()),
                    skalierung),
    mpFremdZeichenflaeche(&fremd), mpNullZeichenflaeche(&nullZeichenflaeche)
{
  // On the null surface both handlers stay empty, which the two unsubscribe methods take as
  // nothing to do.
  if (fremd.istNullZeichenflaeche())
    return;
  mpKlippAenderungVerbindung = std::make_unique<CEreignisBehandler0<CVirtuelleZeichenflaeche>>(
    this, &CVirtuelleZeichenflaeche::wennKlippAenderungAufFremdZeichenflaeche);
  fremd.getEreignisKlippAenderung().anmelden(mpKlippAenderungVerbindung.get());
  mpZerstoerungVerbindung = std::make_unique<CEreignisBehandler0<CVirtuelleZeichenflaeche>>(
    this, &CVirtuelleZeichenflaeche::wennFremdZeichenflaecheZerstoertWird);
  fremd.AnmeldenAnZerstoerung(mpZerstoerungVerbindung.get());
}

CVirtuelleZeichenflaeche::~CVirtuelleZeichenflaeche()
{
  // Without this the foreign surface would go on calling a window that no longer exists.
  abmeldenVonZerstoerung();
  abmeldenVonKlippAenderung();
}

bool CVirtuelleZeichenflaeche::istVirtuelleZeichenflaeche() const { return true; }

const CIntvector2D & CVirtuelleZeichenflaeche::getScrollVerschiebungDerRealenZeichenFlaeche() const
{
  // The null surface ends the chain, so its own scroll offset is the answer.
  if (mpFremdZeichenflaeche->istNullZeichenflaeche())
    return mpFremdZeichenflaeche->getScrollVerschiebung();
  return mpFremdZeichenflaeche->getScrollVerschiebungDerRealenZeichenFlaeche();
}

// Hands the request up until a surface acts on it; an ARealeZeichenflaeche fires its position
// event. Over the null surface the request is dropped.
void CVirtuelleZeichenflaeche::setVerschiebungDerRealenZeichenFlaeche(const CIntvector2D & verschiebung)
{
  if (!mpFremdZeichenflaeche->istNullZeichenflaeche())
    mpFremdZeichenflaeche->setVerschiebungDerRealenZeichenFlaeche(verschiebung);
}

void CVirtuelleZeichenflaeche::berechneKlippRechteck()
{
  CRechteck klipp = getZeichenflaechenKlipp();
  // The foreign clip must be brought up to date before it is read in the next line; in a chain
  // this call climbs to the root first.
  mpFremdZeichenflaeche->berechneKlippRechteck();
  klipp.PasseInRechteckEin(mpFremdZeichenflaeche->getKlippRechteck());
  setKlippRechteck(klipp);
}

// Same steps as berechneKlippRechteck, but with the window's own scroll offset added first: a
// position of (110, 55) and an offset of (0, -15) give (110, 40), with the size unchanged.
void CVirtuelleZeichenflaeche::berechneVerschobenesKlippRechteck()
{
  const CRechteck & g = getZeichenflaechenKlipp();
  CRechteck klipp(g.getPositionX() + getScrollVerschiebung().getX(), g.getPositionY() + getScrollVerschiebung().getY(),
                  g.getBreite(), g.getHoehe());
  mpFremdZeichenflaeche->berechneVerschobenesKlippRechteck();
  klipp.PasseInRechteckEin(mpFremdZeichenflaeche->getVerschobenesKlippRechteck());
  setVerschobenesKlippRechteck(klipp);
}

void CVirtuelleZeichenflaeche::zeigeInfosZurRealenZeichenFlaeche()
{
  if (!mpFremdZeichenflaeche->istNullZeichenflaeche())
    schreibeInfos(*mpFremdZeichenflaeche, 0xFF0000FFu);
}

void CVirtuelleZeichenflaeche::wennKlippAenderungAufFremdZeichenflaeche()
{
  // A chain draws into the picture at its root; the foreign surface may have fallen back to none.
  setGrafikObjekt(mpFremdZeichenflaeche->getGrafikObjekt());
  berechneKlippRechteck();
  berechneVerschobenesKlippRechteck();
  // Fired last, so that windows on this one read the finished clip and picture when they repeat
  // these steps.
  getEreignisKlippAenderung().feuern();
}

void CVirtuelleZeichenflaeche::wennFremdZeichenflaecheZerstoertWird()
{
  // Both unsubscribe calls go through mpFremdZeichenflaeche, so they must run before that pointer
  // is switched to the null surface.
  abmeldenVonKlippAenderung();
  abmeldenVonZerstoerung();
  // The dead surface's picture may be gone with it: from now on the window has no area on the null
  // picture, and its own windows learn that they have none either.
  mpFremdZeichenflaeche = mpNullZeichenflaeche;
  setGrafikObjekt(mpNullZeichenflaeche->getGrafikObjekt());
  setZeichenflaechenKlippOhneNachricht(CRechteck(0, 0, 0, 0));
  aktualisiereKlipp();
}

// May be called repeatedly: the reset handler marks the subscription as gone, so the destructor
// does nothing more after the foreign surface's end.
void CVirtuelleZeichenflaeche::abmeldenVonKlippAenderung()
{
  if (!mpKlippAenderungVerbindung)
    return;
  mpFremdZeichenflaeche->getEreignisKlippAenderung().abmelden(mpKlippAenderungVerbindung.get());
  mpKlippAenderungVerbindung.reset();
}

void CVirtuelleZeichenflaeche::abmeldenVonZerstoerung()
{
  if (!mpZerstoerungVerbindung)
    return;
  // The event must let go of the handler before reset() frees it.
  mpFremdZeichenflaeche->AbmeldenVonZerstoerung(mpZerstoerungVerbindung.get());
  mpZerstoerungVerbindung.reset();
}
