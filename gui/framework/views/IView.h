#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

#include <list>

class CIntvector2D;
class CViewRechteck;
class IUnterView;
class ISollGezeigtWerdenStrategie;
class IZeichenflaechenStrategie;

// What every element of the user interface offers as a member of a view tree: geometry relative to
// its parent, visibility and the redraw mark, its children, its strategies, drawing itself and
// adding and removing children. CTView is the one implementation; some subsystems take a parent
// view by this interface.
class PAVRIN_API IView : public ISchnittstelle
{
public:
  using TPositionsEreignis = CEreignis1<const CIntvector2D &>;

  IView() = default;
  ~IView() override = default;

  virtual bool istSichtbar() const = 0;
  virtual const CIntvector2D & getScrollVerschiebung() const = 0;
  virtual TPositionsEreignis & getAenderungDerPosition() = 0;
  virtual std::list<IUnterView *> & getUnterViewListe() = 0;
  virtual bool getSollGezeigtWerden() const = 0;
  virtual const CViewRechteck & getViewRechteck() const = 0;
  virtual bool hatRealeZeichenflaeche() const = 0;
  virtual void setWillDieEingabeHaben(bool will) = 0;
  virtual void setSollGezeigtWerden(bool soll) = 0;
  virtual void setZeichenflaechenStrategie(const IZeichenflaechenStrategie & strategie) = 0;
  virtual void setSollGezeigtWerdenStrategie(const ISollGezeigtWerdenStrategie & strategie) = 0;
  virtual void setSichtbar(bool sichtbar) = 0;
  virtual void setPositionOhneNachricht(const CIntvector2D & position) = 0;
  virtual void setScrollVerschiebung(const CIntvector2D & verschiebung) = 0;
  virtual void eingabeIstWeg() = 0;
  virtual int getBreite() const = 0;
  virtual int getHoehe() const = 0;
  virtual CIntvector2D getGroesse() = 0;
  virtual int getPositionX() const = 0;
  virtual int getPositionY() const = 0;
  virtual CIntvector2D getPosition() = 0;
  virtual bool istIntvector2DInRechteck(const CIntvector2D & punkt) const = 0;
  virtual void setBreite(int breite) = 0;
  virtual void setHoehe(int hoehe) = 0;
  virtual void setGroesse(const CIntvector2D & groesse) = 0;
  virtual void setPositionXOhneNachricht(int x) = 0;
  virtual void setPositionYOhneNachricht(int y) = 0;
  virtual void setPosition(const CIntvector2D & position) = 0;
  virtual void zeigeDich() = 0;
  virtual bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) = 0;
  virtual void fuegeZu(IUnterView * view) = 0;
  virtual bool entferne(IUnterView * view) = 0;
  virtual void verschiebeUm(const CIntvector2D & delta) = 0;
};
