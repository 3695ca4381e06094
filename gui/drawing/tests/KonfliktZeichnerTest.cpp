// The conflict overlay on a running game of the shipped map: no list without a conflict, the fields
// of a conflict that starts near the map's first field (vertex 0) from the next frame on, and none
// after it ended.

#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CKonfliktZeichner.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
std::set<std::uint32_t> kzMitten(const SKnotenIndizes & liste)
{
  std::set<std::uint32_t> mitten;
  for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
    mitten.insert(liste.mpIndizes[i]);
  return mitten;
}
} // namespace

TEST(KonfliktZeichnerTest, KonfliktFelderAbDemNaechstenBildAuchDasErsteFeld)
{
  CSaSpiel s;
  ASSERT_TRUE(s.spiel.gestartet);
  CKonflikt::loescheAlleKonflikte();
  const CGrafikKnotenArrayFelder & netz = *s.ansicht().getEngine()->getGrafikKnotenArrayFelder();
  bool inDerListe = false;
  for (const auto & z : s.ansicht().getEngine()->getZeichnerListe())
    inDerListe = inDerListe || dynamic_cast<CKonfliktZeichner *>(z.get()) != nullptr;
  EXPECT_TRUE(inDerListe) << "the game view draws the overlay";

  CKonfliktZeichner zeichner;
  zeichner.malen();
  EXPECT_EQ(zeichner.getIndizes().mAnzahl, 0u);

  ISpieler * anderer = nullptr;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
    if (spieler != nullptr && !spieler->istLokalerSpieler())
      anderer = spieler;
  if (anderer == nullptr)
    anderer = ASpieler::erstelle<CDummySpieler>(); // the list of all players owns it and destroys it at the end
  const CGebaeudeTyp & info = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("FeriantenInformation");
  CMap::TVeraenderungsListe veraenderungen;
  const CKoordinate a(6, 6);
  const CKoordinate b(12, 6);
  ASSERT_NE(CGebaeudePlatzierung::platziere("Test", &info, &a, true, &s.lokal(), veraenderungen), nullptr);
  IGebaeude * angreifer = CGebaeudePlatzierung::platziere("Test", &info, &b, true, anderer, veraenderungen);
  ASSERT_NE(angreifer, nullptr);
  if (CKonflikt::getListe().empty())
    CKonflikt::erstelleEventuellKonflikt(*angreifer);
  ASSERT_FALSE(CKonflikt::getListe().empty());

  CMapIterator it = s.map().getIterator();
  it.Anfang();
  ASSERT_EQ(netz.Koordinate2Index(it.getKoordinate()), 0u);
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(it.getKoordinate()))
    << "the catchments reach the first field";
  std::set<std::uint32_t> erwartet;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    if (CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(it.getKoordinate()))
      erwartet.insert(netz.Koordinate2Index(it.getKoordinate()));

  // The event only marks the list; the next frame rebuilds it.
  EXPECT_TRUE(zeichner.istVeraltet());
  EXPECT_EQ(zeichner.getIndizes().mAnzahl, 0u);
  zeichner.malen();
  EXPECT_FALSE(zeichner.istVeraltet());
  EXPECT_EQ(kzMitten(zeichner.getIndizes()), erwartet);
  EXPECT_EQ(zeichner.getIndizes().mAnzahl, erwartet.size() * 12);
  EXPECT_EQ(kzMitten(zeichner.getIndizes()).count(0), 1u);
  EXPECT_LE(zeichner.getIndizes().mAnzahl, 12u * s.map().getAnzahlFelder());

  // A recompute of the engine (a loaded game) also rebuilds at the next frame.
  zeichner.berechneNeu();
  EXPECT_TRUE(zeichner.istVeraltet());
  zeichner.malen();
  EXPECT_EQ(kzMitten(zeichner.getIndizes()), erwartet);

  CKonflikt::beendeEventuellKonflikt(*angreifer);
  EXPECT_TRUE(CKonflikt::getListe().empty());
  zeichner.malen();
  EXPECT_EQ(zeichner.getIndizes().mAnzahl, 0u);
  CKonflikt::loescheAlleKonflikte();
}
