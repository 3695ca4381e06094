// The landscape of the shipped beach map drawn by the real engine with the ground, transition and
// water drawers: the picture is kept as a test artefact, and its pixels show water, beach and grass
// where the map has them; a patch of every ground kind, part of it raised, lands where the camera
// puts it. Also the batches of one index list as the device receives them.

#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <SDL.h>

#include <iostream>
#include <list>
#include <map>

namespace
{
enum class EGdFarbe
{
  Wasser,
  Sand,
  Gras,
  Grau,
  Anderes
};

// What a ground picture's pixel looks like, lit: water is blue above all, grass green, sand a warm
// yellow-brown. Other kinds are not told apart.
EGdFarbe gdFarbeVon(D3DCOLOR p)
{
  const int r = (p >> 16) & 0xFF;
  const int g = (p >> 8) & 0xFF;
  const int b = p & 0xFF;
  if (b > r + 30 && b + 10 >= g)
    return EGdFarbe::Wasser;
  if (g > r + 10 && g > b + 20)
    return EGdFarbe::Gras;
  if (r > b + 30 && g > b + 15 && r + 15 >= g)
    return EGdFarbe::Sand;
  if (std::max({r, g, b}) - std::min({r, g, b}) < 30)
    return EGdFarbe::Grau;
  return EGdFarbe::Anderes;
}

const char * gdName(EGdFarbe f)
{
  switch (f)
  {
  case EGdFarbe::Wasser:
    return "Wasser";
  case EGdFarbe::Sand:
    return "Sand";
  case EGdFarbe::Gras:
    return "Gras";
  case EGdFarbe::Grau:
    return "Grau";
  default:
    return "Anderes";
  }
}

class GelaendeDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  GelaendeDisplayTest()
    : CStrandKarteDisplayTestBasis("Gelaende", {ESpielAnsichtsZeichner::Untergrund, ESpielAnsichtsZeichner::Uebergang,
                                                ESpielAnsichtsZeichner::Wasser})
  {
  }

  void SetUp() override
  {
    CStrandKarteDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    macheAnsicht();
    // The game's own makers of the three landscape drawers, and nothing else in the list.
    ASSERT_EQ(engine->getZeichnerListe().size(), 3u);
  }
  void TearDown() override
  {
    if (device)
      device->setProtokoll(nullptr);
    CStrandKarteDisplayTestBasis::TearDown();
  }

  // The picture as a BMP beside the test reports, for a look by eye.
  void speichere(const std::string & name) const
  {
    SDL_Surface * quelle = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<D3DCOLOR *>(pixel.data()), mcGroesse,
                                                              mcGroesse, 32, mcGroesse * 4, SDL_PIXELFORMAT_ARGB8888);
    const std::string pfad = (berichtsOrdner("bilder") / name).string();
    EXPECT_TRUE(quelle && SDL_SaveBMP(quelle, pfad.c_str()) == 0) << pfad;
    SDL_FreeSurface(quelle);
    std::cout << "Bild: " << pfad << "\n";
  }
  // The field and its eight neighbours are of one kind: no neighbour's overlay reaches its centre.
  bool istInnenfeld(const CMapIterator & it) const
  {
    for (unsigned char r = 0; r < 8; ++r)
      if (it.getElement(CHimmelsRichtung(r))->getUntergrund() != it.getUntergrund())
        return false;
    return true;
  }
  static EGdFarbe erwartet(unsigned int untergrund)
  {
    switch (untergrund)
    {
    case 1: // beach
    case 4: // top beach
      return EGdFarbe::Sand;
    case 2:
      return EGdFarbe::Gras;
    case 3:
      return EGdFarbe::Wasser;
    case 5:
      return EGdFarbe::Grau;
    default:
      return EGdFarbe::Anderes;
    }
  }
  // Checks every field of beach, grass and sea whose centre is in the picture; returns how many
  // fields of each were seen.
  std::map<EGdFarbe, int> pruefeFelder()
  {
    std::map<EGdFarbe, int> gesehen;
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      const EGdFarbe soll = erwartet(it.getUntergrund());
      D3DCOLOR farbe = 0;
      // The transition pictures fade out before a field's centre: it shows the field's own kind
      // whatever lies around it.
      if (soll == EGdFarbe::Anderes || !feldMitte(it.getKoordinate(), farbe))
        continue;
      ++gesehen[soll];
      EXPECT_EQ(gdName(gdFarbeVon(farbe)), std::string(gdName(soll)))
        << "field " << it.getKoordinate().getSpalte() << "," << it.getKoordinate().getZeile() << " kind "
        << int(it.getUntergrund()) << " pixel " << std::hex << farbe;
    }
    return gesehen;
  }
  // The farthest zoom, with the field's centre in the middle of the picture.
  void zeigeWeitUm(const CKoordinate & k)
  {
    zustand->setZoomfaktorSpielansicht(2.0f);
    for (int i = 0; i < 20; ++i)
      manager->schritt();
    ASSERT_EQ(zustand->getZoomfaktorSpielansicht(), 2.0f);
    zeigeUm(k);
  }
  CKoordinate ersterVon(unsigned int untergrund) const
  {
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (it.getUntergrund() == untergrund)
        return it.getKoordinate();
    return CKoordinate(map->getAnzahlSpalten() / 2, map->getAnzahlZeilen() / 2);
  }
};
} // namespace

// The shipped beach map as it is: its sea lies in a corner, beach runs along its coasts and grass
// fills the rest.
TEST_F(GelaendeDisplayTest, StrandKarteZeigtWasserStrandUndGras)
{
  zeigeWeitUm(ersterVon(3));
  zeichne();
  speichere("gelaende_strandkarte.bmp");
  const std::map<EGdFarbe, int> gesehen = pruefeFelder();
  for (auto [art, mindestens] : {std::pair{EGdFarbe::Wasser, 1}, {EGdFarbe::Sand, 3}, {EGdFarbe::Gras, 3}})
    EXPECT_GE(gesehen.count(art) ? gesehen.at(art) : 0, mindestens) << gdName(art) << " in the picture";
}

// A patch in the middle of the map painted with bands of every ground kind, the grass band raised:
// each kind shows where the camera puts its fields, the raised ones as high as the map now says.
TEST_F(GelaendeDisplayTest, JedeBodenartMitHoehenUndWasser)
{
  // The field nearest the middle of the map's extent.
  int links = 1 << 20, rechts = -(1 << 20), oben = 1 << 20, unten = -(1 << 20);
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    links = std::min(links, it.getAbsoluteSpalte());
    rechts = std::max(rechts, it.getAbsoluteSpalte());
    oben = std::min(oben, it.getAbsoluteZeile());
    unten = std::max(unten, it.getAbsoluteZeile());
  }
  CKoordinate mitte;
  int abstand = 1 << 30;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const int d = std::abs(2 * it.getAbsoluteSpalte() - links - rechts) + std::abs(2 * it.getAbsoluteZeile() - oben - unten);
    if (d < abstand)
    {
      abstand = d;
      mitte = it.getKoordinate();
    }
  }
  // Bands of six rows from north to south: sea, beach, grass (raised), then earth, top beach and
  // rock side by side.
  const auto artBei = [&](int dx, int dy) -> unsigned char {
    const int band = (dy + 12) / 6;
    if (band == 0)
      return 3;
    if (band == 1)
      return 1;
    if (band == 2)
      return 2;
    return dx < -4 ? 0 : dx < 4 ? 4 : 5;
  };
  std::list<CMapVeraenderung> aenderungen;
  for (int dy = -12; dy < 12; ++dy)
    for (int dx = -12; dx < 12; ++dx)
    {
      const CKoordinate k = mitte + CKoordinate(dx, dy);
      CMapIterator feld(map, k);
      if ((dx + dy) % 2 != 0 || !feld.istTeilDerMap())
        continue;
      CFeldErweitert vorher(feld);
      feld.setUntergrund(artBei(dx, dy));
      aenderungen.emplace_back(feld, vorher);
    }
  for (int dy = -12; dy < 12; ++dy)
    for (int dx = -12; dx < 12; ++dx)
    {
      const CKoordinate ecke = mitte + CKoordinate(dx, dy);
      if ((dx + dy) % 2 != 0)
        map->setHoehe(ecke, static_cast<std::uint8_t>(dy >= 0 && dy < 6 ? 4 : 0));
    }
  map->ausloesenEreignisAenderungFelder(aenderungen);
  zeigeWeitUm(mitte);
  zeichne();
  speichere("gelaende_bodenarten.bmp");
  std::map<EGdFarbe, int> gesehen;
  for (int dy = -12; dy < 12; ++dy)
    for (int dx = -12; dx < 12; ++dx)
    {
      const CKoordinate k = mitte + CKoordinate(dx, dy);
      CMapIterator feld(map, k);
      D3DCOLOR farbe = 0;
      if ((dx + dy) % 2 != 0 || !feld.istTeilDerMap() || !istInnenfeld(feld) || !feldMitte(k, farbe))
        continue;
      const EGdFarbe soll = erwartet(feld.getUntergrund());
      if (soll == EGdFarbe::Anderes)
        continue;
      ++gesehen[soll];
      EXPECT_EQ(gdName(gdFarbeVon(farbe)), std::string(gdName(soll)))
        << "field " << dx << "," << dy << " kind " << int(feld.getUntergrund()) << " pixel " << std::hex << farbe;
    }
  for (EGdFarbe art : {EGdFarbe::Wasser, EGdFarbe::Sand, EGdFarbe::Gras, EGdFarbe::Grau})
    EXPECT_GE(gesehen.count(art) ? gesehen.at(art) : 0, 2) << gdName(art) << " in the picture";
  // The raised grass stands above the ground: the mesh took the heights in this frame.
  const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
  EXPECT_GT(netz.getArray()[netz.Koordinate2Index(mitte + CKoordinate(0, 2))].z, 100.0f);
}

// One list of 834 indices goes to the device as a full batch of 277 triangles and one of 1, each
// naming the vertex range its indices use.
TEST_F(GelaendeDisplayTest, IndexListeInStapeln)
{
  class CGdFelder : public AGrafikKnotenZeichnerArrayFelder
  {
  public:
    void leereGesamtListen() override {}
    void initialisiereGesamtListen() override {}
    void berechneGesamtListen() override {}
    void leereTeilListen() override {}
    void initialisiereTeilListen() override {}
    void berechneTeilListen() override {}
    void malen() override {}
  } z;
  SKnotenIndizes liste;
  liste.reserviere(834);
  for (std::uint32_t feld = 0; liste.mAnzahl + 12 <= 834; ++feld)
    AGrafikKnotenZeichnerArrayFelder::fuegeAnIndizesFuerEinFeld(liste, 5 * feld);
  AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(liste, 5 * 69, 0, 1, 2);
  AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(liste, 5 * 69, 0, 2, 3);
  ASSERT_EQ(liste.mAnzahl, 834u);
  std::vector<std::string> aufrufe;
  device->BeginScene();
  device->setProtokoll(&aufrufe);
  z.malenKnotenIndizes(liste);
  device->setProtokoll(nullptr);
  device->EndScene();
  EXPECT_EQ(aufrufe, (std::vector<std::string>{"DrawIndexedPrimitiveUP 4 277", "DrawIndexedPrimitiveUP 4 1"}));
}
