/*
 * Turns mouse and keyboard states into press and release events. Both input paths choose an event
 * and pass a press to druecke, which sets the state, plays the sound and decides about repeats.
 * Two flags record which device started the press, and the release branch of each path acts only
 * on its own flag. Losing the input resets the button without an event.
 */
#include "gui/framework/controls/CKnopf.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"

#include <utility>

CKnopf::CKnopf(const CViewRechteck & rechteck, std::string normalBild, std::string anBild, int taste,
               bool aufWurdeAbfragen, bool maske)
  : CGrundKnopf(rechteck, std::move(normalBild), std::move(anBild), taste, maske), mAufWurdeAbfragen(aufWurdeAbfragen)
{
}

CKnopf::CKnopf(const CViewRechteck & rechteck, IGrafikObjekt * normalBild, IGrafikObjekt * anBild, int taste,
               bool aufWurdeAbfragen)
  : CGrundKnopf(rechteck, normalBild, anBild, taste), mAufWurdeAbfragen(aufWurdeAbfragen)
{
}

CKnopf::~CKnopf() = default;

void CKnopf::setAufWurdeAbfragen(bool einmal) { mAufWurdeAbfragen = einmal; }

void CKnopf::druecke(CEreignis1<bool> & ereignis)
{
  // The state is set before the event fires, so handlers already read the button as on.
  if (!getSchaltZustand())
  {
    setSchaltZustand(true);
    drueckenSound();
    ereignis.feuern(true);
  }
  else if (!mAufWurdeAbfragen)
    ereignis.feuern(true);
}

void CKnopf::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (istAusgegraut() || maus->getViewDieEingabeHat() != static_cast<IView *>(this))
    return;
  // Chosen afresh for every mouse state, so Shift at the moment of release decides which event
  // reports false.
  CEreignis1<bool> & ereignis =
    maus->istSHIFTGedrueckt() ? mEreignisAenderungZweitFunktionSchaltZustand : mEreignisAenderungSchaltZustand;
  if (maus->istLinkeMausTasteGedrueckt())
  {
    // Only the device that switches the button on takes ownership; clicking while a key holds it
    // leaves mPerMausGedrueckt false.
    if (!getSchaltZustand())
      mPerMausGedrueckt = true;
    druecke(ereignis);
    return;
  }
  if (getSchaltZustand() && mPerMausGedrueckt)
  {
    mPerMausGedrueckt = false;
    setSchaltZustand(false);
    loslassenSound();
    ereignis.feuern(false);
  }
}

void CKnopf::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (istAusgegraut())
    return;
  CEreignis1<bool> * ereignis = nullptr;
  // The main key wins if both keys are down.
  if (tastatur->istTasteGedrueckt(wodurchAngesprochen()))
    ereignis = &mEreignisAenderungSchaltZustand;
  else if (tastatur->istTasteGedrueckt(wodurchZweiteFunktionAngesprochen()))
    ereignis = &mEreignisAenderungZweitFunktionSchaltZustand;
  if (ereignis != nullptr)
  {
    if (!getSchaltZustand())
      mPerTasteGedrueckt = true;
    druecke(*ereignis);
    return;
  }
  if (mPerTasteGedrueckt)
  {
    // Also after a press through the second key, and after the input was taken away from a key
    // press: its handlers saw the press and now see its release.
    mPerTasteGedrueckt = false;
    setSchaltZustand(false);
    loslassenSound();
    mEreignisAenderungSchaltZustand.feuern(false);
  }
}

void CKnopf::eingabeIstWeg()
{
  // mPerTasteGedrueckt stays set, so letting the key go later still reaches the release branch.
  mPerMausGedrueckt = false;
  if (!getSchaltZustand())
    return;
  setSchaltZustand(false);
  loslassenSound();
  setSollGezeigtWerden(true);
}
