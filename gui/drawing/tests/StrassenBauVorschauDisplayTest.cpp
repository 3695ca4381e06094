// The road-building preview of the shipped beach map in a window, drawn by the real engine with the
// game's own ground, footpath and mode-overlay drawers: while the mouse drags a footpath over open
// grass through the game view's own input, the route shows the footpath in the preview's white tint
// although the map is unchanged; a player road dragged over a rock field, where no road may go, is
// tinted red.

#include "gui/drawing/CStrassenBauVorschau.h"
#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Grounds of the map's fields.
constexpr unsigned int gcVdGras = 2;
constexpr unsigned int gcVdFels = 5;

class StrassenBauVorschauDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  // The ground and footpath drawers and the mode listener that makes the preview, nothing else.
  StrassenBauVorschauDisplayTest()
    : CStrandKarteDisplayTestBasis("StrassenBauVorschau",
                                   {ESpielAnsichtsZeichner::Untergrund, ESpielAnsichtsZeichner::FusswegNachUntergrund,
                                    ESpielAnsichtsZeichner::FusswegNachUntergrundZwei, ESpielAnsichtsZeichner::Fussweg,
                                    ESpielAnsichtsZeichner::SpielMenueModusHorcher})
  {
  }
  void SetUp() override
  {
    CStrandKarteDisplayTestBasis::SetUp();
    if (!HasFatalFailure())
      macheAnsicht();
  }
  // A point of the view over the field, the nearest to its flat pixel position.
  CIntvector2D mausUeber(const CKoordinate & feld)
  {
    const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach();
    const float zoom = zustand->getZoomfaktorSpielansicht();
    const CIntvector2D p = zustand->getSpielansichtsPosition();
    CIntvector2D bester(0, 0);
    int besterAbstand = -1;
    for (int dy = -160; dy <= 80; dy += 4)
      for (int dx = -100; dx <= 100; dx += 4)
      {
        const CIntvector2D maus((flach + CIntvector2D(dx, dy) - p) / zoom);
        const int abstand = dx * dx + dy * dy;
        if ((besterAbstand < 0 || abstand < besterAbstand) && ansicht->berechneFeldKoordinaten(maus) == feld)
        {
          bester = maus;
          besterAbstand = abstand;
        }
      }
    EXPECT_GE(besterAbstand, 0) << "no point over " << feld.getSpalte() << "," << feld.getZeile();
    return bester;
  }
  // One mouse state through the game view's input: the left button pressed, held or released.
  void maus(const CKoordinate & feld, int links)
  {
    CMausZustand m;
    const CIntvector2D position = mausUeber(feld);
    m.setRelativeMausPosition(position);
    m.setX(position.getX());
    m.setY(position.getY());
    mLinks = links >= 0 ? links == 1 : mLinks;
    m.setLinks(mLinks);
    m.setLinksGeradeGeaendert(links >= 0);
    ansicht->verteileMausEingabe(&m);
  }
  // The first straight route of three fields along the north-east axis on the ground, free of roads
  // and buildings, with open fields of the same ground around it, that a footpath could take.
  CKoordinate suche(unsigned int untergrund) const
  {
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      bool frei = true;
      for (int i = -1; i < 4 && frei; ++i)
        for (int j = -2; j <= 2 && frei; j += 2)
        {
          const CKoordinate k = it.getKoordinate() + CKoordinate(i + j / 2, -i + j / 2);
          const CFeld * feld = CMapIterator(map, k).istTeilDerMap() ? map->getFeld(k) : nullptr;
          frei = feld != nullptr && feld->getUntergrund() == untergrund && !feld->hatStrasse() && feld->hatKeinGebaeude();
        }
      if (frei && CStrassenBauFlaeche(map, it.getKoordinate(), it.getKoordinate() + CKoordinate(2, -2))
                    .istStrasseBauenMoeglich(KStrassen::mcSA_Fussweg))
        return it.getKoordinate();
    }
    ADD_FAILURE() << "no free route on ground " << untergrund;
    return CKoordinate(-1, -1);
  }

private:
  bool mLinks = false;
};
} // namespace

TEST_F(StrassenBauVorschauDisplayTest, GezogenerFusswegWeissUndStrasseUeberFelsRot)
{
  struct SFall
  {
    TSpielansichtsModus modus;
    bool moeglich;
  };
  const SFall faelle[] = {
    {SAM_FusswegBauen, true},
    {SAM_StrasseBauen, false},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(static_cast<int>(fall.modus));
    const CKoordinate von = suche(gcVdGras);
    ASSERT_GE(von.getSpalte(), 0);
    const CKoordinate bis = von + CKoordinate(2, -2);
    if (!fall.moeglich)
    {
      map->getFeld(von + CKoordinate(1, -1))->setUntergrund(gcVdFels);
      macheAnsicht();
    }
    zeigeUm(von + CKoordinate(1, -1));
    zustand->setSpielAnsichtsModus(fall.modus, nullptr);
    // The pointer over a field beside the route: the grid around it covers the route as it will
    // during the drag, so that only the preview tells the two frames apart.
    const CKoordinate daneben = von + CKoordinate(-1, -1);
    maus(daneben, -1);
    ASSERT_NE(ansicht->getCursor()->getBauFlaeche(), nullptr);
    zeichne();
    std::vector<D3DCOLOR> vorher;
    for (int i = 0; i < 3; ++i)
      vorher.push_back(feldMitte(von + CKoordinate(i, -i)));

    maus(von, 1);
    maus(bis, -1);
    ASSERT_EQ(ansicht->getCursor()->mAnfangsFeld, von) << "the drag runs";
    ASSERT_EQ(ansicht->getCursor()->mEndFeld, bis);
    zeichne();
    for (int i = 0; i < 3; ++i)
    {
      const CKoordinate k = von + CKoordinate(i, -i);
      const D3DCOLOR alt = vorher[static_cast<std::size_t>(i)];
      const D3DCOLOR jetzt = feldMitte(k);
      EXPECT_FALSE(map->getFeld(k)->hatStrasse()) << "only the preview shows the road";
      EXPECT_NE(jetzt, alt) << i;
      if (fall.moeglich)
      {
        // Half the footpath's light sand over the grass: towards red from green.
        EXPECT_GT(gruen(alt), rot(alt)) << std::hex << alt;
        EXPECT_GT(rot(jetzt) - gruen(jetzt), rot(alt) - gruen(alt) + 10) << std::hex << alt << " " << jetzt;
      }
      else
      {
        // Only the red channel of the road comes through: less blue and green, more red than them.
        EXPECT_LT(blau(jetzt), blau(alt)) << std::hex << alt << " " << jetzt;
        EXPECT_LT(gruen(jetzt), gruen(alt)) << std::hex << alt << " " << jetzt;
        EXPECT_GT(rot(jetzt) - blau(jetzt), rot(alt) - blau(alt)) << std::hex << alt << " " << jetzt;
      }
    }
    // The drag is given up: the tool changes before the button goes up, so no road is built.
    zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
    maus(bis, 0);
  }
}
