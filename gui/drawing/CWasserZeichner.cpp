/*
 * Draws the animated sea, on the map from index lists and around it from vertices of its own. Each
 * sea field belongs to a variant computed from its coordinate, and each variant has a row of
 * pictures that the simulation's step count plays through. After a full cycle the rows change
 * places while the lists stay, so the pattern shifts without a rebuild. Map events set two flags,
 * one for any change of sea and one for a change in view, and malen rebuilds accordingly before
 * drawing.
 */
#include "gui/drawing/CWasserZeichner.h"

#include "gui/drawing/KBrandung.h"

#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CUntergrundZeichner.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

namespace
{
std::string wasserBildName(const std::string & anfang, int variante, int bild)
{
  return anfang + std::to_string(variante) + "_" + std::to_string(bild) + ".png";
}
} // namespace

// Textures are loaded first because the number of variants found sizes the lists.
CWasserZeichner::CWasserZeichner()
{
  mOzeanGeschwindigkeit = KBrandung::mcOzeanGeschwindigkeit;
  ladeTexturen();
  legeGesamtListenAn();
  mpFelderBehandler = std::make_unique<CEreignisBehandler1<CWasserZeichner, const TMapVeraenderungen &>>(
    this, &CWasserZeichner::wennAenderungFelder);
  if (existiertSimulation())
  {
    getSimulation().anmeldenAnEreignisAenderungFelder(mpFelderBehandler.get());
    mAngemeldet = true;
  }
}

CWasserZeichner::~CWasserZeichner()
{
  if (mAngemeldet && existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpFelderBehandler.get());
  mpFelderBehandler.reset();
  leereTeilListen();
  leereGesamtListen();
  // rotiereVarianten merely reorders the rows, so each loaded picture is still in the table once
  // and is given back once.
  for (auto & zeile : mTexturen)
    for (IGrafikObjekt * textur : zeile)
      CUntergrundZeichner::gibBildZurueck(textur);
}

// The number of variants is the run of variants having a picture 0, and the number of pictures is
// the run found for variant 0. Each row of the result is true up to its first gap: if variant 0
// has 8 pictures and variant 1 lacks picture 5, row 1 is true for 0 to 4. Pictures beyond variant
// 0's count are ignored.
std::vector<std::vector<bool>> CWasserZeichner::sucheWasserBilder(const std::string & anfang, int & varianten,
                                                                  int & bilder)
{
  varianten = 0;
  while (CDateiName(wasserBildName(anfang, varianten, 0)).existiertDatei())
    ++varianten;
  bilder = 0;
  while (varianten > 0 && CDateiName(wasserBildName(anfang, 0, bilder)).existiertDatei())
    ++bilder;
  std::vector<std::vector<bool>> vorhanden(static_cast<std::size_t>(varianten),
                                           std::vector<bool>(static_cast<std::size_t>(bilder), false));
  for (int k = 0; k < varianten; ++k)
    for (int f = 0; f < bilder; ++f)
    {
      if (!CDateiName(wasserBildName(anfang, k, f)).existiertDatei())
        break;
      vorhanden[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)] = true;
    }
  return vorhanden;
}

void CWasserZeichner::ladeTexturen()
{
  const std::string anfang = "%Wasser%w_";
  const std::vector<std::vector<bool>> vorhanden = sucheWasserBilder(anfang, mAnzahlVarianten, mAnzahlBilder);
  if (mAnzahlVarianten == 0)
    CLog::fehler("Wasser: kein Bild \"%Wasser%w_0_0.png\"; das Meer wird nicht gezeichnet");
  // Pictures that are not loaded stay null, which the drawing methods skip.
  mTexturen.assign(static_cast<std::size_t>(mAnzahlVarianten),
                   std::vector<IGrafikObjekt *>(static_cast<std::size_t>(mAnzahlBilder), nullptr));
  for (int k = 0; k < mAnzahlVarianten; ++k)
  {
    int geladen = 0;
    for (int f = 0; f < mAnzahlBilder && vorhanden[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)]; ++f)
    {
      mTexturen[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)] =
        CUntergrundZeichner::ladeBild(wasserBildName(anfang, k, f), 0xFF000000u);
      ++geladen;
    }
    if (geladen < mAnzahlBilder)
      CLog::fehler("Wasser: Variante " + std::to_string(k) + " hat " + std::to_string(geladen) + " von " +
                   std::to_string(mAnzahlBilder) + " Bildern; die fehlenden bleiben ungezeichnet");
  }
}

void CWasserZeichner::legeGesamtListenAn()
{
  mGesamtListen.clear();
  mGesamtListen.resize(static_cast<std::size_t>(mAnzahlVarianten));
  mKapazitaeten.assign(static_cast<std::size_t>(mAnzahlVarianten), 0u);
}

// Column times row, modulo the number of variants, so a field keeps its variant across rebuilds.
// The product is formed in 64 bits to avoid overflow, and a negative remainder is lifted into
// range: column -1, row 5 and 4 variants give -5, remainder -1, variant 3.
int CWasserZeichner::getVariante(const CKoordinate & k) const
{
  if (mAnzahlVarianten <= 0)
    return 0;
  const std::int64_t produkt = static_cast<std::int64_t>(k.getSpalte()) * k.getZeile();
  const std::int64_t rest = produkt % mAnzahlVarianten;
  return static_cast<int>(rest < 0 ? rest + mAnzahlVarianten : rest);
}

// Each picture stays for mOzeanGeschwindigkeit steps, which must not be zero. With 3 steps per
// picture and 8 pictures, step 25 gives 25 / 3 = 8 and wraps to picture 0.
int CWasserZeichner::getBildNummer(std::uint32_t schritte) const
{
  if (mAnzahlBilder <= 0)
    return 0;
  return static_cast<int>((schritte / static_cast<std::uint32_t>(mOzeanGeschwindigkeit)) %
                          static_cast<std::uint32_t>(mAnzahlBilder));
}

// One walk counts for all variants, so reserviereGesamtListe can call this for each of them at no
// further cost until mGezaehlt is cleared.
void CWasserZeichner::zaehleMeerFelder()
{
  if (mGezaehlt)
    return;
  std::fill(mKapazitaeten.begin(), mKapazitaeten.end(), 0u);
  // The map of now: after a load it is not the map this drawer was made on.
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map != nullptr && mAnzahlVarianten > 0)
  {
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (it.getUntergrund() == mcUA_Meer)
        mKapazitaeten[static_cast<std::size_t>(getVariante(it.getKoordinate()))] += 12;
  }
  mGezaehlt = true;
}

void CWasserZeichner::leereGesamtListen() { loescheKnotenIndizes(mGesamtListen); }

void CWasserZeichner::initialisiereGesamtListen()
{
  // A whole rebuild also follows a load: count on the map as it is now.
  mGezaehlt = false;
  for (int k = 0; k < mAnzahlVarianten; ++k)
    reserviereGesamtListe(k);
}

void CWasserZeichner::reserviereGesamtListe(int variante)
{
  zaehleMeerFelder();
  mGesamtListen[static_cast<std::size_t>(variante)].reserviere(mKapazitaeten[static_cast<std::size_t>(variante)]);
}

// Fills the lists of all variants in a single walk. It appends, so the lists must be emptied and
// reserved before.
void CWasserZeichner::berechneGesamtListen()
{
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (map == nullptr || netz == nullptr || mAnzahlVarianten == 0)
    return;
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    if (it.getUntergrund() != mcUA_Meer)
      continue;
    const std::uint32_t c = netz->Koordinate2Index(it.getKoordinate());
    if (c != CGrafikKnotenArrayFelder::mcKeinIndex)
      fuegeFeldHinzu(c, getVariante(it.getKoordinate()));
  }
}

void CWasserZeichner::fuegeFeldHinzu(std::uint32_t c, int variante)
{
  fuegeAnIndizesFuerEinFeld(mGesamtListen[static_cast<std::size_t>(variante)], c);
}

void CWasserZeichner::leereTeilListen() { loescheKnotenIndizes(mTeilListen); }

// Takes its sizes from the filled whole-map lists and therefore has to run after
// berechneGesamtListen.
void CWasserZeichner::initialisiereTeilListen()
{
  mTeilListen.resize(static_cast<std::size_t>(mAnzahlVarianten));
  // Room for every sea field of the variant: a wide view at a far zoom shows no holes.
  for (std::size_t k = 0; k < mTeilListen.size(); ++k)
    mTeilListen[k].reserviere(mGesamtListen[k].mAnzahl);
}

// Copies the blocks of twelve indices whose field lies in view, finding the field through the
// first index of the block. Nothing is emptied here, so leereTeilListen must come first or fields
// would be listed twice.
void CWasserZeichner::berechneTeilListen()
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (netz == nullptr)
    return;
  const CRechteck & ausschnitt = getMapAusschnitt();
  for (std::size_t k = 0; k < mTeilListen.size(); ++k)
  {
    const SKnotenIndizes & gesamt = mGesamtListen[k];
    for (std::uint32_t i = 0; i + 12 <= gesamt.mAnzahl; i += 12)
    {
      const CKoordinate feld = netz->Index2Koordinate(gesamt.mpIndizes[i]);
      if (!ausschnitt.istIntvector2DInRechteck(CIntvector2D(feld.getSpalte(), feld.getZeile())))
        continue;
      for (std::uint32_t j = 0; j < 12; ++j)
        mTeilListen[k].fuegeHinzu(gesamt.mpIndizes[i + j]);
    }
  }
}

// True when a field gained or lost sea; a change between two other kinds does not concern these
// lists.
bool CWasserZeichner::istMeerGeaendert(const CFeld & jetzt, const CFeld & vorher) const
{
  return (jetzt.getUntergrund() == mcUA_Meer) != (vorher.getUntergrund() == mcUA_Meer);
}

void CWasserZeichner::wennAenderungFelder(const TMapVeraenderungen & veraenderungen)
{
  // Once a change in view is known, both flags are set and the next frame rebuilds everything, so
  // further changes add nothing. A change out of view sets just mMeerGeaendert, and the search has
  // to go on.
  if (mMeerGeaendertImAusschnitt)
    return;
  for (const CMapVeraenderung & veraenderung : veraenderungen)
  {
    if (!istMeerGeaendert(*veraenderung.mIterator.getElement(), veraenderung.mFeldVorher))
      continue;
    mMeerGeaendert = true;
    const CKoordinate k = veraenderung.mIterator.getKoordinate();
    if (getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
    {
      mMeerGeaendertImAusschnitt = true;
      return;
    }
  }
}

void CWasserZeichner::berechneMeerNeu()
{
  mGezaehlt = false;
  leereGesamtListen();
  initialisiereGesamtListen();
  berechneGesamtListen();
}

// Moves the first row to the end: rows A, B, C become B, C, A. The fields of variant 0 then show
// what those of variant 1 showed before. The first row is copied beforehand because the loop
// overwrites it.
void CWasserZeichner::rotiereVarianten()
{
  if (mTexturen.size() < 2)
    return;
  const std::vector<IGrafikObjekt *> erste = mTexturen.front();
  for (std::size_t k = 1; k < mTexturen.size(); ++k)
    mTexturen[k - 1] = mTexturen[k];
  mTexturen.back() = erste;
}

void CWasserZeichner::malen()
{
  if (mMeerGeaendert)
  {
    berechneMeerNeu();
    if (mMeerGeaendertImAusschnitt)
    {
      leereTeilListen();
      initialisiereTeilListen();
      berechneTeilListen();
    }
  }
  mMeerGeaendert = false;
  mMeerGeaendertImAusschnitt = false;
  // Besides saving work, this keeps the cycle length below from being zero in the modulo.
  if (mAnzahlVarianten == 0 || mAnzahlBilder == 0)
    return;
  const std::uint32_t schritte = existiertSimulation() ? getSimulation().getZeitInSchritten() : 0u;
  mAktuellesBild = getBildNummer(schritte);
  // At the first step of every cycle, once: a pause on that step keeps the pattern as it is.
  const std::uint64_t zyklus = static_cast<std::uint64_t>(mOzeanGeschwindigkeit) * static_cast<std::uint64_t>(mAnzahlBilder);
  // With 5 steps per picture and 8 pictures a cycle lasts 40 steps. At steps 40 and 80 the picture
  // number is back at 0, so the rows change places just as the sequence restarts.
  if (schritte % zyklus == 0 && static_cast<std::int64_t>(schritte) != mLetzteRotation)
  {
    rotiereVarianten();
    mLetzteRotation = schritte;
  }
  if (mpDevice == nullptr)
    return;
  // The vertices of the outer sea already hold map positions, so the world matrix must not move
  // them.
  setzeEinheitsWeltMatrix();
  schalteFelderLichtAus();
  setzeRenderZustaendeAlphaTest();
  malenAussenMeer();
  for (int k = 0; k < mAnzahlVarianten; ++k)
    malenVariante(k);
}

void CWasserZeichner::legeAussenMeerAn()
{
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr)
  {
    mAussenMeer.clear();
    return;
  }
  const int spalten = map->getAnzahlSpalten(), zeilen = map->getAnzahlZeilen();
  if (spalten == mAussenMeerSpalten && zeilen == mAussenMeerZeilen)
    return;
  mAussenMeerSpalten = spalten;
  mAussenMeerZeilen = zeilen;
  mAussenMeer.clear();
  auto ecke = [](int s, int z, float u, float v) {
    SKnotenDaten k;
    k.x = static_cast<float>(s) * 75.0f;
    k.y = static_cast<float>(z) * 75.0f;
    k.nz = 1.0f;
    k.farbe = 0xFFFFFFFFu;
    k.tu = u;
    k.tv = v;
    return k;
  };
  for (int z = -mcAussenRand; z < zeilen + mcAussenRand; ++z)
    for (int s = -mcAussenRand; s < spalten + mcAussenRand; ++s)
    {
      const CKoordinate feld(s, z);
      // Leaves out grid points that are no valid field coordinate, and the map's own fields, which
      // the index lists cover.
      if (!feld.istGueltig() || map->istFeldKoordinateTeilDerMap(feld))
        continue;
      // The field's diamond with the texture laid as on the map's own fields.
      const SKnotenDaten oben = ecke(s, z - 1, 0.0f, 0.0f), rechts = ecke(s + 1, z, 1.0f, 0.0f),
                         unten = ecke(s, z + 1, 1.0f, 1.0f), links = ecke(s - 1, z, 0.0f, 1.0f);
      // Two triangles sharing the edge from oben to unten, six vertices per field. Field (4, 3)
      // gets the corners (300, 150), (375, 225), (300, 300) and (225, 225).
      mAussenMeer.insert(mAussenMeer.end(), {oben, rechts, unten, oben, unten, links});
    }
}

// Uses the row that variant 0 has at the moment, so the outer sea follows both the animation and
// the rotation. It relies on malen having checked the device and set mAktuellesBild.
void CWasserZeichner::malenAussenMeer()
{
  legeAussenMeerAn();
  if (mAussenMeer.empty() || mTexturen.empty())
    return;
  const auto * textur = dynamic_cast<const CGrafikObjekt3D *>(mTexturen[0][static_cast<std::size_t>(mAktuellesBild)]);
  if (textur == nullptr)
    return;
  mpDevice->SetTexture(0, textur->getTextur());
  // The call expects the number of triangles, hence the division by three, and reads the vertices
  // straight from the vector.
  mpDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<std::uint32_t>(mAussenMeer.size() / 3), mAussenMeer.data(),
                            sizeof(SKnotenDaten));
}

void CWasserZeichner::malenVariante(int variante)
{
  const auto k = static_cast<std::size_t>(variante);
  // The section lists get their size in initialisiereTeilListen; before that there is no list k to
  // draw.
  if (k >= mTeilListen.size() || mTeilListen[k].mAnzahl == 0)
    return;
  const auto * textur = dynamic_cast<const CGrafikObjekt3D *>(mTexturen[k][static_cast<std::size_t>(mAktuellesBild)]);
  if (textur == nullptr)
    return;
  mpDevice->SetTexture(0, textur->getTextur());
  malenKnotenIndizes(mTeilListen[k]);
}
