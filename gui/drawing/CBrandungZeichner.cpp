/*
 * Draws animated surf on the map fields whose corners lie partly at sea level. Each such field
 * gets a kind from its four corner heights and a phase from its column, and its triangles go into
 * the index list for that kind and phase. From these whole-map lists the visible triangles are
 * copied into partial lists, which malen draws, choosing the picture from the phase and the
 * simulation time. Map events only set flags; the next malen rebuilds the whole-map lists first
 * and then the partial ones made from them.
 */
#include "gui/drawing/CBrandungZeichner.h"

#include "foundation/Arithmetik.h"
#include "foundation/CDateiName.h"
#include "foundation/CGrad.h"
#include "foundation/CIntvector2D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

namespace
{
// The values index mArten, so their order has to match the names in erstelleArten.
enum EBrArt
{
  BR_Ecke,
  BR_EckeLinks,
  BR_Seite,
  BR_Winkel,
  BR_WinkelLinks,
  BR_ZweiEcken,
  BR_EckenLinksRechts
};

CBrandungZeichner::SStueck brStueck(int art, int winkel, char richtung, bool vorherige = false)
{
  CBrandungZeichner::SStueck s;
  s.mArt = art;
  s.mWinkel = winkel;
  s.mRichtung = richtung;
  s.mVorherigePhase = vorherige;
  return s;
}
} // namespace

CBrandungZeichner::CBrandungZeichner()
{
  // The names come first, since ladeTexturen takes the frame count from the first of them.
  erstelleArten();
  ladeTexturen("%Wasser%");
  if (!existiertSimulation())
    return;
  mpFelderAbo = std::make_unique<CFelderAenderungsAbo<CBrandungZeichner>>(this, &CBrandungZeichner::wennAenderungFelder);
  mpHoehenAbo = std::make_unique<CHoehenAenderungsAbo<CBrandungZeichner>>(this, &CBrandungZeichner::wennAenderungHoehen);
}

CBrandungZeichner::~CBrandungZeichner()
{
  // The subscriptions end first, so that no map event reaches a drawer whose lists are already
  // gone.
  mpHoehenAbo.reset();
  mpFelderAbo.reset();
  leereTeilListen();
  leereGesamtListen();
}

void CBrandungZeichner::erstelleArten()
{
  mArten = {"Ecke", "EckeLinks", "Seite", "Winkel", "WinkelLinks", "ZweiEcken", "EckenLinksRechts"};
}

// Lets this one kind run forth and back with the first half of its pictures. With 8 frames, frame
// 3 shows picture 3, frame 4 shows 8 − 4 − 1 = 3 and frame 7 shows 0.
std::int32_t CBrandungZeichner::getBildNummer(const std::string & art, std::int32_t i, std::int32_t bilder)
{
  return art == "EckenLinksRechts" && 2 * i >= bilder ? bilder - i - 1 : i;
}

void CBrandungZeichner::ladeTexturen(const std::string & ordner)
{
  mTexturen.clear();
  auto name = [&ordner](const std::string & art, std::int32_t j) {
    return CDateiName(ordner + "brandung" + art + "_" + std::to_string(j) + ".png");
  };
  mAnzahlBilder = 0;
  // The files of the first kind, numbered from 0 without a gap, set the frame count for all kinds.
  // This happens before the engine is asked for, so the count is known even without one.
  while (name(mArten.front(), mAnzahlBilder).existiertDatei())
    ++mAnzahlBilder;
  IGrafik * grafik = getGrafikEngine();
  if (grafik == nullptr)
    return;
  for (const std::string & art : mArten)
    for (std::int32_t i = 0; i < mAnzahlBilder; ++i)
    {
      const CDateiName datei = name(art, getBildNummer(art, i, mAnzahlBilder));
      // A kind whose pictures run out early simply has fewer frames; those are skipped when drawn.
      if (!datei.existiertDatei())
        break;
      mTexturen[art].push_back(&grafik->produziereGrafikObjektAusDatei(datei, 0, false, nullptr));
    }
}

CBrandungZeichner::SStueck CBrandungZeichner::klassifiziere(int l, int r, int o, int u)
{
  // The number of corners at sea level chooses the group; within a group, which corners they are
  // chooses the kind and the angle.
  const int c = (l == 0) + (r == 0) + (o == 0) + (u == 0);
  if (c == 1)
  {
    if (o == 0)
      return brStueck(BR_Ecke, 90, 'h');
    if (r == 0)
      return brStueck(BR_EckeLinks, 90, ' ');
    if (u == 0)
      return brStueck(BR_Ecke, 180, ' ');
    // Only the left corner is left. The last argument sets the phase back by one in
    // klassifiziereFeld.
    return brStueck(BR_EckeLinks, 270, ' ', true);
  }
  if (c == 2)
  {
    // The two pairs of opposite corners are tested first; what remains are neighbouring corners,
    // which form a side.
    if (l == 0 && r == 0)
      return brStueck(BR_EckenLinksRechts, 90, ' ');
    if (o == 0 && u == 0)
      return brStueck(BR_ZweiEcken, 0, ' ');
    if (o == 0 && l == 0)
      return brStueck(BR_Seite, 0, 'v');
    if (r == 0 && o == 0)
      return brStueck(BR_Seite, 90, 'h');
    if (u == 0 && r == 0)
      return brStueck(BR_Seite, 180, ' ');
    // Neither pair of opposite corners nor the three sides above matched, so left and bottom are
    // at sea level.
    return brStueck(BR_Seite, 270, ' ');
  }
  if (c == 3)
  {
    // Three corners are at sea level, so the single raised one decides.
    if (r > 0)
      return brStueck(BR_WinkelLinks, 270, ' ');
    if (u > 0)
      return brStueck(BR_Winkel, 90, 'h');
    if (l > 0)
      return brStueck(BR_WinkelLinks, 90, ' ', true);
    if (o > 0)
      return brStueck(BR_Winkel, 180, ' ');
    // The one corner off sea level lies below it: neither surf nor a new texture square.
    SStueck keins;
    keins.mTexturSetzen = false;
    return keins;
  }
  // No corner or all four at sea level: the negative kind makes klassifiziereFeld report no surf.
  return brStueck(-1, 0, ' ');
}

// The speed is the number of time steps one frame lasts, so a larger value is slower: time 100,
// speed 5 and 8 frames give 20 % 8 = 4. No frames or a speed of zero give frame 0 instead of a
// division by zero.
std::uint32_t CBrandungZeichner::berechneBild(std::uint32_t zeit, std::uint32_t geschwindigkeit, std::int32_t bilder)
{
  if (bilder <= 0 || geschwindigkeit == 0)
    return 0;
  return (zeit / geschwindigkeit) % static_cast<std::uint32_t>(bilder);
}

int CBrandungZeichner::getPhase(const CKoordinate & k) const
{
  // Neighbouring columns are one frame apart, so the surf does not move in step everywhere: with 8
  // frames, column 10 has phase 2.
  return mAnzahlBilder > 0 ? SafeMod(k.getSpalte(), mAnzahlBilder) : 0;
}

// The iterator gives the ground as it is now, feld as it was before. A change counts only if sea
// was there or is there now.
bool CBrandungZeichner::istMeerAenderung(const CMapIterator & it, const CFeld & feld) const
{
  if (it.getUntergrund() == feld.getUntergrund())
    return false;
  return it.getUntergrund() == mcUA_Meer || feld.getUntergrund() == mcUA_Meer;
}

// Sets the texture coordinates of the field's vertices as a side effect, even when it returns
// false for a field without surf; eintrag is filled only on true. The phase is a modulo by
// mAnzahlBilder, so the caller has to make sure that there are frames.
bool CBrandungZeichner::klassifiziereFeld(std::uint32_t basis, const CMapIterator & it, SEintrag & eintrag)
{
  const SStueck stueck = klassifiziere(it.getHoeheLinks(), it.getHoeheRechts(), it.getHoeheOben(), it.getHoeheUnten());
  if (stueck.mTexturSetzen)
    setzeTexturKoordinatenFeld(basis, CGrad(stueck.mWinkel), stueck.mRichtung);
  if (stueck.mArt < 0)
    return false;
  const int p = getPhase(it.getAbsolutePosition());
  eintrag.mArt = mArten[static_cast<std::size_t>(stueck.mArt)];
  eintrag.mPhase = stueck.mVorherigePhase ? SafeMod(p - 1, mAnzahlBilder) : p;
  eintrag.mBasis = basis;
  return true;
}

void CBrandungZeichner::leereGesamtListen() { loescheKnotenIndizes(mGesamtListen); }

void CBrandungZeichner::leereTeilListen() { loescheKnotenIndizes(mTeilListen); }

void CBrandungZeichner::initialisiereGesamtListen()
{
  for (const std::string & art : mArten)
  {
    const auto it = mTexturen.find(art);
    // One list per loaded picture. A kind without pictures gets none, and its fields are dropped
    // later by the size checks.
    mGesamtListen[art].resize(it != mTexturen.end() ? it->second.size() : 0);
    for (SKnotenIndizes & liste : mGesamtListen[art])
      liste.mAnzahl = 0;
  }
}

// Needs the lists already sized by initialisiereGesamtListen, since the phase is checked against
// their number.
void CBrandungZeichner::berechneGesamtListen()
{
  CMap * map = existiertSimulation() ? getSimulation().getMapConst() : nullptr;
  if (map == nullptr || mAnzahlBilder <= 0)
    return;
  // Classified first, then every list gets exactly its room: no fixed size to overrun.
  std::vector<SEintrag> eintraege;
  std::uint32_t basis = 0;
  CMapIterator it = map->getIterator();
  // Each field owns five consecutive vertices in the mesh, so basis has to advance for fields
  // without surf too. The tenth field starts at vertex 45.
  for (it.Anfang(); !it.istFertig(); it.Weiter(), basis += 5)
  {
    SEintrag eintrag;
    if (klassifiziereFeld(basis, it, eintrag))
      eintraege.push_back(eintrag);
  }
  std::map<std::string, std::vector<std::uint32_t>> zaehler;
  for (const auto & [art, listen] : mGesamtListen)
    zaehler[art].assign(listen.size(), 0);
  // Twelve indices per field, counted under the same size condition as the filling below, so that
  // room and content agree: 3 fields of one kind and phase need 36.
  for (const SEintrag & e : eintraege)
    if (static_cast<std::size_t>(e.mPhase) < zaehler[e.mArt].size())
      zaehler[e.mArt][static_cast<std::size_t>(e.mPhase)] += 12;
  for (auto & [art, listen] : mGesamtListen)
    for (std::size_t i = 0; i < listen.size(); ++i)
      listen[i].reserviere(zaehler[art][i]);
  for (const SEintrag & e : eintraege)
  {
    std::vector<SKnotenIndizes> & listen = mGesamtListen[e.mArt];
    // A kind with fewer pictures than phases has no list for the later phases.
    if (static_cast<std::size_t>(e.mPhase) < listen.size())
      fuegeAnIndizesFuerEinFeld(listen[static_cast<std::size_t>(e.mPhase)], e.mBasis);
  }
}

void CBrandungZeichner::initialisiereTeilListen()
{
  for (const std::string & art : mArten)
  {
    const auto it = mTexturen.find(art);
    mTeilListen[art].resize(it != mTexturen.end() ? it->second.size() : 0);
    for (SKnotenIndizes & liste : mTeilListen[art])
      liste.mAnzahl = 0;
  }
}

// Copies whole triangles from a whole-map list into a partial one. Only the first index of each
// triangle is tested for visibility, and it decides for all three.
void CBrandungZeichner::sammleTeilListe(const SKnotenIndizes & gesamt, SKnotenIndizes & teil,
                                        const std::function<bool(std::uint32_t)> & istSichtbar)
{
  std::vector<std::uint32_t> gesammelt;
  // Goes on only while three indices are left, and not at all for a list without memory.
  for (std::uint32_t j = 0; gesamt.mpIndizes && j + 3 <= gesamt.mAnzahl; j += 3)
  {
    // Once the limit is reached, the remaining triangles are left out of the partial list.
    if (gesammelt.size() >= mcTeilListenGrenze)
      break;
    if (istSichtbar(gesamt.mpIndizes[j]))
      gesammelt.insert(gesammelt.end(), gesamt.mpIndizes.get() + j, gesamt.mpIndizes.get() + j + 3);
  }
  // Room is taken only now that the number is known, so fuegeHinzu cannot run past it.
  teil.reserviere(static_cast<std::uint32_t>(gesammelt.size()));
  for (std::uint32_t index : gesammelt)
    teil.fuegeHinzu(index);
}

// Reads the whole-map lists, so these have to be up to date before. The mesh translates a vertex
// index back into its field, which is then tested against the visible section.
void CBrandungZeichner::berechneTeilListen()
{
  const CGrafikKnotenArrayFelder * netz = getKnotenArray();
  if (netz == nullptr)
    return;
  const CRechteck & ausschnitt = getMapAusschnitt();
  const auto istSichtbar = [netz, &ausschnitt](std::uint32_t index) {
    const CKoordinate k = netz->Index2Koordinate(index);
    return ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile()));
  };
  for (const std::string & art : mArten)
  {
    const std::vector<SKnotenIndizes> & gesamt = mGesamtListen[art];
    std::vector<SKnotenIndizes> & teil = mTeilListen[art];
    for (std::size_t i = 0; i < gesamt.size() && i < teil.size(); ++i)
      sammleTeilListe(gesamt[i], teil[i], istSichtbar);
  }
}

// Releases, sizes and fills in this order, as each step builds on the one before; the flag falls
// only at the end.
void CBrandungZeichner::berechneGesamtNeu()
{
  leereGesamtListen();
  initialisiereGesamtListen();
  berechneGesamtListen();
  mGesamtNeuBerechnen = false;
}

void CBrandungZeichner::berechneTeilNeu()
{
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
  mTeilNeuBerechnen = false;
}

void CBrandungZeichner::malen()
{
  // However many changes arrived since the last frame, they cost one rebuild. The partial lists
  // follow only if a change touched the visible section.
  if (mGesamtNeuBerechnen)
  {
    berechneGesamtNeu();
    if (mTeilNeuBerechnen)
      berechneTeilNeu();
  }
  schalteFelderLichtEin();
  setzeEinheitsWeltMatrix();
  const std::uint32_t zeit = existiertSimulation() ? getSimulation().getZeitInSchritten() : 0;
  // The surf runs on simulation time; without a simulation the time is 0 and the first frame is
  // shown.
  mAktuellesBild = berechneBild(zeit, static_cast<std::uint32_t>(mcBrandungsGeschwindigkeit), mAnzahlBilder);
  // Without a single frame there is no surf to show.
  if (mAnzahlBilder > 0)
    malenBrandung();
}

void CBrandungZeichner::malenBrandung()
{
  setzeRenderZustaendeAlphaTest();
  const auto n = static_cast<std::uint32_t>(mAnzahlBilder);
  for (const std::string & art : mArten)
  {
    const std::vector<IGrafikObjekt *> & bilder = mTexturen[art];
    const std::vector<SKnotenIndizes> & listen = mTeilListen[art];
    for (std::size_t i = 0; i < listen.size(); ++i)
    {
      if (listen[i].mAnzahl == 0)
        continue;
      // List i holds the fields of phase i, so the animation only changes the picture and leaves
      // the indices alone: phase 6 at frame 4 of 8 shows picture 10 % 8 = 2.
      const std::size_t bild = (i + mAktuellesBild) % n;
      // A kind with fewer pictures than frames is left out for the frames it lacks.
      if (bild >= bilder.size())
        continue;
      const auto * bild3D = dynamic_cast<const CGrafikObjekt3D *>(bilder[bild]);
      if (mpDevice != nullptr)
        mpDevice->SetTexture(0, bild3D != nullptr ? bild3D->getTextur() : nullptr);
      malenKnotenIndizes(listen[i]);
    }
  }
}

void CBrandungZeichner::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen)
{
  for (const CMapVeraenderung & v : veraenderungen)
  {
    // Changes between two kinds of land leave the surf as it is and cost no rebuild.
    if (!istMeerAenderung(v.mIterator, v.mFeldVorher))
      continue;
    mGesamtNeuBerechnen = true;
    const CKoordinate k = v.mIterator.getKoordinate();
    // One change inside the section is enough, so once the flag is set the test is skipped.
    if (!mTeilNeuBerechnen && getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile())))
      mTeilNeuBerechnen = true;
  }
}

void CBrandungZeichner::wennAenderungHoehen(const std::set<CKoordinate> & ecken)
{
  CMap * map = existiertSimulation() ? getSimulation().getMapConst() : nullptr;
  if (map == nullptr)
    return;
  for (const CKoordinate & ecke : ecken)
  {
    // Height 1 counts as well as sea level, since such a corner may just have risen from 0 and so
    // changed the kind of the fields around it.
    if (map->getHoehe(ecke) > 1)
      continue;
    mGesamtNeuBerechnen = true;
    if (!mTeilNeuBerechnen && getMapAusschnitt().istIntvector2DInRechteck(CIntvector2D(ecke.getSpalte(), ecke.getZeile())))
    {
      mTeilNeuBerechnen = true;
      // Both flags are set now, so further corners could add nothing.
      return;
    }
  }
}
