/*
 * Draws the ground fields other than sea as index lists into the terrain mesh. A field passes
 * through three stages: it is counted so that its list gets enough room, its twelve indices are
 * appended to the whole-map list of its kind and picture, and they are copied to the section list
 * if the field is in view. Each stage relies on the one before, so lists are emptied, reserved and
 * filled in that order, whole map first. Map events only leave marks, which malen works off before
 * it draws.
 */
#include "gui/drawing/CUntergrundZeichner.h"

#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

// Pictures come first because their number per kind fixes the size of the lists: a kind with three
// pictures gets three whole-map lists, three capacities and three section lists, all addressed by
// the same [g][v].
CUntergrundZeichner::CUntergrundZeichner()
{
  ladeTexturen();
  mGesamtListen.resize(mcUA_Anzahl);
  mKapazitaeten.resize(mcUA_Anzahl);
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
  {
    mGesamtListen[g].resize(mTexturen[g].size());
    mKapazitaeten[g].assign(mTexturen[g].size(), 0u);
  }
  mTeilListen.resize(mcUA_Anzahl);
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
    mTeilListen[g].resize(mTexturen[g].size());
  mpMapBehandler = std::make_unique<CEreignisBehandler1<CUntergrundZeichner, const TMapVeraenderungen &>>(
    this, &CUntergrundZeichner::wennMapVeraendert);
  if (existiertSimulation())
  {
    getSimulation().anmeldenAnEreignisAenderungFelder(mpMapBehandler.get());
    mAngemeldet = true;
  }
}

// The simulation was given the handler's bare pointer, so the drawer unregisters before the
// handler is destroyed.
CUntergrundZeichner::~CUntergrundZeichner()
{
  leereTeilListen();
  if (mAngemeldet && existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpMapBehandler.get());
  mpMapBehandler.reset();
  leereGesamtListen();
  for (auto & texturen : mTexturen)
    for (IGrafikObjekt * textur : texturen)
      gibBildZurueck(textur);
}

// A name's place in the result equals its number, since a gap ends the search: with 0, 1 and 3 on
// disk the result holds 0 and 1.
std::vector<std::string> CUntergrundZeichner::sucheNummerierteBilder(const std::string & anfang)
{
  std::vector<std::string> namen;
  for (int v = 0; v < 1000; ++v)
  {
    const std::string bmp = anfang + std::to_string(v) + ".bmp";
    const std::string png = anfang + std::to_string(v) + ".png";
    if (CDateiName(bmp).existiertDatei())
      namen.push_back(bmp);
    else if (CDateiName(png).existiertDatei())
      namen.push_back(png);
    else
      break;
  }
  return namen;
}

IGrafikObjekt * CUntergrundZeichner::ladeBild(const std::string & name, std::uint32_t farbe)
{
  IGrafik * grafik = getGrafikEngine();
  if (grafik == nullptr)
    return nullptr;
  return &grafik->produziereGrafikObjektAusDatei(CDateiName(name), farbe, false, nullptr);
}

void CUntergrundZeichner::gibBildZurueck(IGrafikObjekt * bild)
{
  if (bild != nullptr && getGrafikEngine() != nullptr)
    getGrafikEngine()->recycleGrafikObjekt(bild);
}

// The rows for all kinds are made before the engine is asked for, so without an engine they exist
// but stay empty and getListe turns every field away.
void CUntergrundZeichner::ladeTexturen()
{
  mTexturen.assign(mcUA_Anzahl, {});
  if (getGrafikEngine() == nullptr)
    return;
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
  {
    for (const std::string & name : sucheNummerierteBilder("%Untergrund%untergrund" + std::to_string(g) + "_"))
      if (IGrafikObjekt * bild = ladeBild(name, 0))
        mTexturen[g].push_back(bild);
    if (mTexturen[g].empty() && g != mcUA_Meer)
      CLog::fehler("Untergrund " + std::to_string(g) + ": kein Bild \"%Untergrund%untergrund" + std::to_string(g) +
                   "_0\" (.bmp/.png); seine Felder bleiben ungezeichnet");
  }
}

CMap * CUntergrundZeichner::aktuelleMap() { return existiertSimulation() ? getMapConst() : nullptr; }

bool CUntergrundZeichner::getListe(const CFeld & feld, unsigned int & g, unsigned int & v) const
{
  g = feld.getUntergrund();
  if (g >= mcUA_Anzahl || mTexturen[g].empty())
    return false;
  // Wraps a variation beyond the number of pictures: variation 7 with 3 pictures takes picture 1.
  // The empty check above also prevents a division by zero.
  v = feld.getUntergrundVariation() % static_cast<unsigned int>(mTexturen[g].size());
  return true;
}

// Counts for all lists in one walk and sets the flag, so that the calls for the other kinds reuse
// the result; whoever needs fresh numbers clears the flag first. Fifty fields of one kind and
// picture give 600. Fields without a mesh index are counted too, so the number is an upper bound.
void CUntergrundZeichner::zaehleKapazitaeten()
{
  if (mKapazitaetenGezaehlt)
    return;
  for (auto & kapazitaeten : mKapazitaeten)
    std::fill(kapazitaeten.begin(), kapazitaeten.end(), 0u);
  // The map of now: after a load it is another map than the one this drawer was made on.
  if (CMap * map = aktuelleMap())
  {
    CMapIterator it = map->getIterator();
    unsigned int g = 0;
    unsigned int v = 0;
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (getListe(*it.getElement(), g, v))
        mKapazitaeten[g][v] += 12;
  }
  mKapazitaetenGezaehlt = true;
}

void CUntergrundZeichner::leereGesamtListen() { loescheKnotenIndizes(mGesamtListen); }

void CUntergrundZeichner::initialisiereGesamtListen()
{
  // A whole rebuild (the game view starts, a game was loaded) counts anew.
  mKapazitaetenGezaehlt = false;
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
    initialisiereGesamtListe(g);
}

void CUntergrundZeichner::initialisiereGesamtListe(unsigned int g)
{
  zaehleKapazitaeten();
  for (std::size_t v = 0; v < mGesamtListen[g].size(); ++v)
    mGesamtListen[g][v].reserviere(mKapazitaeten[g][v]);
}

void CUntergrundZeichner::berechneGesamtListen()
{
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
    berechneGesamtListe(g);
}

// Appends to the lists of one kind, so they must have been emptied and reserved before. Each call
// walks the whole map but leaves the lists of the other kinds untouched.
void CUntergrundZeichner::berechneGesamtListe(unsigned int g)
{
  CMap * map = aktuelleMap();
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (map == nullptr || netz == nullptr)
    return;
  CMapIterator it = map->getIterator();
  unsigned int feldG = 0;
  unsigned int v = 0;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    if (!getListe(*it.getElement(), feldG, v) || feldG != g)
      continue;
    const std::uint32_t c = netz->Koordinate2Index(it.getKoordinate());
    if (c != CGrafikKnotenArrayFelder::mcKeinIndex)
      fuegeAnIndizesFuerEinFeld(mGesamtListen[g][v], c);
  }
}

void CUntergrundZeichner::leereTeilListen() { loescheKnotenIndizes(mTeilListen); }

void CUntergrundZeichner::initialisiereTeilListen()
{
  // As much room as the whole map's list: a wide view at a far zoom shows no holes.
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
    for (std::size_t v = 0; v < mTeilListen[g].size(); ++v)
      mTeilListen[g][v].reserviere(mGesamtListen[g][v].mAnzahl);
}

// Filters the whole-map lists in blocks of twelve, one block per field. The first index of a block
// leads back to the field's coordinate; the block at i = 24 belongs to the third field in the
// list. A block is copied whole or not at all.
void CUntergrundZeichner::berechneTeilListen()
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (netz == nullptr)
    return;
  const CRechteck & ausschnitt = getMapAusschnitt();
  for (unsigned int g = 0; g < mcUA_Anzahl; ++g)
    for (std::size_t v = 0; v < mTeilListen[g].size(); ++v)
    {
      const SKnotenIndizes & gesamt = mGesamtListen[g][v];
      SKnotenIndizes & teil = mTeilListen[g][v];
      // Emptying here makes a repeated call replace the section instead of adding to it.
      teil.leere();
      for (std::uint32_t i = 0; i + 12 <= gesamt.mAnzahl; i += 12)
      {
        const CKoordinate k = netz->Index2Koordinate(gesamt.mpIndizes[i]);
        if (!ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
          continue;
        for (std::uint32_t j = 0; j < 12; ++j)
          teil.fuegeHinzu(gesamt.mpIndizes[i + j]);
      }
    }
}

// Notes the old and the new kind, as the field has to leave one list and enter another. If just
// the variation differs, both are the same number and the set holds it once. The range test
// matters because the numbers later index mGesamtListen directly.
bool CUntergrundZeichner::pruefeVeraenderung(const CMapVeraenderung & veraenderung)
{
  const unsigned int vorher = veraenderung.mFeldVorher.getUntergrund();
  const unsigned int jetzt = veraenderung.mIterator.getUntergrund();
  bool veraendert = vorher != jetzt;
  if (!veraendert)
    veraendert = veraenderung.mFeldVorher.getUntergrundVariation() !=
                 veraenderung.mIterator.getElement()->getUntergrundVariation();
  if (veraendert)
    for (unsigned int g : {vorher, jetzt})
      if (g < mcUA_Anzahl)
        mVeraenderteUntergruende.insert(g);
  return veraendert;
}

void CUntergrundZeichner::wennMapVeraendert(const TMapVeraenderungen & veraenderungen)
{
  // The test passed on has a side effect: besides answering whether a change matters, it collects
  // the touched kinds for the next rebuild.
  vermerkeVeraenderungen(
    veraenderungen, [this](const CMapVeraenderung & veraenderung) { return pruefeVeraenderung(veraenderung); },
    mGesamtListenVeraltet, mTeilListenVeraltet);
}

// Clears the count once, so the first kind triggers a new count of the changed map and later kinds
// reuse it. Without it the reserved room would fit the old map.
void CUntergrundZeichner::berechneVeraenderteUntergruende()
{
  mKapazitaetenGezaehlt = false;
  for (unsigned int g : mVeraenderteUntergruende)
  {
    loescheKnotenIndizes(mGesamtListen[g]);
    initialisiereGesamtListe(g);
    berechneGesamtListe(g);
  }
  mVeraenderteUntergruende.clear();
}

// Whole-map lists are brought up to date before the section lists, which copy from them. A section
// not marked stale can stay, because it holds its own copies of the indices. This work precedes
// the device check, so the lists are kept current even with nothing to draw on.
void CUntergrundZeichner::malen()
{
  if (mGesamtListenVeraltet)
  {
    berechneVeraenderteUntergruende();
    if (mTeilListenVeraltet)
    {
      leereTeilListen();
      initialisiereTeilListen();
      berechneTeilListen();
    }
  }
  mGesamtListenVeraltet = false;
  mTeilListenVeraltet = false;
  if (mpDevice == nullptr)
    return;
  setzeEinheitsWeltMatrix();
  mpDevice->SetRenderState(D3DRS_LIGHTING, 1);
  schalteFelderLichtEin();
  setzeRenderZustaendeBeleuchtet();
  for (unsigned int rang = 0; rang < mcUA_Anzahl; ++rang)
    if (mcUAReihenfolge2Untergrund[rang] != mcUA_Meer)
      malenUntergrund(mcUAReihenfolge2Untergrund[rang]);
}

void CUntergrundZeichner::malenUntergrund(unsigned int g)
{
  for (std::size_t v = 0; v < mTeilListen[g].size(); ++v)
  {
    // List v and picture v belong together. The cast also yields null for a null picture, and the
    // list is then skipped.
    const auto * textur = dynamic_cast<const CGrafikObjekt3D *>(mTexturen[g][v]);
    if (mTeilListen[g][v].mAnzahl == 0 || textur == nullptr)
      continue;
    mpDevice->SetTexture(0, textur->getTextur());
    malenKnotenIndizes(mTeilListen[g][v]);
  }
}
