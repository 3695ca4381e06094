/*
 * Draws the construction sites first and the other buildings after them, both placed by the same
 * conversion from map field to scene point. Still pictures and owner-coloured animations are drawn
 * at once, while the other animation billboards are noted and drawn together later. The type
 * graphics own the billboards. The chain players, made per building at its first drawing, only
 * choose which billboard and frame is due, and the destruction event of the buildings removes them
 * again.
 */
#include "gui/drawing/CGebaeudeZeichner.h"

#include "gui/drawing/KBrandung.h"

#include "foundation/CIntvector2D.h"
#include "foundation/KKonstanten.h"
#include "graphics/CAnimation.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CGebaeudeAnimationsKette.h"
#include "gui/drawing/CGebaeudeAnzeiger.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/drawing/CGebaeudeTypGrafik.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/players/ISpieler.h"
#include "sound/CTonEngine.h"
#include "sound/ISoundEngine.h"

#include <algorithm>


CGebaeudeZeichner::CGebaeudeZeichner()
{
  initialisiereTypGrafiken();
  erzeugeAnzeiger();
  // The handler is registered as a plain pointer, so it has to live until the destructor has
  // unregistered it.
  mpZerstoertBehandler = std::make_unique<CEreignisBehandler1<CGebaeudeZeichner, CGebaeude *>>(
    this, &CGebaeudeZeichner::wennGebaeudeWirdZerstoert);
  CGebaeude::anmeldenAnEreignisGebaeudeWirdZerstoert(mpZerstoertBehandler.get());
}

CGebaeudeZeichner::~CGebaeudeZeichner()
{
  loescheAnzeiger();
  // Unregister before the handler is freed, or the event would still hold a pointer to it.
  CGebaeude::abmeldenVonEreignisGebaeudeWirdZerstoert(mpZerstoertBehandler.get());
  mpZerstoertBehandler.reset();
  // The chains were made with billboards that the type graphics own, so the chains go first.
  mGebaeudeAnimationen.clear();
  mTypGrafiken.clear();
}

void CGebaeudeZeichner::initialisiereTypGrafiken()
{
  if (!existiertSimulation())
    return;
  // The lookup comes before the object is made: a surplus CGebaeudeTypGrafik would be destroyed at
  // once, and its destructor clears the shared preload flag.
  for (const CGebaeudeTyp * typ : getGebaeudeFabrikConst().getPrototypListe())
    if (typ != nullptr && mTypGrafiken.find(typ) == mTypGrafiken.end())
      mTypGrafiken.emplace(typ, std::make_unique<CGebaeudeTypGrafik>(typ));
}

void CGebaeudeZeichner::erzeugeAnzeiger()
{
  mpStillegungsAnzeiger = std::make_unique<CStillegungsAnzeiger>();
  mpPreisNiveauAnzeiger = std::make_unique<CPreisNiveauAnzeiger>();
  mpWerbungsAnzeiger = std::make_unique<CWerbungsAnzeiger>();
}

void CGebaeudeZeichner::loescheAnzeiger()
{
  mpStillegungsAnzeiger.reset();
  mpPreisNiveauAnzeiger.reset();
  mpWerbungsAnzeiger.reset();
}

CGebaeudeTypGrafik & CGebaeudeZeichner::getTypGrafik(const CGebaeudeTyp & typ)
{
  // The index operator inserts an empty pointer for a type not seen before, which is then filled.
  // The returned reference survives later insertions, because the map stores pointers to the
  // objects.
  auto & eintrag = mTypGrafiken[&typ];
  if (!eintrag)
    eintrag = std::make_unique<CGebaeudeTypGrafik>(&typ);
  return *eintrag;
}

CFloatVektor3D CGebaeudeZeichner::berechnePosition(const CKoordinate & k, int minHoehe)
{
  const CIntvector2D v(k);
  // Fields are 75 units apart, with the column shifted by one: v = (3, 4) gives x = 150 and y =
  // 300. Ground and water height both carry the same 0.5, so the comparison below simply takes the
  // higher one.
  const float x = (static_cast<float>(v.getX()) - 1.0f) * 75.0f;
  const float y = static_cast<float>(v.getY()) * 75.0f;
  float z = static_cast<float>(minHoehe) * mcRealeHoehenStufe + 0.5f;
  const float wasser = KBrandung::mcMaxWasserSpiegelHoehe.get() + 0.5f;
  if (wasser >= z)
    z = wasser;
  return CFloatVektor3D(x, y, z);
}

CFloatVektor3D CGebaeudeZeichner::berechnePosition(const IGebaeude & gebaeude) const
{
  const CKoordinate & k = gebaeude.getKoordinate();
  const CMap * map = getMapConst();
  // Without a map the height counts as 0, and the water level may still lift the point.
  const int hoehe = map != nullptr ? map->getConstIterator(k).getMinHoehe() : 0;
  return berechnePosition(k, hoehe);
}

int CGebaeudeZeichner::getAufbauFrame(int laenge, int q)
{
  // Site animations are made with at least four frames; a shorter one shows its first.
  const int n = laenge - 3;
  // The frames 0 to n are spread over q, and the last two frames stay free for the finishing
  // stage. With 13 frames n is 10: q = 0 gives (0 + 9) * 10 / 100 = 0, q = 2 gives 1 and q = 98
  // gives 10. The added 100 / n - 1 makes frame 1 appear right after the start, and the minimum
  // keeps the result at n.
  if (n <= 0)
    return 0;
  return std::min(n, ((q + 100 / n - 1) * n) / 100);
}

// Runs from -100 at q = 0 over -60 at q = 40 to -0.5 at q = 100, where the cap keeps it from
// reaching 0.
float CGebaeudeZeichner::getAusbauVersatz(int q) { return std::min(static_cast<float>(q - 100), -0.5f); }

bool CGebaeudeZeichner::istTiefsee() const
{
  return existiertSimulationsParameter() && getUrlaubsWelt() != nullptr && getUrlaubsWelt()->istTiefseeWelt();
}

void CGebaeudeZeichner::malen()
{
  // The drawing methods below rely on this matrix and this render state; malenAnimation() switches
  // the state for coloured billboards and puts it back.
  setzeEinheitsWeltMatrix();
  setzeRenderZustaendeAlphaTest();
  if (existiertSimulation())
  {
    malenBaustellen();
    malenAlleGebaeude();
  }
  malenGemerkte();
  malenGemerkteZwei();
}

void CGebaeudeZeichner::malenBaustellen()
{
  for (const CBaustelle * baustelle : CBaustelle::getBaustellenListe())
  {
    // Tested before getGebaeude() is dereferenced, which happens without a null check.
    if (baustelle == nullptr || !baustelle->istVollstaendig())
      continue;
    IGebaeude & gebaeude = *baustelle->getGebaeude();
    const CGebaeudeTyp & typ = gebaeude.getGebaeudeTyp();
    const CFloatVektor3D p = berechnePosition(gebaeude);
    const CAnimation * a = getSpezialAnimation(typ);
    if (a != nullptr)
    {
      // The progress is split into two stages, each with its own scale: 25 becomes q = 50 of the
      // build-up, 75 becomes q = 50 of the finishing, and 50 is already q = 0 of the finishing.
      const int fortschritt = baustelle->getFortschritt();
      if (fortschritt < 50)
        malenBaustelleImAufbau(typ, p, *a, 2 * fortschritt);
      else
        malenBaustelleImAusbau(*baustelle, typ, p, *a, 2 * fortschritt - 100);
    }
    else
      malenBaustelleOhneAnimation(typ, p);
    // The base building may be null; the called method then returns at once.
    malenGebaeudeAnimationen(gebaeude.getGrundGebaeude(), p);
  }
}

void CGebaeudeZeichner::malenBaustelleImAufbau(const CGebaeudeTyp & typ, const CFloatVektor3D & p, const CAnimation & a,
                                               int q)
{
  // This billboard lives only for the call, so it is drawn directly. Noting its pointer for
  // malenGemerkte() would leave it dangling.
  CAufstellerMitDreieckBoden aufsteller;
  aufsteller.setAnimation(&a);
  aufsteller.setAnimationsPhase(getAufbauFrame(a.getLaenge(), q));
  aufsteller.setReferenzPunktGebaeude(typ.getAusdehnungSO());
  aufsteller.berechneKnoten(0.0f);
  setzeTexturUndMaleAn(aufsteller, p);
}

void CGebaeudeZeichner::malenBaustelleImAusbau(const CBaustelle & baustelle, const CGebaeudeTyp & typ,
                                               const CFloatVektor3D & p, const CAnimation & a, int q)
{
  // Three layers are drawn from back to front: the last but one frame, the rising building, and
  // the last frame. With 13 frames these are frames 11 and 12. The y offsets 0, 0.5 and 1.0 keep
  // the layers apart, so the building appears between the two halves of the site. The lower bound
  // of 0 covers an animation of a single frame.
  const int laenge = a.getLaenge();
  CAufstellerMitDreieckBoden hinten;
  hinten.setAnimation(&a);
  hinten.setAnimationsPhase(std::max(0, laenge - 2));
  hinten.setReferenzPunktGebaeude(typ.getAusdehnungSO());
  hinten.berechneKnoten(0.5f);
  setzeTexturUndMaleAn(hinten, p);

  // This is the type the site is to become, while typ belongs to the building object standing
  // there now. Picture and footprint have to come from the same one of the two.
  const CGebaeudeTyp * zuBauen = baustelle.getGebaeudeTyp();
  if (zuBauen != nullptr)
    if (const IGrafikObjekt * grafik = getGrundGrafik(*zuBauen))
    {
      CAufstellerMitDreieckBoden gebaeude;
      gebaeude.setGrafik(grafik);
      gebaeude.setReferenzPunktGebaeude(zuBauen->getAusdehnungSO());
      gebaeude.berechneKnoten(0.5f);
      setzeTexturUndMaleAn(gebaeude, p + CFloatVektor3D(0.0f, 0.5f, getAusbauVersatz(q)));
    }

  // The billboard is used again for the front layer, so its corners are computed anew after the
  // change of frame.
  hinten.setAnimationsPhase(std::max(0, laenge - 1));
  hinten.berechneKnoten(0.5f);
  setzeTexturUndMaleAn(hinten, p + CFloatVektor3D(0.0f, 1.0f, 0.5f));
}

void CGebaeudeZeichner::malenBaustelleOhneAnimation(const CGebaeudeTyp & typ, const CFloatVektor3D & p)
{
  const IGrafikObjekt * grafik = getGrundGrafik(typ);
  if (grafik == nullptr)
    return;
  // Without a site animation there are no stages: the picture stands at its full height whatever
  // the progress.
  CAufstellerMitDreieckBoden aufsteller;
  aufsteller.setGrafik(grafik);
  aufsteller.setReferenzPunktGebaeude(typ.getAusdehnungSO());
  aufsteller.berechneKnoten(0.5f);
  setzeTexturUndMaleAn(aufsteller, p);
}

void CGebaeudeZeichner::malenAlleGebaeude()
{
  // Shared by all chains and therefore raised once per pass, not once per building.
  ++CGebaeudeAnimationsKette::msFrameZaehler;
  CMap * map = getMapConst();
  for (CGebaeude * gebaeude : getGebaeudeFabrikConst().getProduktListe())
  {
    if (gebaeude == nullptr)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    // Sites are drawn by malenBaustellen() already and would appear twice.
    if (typ.istBaustelle())
      continue;
    if (map == nullptr || !CBauFlaeche(map, *gebaeude).istInMapAusschnitt(getMapAusschnitt()))
      continue;
    const CFloatVektor3D p = berechnePosition(*gebaeude);
    // A type without a still picture yields null here, but its animations are drawn all the same.
    if (IAufsteller * grund = getTypGrafik(typ).getGrundAufsteller())
      setzeTexturUndMaleAn(*grund, p);
    malenGebaeudeAnimationen(gebaeude, p);
  }
}

void CGebaeudeZeichner::malenGebaeudeAnimationen(CGebaeude * gebaeude, const CFloatVektor3D & p)
{
  if (gebaeude == nullptr)
    return;
  auto eintrag = mGebaeudeAnimationen.find(gebaeude);
  if (eintrag == mGebaeudeAnimationen.end())
  {
    // The entry is made even if the type has no animations, so the type graphics are asked once
    // per building and not in each frame. The key is the building's address, which is why
    // wennGebaeudeWirdZerstoert() must remove it: a later building at the same address would
    // otherwise get the old chains.
    eintrag = mGebaeudeAnimationen.emplace(gebaeude, std::list<std::unique_ptr<CGebaeudeAnimationsKette>>()).first;
    for (auto & [animation, aufsteller] : getTypGrafik(gebaeude->getGebaeudeTyp()).getAnimationsAufsteller())
      eintrag->second.push_back(std::make_unique<CGebaeudeAnimationsKette>(aufsteller, animation, gebaeude));
  }
  // The border fields that the map section adds beyond the screen are outside the hearing range:
  // the columns are cut by the column border, the rows by the row border.
  const CRechteck hoerbereich =
    getMapAusschnittVerkleinert(CIntvector2D(mcAnzahlRandfelderX - 2, mcAnzahlRandfelderY - 3));
  const CKoordinate & k = gebaeude->getKoordinate();
  const bool hoerbar = hoerbereich.istIntvector2DInRechteck(CIntvector2D(k));
  for (const auto & kette : eintrag->second)
    malenAnimation(*kette, *gebaeude, p, hoerbar);
  // In a deep-sea world the noted billboards are drawn right after their building instead of at
  // the end of malen(), so they keep the order of the buildings.
  if (istTiefsee())
    malenGemerkte();
}

void CGebaeudeZeichner::malenAnimation(CGebaeudeAnimationsKette & kette, CGebaeude & gebaeude,
                                       const CFloatVektor3D & p, bool hoerbar)
{
  bool neuerSchritt = false;
  // The chain reports through neuerSchritt whether a step has begun; a frame of -1 means there is
  // nothing to draw now.
  const int frame = kette.getAnimationsPhase(neuerSchritt);
  if (frame == -1)
    return;
  IAufsteller * aufsteller = kette.getAktuellenAufsteller();
  if (aufsteller == nullptr)
    return;
  aufsteller->setAnimationsPhase(frame);
  ISpieler * besitzer = gebaeude.getBesitzer();
  if (kette.getKettenBeschreibung()->getInBesitzerFarbeEinfaerben() && besitzer != nullptr)
  {
    // The billboard is shared by all buildings of the type. Colour and render state are put back
    // after drawing, or the next building would take on this owner's colour.
    aufsteller->setFarbe(besitzer->getFarbe());
    setzeRenderZustaendeFarbigAlphaTest();
    setzeTexturUndMaleAn(*aufsteller, p);
    setzeRenderZustaendeAlphaTest();
    aufsteller->setFarbe(0xFFFFFFFFu);
  }
  else
    merkeZumMalen(aufsteller, p);
  // Only a new step may sound, since the same frame can be drawn many times in a row.
  if (hoerbar && neuerSchritt)
  {
    const auto & glieder = kette.getKettenBeschreibung()->getGlieder();
    // A negative index turns into a huge unsigned number and fails the size test below.
    const std::size_t index = static_cast<std::size_t>(kette.getAktuellenIndex());
    if (index < glieder.size())
      spieleTonDesFrames(glieder[index]->getSounds(), frame);
  }
}

void CGebaeudeZeichner::spieleTonDesFrames(const std::map<int, std::string> & sounds, int frame) const
{
  const auto eintrag = sounds.find(frame);
  if (eintrag == sounds.end() || !existiertSimulation() || !darfTonSpielen(getSimulation().getZeitInSchritten()))
    return;
  if (ISoundEngine * engine = CTonEngine::Sound())
    engine->playSound(eintrag->second);
}

// Erasing a building that was never drawn does nothing; the pointer serves only as a key and is
// not followed.
void CGebaeudeZeichner::wennGebaeudeWirdZerstoert(CGebaeude * gebaeude) { mGebaeudeAnimationen.erase(gebaeude); }
