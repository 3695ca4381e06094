/*
 * Turns the map into five vertices per field, the centre first and then the top, right, bottom and
 * left corner, with position, normal, texture coordinates and a blend alpha. A full build writes
 * them field by field and records where each field starts. After that, a change event corrects the
 * alpha around the changed field at once but only marks its corners; heights and normals follow
 * when fuehreDurchHoehenVeraenderungen is called, so many changes share one pass. Fields and
 * corners lie on one coordinate grid, a corner being one step from the centre of its field.
 */
#include "gui/drawing/CGrafikKnotenArrayFelder.h"

#include "foundation/CHelfer.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapHoehenIterator.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

namespace
{
constexpr std::uint32_t gcKnotenFarbeWeiss = 0x00FFFFFFu;
constexpr std::uint32_t gcKnotenAlphaVoll = 0xFF000000u;
constexpr std::uint32_t gcKnotenAlphaHalb = 0x80000000u;
// Corners of a field that stand out by this much when low colour depth hides the seams at sea level.
constexpr float gcKnotenNiedrigeFarbtiefeVersatz = 6.0f;
} // namespace

CGrafikKnotenArrayFelder::CGrafikKnotenArrayFelder()
  : mpMapBehandler(std::make_unique<CEreignisBehandler1<CGrafikKnotenArrayFelder, const TMapVeraenderungen &>>(
      this, &CGrafikKnotenArrayFelder::wennMapVeraendert))
{
  // Without a simulation at this moment the object stays unsubscribed; only a full build then
  // brings its vertices up to date.
  if (existiertSimulation())
  {
    getSimulation().anmeldenAnEreignisAenderungFelder(mpMapBehandler.get());
    mAngemeldet = true;
  }
}

CGrafikKnotenArrayFelder::~CGrafikKnotenArrayFelder()
{
  // The simulation was given a raw pointer to the handler, so it is taken back before the handler
  // is destroyed. A simulation that has already gone is not touched.
  if (mAngemeldet && existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpMapBehandler.get());
}

std::uint32_t CGrafikKnotenArrayFelder::Koordinate2Index(const CKoordinate & koordinate) const
{
  const auto it = mKoordinate2Index.find(koordinate);
  return it != mKoordinate2Index.end() ? it->second : mcKeinIndex;
}

// Only the index of a centre vertex is a key: with two or more fields 5 is found, while 7, a
// corner of the second field, gives (0, 0) like any unknown index.
CKoordinate CGrafikKnotenArrayFelder::Index2Koordinate(std::uint32_t index) const
{
  const auto it = mIndex2Koordinate.find(index);
  return it != mIndex2Koordinate.end() ? it->second : CKoordinate(0, 0);
}

void CGrafikKnotenArrayFelder::bestimmeAnzahlKnoten()
{
  const CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  mAnzahlKnoten = map != nullptr ? map->getAnzahlFelder() * 5u : 0u;
}

void CGrafikKnotenArrayFelder::fuelleArray()
{
  // A rebuild may follow a load of a smaller map: stale entries would point past the array.
  mKoordinate2Index.clear();
  mIndex2Koordinate.clear();
  // Marks from before the rebuild can go, because every field is now computed from the current
  // heights.
  mGemerkteEcken.clear();
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr || !mpArray)
    return;
  std::uint32_t index = 0;
  CMapIterator feld = map->getIterator();
  // The bound keeps all five vertices of a field inside the array: with 3 fields and 15 vertices
  // the starts are 0, 5 and 10, and 15 ends the loop.
  for (feld.Anfang(); !feld.istFertig() && index + 4 < mAnzahlKnoten; feld.Weiter(), index += 5)
    berechneKnotenEinesFeldes(feld, index);
}

void CGrafikKnotenArrayFelder::berechneKnotenEinesFeldes(const CMapIterator & feld, std::uint32_t index)
{
  berechneKnotenEinesNichtEingeebnetenFeldes(feld, index);
  // Has to follow the positions: berechneEinzelnenKnoten resets the colour to white with alpha 0
  // and would wipe out the blend.
  setzeAlphaWerteDerKnotenEntsprechendDemUebergang(static_cast<int>(index), feld);
  const CKoordinate k = feld.getKoordinate();
  mKoordinate2Index[k] = index;
  mIndex2Koordinate[index] = k;
}

void CGrafikKnotenArrayFelder::berechneKnotenEinesNichtEingeebnetenFeldes(const CMapIterator & feld,
                                                                          std::uint32_t index)
{
  const CKoordinate k = feld.getKoordinate();
  const int x = k.getSpalte();
  const int y = k.getZeile();
  // With the flag set, a field whose lowest height is 0 has its four corners pushed outwards by d,
  // so that it overlaps its neighbours; the centre stays in place.
  float d = 0.0f;
  if (CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") && feld.getMinHoehe() == 0)
    d = gcKnotenNiedrigeFarbtiefeVersatz;
  const int i = static_cast<int>(index);
  // The texture square is laid on the diamond with its corners on the field's corners: (0, 0) at
  // the top, (1, 0) right, (1, 1) at the bottom, (0, 1) left. The order of the five vertices is
  // relied on by the alpha and height updates.
  berechneEinzelnenKnoten(i, k, feld.getHoeheFeldMitte(), 0.5f, 0.5f, berechneNormaleInFeldMitte(feld), 0.0f, 0.0f);
  berechneEinzelnenKnoten(i + 1, CKoordinate(x, y - 1), static_cast<float>(feld.getHoeheOben()), 0.0f, 0.0f,
                          berechneNormaleOben(feld), 0.0f, -d);
  berechneEinzelnenKnoten(i + 2, CKoordinate(x + 1, y), static_cast<float>(feld.getHoeheRechts()), 1.0f, 0.0f,
                          berechneNormaleRechts(feld), d, 0.0f);
  berechneEinzelnenKnoten(i + 3, CKoordinate(x, y + 1), static_cast<float>(feld.getHoeheUnten()), 1.0f, 1.0f,
                          berechneNormaleUnten(feld), 0.0f, d);
  berechneEinzelnenKnoten(i + 4, CKoordinate(x - 1, y), static_cast<float>(feld.getHoeheLinks()), 0.0f, 1.0f,
                          berechneNormaleLinks(feld), -d, 0.0f);
}

void CGrafikKnotenArrayFelder::berechneEinzelnenKnoten(int index, const CKoordinate & punkt, float hoehe, float u,
                                                       float v, const D3DXVECTOR3 & normale, float dx, float dy)
{
  SKnotenDaten & k = mpArray[static_cast<std::size_t>(index)];
  // A grid step is 75 units, so a field spans 150: field (4, 3) has its centre at (300, 225) and
  // its right corner at x 375.
  k.x = static_cast<float>(punkt.getSpalte()) * 75.0f + dx;
  k.y = static_cast<float>(punkt.getZeile()) * 75.0f + dy;
  k.z = mcRealeHoehenStufe * hoehe;
  k.nx = normale.x;
  k.ny = normale.y;
  k.nz = normale.z;
  k.farbe = gcKnotenFarbeWeiss;
  k.tu = u;
  k.tv = v;
}

// The heights p1 to p8 run around the point: left, bottom left, bottom, bottom right, right, top
// right, top, top left. x sums the differences right minus left, y those of top minus bottom, and
// diagonal pairs count half. Level ground gives (0, 0, 1); if only p5 is one step higher, the
// vector before normalising is (8.52, 0, 150).
D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleNach8Hoehen(float p1, float p2, float p3, float p4, float p5,
                                                                 float p6, float p7, float p8)
{
  // One field is 150 units wide and 88 high on the screen; a height step is a tenth of that height.
  const float k1 = 8.522727f;
  const float k2 = 4.2613635f;
  D3DXVECTOR3 n(k1 * (p5 - p1) + k2 * (p6 - p2) + k2 * (p4 - p8), k1 * (p7 - p3) + k2 * (p6 - p2) + k2 * (p8 - p4),
                150.0f);
  D3DXVECTOR3 aus;
  D3DXVec3Normalize(&aus, &n);
  return aus;
}

D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleInFeldMitte(const CMapIterator & feld)
{
  // Works on a copy, so the caller's iterator stays on its field.
  auto nachbar = [&feld](int dx, int dy) {
    CMapIterator n(feld);
    n.setAbsolutePosition(feld.getKoordinate() + CKoordinate(dx, dy));
    return n.getHoeheFeldMitte();
  };
  return berechneNormaleNach8Hoehen(static_cast<float>(feld.getHoeheLinks()), nachbar(-1, 1),
                                    static_cast<float>(feld.getHoeheUnten()), nachbar(1, 1),
                                    static_cast<float>(feld.getHoeheRechts()), nachbar(1, -1),
                                    static_cast<float>(feld.getHoeheOben()), nachbar(-1, -1));
}

// The normal depends on the corner alone and not on the field asking, so fields that share a
// corner get the same normal there and the shading runs on across their border.
D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleAnPunkt(const CMapIterator & feld, const CKoordinate & versatz)
{
  CMapHoehenIterator ecke(feld.getMap());
  ecke.setPosition(feld.getKoordinate() + versatz);
  return berechneNormaleEcke(ecke);
}

D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleOben(const CMapIterator & feld)
{
  return berechneNormaleAnPunkt(feld, CKoordinate(0, -1));
}

D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleRechts(const CMapIterator & feld)
{
  return berechneNormaleAnPunkt(feld, CKoordinate(1, 0));
}

D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleUnten(const CMapIterator & feld)
{
  return berechneNormaleAnPunkt(feld, CKoordinate(0, 1));
}

D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleLinks(const CMapIterator & feld)
{
  return berechneNormaleAnPunkt(feld, CKoordinate(-1, 0));
}

// Seen from a corner the straight directions (even numbers) lead to field centres and the diagonal
// ones to other corners, the reverse of the view from a field's centre. Direction r supplies
// height p(r + 1).
D3DXVECTOR3 CGrafikKnotenArrayFelder::berechneNormaleEcke(const CMapHoehenIterator & ecke)
{
  auto mitte = [&ecke](unsigned char r) { return ecke.getBenachbarteHoeheFeldMitte(CHimmelsRichtung(r)); };
  auto punkt = [&ecke](unsigned char r) { return static_cast<float>(ecke.getBenachbarteHoehe(CHimmelsRichtung(r))); };
  return berechneNormaleNach8Hoehen(mitte(0), punkt(1), mitte(2), punkt(3), mitte(4), punkt(5), mitte(6), punkt(7));
}

bool CGrafikKnotenArrayFelder::checkeUebergang(const CMapIterator & feld, const CHimmelsRichtung & richtung,
                                               unsigned int untergrund) const
{
  const CFeld * nachbar = feld.getElement(richtung);
  if (nachbar == nullptr)
    return false;
  const unsigned int g = nachbar->getUntergrund();
  // Grass, rock and sea never blend into a neighbour. The range checks protect the lookup in the
  // rank table below.
  if (g == mcUA_Gras || g == mcUA_Fels || g == mcUA_Meer || g >= mcUA_Anzahl || untergrund >= mcUA_Anzahl)
    return false;
  // The strict comparison lets at most one of two adjacent fields blend towards the other; equal
  // ground gives no transition.
  return mcUAUntergrund2Reihenfolge[g] > mcUAUntergrund2Reihenfolge[untergrund];
}

void CGrafikKnotenArrayFelder::setzeAlphaWerteDerKnotenEntsprechendDemUebergang(int index, const CMapIterator & feld)
{
  // The three neighbours that touch each corner, Oben, Rechts, Unten, Links.
  static constexpr unsigned char cEckNachbarn[4][3] = {{5, 6, 7}, {5, 4, 3}, {3, 2, 1}, {1, 0, 7}};
  const unsigned int untergrund = feld.getUntergrund();
  int ecken = 0;
  for (int e = 0; e < 4; ++e)
  {
    bool uebergang = false;
    for (unsigned char r : cEckNachbarn[e])
    {
      if (checkeUebergang(feld, CHimmelsRichtung(r), untergrund))
      {
        uebergang = true;
        break;
      }
    }
    mpArray[static_cast<std::size_t>(index + 1 + e)].farbe =
      gcKnotenFarbeWeiss | (uebergang ? gcKnotenAlphaVoll : 0u);
    if (uebergang)
      ++ecken;
  }
  // The centre follows the number of blended corners. A single higher-ranked neighbour in
  // direction 4 touches only the right corner, and the centre stays at 0; one in direction 5
  // touches the top and right corners, giving half; neighbours in 3 and 5 together reach three
  // corners, giving full alpha.
  std::uint32_t mitte = 0u;
  if (ecken == 2)
    mitte = gcKnotenAlphaHalb;
  else if (ecken >= 3)
    mitte = gcKnotenAlphaVoll;
  mpArray[static_cast<std::size_t>(index)].farbe = gcKnotenFarbeWeiss | mitte;
}

void CGrafikKnotenArrayFelder::updateAlphaAufFeld(const CMapIterator & feld)
{
  // Callers walk around a field without regard to the map's edge, so positions outside the map are
  // dropped here.
  if (!feld.istTeilDerMap())
    return;
  const std::uint32_t index = Koordinate2Index(feld.getKoordinate());
  if (index == mcKeinIndex || index + 4 >= mAnzahlKnoten)
    return;
  setzeAlphaWerteDerKnotenEntsprechendDemUebergang(static_cast<int>(index), feld);
}

void CGrafikKnotenArrayFelder::updateHoeheAufFeld(const CMapIterator & feld)
{
  if (!feld.istTeilDerMap())
    return;
  const std::uint32_t index = Koordinate2Index(feld.getKoordinate());
  if (index == mcKeinIndex || index + 4 >= mAnzahlKnoten)
    return;
  // Only the height and the normal are rewritten; x, y, texture coordinates and the alpha keep
  // their values.
  auto setze = [this](std::uint32_t i, float hoehe, const D3DXVECTOR3 & n) {
    SKnotenDaten & k = mpArray[i];
    k.z = hoehe * mcRealeHoehenStufe;
    k.nx = n.x;
    k.ny = n.y;
    k.nz = n.z;
  };
  setze(index, feld.getHoeheFeldMitte(), berechneNormaleInFeldMitte(feld));
  setze(index + 1, static_cast<float>(feld.getHoeheOben()), berechneNormaleOben(feld));
  setze(index + 2, static_cast<float>(feld.getHoeheRechts()), berechneNormaleRechts(feld));
  setze(index + 3, static_cast<float>(feld.getHoeheUnten()), berechneNormaleUnten(feld));
  setze(index + 4, static_cast<float>(feld.getHoeheLinks()), berechneNormaleLinks(feld));
}

// Records the four corners of the field. The set merges corners shared by neighbouring changes, so
// each is processed once.
void CGrafikKnotenArrayFelder::merkeHoehenVeraenderung(const CMapIterator & feld)
{
  const CKoordinate k = feld.getKoordinate();
  mGemerkteEcken.insert(k + CKoordinate(-1, 0));
  mGemerkteEcken.insert(k + CKoordinate(1, 0));
  mGemerkteEcken.insert(k + CKoordinate(0, -1));
  mGemerkteEcken.insert(k + CKoordinate(0, 1));
}

void CGrafikKnotenArrayFelder::wennMapVeraendert(const TMapVeraenderungen & veraenderungen)
{
  // Without an array there is nothing to correct, and a later full build reads the current map
  // anyway.
  if (!mpArray)
    return;
  for (const CMapVeraenderung & veraenderung : veraenderungen)
  {
    CMapIterator feld = veraenderung.mIterator;
    merkeHoehenVeraenderung(feld);
    // A field's alpha depends on the ground of its eight neighbours, so a change here can alter
    // the blend of all eight as well as its own.
    updateAlphaAufFeld(feld);
    // ObenRechts, Rechts, UntenRechts, Unten, UntenLinks, Links, ObenLinks, Oben.
    feld.ObenRechts();
    updateAlphaAufFeld(feld);
    feld.UntenRechts();
    updateAlphaAufFeld(feld);
    feld.UntenLinks();
    updateAlphaAufFeld(feld);
    feld.UntenLinks();
    updateAlphaAufFeld(feld);
    feld.ObenLinks();
    updateAlphaAufFeld(feld);
    feld.ObenLinks();
    updateAlphaAufFeld(feld);
    feld.ObenRechts();
    updateAlphaAufFeld(feld);
    feld.ObenRechts();
    updateAlphaAufFeld(feld);
  }
}

void CGrafikKnotenArrayFelder::fuehreDurchHoehenVeraenderungen()
{
  if (mGemerkteEcken.empty())
    return;
  // Every field whose heights or normals read the corner: the four sharing it and the ring around.
  static constexpr int cVersatz[16][2] = {{0, -3}, {-1, -2}, {1, -2}, {-2, -1}, {0, -1}, {2, -1}, {-3, 0}, {-1, 0},
                                          {1, 0},  {3, 0},   {-2, 1}, {0, 1},   {2, 1},  {-1, 2}, {1, 2},  {0, 3}};
  // One changed field marks 4 corners and so yields 64 insertions, but only 25 different fields.
  // The reach of 3 is needed: for corner (5, 5), field (5, 2) has its bottom corner at (5, 3),
  // whose normal reads the centre of field (5, 4), and that field touches (5, 5).
  std::set<CKoordinate> felder;
  for (const CKoordinate & ecke : mGemerkteEcken)
    for (const auto & v : cVersatz)
      felder.insert(ecke + CKoordinate(v[0], v[1]));
  // The marks are dropped even if there is no map or array below, since the next full build
  // computes all heights afresh.
  mGemerkteEcken.clear();
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr || !mpArray)
    return;
  for (const CKoordinate & k : felder)
    updateHoeheAufFeld(CMapIterator(map, k));
}
