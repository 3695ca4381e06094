#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CIntvector2D.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/AGUITaktKlient.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/IUnterView.h"
#include "gui/framework/views/KTasten.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class CGUIFabrik;
class CRechteck;
class CZeichenflaechenFabrik;
class IGrafik;
class IGrafikObjekt;

// The base of every view and widget: a rectangle relative to its parent that owns its children (in
// the order added, which is the drawing order), draws itself on a drawing surface chosen by its
// surface strategy, keeps its redraw mark in its show strategy, and hands input states down the tree.
//
// Drawing is on demand: a frame draws a visible view only when it is marked, and drawing clears the
// mark. A view without a surface of its own draws into a window of its parent's surface; a view has
// no usable surface (only the null surface, which swallows every drawing) until it is added to a
// parent. While a view hands an input state to its children, removing one of them only queues it:
// the lists being walked stay intact and the child dies when that walk ends.
class PAVRIN_API CTView : public IUnterView, public KTasten, public APavrinManagerKlient, public AGUITaktKlient
{
public:
  using TToolTipEreignis = CEreignis1<CTView *>;
  using TBewegungsBehandler = CEreignisBehandler1<CTView, const CIntvector2D &>;

  explicit CTView(const CViewRechteck & rechteck);
  ~CTView() override;
  CTView(const CTView &) = delete;
  CTView & operator=(const CTView &) = delete;

  // IView
  bool istSichtbar() const override;
  const CIntvector2D & getScrollVerschiebung() const override;
  TPositionsEreignis & getAenderungDerPosition() override;
  std::list<IUnterView *> & getUnterViewListe() override;
  bool getSollGezeigtWerden() const override;
  const CViewRechteck & getViewRechteck() const override;
  bool hatRealeZeichenflaeche() const override;
  void setWillDieEingabeHaben(bool will) override;
  void setSollGezeigtWerden(bool soll) override;
  // Keeps a scaling other than (1, 1) across the change; the new strategy makes its surface only at
  // the next erstelleEigeneZeichenflaeche.
  void setZeichenflaechenStrategie(const IZeichenflaechenStrategie & strategie) override;
  void setSollGezeigtWerdenStrategie(const ISollGezeigtWerdenStrategie & strategie) override;
  // A change of visibility marks an unmarked view for redrawing.
  void setSichtbar(bool sichtbar) override;
  void setPositionOhneNachricht(const CIntvector2D & position) override;
  // The same offset for the view's surface and its whole subtree.
  void setScrollVerschiebung(const CIntvector2D & verschiebung) override;
  void eingabeIstWeg() override;
  int getBreite() const override;
  int getHoehe() const override;
  CIntvector2D getGroesse() override;
  int getPositionX() const override;
  int getPositionY() const override;
  CIntvector2D getPosition() override;
  // The point in the parent's coordinates.
  bool istIntvector2DInRechteck(const CIntvector2D & punkt) const override;
  void setBreite(int breite) override;
  void setHoehe(int hoehe) override;
  void setGroesse(const CIntvector2D & groesse) override;
  void setPositionXOhneNachricht(int x) override;
  void setPositionYOhneNachricht(int y) override;
  // Fires the position event with the new position.
  void setPosition(const CIntvector2D & position) override;
  void zeigeDich() override;
  // The point in the view's own coordinates.
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
  // Gives the child (and its subtree) surfaces on this view's surface and takes ownership. A view that
  // already has a parent must not be added again.
  void fuegeZu(IUnterView * view) override;
  // Destroys the child; false when it is none. During an input walk the removal is queued and the
  // answer is true.
  bool entferne(IUnterView * view) override;
  // Moves as a layout user would: fires the position event, writes the rectangle back to the layout
  // directory under its name and marks the view.
  void verschiebeUm(const CIntvector2D & delta) override;

  // IUnterView
  bool getIstSchonZugefuegt() const override;
  bool getWillDieEingabeHaben() const override;
  void setIstSchonZugefuegt(bool zugefuegt) override;
  // Nothing for a view with a real surface (and its subtree), which scrolls by being moved.
  void setzeDieScrollVerschiebungDerViewUm(const CIntvector2D & delta) override;
  // Draws the marked visible children, each before its own children; invisible subtrees are skipped.
  void zeigeUnterViews() override;
  void erstelleEigeneZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche) override;
  void erstelleZeichenflaechenAllerUnterviews() override;
  void kopiereZeichenflaecheAufBackbuffer(const CIntvector2D & versatz) override;
  void verteileMausEingabe(CMausZustand * maus) override;
  // Every visible view of the subtree sees the state, the last child first, the parent last.
  void verteileTastaturEingabe(CTastaturZustand * tastatur) override;
  void verteileExklusiveTastaturEingabe(CTastaturZustand * tastatur) override;
  void loescheZeichenflaeche() override;

  // Resizes as a layout user would: clip size of the surface, write-back, mark.
  virtual void setNeueGroesse(const CIntvector2D & groesse);
  virtual std::wstring getToolTipParameter1();
  virtual std::wstring getToolTipParameter2();
  virtual std::wstring getToolTipParameter3();
  virtual std::wstring getToolTipParameter4();
  // The translation of the tooltip key with %1..%4 replaced by the parameters and %Z by a line break;
  // any other character after a percent sign is dropped with it. Inserted parameters are not scanned.
  virtual std::wstring getToolTipText();
  // The key is also the name under which the view writes its geometry back.
  virtual void setToolTip(const std::string & schluessel);

  void setToolTipParameter1(const std::wstring & parameter);
  void setToolTipParameter2(const std::wstring & parameter);
  void setToolTipParameter3(const std::wstring & parameter);
  void setToolTipParameter4(const std::wstring & parameter);
  static void anmeldenAnToolTipAnzeigen(CEreignisVerbindung1<CTView *> * verbindung);
  static void abmeldenVonToolTipAnzeigen(CEreignisVerbindung1<CTView *> * verbindung);

protected:
  IGrafik * getGrafikEngine() const;
  CGUIFabrik * getGUIFabrik() const;
  CZeichenflaechenFabrik & getZeichenflaechenFabrik() const;
  CZeichenflaeche & getZeichenflaeche() const;
  IZeichenflaechenStrategie & getZeichenflaechenStrategie() const;
  CRechteck & getMutterRechteck();
  // The layout rectangle in percent of the parent.
  static CFloatRechteck getRechteck(const std::string & schluessel);
  // One child's share of zeigeUnterViews: an invisible child and its subtree are skipped, a marked
  // one is drawn before its own children.
  static void zeigeUnterView(IUnterView & kind);

  // Drawing on the view's surface, in the view's coordinates, only while the view is visible.
  void malen(const IGrafikObjekt & grafik, int x, int y, std::uint32_t farbe);
  void malen(const IGrafikObjekt & grafik, int x, int y, const CRechteck * ausschnitt, std::uint32_t farbe);
  void malenSkaliert(const IGrafikObjekt & grafik, float x, float y, float sx, float sy, std::uint32_t farbe);
  void malenSkaliert(const IGrafikObjekt & grafik, float x, float y, const CRechteck * ausschnitt, float sx, float sy,
                     std::uint32_t farbe);
  int textOut(std::wstring text, int x, int y, std::uint32_t farbe, std::uint32_t format, std::uint32_t groesse);
  // Fills the surface's clip rectangle, visible or not.
  void fuelle(std::uint32_t farbe);

  // True when no visible child under the point is opaque there; the point in this view's coordinates.
  bool sindUnterviewsAnDieserStelleDurchsichtig(const CIntvector2D & punkt);

  static TToolTipEreignis & mAnzeigenDesToolTips();

  // The child search of the mouse walk without asking wirdMausEingabeAnUnterviewsWeiterDelegiert:
  // true when a child took the state.
  bool delegiereMausEingabeOhneAbfrage(CMausZustand * maus);

  // Brackets a walk that hands input to children: views removed meanwhile go once it is over.
  void beginneVerteilung();
  void beendeVerteilung();

private:
  friend class CAllgemeineViewStrategie;

  // Called by the surface strategies after they gave the view a new surface.
  virtual void ZeichenflaecheWurdeNeuFestgelegt();
  virtual void verarbeiteMausEingabe(CMausZustand * maus);
  virtual void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus);
  virtual void verarbeiteTastaturEingabe(CTastaturZustand * tastatur);
  virtual void verarbeiteExklusiveTastaturEingabe(CTastaturZustand * tastatur);
  virtual bool wirdMausEingabeAnUnterviewsWeiterDelegiert(CMausZustand * maus);

  TBewegungsBehandler * getPositionDerRealenZeichenFlaecheHatSichGeaendert() const;
  // Takes the handler; the one held before is disconnected from the view's real surface and freed.
  void setPositionDerRealenZeichenFlaecheHatSichGeaendert(TBewegungsBehandler * behandler);
  // Disconnects the move handler from the view's real surface (if the surface is one) and frees it.
  void gibBewegungsBehandlerFrei();
  void schreibeRechteckZurueck();

  std::unique_ptr<CViewRechteck> mpViewRechteck;
  bool mSichtbar = true;
  bool mIstSchonZugefuegt = false;
  bool mWillDieEingabeHaben = true;
  bool mVerteiltGerade = false; // an input walk is handing a state to the children
  std::list<IUnterView *> mZuEntfernen; // removals asked for during the walk
  std::unique_ptr<TBewegungsBehandler> mpPositionDerRealenZeichenFlaecheHatSichGeaendert;
  TPositionsEreignis mAenderungDerPosition;
  std::unique_ptr<IZeichenflaechenStrategie> mpZeichenflaechenStrategie;
  std::unique_ptr<ISollGezeigtWerdenStrategie> mpSollGezeigtWerdenStrategie;
  std::wstring mToolTipParameter1;
  std::wstring mToolTipParameter2;
  std::wstring mToolTipParameter3;
  std::wstring mToolTipParameter4;
  std::list<IUnterView *> mUnterViews; // owned, in the order added
};
