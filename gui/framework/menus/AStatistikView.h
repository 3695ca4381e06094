#pragma once

#include "foundation/CProzentWert.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/KStatistik.h"

#include <string>

class CTextFeld;
class IGrafikObjekt;

// A small bar chart of the last three finished weeks: three groups of three bars (group 1 three weeks
// ago, group 3 last week; within a group one bar per series, each series with its own picture), a
// week label under each group and three scale labels at the side. The kinds decide how nine values
// become bar heights and scale labels; the concrete charts load the pictures, call initialisiere once,
// and pass nine values whenever their statistics change. Labels keep their placeholders until then.
class PAVRIN_API AStatistikView : public AUnterMenue,
                                  public ASimulationsKlientExtern,
                                  public KStatistik,
                                  public ALokalerSpielerKlient
{
public:
  ~AStatistikView() override;

  using AUnterMenue::aktualisiere;

  int getMinWert() const { return mMinWert; }
  int getMaxWert() const { return mMaxWert; }
  AStatistikBalkenGruppe * getGruppe1() const { return mpGruppe1; }
  AStatistikBalkenGruppe * getGruppe2() const { return mpGruppe2; }
  AStatistikBalkenGruppe * getGruppe3() const { return mpGruppe3; }
  CTextFeld * getGruppe1TextFeld() const { return mpGruppe1Text; }
  CTextFeld * getGruppe2TextFeld() const { return mpGruppe2Text; }
  CTextFeld * getGruppe3TextFeld() const { return mpGruppe3Text; }
  CTextFeld * getMaxWertTextFeld() const { return mpMaxWertText; }
  CTextFeld * getMittelWertTextFeld() const { return mpMittelWertText; }
  CTextFeld * getMinWertTextFeld() const { return mpMinWertText; }

  // Raises a value to the scale step, the next multiple of 10 at or above it: 0 and 10 give 10, 11
  // gives 20. Values below -8 give 0 or less.
  static void rundeAngemessenHoch(int & wert);

protected:
  explicit AStatistikView(const CViewRechteck & rechteck);

  // Bar k of every group shows picture k; the pictures stay the caller's.
  void initialisiere(IGrafikObjekt * grafik1, IGrafikObjekt * grafik2, IGrafikObjekt * grafik3);
  // The value as whole percent of the scale's top.
  CProzentWert getProzent(int wert) const;
  void aktualisiereGruppenTexte();
  // Groups 1 to 3, three values each, in the order of the pictures.
  virtual void aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9) = 0;

  // Makes the three groups on the chart's layout keys; each kind calls it with its group kind.
  template <class TGruppe>
  void erstelleGruppen();
  // Removes and destroys the groups; each kind's destructor.
  void entferneGruppen();

  CTextFeld * mpGruppe1Text = nullptr; // children of the chart
  CTextFeld * mpGruppe2Text = nullptr;
  CTextFeld * mpGruppe3Text = nullptr;
  CTextFeld * mpMaxWertText = nullptr;
  CTextFeld * mpMittelWertText = nullptr;
  CTextFeld * mpMinWertText = nullptr;
  AStatistikBalkenGruppe * mpGruppe1 = nullptr; // three weeks ago; children of the chart
  AStatistikBalkenGruppe * mpGruppe2 = nullptr; // two weeks ago
  AStatistikBalkenGruppe * mpGruppe3 = nullptr; // last week
  int mMinWert = 0;   // bottom of the scale
  int mMaxWert = 100; // top of the scale, the divisor of every value

private:
  // Week w - 3, w - 2, w - 1 of the game's calendar, "7. Woche"; empty before that week exists.
  virtual std::wstring getGruppe1Text() const;
  virtual std::wstring getGruppe2Text() const;
  virtual std::wstring getGruppe3Text() const;
  static std::wstring getWochenText(std::uint32_t zurueck);
};

template <class TGruppe>
void AStatistikView::erstelleGruppen()
{
  mpGruppe1 = new TGruppe(CViewRechteck("StatistikGruppe1", getGroesse()));
  mpGruppe2 = new TGruppe(CViewRechteck("StatistikGruppe2", getGroesse()));
  mpGruppe3 = new TGruppe(CViewRechteck("StatistikGruppe3", getGroesse()));
  fuegeZu(mpGruppe1);
  fuegeZu(mpGruppe2);
  fuegeZu(mpGruppe3);
}
