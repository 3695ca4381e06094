#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/decorators/CDekorierer.h"

#include <cstdint>
#include <memory>
#include <string>

class CKnopf;
class CRahmenDekorierer;

// Shows a taller view through a fixed window with a vertical scroll bar at its right edge: an up button,
// a down button and between them a track whose slider follows the offset. Scrolling sets the content's
// scroll offset (the content never moves), and mouse positions over the content are translated into
// its unscrolled coordinates. A press on the track sets the offset so that the slider's middle follows
// the mouse. Content that is not taller than the window does not scroll, and the slider stays at the
// top; a window not taller than three bar widths has no track to drag on.
class PAVRIN_API CScrollDekorierer : public CDekorierer
{
public:
  // Only the size of the window rectangle is used.
  CScrollDekorierer(IUnterView & view, const CRechteck & fenster, int balkenBreite);
  ~CScrollDekorierer() override;

  // Opaque everywhere: nothing behind it receives clicks through it.
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
  // Wraps the content, then builds the bar from the decorator's size at this moment.
  void fuegeZu(IUnterView * view) override;

  void setVerschiebeSchritt(int schritt) { mVerschiebeSchritt = schritt; }
  int getVerschiebung() const { return mVerschiebung; }
  CKnopf * getKnopfHoch() const { return mpKnopfHoch; }
  CKnopf * getKnopfRunter() const { return mpKnopfRunter; }
  CRahmenDekorierer * getSchieberRahmen() const { return mpSchieberRahmen; }
  CTView * getLeiste() const { return mpLeiste; }

private:
  using TBehandler = CEreignisBehandler1<CScrollDekorierer, bool>;

  void verarbeiteMausEingabe(CMausZustand * maus) override;
  bool wirdMausEingabeAnUnterviewsWeiterDelegiert(CMausZustand * maus) override;
  virtual std::string getGrafikPfad() const;

  CKnopf * erstelleKnopf(const CRechteck & rechteck, const std::string & aus, const std::string & an, int taste,
                         std::unique_ptr<TBehandler> & behandler, void (CScrollDekorierer::*methode)(bool));
  int getMaximaleVertikaleVerschiebung() const;
  void RelativeVertikaleVerschiebung(int d);
  void AbsoluteVertikaleVerschiebung(int v);
  void wennKnopfHochGedrueckt(bool an);
  void wennKnopfRunterGedrueckt(bool an);

  std::int32_t mVerschiebung = 0; // between -maximum and 0
  std::int32_t mVerschiebeSchritt = 3; // pixels per button step
  CKnopf * mpKnopfRunter = nullptr; // parts of the view tree below the decorator
  CKnopf * mpKnopfHoch = nullptr;
  CTView * mpLeiste = nullptr;
  CRahmenDekorierer * mpSchieberRahmen = nullptr; // moved by its scroll offset
  CTView * mpSchieber = nullptr;
  std::int32_t mBalkenBreite; // also the side of the square buttons
  std::unique_ptr<TBehandler> mpBehandlerHoch;
  std::unique_ptr<TBehandler> mpBehandlerRunter;
};
