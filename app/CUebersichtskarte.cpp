/*
 * Draws the minimap: a picture with one pixel per map field is kept up to date and copied scaled
 * into the view, with a frame above it for the visible section. Events either queue single fields
 * or ask for a full redraw, and zeigeDich carries out whichever is due. Staff markers are painted
 * into the same picture, so their fields are remembered and recoloured before the markers are
 * painted anew on the next tick. Mouse presses and zoom buttons change the game state, whose
 * events in turn move or rebuild the frame.
 */
#include "app/CUebersichtskarte.h"

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CSpion.h"

#include <algorithm>
#include <string>

namespace
{
const char * const gcUkOrdner = "grafik/uekarte/";

// The type is recognised by its name alone, so this text must match the name in the building data
// exactly.
bool ukIstFeriantenInformation(const IGebaeude & gebaeude)
{
  return gebaeude.getGebaeudeTyp().getName() == "FeriantenInformation";
}

bool ukHaeltFeriantenInformation(const CFeld & feld)
{
  // Whether the field has a building is asked first, so that getGebaeude is reached only where
  // there is one.
  return !feld.hatKeinGebaeude() && ukIstFeriantenInformation(feld.getGebaeude());
}
} // namespace

CUebersichtskarte::CUebersichtskarte(const CRechteck & rechteck) : CTView(CViewRechteck(rechteck))
{
  CMap * map = getMapConst();
  mpKarte = &getGrafikEngine()->produziereGrafikObjektRGB(map->getAnzahlSpalten() + 1, map->getAnzahlZeilen() + 1, 0,
                                                         false);
  mpKarte->clear();
  // Map fields per view pixel: a picture 100 wide in a view 200 wide gives 0.5. Multiplying turns
  // view pixels into fields, dividing turns fields into view pixels. The frame is sized with it,
  // so it must be set before erstelleAusschnittsRahmen.
  mSkalierung = CFloatVektor2D(mpKarte->getGroesse()).ElementweiseDividieren(CFloatVektor2D(getGroesse()));
  erstelleAusschnittsRahmen();
  ladeGrafiken();
  anmeldenAnEreignisse();
}

CUebersichtskarte::~CUebersichtskarte()
{
  // The event sources hold bare pointers to the handlers, so these are signed off before the
  // members are destroyed.
  abmeldenVonEreignissen();
  entferneAusschnittsRahmen();
}

// Fills the lists so that an index is the value looked up later: road kind, player number or
// ground kind. The lists for owners and ground are appended to, so a second call would double
// them.
void CUebersichtskarte::ladeGrafiken()
{
  IGrafik * grafik = getGrafikEngine();
  auto lade = [grafik](const std::string & name) {
    return &grafik->produziereGrafikObjektAusDatei(CDateiName(gcUkOrdner + name), 0, false, nullptr);
  };
  // Entry 0 stays null, as road kind 0 means no road; faerbeFeld looks in this list only for kinds
  // above 0.
  mVerkehrssystemGrafiken.assign(mcSA_Anzahl, nullptr);
  for (unsigned int k = 1; k < mcSA_Anzahl; ++k)
    mVerkehrssystemGrafiken[k] = lade("verkehrssystem_" + Int2String(static_cast<int>(k)) + ".png");
  mpSelektierteAngestellteGrafik = lade("selektierte_angestellte.png");
  mpEigeneAngestellteGrafik = lade("eigene_angestellte.png");
  for (int i = 0; i < mcMaximaleSpielerAnzahl; ++i)
    mBesitzerGrafiken.push_back(lade("besitzer" + Int2String(i) + ".png"));
  mpAbdunklungGrafik = lade("abdunklung.png");
  for (unsigned int k = 0; k < mcUA_Anzahl; ++k)
    mUntergrundGrafiken.push_back(lade("untergrund" + Int2String(static_cast<int>(k)) + ".png"));
  mpGebaeudeGrafik = lade("gebaeude.png");
}

// Each handler is created before its bare pointer is handed out. Simulation and game state must
// both exist here, as neither is asked for first; abmeldenVonEreignissen does ask, since either
// may go before this view.
void CUebersichtskarte::anmeldenAnEreignisse()
{
  using T = CUebersichtskarte;
  mpTaktBehandler = std::make_unique<CEreignisBehandler0<T>>(this, &T::wennAktualisierungsTakt);
  anmeldenAnTakt(mpTaktBehandler.get(), static_cast<std::uint32_t>(mcAktualisierungsTakt), 0);
  ISimulationExtern & simulation = getSimulation();
  mpFelderBehandler =
    std::make_unique<CEreignisBehandler1<T, const ISimulationExtern::TMapVeraenderungen &>>(this, &T::wennMapVeraenderung);
  simulation.anmeldenAnEreignisAenderungFelder(mpFelderBehandler.get());
  mpTotalBehandler = std::make_unique<CEreignisBehandler0<T>>(this, &T::wennMapTotalVeraendert);
  simulation.anmeldenAnEreignisAenderungTotal(mpTotalBehandler.get());
  mpGeladenBehandler = std::make_unique<CEreignisBehandler0<T>>(this, &T::wennSpielstandGeladen);
  simulation.anmeldenAnEreignisSimulationNeuGeladen(mpGeladenBehandler.get());
  mpAuslastungBehandler = std::make_unique<CEreignisBehandler1<T, const IGebaeude &>>(this, &T::wennAuslastungGeaendert);
  simulation.anmeldenAnEreignisAuslastungVeraendert(mpAuslastungBehandler.get());
  mpRecycleBehandler = std::make_unique<CEreignisBehandler1<T, IGebaeude &>>(this, &T::wennGebaeudeWirdRecycled);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpRecycleBehandler.get());
  CSpielZustand & zustand = getSpielZustand();
  mpPositionBehandler =
    std::make_unique<CEreignisBehandler1<T, const CIntvector2D &>>(this, &T::wennSpielAnsichtsPositionGeaendert);
  zustand.anmeldenAnEreignisAenderungSpielAnsichtsPosition(mpPositionBehandler.get());
  mpZoomBehandler = std::make_unique<CEreignisBehandler2<T, float, float>>(this, &T::wennZoomFaktorGeaendert);
  zustand.anmeldenAnEreignisAenderungZoomFaktor(mpZoomBehandler.get());
  mpModusBehandler = std::make_unique<CEreignisBehandler2<T, const CSpielMenueModus *, const CSpielMenueModus *>>(
    this, &T::wennSpielMenueModusGeaendert);
  zustand.getSpielMenueModus()->getEreignisAenderung().anmelden(mpModusBehandler.get());
}

// Signs off each handler before destroying it, so that no source is left with a pointer to a dead
// one. Where the simulation or the game state is already gone, its handlers are just destroyed.
// The pointers are null afterwards, so a second call does nothing.
void CUebersichtskarte::abmeldenVonEreignissen()
{
  if (mpTaktBehandler)
    abmeldenVonTakt(mpTaktBehandler.get(), static_cast<std::uint32_t>(mcAktualisierungsTakt));
  mpTaktBehandler.reset();
  if (mpRecycleBehandler)
    CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpRecycleBehandler.get());
  mpRecycleBehandler.reset();
  if (existiertSpielZustand() && mpModusBehandler)
    getSpielZustand().getSpielMenueModus()->getEreignisAenderung().abmelden(mpModusBehandler.get());
  mpModusBehandler.reset();
  if (existiertSimulation())
  {
    ISimulationExtern & simulation = getSimulation();
    if (mpGeladenBehandler)
      simulation.abmeldenVonEreignisSimulationNeuGeladen(mpGeladenBehandler.get());
    if (mpTotalBehandler)
      simulation.abmeldenVonEreignisAenderungTotal(mpTotalBehandler.get());
    if (mpFelderBehandler)
      simulation.abmeldenVonEreignisAenderungFelder(mpFelderBehandler.get());
    if (mpAuslastungBehandler)
      simulation.abmeldenVonEreignisAuslastungVeraendert(mpAuslastungBehandler.get());
  }
  mpGeladenBehandler.reset();
  mpTotalBehandler.reset();
  mpFelderBehandler.reset();
  mpAuslastungBehandler.reset();
  if (existiertSpielZustand())
  {
    if (mpPositionBehandler)
      getSpielZustand().abmeldenVonEreignisAenderungSpielAnsichtsPosition(mpPositionBehandler.get());
    if (mpZoomBehandler)
      getSpielZustand().abmeldenVonEreignisAenderungZoomFaktor(mpZoomBehandler.get());
  }
  mpPositionBehandler.reset();
  mpZoomBehandler.reset();
}

// ---- colouring ----

void CUebersichtskarte::faerbeFeld(const CMapIterator & feld)
{
  const CFeld & f = *feld.getElement();
  if (!f.hatKeinGebaeude())
    zeichneAufFeld(getGebaeudeGrafik(f.getGebaeude()), feld);
  else if (const unsigned int strasse = f.getStrasseConst().getStrassenArt(); strasse > 0)
    zeichneAufFeld(mVerkehrssystemGrafiken[strasse], feld);
  else
    zeichneAufFeld(mUntergrundGrafiken[f.getUntergrund()], feld);
}

IGrafikObjekt * CUebersichtskarte::getGebaeudeGrafik(const IGebaeude & gebaeude)
{
  // An information office shows whose it is, so that a player finds his own among the others': his
  // own in the colour of his own staff, another's in that player's colour, as his spies.
  ISpieler * besitzer = gebaeude.hatBesitzer() ? gebaeude.getBesitzer() : nullptr;
  if (besitzer == nullptr || !ukIstFeriantenInformation(gebaeude))
    return mpGebaeudeGrafik;
  if (existiertLokalerSpieler() && besitzer->istGleicherSpielerWie(getLokalerSpieler()))
    return mpEigeneAngestellteGrafik;
  // The number is an index into the owner pictures; one outside the list falls back to the plain
  // building picture.
  const int nummer = besitzer->getSpielerNummer();
  if (nummer < 0 || nummer >= static_cast<int>(mBesitzerGrafiken.size()))
    return mpGebaeudeGrafik;
  return mBesitzerGrafiken[static_cast<std::size_t>(nummer)];
}

// Paints a picture on the field's pixel, tinted by the field's height, and lays the darkening over
// it where the menu mode asks for it. Staff markers come through here too, so they are tinted and
// darkened like the ground.
void CUebersichtskarte::zeichneAufFeld(IGrafikObjekt * grafik, const CMapIterator & feld)
{
  const CIntvector2D pixel(feld.getAbsolutePosition());
  malenAufKarte(grafik, pixel, getHoehenFarbe(feld.getMaxHoehe()));
  if (getSpielZustand().getSpielMenueModus()->sollAbgedunkeltWerden() && sollFeldAbgedunkeltWerden(feld.getKoordinate()))
    malenAufKarte(mpAbdunklungGrafik, pixel, 0xFFFFFFFFu);
}

// Gives the tint for a height: white at 0 or below, darker with each step up.
std::uint32_t CUebersichtskarte::getHoehenFarbe(int hoehe)
{
  if (hoehe <= 0)
    return 0xFFFFFFFFu;
  // Each step takes 0x15 (21) from red, green and blue and leaves alpha alone: height 1 gives
  // 0xFFEAEAEA, height 12 gives 0xFF030303. The cap at 12 matters, as 13 steps would take 273 from
  // a channel of 255 and borrow from the next one.
  return 0xFFFFFFFFu - static_cast<std::uint32_t>(std::min(hoehe, 12)) * 0x151515u;
}

// True for fields outside the area that counts for building. For a world-specific building type in
// the safari that is the area of the national park towers, otherwise that of the local player's
// own information offices, so a local player must exist.
bool CUebersichtskarte::sollFeldAbgedunkeltWerden(const CKoordinate & feld) const
{
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  if (getSpielZustand().getAktuellerGebaeudeTyp().istWeltenSpezifisch() && welt != nullptr &&
      welt->getTyp() == UW_SafariWelt)
    return !ASpieler::istKoordinateImEinzugsgebietDerNationalParkTuerme(feld);
  return !getLokalerSpieler().istKoordinateImEinzugsgebietDerFeriantenInformationen(feld);
}

void CUebersichtskarte::malenAufKarte(IGrafikObjekt * grafik, const CIntvector2D & position, std::uint32_t farbe)
{
  // The whole picture, its top-left corner on the field's pixel.
  const CRechteck ganz(0, 0, grafik->getBreite(), grafik->getHoehe());
  getGrafikEngine()->malen(*mpKarte, *grafik, position.getX(), position.getY(), &ganz, nullptr, farbe);
}

void CUebersichtskarte::kopiereKarteInView()
{
  malenSkaliert(*mpKarte, 0.0f, 0.0f, mSkalierung.getX(), mSkalierung.getY(), 0xFFFFFFFFu);
}

// ---- redrawing ----

void CUebersichtskarte::zeigeDich()
{
  if (mTeilweiseNeuzeichnen)
  {
    // Marker fields remembered earlier stay in their list here; the next tick recolours them, so a
    // marker left behind by someone who moved lasts until then.
    while (!mVeraenderteFelder.empty())
    {
      faerbeFeld(mVeraenderteFelder.front());
      mVeraenderteFelder.pop_front();
    }
  }
  else
  {
    // Every field is recoloured, markers included: what was queued is done, and after a load it
    // may name fields of the map that was replaced.
    mVeraenderteFelder.clear();
    mAngestelltenFelder.clear();
    CMapIterator it = getMapConst()->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      faerbeFeld(it);
  }
  zeichneAngestellte();
  kopiereKarteInView();
  // Back to the full redraw as the default: only merkeFeld chooses the partial one.
  mTeilweiseNeuzeichnen = false;
}

// Marks the local player's whole staff, the selected one with a picture of his own, but of the
// other players only their spies. It only adds markers; old ones go through loescheAngestellte or
// a full redraw.
void CUebersichtskarte::zeichneAngestellte()
{
  const CLokalerSpieler & lokal = getLokalerSpieler();
  CAngestellter * selektiert = getSpielZustand().getSelektierterAngestellter();
  auto zeichne = [this](const CAngestellter & angestellter, IGrafikObjekt * grafik) {
    // Hired but not yet on the map (still on his way in, say): he stands nowhere to be marked.
    if (!angestellter.hatAufenthaltsort())
      return;
    CMapIterator it(getMapConst());
    it.setAbsolutePosition(angestellter.getFeldKoordinateRelativZurMapKorregiert());
    // Remembered so that loescheAngestellte can restore the field. Two people on one field enter
    // it twice, which only recolours it twice.
    mAngestelltenFelder.push_back(it);
    zeichneAufFeld(grafik, it);
  };
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    const CAngestelltenPool * pool = spieler->getAngestelltenPoolConst();
    if (pool == nullptr)
      continue;
    if (spieler->istGleicherSpielerWie(lokal))
    {
      for (CAngestellter * angestellter : pool->getAlleAngestellten())
        zeichne(*angestellter, angestellter == selektiert ? mpSelektierteAngestellteGrafik : mpEigeneAngestellteGrafik);
    }
    else
    {
      // Without a picture for this number the player's spies are left unmarked.
      const int nummer = spieler->getSpielerNummer();
      if (nummer < 0 || nummer >= static_cast<int>(mBesitzerGrafiken.size()))
        continue;
      for (CSpion * spion : pool->getSpione())
        zeichne(*spion, mBesitzerGrafiken[static_cast<std::size_t>(nummer)]);
    }
  }
}

// Takes the markers away by recolouring the fields under them, and leaves the list empty for the
// next zeichneAngestellte.
void CUebersichtskarte::loescheAngestellte()
{
  while (!mAngestelltenFelder.empty())
  {
    faerbeFeld(mAngestelltenFelder.front());
    mAngestelltenFelder.pop_front();
  }
}

// Queues a field for the next partial redraw. A redraw that is due while mTeilweiseNeuzeichnen is
// false is a full one, and that must not be turned back into a partial one here.
void CUebersichtskarte::merkeFeld(const CMapIterator & feld)
{
  if (getSollGezeigtWerden() && !mTeilweiseNeuzeichnen)
    return; // a full redraw is due anyway
  mVeraenderteFelder.push_back(feld);
  mTeilweiseNeuzeichnen = true;
  setSollGezeigtWerden(true);
}

// Asks for a full redraw, and overrides a partial one already due: zeigeDich then drops the queue
// instead of working through it.
void CUebersichtskarte::fordereNeuzeichnenAn()
{
  mTeilweiseNeuzeichnen = false;
  setSollGezeigtWerden(true);
}

void CUebersichtskarte::pruefeMapVeraenderung(const CMapIterator & feld)
{
  // An information office that appears changes the darkening of many fields; one that goes is heard
  // of as it is recycled (wennGebaeudeWirdRecycled): the fields as they were name a building that is
  // gone by the time the map announces the change, and are never read here.
  if (ukHaeltFeriantenInformation(feld.getFeld()))
    fordereNeuzeichnenAn();
  else
    merkeFeld(feld);
}

void CUebersichtskarte::wennGebaeudeWirdRecycled(IGebaeude & gebaeude)
{
  if (ukIstFeriantenInformation(gebaeude))
    fordereNeuzeichnenAn();
}

// ---- events ----

void CUebersichtskarte::wennAktualisierungsTakt()
{
  // The order matters: painting first would add the new markers to the list, and they would be
  // wiped at once along with the old ones. Fields queued by merkeFeld are left for zeigeDich.
  loescheAngestellte();
  zeichneAngestellte();
  kopiereKarteInView();
}

void CUebersichtskarte::wennMapVeraenderung(const ISimulationExtern::TMapVeraenderungen & veraenderungen)
{
  // A full redraw is already due and covers every change in the list. If one arises halfway
  // through the loop, merkeFeld ignores the fields that follow.
  if (getSollGezeigtWerden() && !mTeilweiseNeuzeichnen)
    return;
  for (const CMapVeraenderung & v : veraenderungen)
    pruefeMapVeraenderung(v.mIterator);
}

void CUebersichtskarte::wennMapTotalVeraendert()
{
  // Without this a partial redraw still due would make zeigeDich recolour just the queued fields,
  // although the whole map has changed.
  mTeilweiseNeuzeichnen = false;
  zeigeDich();
}

void CUebersichtskarte::wennSpielstandGeladen()
{
  mTeilweiseNeuzeichnen = false;
  zeigeDich();
}

// Queues the fields the iterator gives for this building, so they are recoloured with the next
// redraw rather than at once.
void CUebersichtskarte::wennAuslastungGeaendert(const IGebaeude & gebaeude)
{
  CBauFlaechenIterator it(getMapConst(), gebaeude);
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    merkeFeld(it);
}

void CUebersichtskarte::wennSpielMenueModusGeaendert(const CSpielMenueModus * alt, const CSpielMenueModus * neu)
{
  if (alt == nullptr || neu == nullptr)
    return;
  // The darkening goes on or off for the whole map, so single fields would not do.
  if (alt->sollAbgedunkeltWerden() != neu->sollAbgedunkeltWerden())
  {
    fordereNeuzeichnenAn();
    return;
  }
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  // In the safari the darkening depends on the building type.
  if (!getSpielZustand().getAktuellerGebaeudeTyp().istNullGebaeudeTyp() && welt != nullptr &&
      welt->getTyp() == UW_SafariWelt)
    fordereNeuzeichnenAn();
}

void CUebersichtskarte::verarbeiteMausEingabe(CMausZustand * maus)
{
  // Only a press the minimap took moves the view: a drag begun on the map that crosses it stays the map's.
  if (maus == nullptr || !maus->istLinkeMausTasteGedrueckt() || maus->getViewDieEingabeHat() != static_cast<IView *>(this))
    return;
  // Runs on every call while the button is held, so the view follows the mouse. At 0.5 fields per
  // pixel a press at x = 80 centres the view on column 40.
  const CIntvector2D p = maus->getRelativeMausPosition();
  const CFloatVektor2D feld(static_cast<float>(p.getX()) * mSkalierung.getX(),
                            static_cast<float>(p.getY()) * mSkalierung.getY());
  getSpielZustand().setZentralesFeld(CKoordinate(CIntvector2D(feld)));
}

// ---- the frame of the visible section ----

void CUebersichtskarte::erstelleAusschnittsRahmen()
{
  CSpielZustand & zustand = getSpielZustand();
  const float sx = mSkalierung.getX();
  const float sy = mSkalierung.getY();
  if (mpAusschnittView == nullptr)
  {
    const CIntvector2D m = zustand.getMaximalGroesseDesMapAusschnitts();
    const CRechteck r(0, 0, static_cast<int>(static_cast<float>(m.getX()) / sx),
                      static_cast<int>(static_cast<float>(m.getY() - mcAnzahlRandfelderY + 4) / sy));
    auto * view = new CTView(CViewRechteck(r));
    fuegeZu(getGUIFabrik()->dekoriereRealARGB(view, CFloatVektor2D(1.0f, 1.0f)));
    // Neither this view nor the frame in it takes input; a press they took would fail the check in
    // verarbeiteMausEingabe, and the minimap would not react under its own frame.
    view->setWillDieEingabeHaben(false);
    mpAusschnittView = view;
  }
  if (mpAusschnittRahmen != nullptr)
    return;
  // The outer view outlives the frame, so what the previous frame left on its surface is cleared
  // first.
  mpAusschnittView->loescheZeichenflaeche();
  const CRechteck & ausschnitt = zustand.getMapAusschnitt();
  const CRechteck r(0, 0, static_cast<int>(static_cast<float>(ausschnitt.getBreite()) / sx),
                    static_cast<int>(static_cast<float>(ausschnitt.getHoehe() - mcAnzahlRandfelderY + 4) / sy));
  auto * innen = new CTView(CViewRechteck(r));
  innen->setWillDieEingabeHaben(false);
  const std::string ordner = gcUkOrdner;
  auto * rahmen = new CRahmenDekorierer(*innen, ordner + "uekarte_rahmenoben.bmp", ordner + "uekarte_rahmenlinks.bmp",
                                        ordner + "uekarte_rahmenunten.bmp", ordner + "uekarte_rahmenrechts.bmp");
  rahmen->setAlphawert(0xFFFFFFFFu);
  rahmen->setRahmenStaerke(3);
  rahmen->setWillDieEingabeHaben(false);
  mpAusschnittView->fuegeZu(rahmen);
  rahmen->fuegeZu(innen);
  mpAusschnittRahmen = rahmen;
}

void CUebersichtskarte::entferneAusschnittsRahmen()
{
  if (mpAusschnittView != nullptr && mpAusschnittRahmen != nullptr)
    mpAusschnittView->entferne(mpAusschnittRahmen);
  // Null tells erstelleAusschnittsRahmen to build a new frame; it returns early while one is set.
  mpAusschnittRahmen = nullptr;
}

// Turns the view position from map pixels into fields and then into minimap pixels. At 0.5 fields
// per pixel, column 42 gives (42 - 2) / 0.5 = 80. setzeRahmenPosition then keeps the result within
// the minimap.
void CUebersichtskarte::wennSpielAnsichtsPositionGeaendert(const CIntvector2D & position)
{
  const CKoordinate f = getMapConst()->Pixel2FeldKoordinaten(position);
  const CFloatVektor2D q(static_cast<float>(f.getSpalte() - 2) / mSkalierung.getX(),
                         static_cast<float>(f.getZeile() - 2) / mSkalierung.getY());
  setzeRahmenPosition(CIntvector2D(q));
}

// Moves the outer view but keeps the frame's own size inside the minimap, since the outer view is
// made for the largest section and may reach past the edge unseen. In a minimap 200 wide, a frame
// 60 wide asked for at x = 170 lands at 140.
void CUebersichtskarte::setzeRahmenPosition(const CIntvector2D & position)
{
  if (mpAusschnittView == nullptr || mpAusschnittRahmen == nullptr)
    return;
  int x = position.getX() <= 0 ? 0 : position.getX();
  if (x + mpAusschnittRahmen->getBreite() >= getBreite())
    x = getBreite() - mpAusschnittRahmen->getBreite();
  int y = position.getY() <= 0 ? 0 : position.getY();
  if (y + mpAusschnittRahmen->getHoehe() >= getHoehe())
    y = getHoehe() - mpAusschnittRahmen->getHoehe();
  mpAusschnittView->setPosition(CIntvector2D(x, y));
}

// The two factors are not used, as the new section is read from the game state. The old frame must
// go first, or no new one is built. The position is then set again, because the limits depend on
// the frame's size.
void CUebersichtskarte::wennZoomFaktorGeaendert(float, float)
{
  entferneAusschnittsRahmen();
  erstelleAusschnittsRahmen();
  wennSpielAnsichtsPositionGeaendert(getSpielZustand().getSpielansichtsPosition());
}

// ---- zoom buttons ----

void CUebersichtskarte::wennZoomOutKnopf(bool zustand)
{
  if (zustand)
    return;
  // Starts from the target factor, not the one currently shown, so that quick clicks add up. A
  // step past the minimum ends exactly on it.
  const float z = getSpielZustand().getZielZoomfaktor() / mcZoomFaktorSchritt;
  getSpielZustand().setZoomfaktorSpielansicht(mcMinimalerZoomFaktor >= z ? mcMinimalerZoomFaktor : z);
}

void CUebersichtskarte::wennZoomInKnopf(bool zustand)
{
  if (zustand)
    return;
  // The mirror of wennZoomOutKnopf: one step up from the target factor, held at the maximum.
  const float z = getSpielZustand().getZielZoomfaktor() * mcZoomFaktorSchritt;
  getSpielZustand().setZoomfaktorSpielansicht(mcMaximalerZoomFaktor < z ? mcMaximalerZoomFaktor : z);
}
