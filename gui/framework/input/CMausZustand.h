#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CIntvector2D.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/AGUIFabrikKlient.h"
#include "gui/framework/views/KTasten.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

class ITastaturVerarbeiter;
class IView;

// One snapshot of the mouse as it travels down the view tree: buttons with their "just changed"
// marks, the position on the screen and relative to the view being served, the wheel, and the view
// that holds the mouse input. The state forgets that view the moment it is destroyed (through the GUI
// factory's view-destroyed event), so it never refers to a dead view.
class PAVRIN_API CMausZustand : public KTasten, public AGUIFabrikKlient
{
public:
  CMausZustand();
  // The keyboard handler answers the modifier queries.
  explicit CMausZustand(ITastaturVerarbeiter * tastatur);
  CMausZustand(const CMausZustand & vorlage);
  CMausZustand & operator=(const CMausZustand & vorlage);
  ~CMausZustand() override;

  bool istLinkeMausTasteGedrueckt() const { return mLinks; }
  bool istMittlereMausTasteGedrueckt() const { return mMitte; }
  bool istRechteMausTasteGedrueckt() const { return mRechts; }
  bool istLinkeMausTasteDoppeltGeklickt() const { return mLinks && mLinkerDoppelKlick; }
  bool wurdeLinkeMausTasteGedrueckt() const { return mLinks && mLinksGeaendert; }
  bool wurdeMittlereMausTasteGedrueckt() const { return mMitte && mMitteGeaendert; }
  bool wurdeRechteMausTasteGedrueckt() const { return mRechts && mRechtsGeaendert; }
  bool wurdeLinkeMausTasteDoppeltGeklickt() const { return mLinks && mLinksGeaendert && mLinkerDoppelKlick; }
  bool wurdeLinkeMausTasteLosgelassen() const { return !mLinks && mLinksGeaendert; }
  bool wurdeMittlereMausTasteLosgelassen() const { return !mMitte && mMitteGeaendert; }
  bool wurdeRechteMausTasteLosgelassen() const { return !mRechts && mRechtsGeaendert; }
  bool istSTRGGedrueckt() const;
  bool istSHIFTGedrueckt() const;
  bool istALTGedrueckt() const;

  CIntvector2D getMausPosition() const { return {mX, mY}; }
  int getMausPositionX() const { return mX; }
  int getMausPositionY() const { return mY; }
  int getMausRadPosition() const { return mRad; }
  // Whether the pointer stands in the program's window. Outside it the position is the last one
  // inside, on the window's edge, where the pointer does not rest: nothing may take it for a push
  // against the edge.
  bool istZeigerImFenster() const { return mZeigerImFenster; }
  void setZeigerImFenster(bool drinnen) { mZeigerImFenster = drinnen; }
  const CIntvector2D & getRelativeMausPosition() const { return mRelativ; }
  void setRelativeMausPosition(const CIntvector2D & position) { mRelativ = position; }
  IView * getViewDieEingabeHat() const { return mpViewDieEingabeHat; }
  void setViewDieEingabeHat(IView * view) { mpViewDieEingabeHat = view; }
  // Another view may become the holder while the left button is up, and with the state that presses it:
  // a press belongs to what is under it, and a held button keeps the view that took its press.
  bool darfDieEingabeSchonBekommen() const { return !mLinks || mLinksGeaendert; }
  // The view that took the last left press (not owned, never dereferenced here): the second press of a
  // double click belongs to it, wherever the pointer is.
  IView * getViewLetzterKlick() const { return mpViewLetzterKlick; }
  void setViewLetzterKlick(IView * view) { mpViewLetzterKlick = view; }
  // Clears the three change marks (not the double click).
  void reset();

  void setX(int x) { mX = x; }
  void setY(int y) { mY = y; }
  void setRad(int rad) { mRad = rad; }
  void setLinks(bool gedrueckt) { mLinks = gedrueckt; }
  void setMitte(bool gedrueckt) { mMitte = gedrueckt; }
  void setRechts(bool gedrueckt) { mRechts = gedrueckt; }
  void setLinksGeradeGeaendert(bool geaendert) { mLinksGeaendert = geaendert; }
  void setMitteGeradeGeaendert(bool geaendert) { mMitteGeaendert = geaendert; }
  void setRechtsGeradeGeaendert(bool geaendert) { mRechtsGeaendert = geaendert; }
  // The mouse handler marks a left press that came soon after the last one and near it; the view tree
  // keeps the mark only where the view that took that press takes this one too.
  void setLinkerDoppelKlick(bool doppelKlick) { mLinkerDoppelKlick = doppelKlick; }

  // Text form: the seven flags as J/N, position as fractions of the configured resolution, the wheel,
  // the relative position as fractions; every item followed by a blank. Reading rescales to the
  // resolution of the moment and forgets the input holder.
  friend PAVRIN_API std::ostream & operator<<(std::ostream & aus, const CMausZustand & zustand);
  friend PAVRIN_API std::istream & operator>>(std::istream & ein, CMausZustand & zustand);

private:
  void verbinde();
  void wennViewZerstoertWird(IView * view);

  bool mLinks = false;
  bool mMitte = false;
  bool mRechts = false;
  bool mLinksGeaendert = false;
  bool mMitteGeaendert = false;
  bool mRechtsGeaendert = false;
  bool mLinkerDoppelKlick = false;
  std::int32_t mX = 0; // screen pixels
  std::int32_t mY = 0;
  std::int32_t mRad = 0; // notches, -13..13
  bool mZeigerImFenster = true;
  CIntvector2D mRelativ; // relative to the view being served
  IView * mpViewDieEingabeHat = nullptr; // not owned, never dereferenced here
  IView * mpViewLetzterKlick = nullptr; // not owned, never dereferenced here
  ITastaturVerarbeiter * mpTastatur = nullptr; // not owned
  std::unique_ptr<CEreignisBehandler1<CMausZustand, IView *>> mpZerstoerungsVerbindung;
};
