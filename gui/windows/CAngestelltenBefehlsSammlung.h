#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/IAngestelltenBefehl.h"
#include "gui/framework/views/KTasten.h"

#include <list>
#include <memory>
#include <string>

class CAngestellter;
class CHintergrundGrafikDekorierer;
class CRadioGruppe;
class CRadioSchalter;
class CTView;

// One page of a staff window's command buttons: a radio group laid out as a grid of cells, on which
// the staff command factory places the commands. The page owns its commands and deletes them with
// itself; all radio switches of a page share the group, so at most one tool of a page is selected.
// An invisible empty switch is the group's first member: it is the selected switch whenever no
// command is, so adding a command never switches it on and no command runs while it is placed.
//
// The page adds its group (or the background decorator around it) to the parent view and removes it
// again when it ends, so the parent view must outlive the page.
class PAVRIN_API CAngestelltenBefehlsSammlung : public IAngestelltenBefehl, public KTasten, public APavrinManagerKlient
{
public:
  // An empty background name adds the bare group; any other name (path variables allowed) wraps the
  // group in a background decorator with that picture.
  CAngestelltenBefehlsSammlung(CTView * elternView, CAngestellter * angestellter, const CViewRechteck & rechteck,
                               int spalten, int zeilen, const std::string & hintergrund);
  CAngestelltenBefehlsSammlung(const CAngestelltenBefehlsSammlung &) = delete;
  CAngestelltenBefehlsSammlung & operator=(const CAngestelltenBefehlsSammlung &) = delete;
  ~CAngestelltenBefehlsSammlung() override;

  void zeige(bool sichtbar) override;
  // The empty switch becomes the selected one: no command switch stays on. No command runs and the
  // game view's tool mode is left alone.
  void setzeAuswahlZurueck();
  // From now on the page owns the command.
  void fuegeBefehlZu(IAngestelltenBefehl * befehl);

  // The pixel rectangle of a block of cells (width and height in cells), relative to the group, or
  // to the group's parent when absolut is set. Cells outside the grid are placed all the same.
  CViewRechteck getZellenRechteck(int spalte, int zeile, int breite, int hoehe, bool absolut);
  // The same with a tenth of a cell left free on every side.
  CViewRechteck getZellenRechteckMitRand(int spalte, int zeile, int breite, int hoehe, bool absolut);

  CRadioGruppe * getRadioGruppe() const { return mpRadioGruppe; }
  CAngestellter * getAngestellter() const { return mpAngestellter; }
  CHintergrundGrafikDekorierer * getHintergrund() const { return mpHintergrund; }
  CRadioSchalter * getLeerSchalter() const { return mpLeerSchalter; }
  const std::list<IAngestelltenBefehl *> & getBefehle() const { return mBefehle; }
  int getAnzahlSpalten() const { return mAnzahlSpalten; }
  int getAnzahlZeilen() const { return mAnzahlZeilen; }

private:
  CViewRechteck zellenRechteck(int spalte, int zeile, int breite, int hoehe, bool absolut, bool mitRand);
  void wennLeerSchalterUmgeschaltet(bool an);

  int mAnzahlSpalten; // at least 1
  int mAnzahlZeilen;  // at least 1
  std::unique_ptr<CEreignisBehandler1<CAngestelltenBefehlsSammlung, bool>> mpLeerSchalterVerbindung;
  CRadioSchalter * mpLeerSchalter = nullptr; // a member of the group, removed by the destructor
  std::list<IAngestelltenBefehl *> mBefehle; // owned, in placement order
  CRadioGruppe * mpRadioGruppe = nullptr;    // a child view of the parent (or of the decorator)
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // a child view of the parent; null without background
  CAngestellter * mpAngestellter; // not owned
  CTView * mpElternView;          // not owned
};
