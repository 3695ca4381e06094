/*
 * Tests how the start screen's map preview draws, by reading back the draw calls that a test
 * graphics engine records. The fixture hangs the preview window under a root view, and each
 * drawing test sets its state, clears the record, calls zeigeKarte and then filters the calls by
 * kind. The height colours are checked on their own through a static function, and the last test
 * destroys the view tree to count returned pictures.
 */
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/startscreens/CStartScreenKartenVorschauFenster.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CKartenVorschauTest : public ::testing::Test
{
protected:
  CKartenVorschauTest()
  {
    // The placeholder test looks for fill calls, so their recording is on before anything is
    // drawn.
    u.grafik.fuellungenAufzeichnen = true;
    mWurzel = std::make_unique<CTView>(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)));
    u.manager->getGUIFabrik()->dekoriereReal(mWurzel.get(), CFloatVektor2D(1.0f, 1.0f));
    mWurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    // The odd size makes the halving visible: 201 / 2 gives 100 and 101 / 2 gives 50, the centre
    // expected below.
    vorschau = new CStartScreenKartenVorschauFenster(CViewRechteck(CRechteck(0, 0, 201, 101)));
    mWurzel->fuegeZu(vorschau);
  }
  // Returns copies in call order, so a result stays valid after the record is cleared for a second
  // drawing.
  std::vector<SZeichenAufruf> aufrufe(SZeichenAufruf::EArt art) const
  {
    std::vector<SZeichenAufruf> gefunden;
    for (const SZeichenAufruf & a : u.grafik.aufrufe)
      if (a.art == art)
        gefunden.push_back(a);
    return gefunden;
  }

  void entferneAlles() { mWurzel.reset(); }

  CPavrinTestUmgebung u;
  CStartScreenKartenVorschauFenster * vorschau = nullptr;

private:
  // Declared after u, so it is destroyed first and the views go while their environment still
  // exists.
  std::unique_ptr<CTView> mWurzel;
};
} // namespace

TEST(KartenVorschauFarbeTest, FarbeNachHoehe)
{
  // Each step of height takes 8 off every colour channel: 15 gives 255 - 120 = 135, or 0x87.
  // Heights below 0 count as 0 and those above 30 as 30.
  const std::pair<int, std::uint32_t> faelle[] = {
    {0, 0xFFFFFFFFu}, {15, 0xFF878787u}, {30, 0xFF0F0F0Fu}, {-4, 0xFFFFFFFFu}, {45, 0xFF0F0F0Fu}};
  for (const auto & [hoehe, farbe] : faelle)
    EXPECT_EQ(CStartScreenKartenVorschauFenster::getFarbeFuerHoehe(hoehe), farbe) << hoehe;
}

// Without a map: black, and the placeholder in the middle (halves cut) whatever the frame offset.
TEST_F(CKartenVorschauTest, OhneKarteDerPlatzhalter)
{
  vorschau->setRahmenverschiebung(7);
  u.grafik.aufrufe.clear();
  vorschau->zeigeKarte(nullptr);
  const auto fuellen = aufrufe(SZeichenAufruf::EArt::Fuellen);
  ASSERT_FALSE(fuellen.empty());
  EXPECT_EQ(fuellen.back().farbe, 0xFF000000u);
  const auto bilder = aufrufe(SZeichenAufruf::EArt::Malen);
  ASSERT_EQ(bilder.size(), 1u);
  EXPECT_EQ(bilder[0].quelle, vorschau->getKeineKarteGrafik());
  const IGrafikObjekt & bild = *vorschau->getKeineKarteGrafik();
  EXPECT_EQ(bilder[0].x, static_cast<float>(100 - bild.getBreite() / 2));
  EXPECT_EQ(bilder[0].y, static_cast<float>(50 - bild.getHoehe() / 2));
  EXPECT_EQ(bilder[0].farbe, 0xFFFFFFFFu);
}

// One picture per field, of its ground kind, darkened by its height; the frame offset moves them all.
TEST_F(CKartenVorschauTest, FelderNachUntergrundHoeheUndVersatz)
{
  CMap map(CIntvector2D(4, 4));
  // Ground kinds 1 and 2 in turn, in the walking order of the map.
  std::vector<unsigned int> arten;
  CMapIterator it = map.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    // The size is read before the push, so the kinds run 1, 2, 1, 2.
    arten.push_back(1 + arten.size() % 2);
    map.getFeld(it.getAbsolutePosition())->setUntergrund(static_cast<std::uint8_t>(arten.back()));
  }
  u.grafik.aufrufe.clear();
  vorschau->zeigeKarte(&map);
  const auto ohne = aufrufe(SZeichenAufruf::EArt::Malen);
  ASSERT_EQ(ohne.size(), arten.size());
  for (std::size_t i = 0; i < ohne.size(); ++i)
  {
    EXPECT_EQ(ohne[i].quelle, vorschau->getUntergrundGrafik(arten[i])) << i;
    EXPECT_EQ(ohne[i].farbe, 0xFFFFFFFFu) << i;
  }

  vorschau->setRahmenverschiebung(5);
  u.grafik.aufrufe.clear();
  vorschau->zeigeKarte(&map);
  const auto mit = aufrufe(SZeichenAufruf::EArt::Malen);
  ASSERT_EQ(mit.size(), ohne.size());
  for (std::size_t i = 0; i < mit.size(); ++i)
  {
    EXPECT_EQ(mit[i].x, ohne[i].x + 5.0f) << i;
    EXPECT_EQ(mit[i].y, ohne[i].y + 5.0f) << i;
  }
}

// Every picture goes back to the engine.
TEST_F(CKartenVorschauTest, BilderGehenZurueck)
{
  // Collected while the window lives; afterwards the pointers serve only as keys for the count.
  std::vector<const IGrafikObjekt *> bilder{vorschau->getKeineKarteGrafik()};
  for (unsigned int art = 0; art < 6; ++art)
    bilder.push_back(vorschau->getUntergrundGrafik(art));
  EXPECT_EQ(vorschau->getUntergrundGrafik(6), nullptr);
  u.grafik.aufrufe.clear();
  vorschau = nullptr;
  entferneAlles();
  for (const IGrafikObjekt * bild : bilder)
    EXPECT_EQ(u.grafik.anzahlRecycle(bild), 1);
}
