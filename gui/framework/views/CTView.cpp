/*
 * Implements the node of the view tree: a rectangle, a surface strategy, a redraw strategy and an
 * owned list of children. The order of that list is the stacking order: drawing runs from first to
 * last, so later children lie on top, while hit tests and input start at the last. Drawing clears
 * the redraw marks on its way down, and a separate pass copies the surfaces to the back buffer.
 * During an input walk entferne only queues a child, so it deletes nothing under a running loop.
 */
#include "gui/framework/views/CTView.h"

#include "foundation/CLog.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/surfaces/ARealeZeichenflaeche.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CStandardSollGezeigtWerdenStrategie.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaechenStrategie.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/views/CPavrinManager.h"

#include <algorithm>

CTView::CTView(const CViewRechteck & rechteck)
  : mpViewRechteck(std::make_unique<CViewRechteck>(rechteck)),
    mpZeichenflaechenStrategie(std::make_unique<CVirtuelleZeichenflaechenStrategie>(this)),
    mpSollGezeigtWerdenStrategie(std::make_unique<CStandardSollGezeigtWerdenStrategie>(this))
{
}

CTView::~CTView()
{
  // A view that dies holding the keyboard exclusively must give it back, or no view would ever see a
  // key again.
  CEingabe::wennViewZerstoertWird(this);
  // Fired while the children and the surface still exist. Only the CTView part of the object is
  // left at this point, so handlers should use the pointer to recognise the view, not as the
  // derived type.
  if (existiertPavrinManager() && getPavrinManager().getGUIFabrik() != nullptr)
    getPavrinManager().getGUIFabrik()->getEreignisViewZerstoerung().feuern(this);
  std::list<IUnterView *> kinder;
  // The member list is empty before the first child dies, so code that looks at this view's
  // children meanwhile meets no deleted one.
  kinder.swap(mUnterViews);
  for (IUnterView * kind : kinder)
    delete kind;
  // Needs the surface to unsubscribe from, so it comes before the strategy goes.
  gibBewegungsBehandlerFrei();
  mpZeichenflaechenStrategie.reset();
  mpSollGezeigtWerdenStrategie.reset();
  mpViewRechteck.reset();
}

// --- services --------------------------------------------------------------------------------------

IGrafik * CTView::getGrafikEngine() const { return getPavrinManager().getGrafikEngine(); }
// These getters do not test for a module object; whoever may run without one asks
// existiertPavrinManager first, as the destructor does.
CGUIFabrik * CTView::getGUIFabrik() const { return getPavrinManager().getGUIFabrik(); }
CZeichenflaechenFabrik & CTView::getZeichenflaechenFabrik() const { return getPavrinManager().getZeichenflaechenFabrik(); }
CZeichenflaeche & CTView::getZeichenflaeche() const { return mpZeichenflaechenStrategie->getZeichenflaeche(); }
IZeichenflaechenStrategie & CTView::getZeichenflaechenStrategie() const { return *mpZeichenflaechenStrategie; }
CRechteck & CTView::getMutterRechteck() { return *mpViewRechteck; }

CFloatRechteck CTView::getRechteck(const std::string & schluessel)
{
  return CRechteckeVerzeichnis().getRechteck(schluessel);
}

// --- state ------------------------------------------------------------------------------------------

bool CTView::istSichtbar() const { return mSichtbar; }
const CIntvector2D & CTView::getScrollVerschiebung() const { return getZeichenflaeche().getScrollVerschiebung(); }
IView::TPositionsEreignis & CTView::getAenderungDerPosition() { return mAenderungDerPosition; }
std::list<IUnterView *> & CTView::getUnterViewListe() { return mUnterViews; }
bool CTView::getSollGezeigtWerden() const { return mpSollGezeigtWerdenStrategie->getSollGezeigtWerden(); }
const CViewRechteck & CTView::getViewRechteck() const { return *mpViewRechteck; }
bool CTView::hatRealeZeichenflaeche() const { return getZeichenflaeche().istRealeZeichenflaeche(); }
void CTView::setWillDieEingabeHaben(bool will) { mWillDieEingabeHaben = will; }
void CTView::setSollGezeigtWerden(bool soll) { mpSollGezeigtWerdenStrategie->setSollGezeigtWerden(soll); }
bool CTView::getIstSchonZugefuegt() const { return mIstSchonZugefuegt; }
bool CTView::getWillDieEingabeHaben() const { return mWillDieEingabeHaben; }
void CTView::setIstSchonZugefuegt(bool zugefuegt) { mIstSchonZugefuegt = zugefuegt; }
void CTView::eingabeIstWeg() {}
void CTView::zeigeDich() {}
void CTView::ZeichenflaecheWurdeNeuFestgelegt() {}
void CTView::verarbeiteMausEingabe(CMausZustand *) {}
void CTView::verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand *) {}
void CTView::verarbeiteTastaturEingabe(CTastaturZustand *) {}
void CTView::verarbeiteExklusiveTastaturEingabe(CTastaturZustand *) {}
// An override that returns false keeps the mouse from the children: verteileMausEingabe then skips
// the whole delegation, including the choice of a new input holder, and lets this view handle the
// state.
bool CTView::wirdMausEingabeAnUnterviewsWeiterDelegiert(CMausZustand *) { return true; }

// Exchanges the strategy for a clone, so the caller keeps its own object. A scaling other than 1,
// 1 on the old strategy is carried over and replaces the one the new strategy brought; otherwise
// the new strategy keeps its own.
void CTView::setZeichenflaechenStrategie(const IZeichenflaechenStrategie & strategie)
{
  CFloatVektor2D skalierung(1.0f, 1.0f);
  if (mpZeichenflaechenStrategie)
  {
    skalierung = mpZeichenflaechenStrategie->getSkalierung();
    // The old surface goes back with the old strategy; a move handler on it would be left behind.
    gibBewegungsBehandlerFrei();
    mpZeichenflaechenStrategie.reset();
  }
  mpZeichenflaechenStrategie.reset(strategie.clone());
  if (skalierung != CFloatVektor2D(1.0f, 1.0f))
    mpZeichenflaechenStrategie->setSkalierung(skalierung);
}

void CTView::setSollGezeigtWerdenStrategie(const ISollGezeigtWerdenStrategie & strategie)
{
  mpSollGezeigtWerdenStrategie.reset(strategie.clone());
}

void CTView::setSichtbar(bool sichtbar)
{
  // Compares with the old visibility, so it must run before the assignment. A change in either
  // direction marks the view; a mark that is already pending is left standing, even if the
  // visibility stays the same.
  if (!getSollGezeigtWerden())
    setSollGezeigtWerden(sichtbar != istSichtbar());
  mSichtbar = sichtbar;
}

CTView::TBewegungsBehandler * CTView::getPositionDerRealenZeichenFlaecheHatSichGeaendert() const
{
  return mpPositionDerRealenZeichenFlaecheHatSichGeaendert.get();
}

void CTView::setPositionDerRealenZeichenFlaecheHatSichGeaendert(TBewegungsBehandler * behandler)
{
  // The view takes ownership of the handler but does not subscribe it; that is up to the caller.
  // The handler held so far is deleted here, so the same pointer must not be passed in again.
  gibBewegungsBehandlerFrei();
  mpPositionDerRealenZeichenFlaecheHatSichGeaendert.reset(behandler);
}

void CTView::gibBewegungsBehandlerFrei()
{
  if (!mpPositionDerRealenZeichenFlaecheHatSichGeaendert)
    return;
  // The surface must drop the handler before it is deleted, or it would keep a dangling pointer.
  // The test for a real surface is also what makes the cast below valid.
  if (mpZeichenflaechenStrategie && hatRealeZeichenflaeche())
    static_cast<ARealeZeichenflaeche &>(getZeichenflaeche())
      .abmeldenVonPositionsAenderung(mpPositionDerRealenZeichenFlaecheHatSichGeaendert.get());
  mpPositionDerRealenZeichenFlaecheHatSichGeaendert.reset();
}

// --- geometry ---------------------------------------------------------------------------------------

int CTView::getBreite() const { return mpViewRechteck->getBreite(); }
int CTView::getHoehe() const { return mpViewRechteck->getHoehe(); }
CIntvector2D CTView::getGroesse() { return mpViewRechteck->getGroesse(); }
int CTView::getPositionX() const { return mpViewRechteck->getPositionX(); }
int CTView::getPositionY() const { return mpViewRechteck->getPositionY(); }
CIntvector2D CTView::getPosition() { return mpViewRechteck->getPosition(); }
bool CTView::istIntvector2DInRechteck(const CIntvector2D & punkt) const
{
  return mpViewRechteck->istIntvector2DInRechteck(punkt);
}
// The plain setters down to setPositionOhneNachricht change the rectangle alone: no event is
// fired, no redraw mark set and no percent form stored.
void CTView::setBreite(int breite) { mpViewRechteck->setBreite(breite); }
void CTView::setHoehe(int hoehe) { mpViewRechteck->setHoehe(hoehe); }
void CTView::setGroesse(const CIntvector2D & groesse) { mpViewRechteck->setGroesse(groesse); }
void CTView::setPositionXOhneNachricht(int x) { mpViewRechteck->setPositionX(x); }
void CTView::setPositionYOhneNachricht(int y) { mpViewRechteck->setPositionY(y); }
void CTView::setPositionOhneNachricht(const CIntvector2D & position) { mpViewRechteck->setPosition(position); }

void CTView::setPosition(const CIntvector2D & position)
{
  // A copy: the argument may live in a handler that the event ends.
  const CIntvector2D neu = position;
  mpViewRechteck->setPosition(neu);
  mAenderungDerPosition.feuern(neu);
}

void CTView::verschiebeUm(const CIntvector2D & delta)
{
  // Goes through setPosition so that subscribers hear of the move; the rectangle is stored after
  // that, with the new position.
  setPosition(getPosition() + delta);
  schreibeRechteckZurueck();
  setSollGezeigtWerden(true);
}

void CTView::setNeueGroesse(const CIntvector2D & groesse)
{
  setGroesse(groesse);
  // The surface clips to a size of its own, so it has to be told, or drawing would stay bound to
  // the old size.
  getZeichenflaeche().setZeichenflaechenKlippGroesse(groesse);
  schreibeRechteckZurueck();
  setSollGezeigtWerden(true);
}

void CTView::schreibeRechteckZurueck()
{
  const CIntvector2D & woran = mpViewRechteck->getWoranSkaliert();
  // A rectangle laid out against no size has no percent form.
  if (woran.getX() <= 0 || woran.getY() <= 0)
    return;
  // Stored as percentages of the size the layout was made for: a width of 200 against 800 is kept
  // as 25 percent.
  CRechteckeVerzeichnis().setRechteck(mpViewRechteck->getName(),
                                      PixelToProzent(*mpViewRechteck, woran.getX(), woran.getY()));
}

// --- tree -------------------------------------------------------------------------------------------

void CTView::fuegeZu(IUnterView * view)
{
  if (view == nullptr)
  {
    CLog::fehler("View: leere Unterview nicht zugefuegt");
    return;
  }
  // The child's surface comes first, because the surfaces of its descendants are created from it
  // in the next call.
  view->erstelleEigeneZeichenflaeche(getZeichenflaeche());
  view->erstelleZeichenflaechenAllerUnterviews();
  // From here on the view owns the child. The end of the list is the top of the stack: drawn last,
  // asked first for input.
  mUnterViews.push_back(view);
  view->setIstSchonZugefuegt(true);
}

bool CTView::entferne(IUnterView * view)
{
  if (mVerteiltGerade)
  {
    // An input walk is iterating over the list, perhaps inside a handler of this very child, so
    // the deletion waits for beendeVerteilung. The answer is true without checking that the view
    // is a child at all.
    mZuEntfernen.push_back(view);
    return true;
  }
  const auto stelle = std::find(mUnterViews.begin(), mUnterViews.end(), view);
  // A view that is not a child here is neither removed nor deleted; it stays with the caller.
  if (stelle == mUnterViews.end())
    return false;
  mUnterViews.erase(stelle);
  delete view;
  return true;
}

void CTView::erstelleEigeneZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche)
{
  mpZeichenflaechenStrategie->erstelleZeichenflaeche(mutterZeichenflaeche);
}

void CTView::erstelleZeichenflaechenAllerUnterviews()
{
  for (IUnterView * kind : mUnterViews)
  {
    // A child that already has a real surface keeps it, and its whole subtree is left out with it.
    if (kind->hatRealeZeichenflaeche())
      continue;
    kind->erstelleEigeneZeichenflaeche(getZeichenflaeche());
    kind->erstelleZeichenflaechenAllerUnterviews();
  }
}

void CTView::loescheZeichenflaeche() { getZeichenflaeche().loesche(); }

// --- scrolling --------------------------------------------------------------------------------------

void CTView::setScrollVerschiebung(const CIntvector2D & verschiebung)
{
  getZeichenflaeche().setScrollVerschiebung(verschiebung);
  for (IUnterView * kind : mUnterViews)
    kind->setScrollVerschiebung(verschiebung);
}

void CTView::setzeDieScrollVerschiebungDerViewUm(const CIntvector2D & delta)
{
  // Unlike setScrollVerschiebung, which sets one absolute offset in the entire subtree, this adds
  // to the present offset and stops at a real surface: that view and everything below it stay
  // where they are.
  if (hatRealeZeichenflaeche())
    return;
  getZeichenflaeche().setScrollVerschiebung(getZeichenflaeche().getScrollVerschiebung() + delta);
  for (IUnterView * kind : mUnterViews)
    kind->setzeDieScrollVerschiebungDerViewUm(delta);
}

// --- drawing ----------------------------------------------------------------------------------------

void CTView::zeigeUnterViews()
{
  for (IUnterView * kind : mUnterViews)
    zeigeUnterView(*kind);
}

void CTView::zeigeUnterView(IUnterView & kind)
{
  if (!kind.istSichtbar())
    return;
  if (kind.getSollGezeigtWerden())
  {
    // Cleared before drawing, so a view that marks itself inside zeigeDich is drawn again in the
    // next frame instead of losing the mark.
    kind.setSollGezeigtWerden(false);
    kind.zeigeDich();
  }
  // Descends even if the child itself was not marked, since a mark may sit deeper. Coming after
  // the child's own drawing, it puts grandchildren on top of it.
  kind.zeigeUnterViews();
}

void CTView::kopiereZeichenflaecheAufBackbuffer(const CIntvector2D & versatz)
{
  // Positions are relative to the parent, so the offsets add up on the way down: a view at 10, 5
  // under an offset of 100, 50 is copied to 110, 55. Only the children's visibility is tested, not
  // this view's own.
  CRechteck bildschirm(getPosition() + versatz, getGroesse());
  getZeichenflaeche().kopiereAufBackbuffer(bildschirm);
  for (IUnterView * kind : mUnterViews)
    if (kind->istSichtbar())
      kind->kopiereZeichenflaecheAufBackbuffer(bildschirm.getPosition());
}

bool CTView::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  return mpZeichenflaechenStrategie->anDieserStelleDurchsichtig(stelle);
}

bool CTView::sindUnterviewsAnDieserStelleDurchsichtig(const CIntvector2D & punkt)
{
  // The point is in this view's coordinates and is moved into each child's before asking. Hidden
  // children and those not under the point do not count; the first opaque one settles the answer.
  for (auto kind = mUnterViews.rbegin(); kind != mUnterViews.rend(); ++kind)
  {
    if (!(*kind)->istSichtbar() || !(*kind)->istIntvector2DInRechteck(punkt))
      continue;
    if (!(*kind)->anDieserStelleDurchsichtig(punkt - (*kind)->getPosition()))
      return false;
  }
  return true;
}

void CTView::malen(const IGrafikObjekt & grafik, int x, int y, std::uint32_t farbe)
{
  malen(grafik, x, y, &grafik.getAusschnitt(), farbe);
}

void CTView::malen(const IGrafikObjekt & grafik, int x, int y, const CRechteck * ausschnitt, std::uint32_t farbe)
{
  if (istSichtbar())
    getZeichenflaeche().malen(grafik, x, y, ausschnitt, farbe);
}

void CTView::malenSkaliert(const IGrafikObjekt & grafik, float x, float y, float sx, float sy, std::uint32_t farbe)
{
  malenSkaliert(grafik, x, y, &grafik.getAusschnitt(), sx, sy, farbe);
}

void CTView::malenSkaliert(const IGrafikObjekt & grafik, float x, float y, const CRechteck * ausschnitt, float sx,
                           float sy, std::uint32_t farbe)
{
  if (istSichtbar())
    getZeichenflaeche().malenSkaliert(grafik, x, y, ausschnitt, sx, sy, farbe);
}

int CTView::textOut(std::wstring text, int x, int y, std::uint32_t farbe, std::uint32_t format, std::uint32_t groesse)
{
  if (!istSichtbar())
    return 0;
  return getZeichenflaeche().textOut(text, CIntvector2D(x, y), farbe, format, groesse);
}

void CTView::fuelle(std::uint32_t farbe)
{
  // Fills the clip rectangle of the surface directly in its picture. Unlike malen and textOut it
  // does not ask whether the view is visible.
  CZeichenflaeche & flaeche = getZeichenflaeche();
  flaeche.getGrafikObjekt().fuelle(flaeche.getVerschobenesKlippRechteck(), farbe);
}

// --- input walks ------------------------------------------------------------------------------------

void CTView::beginneVerteilung() { mVerteiltGerade = true; }

void CTView::beendeVerteilung()
{
  // Lowered first, or entferne would only queue the views again. A view queued twice is deleted
  // once, because the second search no longer finds it in the list.
  mVerteiltGerade = false;
  std::list<IUnterView *> zuEntfernen;
  zuEntfernen.swap(mZuEntfernen);
  for (IUnterView * view : zuEntfernen)
    entferne(view);
}

void CTView::verteileMausEingabe(CMausZustand * maus)
{
  beginneVerteilung();
  // When a child has taken the input, this view's own handler and the tooltip event are skipped,
  // so the event comes from the view where the descent ended. The independent handler below runs
  // in every view on the path, innermost first.
  const bool genommen = wirdMausEingabeAnUnterviewsWeiterDelegiert(maus) && delegiereMausEingabeOhneAbfrage(maus);
  if (!genommen)
  {
    verarbeiteMausEingabe(maus);
    mAnzeigenDesToolTips().feuern(this);
  }
  verarbeiteMausEingabeUnabhaengigVonUnterviews(maus);
  beendeVerteilung();
}

// Passes the mouse to the topmost child that is visible, lies under the point, is opaque there and
// wants input. Only if there is none does this view compete to become the input holder. The result
// tells whether a child took the input, so it is false even when this view has just become the
// holder.
bool CTView::delegiereMausEingabeOhneAbfrage(CMausZustand * maus)
{
  const CIntvector2D punkt = maus->getRelativeMausPosition();
  for (auto kind = mUnterViews.rbegin(); kind != mUnterViews.rend(); ++kind)
  {
    if (!(*kind)->istSichtbar() || !(*kind)->istIntvector2DInRechteck(punkt))
      continue;
    const CIntvector2D drin = punkt - (*kind)->getPosition();
    // A transparent spot or an uninterested child lets the mouse fall through to the next sibling
    // below.
    if ((*kind)->anDieserStelleDurchsichtig(drin) || !(*kind)->getWillDieEingabeHaben())
      continue;
    // Converted for the child, so 120, 60 over a child at 100, 50 becomes 20, 10. It is not set
    // back afterwards: handlers of the outer views that run later still see the inner value.
    maus->setRelativeMausPosition(drin);
    (*kind)->verteileMausEingabe(maus);
    return true;
  }
  if (mWillDieEingabeHaben)
  {
    IView * halter = maus->getViewDieEingabeHat();
    IView * neu = halter;
    // A fresh left press moves the holder at once. Without one, this view takes over only if the
    // mouse state permits it; otherwise the old holder stays.
    if (maus->wurdeLinkeMausTasteGedrueckt())
    {
      // The second press of a double click stays with the view that took the first, also when that
      // view stepped aside and left the map beneath the pointer.
      IView * erster = maus->getViewLetzterKlick();
      // If a button took the first press and then vanished, the second press lands on the view
      // beneath, but the button is still entered as holder and as last clicked. Without a
      // remembered view the press counts as a single click.
      const bool zweiterKlick = maus->istLinkeMausTasteDoppeltGeklickt() && erster != nullptr;
      neu = zweiterKlick ? erster : this;
      maus->setLinkerDoppelKlick(zweiterKlick);
      maus->setViewLetzterKlick(neu);
    }
    else if (maus->darfDieEingabeSchonBekommen())
      neu = this;
    // The holder hears that the mouse is elsewhere (a held button cancels its press) even while the
    // held left button keeps it the holder.
    if (halter != this && halter != nullptr)
      halter->eingabeIstWeg();
    maus->setViewDieEingabeHat(neu);
  }
  return false;
}

void CTView::verteileTastaturEingabe(CTastaturZustand * tastatur)
{
  beginneVerteilung();
  // No child can stop the keys: they reach every visible one, topmost first, and then this view
  // itself. An invisible child cuts off its whole subtree.
  for (auto kind = mUnterViews.rbegin(); kind != mUnterViews.rend(); ++kind)
    if ((*kind)->istSichtbar())
      (*kind)->verteileTastaturEingabe(tastatur);
  verarbeiteTastaturEingabe(tastatur);
  beendeVerteilung();
}

void CTView::verteileExklusiveTastaturEingabe(CTastaturZustand * tastatur)
{
  // The same walk as for ordinary keys, ending in the exclusive handler. Who holds the keyboard is
  // not checked here.
  beginneVerteilung();
  for (auto kind = mUnterViews.rbegin(); kind != mUnterViews.rend(); ++kind)
    if ((*kind)->istSichtbar())
      (*kind)->verteileExklusiveTastaturEingabe(tastatur);
  verarbeiteExklusiveTastaturEingabe(tastatur);
  beendeVerteilung();
}

// --- tooltips ---------------------------------------------------------------------------------------

CTView::TToolTipEreignis & CTView::mAnzeigenDesToolTips()
{
  // One event shared by all views, so a subscriber registers once and learns from the argument
  // which view is meant.
  static TToolTipEreignis ereignis;
  return ereignis;
}

void CTView::anmeldenAnToolTipAnzeigen(CEreignisVerbindung1<CTView *> * verbindung)
{
  mAnzeigenDesToolTips().anmelden(verbindung);
}

void CTView::abmeldenVonToolTipAnzeigen(CEreignisVerbindung1<CTView *> * verbindung)
{
  mAnzeigenDesToolTips().abmelden(verbindung);
}

std::wstring CTView::getToolTipParameter1() { return mToolTipParameter1; }
std::wstring CTView::getToolTipParameter2() { return mToolTipParameter2; }
std::wstring CTView::getToolTipParameter3() { return mToolTipParameter3; }
std::wstring CTView::getToolTipParameter4() { return mToolTipParameter4; }
void CTView::setToolTipParameter1(const std::wstring & parameter) { mToolTipParameter1 = parameter; }
void CTView::setToolTipParameter2(const std::wstring & parameter) { mToolTipParameter2 = parameter; }
void CTView::setToolTipParameter3(const std::wstring & parameter) { mToolTipParameter3 = parameter; }
void CTView::setToolTipParameter4(const std::wstring & parameter) { mToolTipParameter4 = parameter; }
// The tooltip key and the layout name are the same field, so a new key also changes the name under
// which schreibeRechteckZurueck stores the rectangle.
void CTView::setToolTip(const std::string & schluessel) { mpViewRechteck->setName(schluessel); }

std::wstring CTView::getToolTipText()
{
  // A view that was never given a key of its own (a backdrop, a frame, a bar) has nothing to say;
  // showing the rectangle's default name would only put "unbekannt" on the screen.
  if (mpViewRechteck->getName() == "unbekannt")
    return std::wstring();
  // Nor does a view whose key is only a layout name (a chart group, a panel): the player would read
  // the bare key. Without any dictionary the keys are all there is.
  if (CUebersetzer::getAnzahlEintraege() > 0 && !CUebersetzer::kennt(CText(mpViewRechteck->getName())))
    return std::wstring();
  const std::wstring vorlage = CUText(mpViewRechteck->getName()).getText();
  std::wstring text;
  // Expands the placeholders in one pass: "A %1%Z%2" with the parameters "x" and "y" becomes "A
  // x", a line break and "y". Inserted parameters are not searched for placeholders themselves.
  for (std::size_t i = 0; i < vorlage.size(); ++i)
  {
    if (vorlage[i] != L'%')
    {
      text += vorlage[i];
      continue;
    }
    // Steps on to the character after the percent sign; a lone sign at the end of the text is
    // dropped.
    if (++i == vorlage.size())
      break;
    switch (vorlage[i])
    {
    case L'1': text += getToolTipParameter1(); break;
    case L'2': text += getToolTipParameter2(); break;
    case L'3': text += getToolTipParameter3(); break;
    case L'4': text += getToolTipParameter4(); break;
    case L'Z': text += L'\n'; break;
    // An unknown placeholder vanishes together with its percent sign, and so does a doubled sign.
    default: break;
    }
  }
  return text;
}
