#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "gui/framework/views/CTView.h"

#include <list>
#include <memory>

class CListBoxZeile;

// A selection list laid out as a grid: rows fill a line of the given number of columns from left to
// right, each in a green frame, and the box grows downward by one element height per started line. A
// left click on a row selects it and the box announces it. It neither scrolls nor sorts, and rows
// cannot be removed; a row must live as long as its box.
class PAVRIN_API CListBox : public CTView
{
public:
  // Starts 0 pixels high; the element size is (width / columns, hoehe / visible lines).
  CListBox(const CIntvector2D & position, int breite, int hoehe, const CIntvector2D & raster);
  ~CListBox() override;

  void fuegeZeileHinzu(CListBoxZeile * zeile);
  CEreignis1<const CListBoxZeile &> & getAenderungGewaehlteListBoxZeile() { return mAenderung; }
  CIntvector2D getRaster() const { return mRaster; }
  // Rounded to whole pixels; rows are placed at the cut-off size, so they may overlap by a pixel.
  CIntvector2D getGroesseDerElemente() const;
  CListBoxZeile * getGewaehlteZeile() const { return mpGewaehlteZeile; }

private:
  void wennListBoxZeileSelektiertWerdenMoechte(CListBoxZeile & zeile);

  CListBoxZeile * mpGewaehlteZeile = nullptr;
  std::unique_ptr<CEreignisBehandler1<CListBox, CListBoxZeile &>> mpVerbindung;
  CEreignis1<const CListBoxZeile &> mAenderung;
  std::int32_t mAnzahlZeilen = 0;
  std::list<CListBoxZeile *> mZeilen; // in the order added; owned through the view tree
  CIntvector2D mRaster; // columns, visible lines
  CFloatVektor2D mElementGroesse;
};

// One row of a list box; the subclass draws it and shows whether it is selected. A left press anywhere
// in the row, also over its children, asks the box to select it.
class PAVRIN_API CListBoxZeile : public CTView
{
public:
  // The box is not kept: a row reaches it only through its selection request.
  CListBoxZeile(CListBox & box, CRechteck & rechteck);
  ~CListBoxZeile() override;

  CEreignis1<CListBoxZeile &> & getListBoxZeileMoechteSelektiertWerden() { return mMoechteSelektiertWerden; }

  virtual void wennNichtMehrSelektiert() = 0;
  virtual void wennSelektiert() = 0;

private:
  void verarbeiteMausEingabeUnabhaengigVonUnterviews(CMausZustand * maus) override;

  CEreignis1<CListBoxZeile &> mMoechteSelektiertWerden;
};
