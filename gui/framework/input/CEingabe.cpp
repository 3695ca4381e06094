/*
 * Passes input from the two device handlers to the views in two stages. Polls and window messages
 * go straight to the handlers, which queue what they find; bearbeiteEingabe later drains those
 * queues into the root view, mouse first, then keyboard. Any view may end during such a walk, so
 * wennViewZerstoertWird clears the shared pointers and the loops test mpView again before they go
 * on.
 */
#include "gui/framework/input/CEingabe.h"

#include "gui/framework/views/AHauptView.h"

#include "foundation/CIntvector2D.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/framework/input/ITastaturVerarbeiter.h"
#include "gui/framework/views/AEingabeKlient.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTView.h"
#include "gui/framework/views/KTasten.h"

namespace
{
// The using declaration makes the constant public under this name, so the code here can read it
// even if KTasten keeps it protected.
struct SProgrammTasten : KTasten
{
  using KTasten::mcTC_SofortBeenden;
};
} // namespace

IMausVerarbeiter * CEingabe::mpMausVerarbeiter = nullptr;
ITastaturVerarbeiter * CEingabe::mpTastaturVerarbeiter = nullptr;

CEingabe::CEingabe(IMausVerarbeiter * maus, ITastaturVerarbeiter * tastatur)
{
  AEingabeKlient::setEingabe(this);
  mpMausVerarbeiter = maus;
  mpTastaturVerarbeiter = tastatur;
  mpTastaturZustand = std::make_unique<CTastaturZustand>(tastatur);
}

CEingabe::~CEingabe()
{
  // Goes before the keyboard handler, because it was built on that handler's pointer.
  mpTastaturZustand.reset();
  delete mpTastaturVerarbeiter;
  delete mpMausVerarbeiter;
  mpTastaturVerarbeiter = nullptr;
  mpMausVerarbeiter = nullptr;
  if (AEingabeKlient::mspEingabe == this)
    AEingabeKlient::setEingabe(nullptr);
}

void CEingabe::setView(AHauptView * view)
{
  mpView = view;
  mpMausVerarbeiter->setViewDieEingabeHat(view);
}

void CEingabe::bearbeiteEingabe()
{
  // Without a view nothing is taken from the queues; the waiting states stay for the next one.
  if (mpView == nullptr)
    return;
  for (CMausZustand * maus = mpMausVerarbeiter->getErstenMausZustand(); maus != nullptr && mpView != nullptr;
       maus = mpMausVerarbeiter->getErstenMausZustand())
  {
    // The root view starts with the screen position as its relative one.
    maus->setRelativeMausPosition(maus->getMausPosition());
    mpView->verteileMausEingabe(maus);
    mpMausVerarbeiter->loescheErstenMausZustand();
  }
  // One keyboard walk per key state that waited since the last frame, oldest first, so that taps faster
  // than the frames are seen one by one; at most mcTastaturGaengeProFrame, the rest in the next frames.
  for (int gaenge = 1; mpView != nullptr; ++gaenge)
  {
    // Asked in every walk, so that a tap that comes and goes between two frames ends the program too.
    if (mpTastaturZustand->wurdeTasteGeradeGedrueckt(SProgrammTasten::mcTC_SofortBeenden, true))
      CPavrinManager::setSpielZuende(true);
    mpView->verteileExklusiveTastaturEingabe(mpTastaturZustand.get());
    if (mpView != nullptr && mpTastaturZustand->getExklusiverNutzer() == nullptr)
      mpView->verteileTastaturEingabe(mpTastaturZustand.get());
    // naechsterZustand must run even in the last walk, as it retires the state just shown. With 20
    // states waiting, walk 1 shows the current state and walk 16 the 15th waiting one; the 16th
    // call then brings up the next, which opens the following frame.
    if (!mpTastaturVerarbeiter->naechsterZustand() || gaenge >= mcTastaturGaengeProFrame)
      break;
  }
}

void CEingabe::verarbeiteDI()
{
  mpTastaturVerarbeiter->verarbeiteDITastatur();
  mpMausVerarbeiter->verarbeiteDIMaus();
}

void CEingabe::verarbeiteWndMsg(unsigned int nachricht, unsigned int wParam, long lParam)
{
  mpTastaturVerarbeiter->verarbeiteWndTastaturMsg(nachricht, wParam, lParam);
  mpMausVerarbeiter->verarbeiteWndMausMsg(nachricht, wParam, lParam);
}

void CEingabe::reset() { mpTastaturVerarbeiter->reset(); }

void CEingabe::stelleAquivierungSicher()
{
  mpMausVerarbeiter->aquiriereMaus();
  mpTastaturVerarbeiter->aquiriereTastatur();
}

void CEingabe::klickeLinks(const CIntvector2D & position) { mpMausVerarbeiter->klickeLinks(position); }

void CEingabe::klickeRechts(const CIntvector2D & position) { mpMausVerarbeiter->klickeRechts(position); }

void CEingabe::wennViewZerstoertWird(CTView * view)
{
  CEingabe * eingabe = AEingabeKlient::mspEingabe;
  // A claim left standing would block the normal keyboard walk for every other view.
  if (eingabe != nullptr && eingabe->mpTastaturZustand->getExklusiverNutzer() == view)
    eingabe->mpTastaturZustand->setTastaturSollExklusivGenutztWerden(nullptr);
  if (eingabe != nullptr && eingabe->mpView == view)
    eingabe->mpView = nullptr;
}
