/*
 * Keeps the positions of footpath and lock billboards, sorted by kind of piece and water level,
 * and draws them. The event handlers only raise one flag; the next malen sees it, refills the
 * holders from the whole map, derives the visible positions and then draws. The flag starts out
 * raised, so the first frame fills the holders. The base constructor subscribes while the holders
 * are still null, and the derived constructors make them afterwards from the texture set, which is
 * why the loops over the holders test for null.
 */
#include "gui/drawing/ATiefseeAufstellerGruppe.h"

#include "foundation/CFloatVektor3D.h"
#include "foundation/CLog.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAufstellerMitPositionen.h"
#include "gui/drawing/CStrassenTexturVerwaltung.h"
#include "gui/drawing/CTiefseeTexturSatz.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapPosition.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/CWasserstandsVerwaltung.h"
#include "simulation/paths/CStrasse.h"

#include <string>

// The sources are given bare pointers to the handlers, so the handlers live as members and the
// destructor passes the same pointers to unsubscribe.
ATiefseeAufstellerGruppe::ATiefseeAufstellerGruppe()
{
  mpFelderBehandler = std::make_unique<
    CEreignisBehandler1<ATiefseeAufstellerGruppe, const ISimulationExtern::TMapVeraenderungen &>>(
    this, &ATiefseeAufstellerGruppe::wennAenderungFelder);
  // Field changes are reported by the simulation object, so this subscription needs one. The lock
  // and water level events are static and are subscribed to in either case.
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisAenderungFelder(mpFelderBehandler.get());
  mpSchleusenBehandler = std::make_unique<CEreignisBehandler1<ATiefseeAufstellerGruppe, CSchleuse *>>(
    this, &ATiefseeAufstellerGruppe::wennSchleuseErstellt);
  CSchleuse::anmeldenAnEreignisSchleuseErstellt(mpSchleusenBehandler.get());
  mpWasserstandBehandler = std::make_unique<CEreignisBehandler1<ATiefseeAufstellerGruppe, const CKoordinate &>>(
    this, &ATiefseeAufstellerGruppe::wennAenderungWasserstand);
  CWasserstandsVerwaltung::anmeldenAnAenderungWasserstand(mpWasserstandBehandler.get());
}

// Unsubscribes while the handlers still exist; the members are destroyed only after this body, and
// a source must not keep a pointer to a dead handler.
ATiefseeAufstellerGruppe::~ATiefseeAufstellerGruppe()
{
  CWasserstandsVerwaltung::abmeldenVonAenderungWasserstand(mpWasserstandBehandler.get());
  CSchleuse::abmeldenVonEreignisSchleuseErstellt(mpSchleusenBehandler.get());
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisAenderungFelder(mpFelderBehandler.get());
}

// A missing registry gives null just like a missing set, so the derived constructors have a single
// case to handle.
CTiefseeTexturSatz * ATiefseeAufstellerGruppe::getTiefseeTextur()
{
  CStrassenTexturVerwaltung * verwaltung = getCursorWaehler();
  return verwaltung != nullptr ? verwaltung->getTiefseeTextur() : nullptr;
}

// Calls one parameterless method on each existing holder. The member pointer lets both clearing
// methods share this walk.
void ATiefseeAufstellerGruppe::fuerAlleHalter(void (CAufstellerMitPositionen::*was)())
{
  for (int i = 0; i < mcAnzahlWasserStaende; ++i)
    for (THalter * halter : {&mpWegLURO, &mpWegLORU, &mpSchleuse})
      if (CAufstellerMitPositionen * h = (*halter)[static_cast<std::size_t>(i)].get())
        (h->*was)();
}

void ATiefseeAufstellerGruppe::leereGesamtListen() { fuerAlleHalter(&CAufstellerMitPositionen::entferneAllePositionen); }

void ATiefseeAufstellerGruppe::leereTeilListen() { fuerAlleHalter(&CAufstellerMitPositionen::leereSichtbarePositionen); }

// Has a walk of its own because fuerAlleHalter cannot pass the map section on. It works on the
// positions already in the holders, so these must be filled first.
void ATiefseeAufstellerGruppe::berechneTeilListen()
{
  const CRechteck & ausschnitt = getMapAusschnitt();
  for (int i = 0; i < mcAnzahlWasserStaende; ++i)
    for (THalter * halter : {&mpWegLURO, &mpWegLORU, &mpSchleuse})
      if (CAufstellerMitPositionen * h = (*halter)[static_cast<std::size_t>(i)].get())
        h->berechneSichtbarePositionen(ausschnitt);
}

// Files each footpath field into at most one holder. It only adds: without leereGesamtListen
// before it, fields that are no longer footpaths would keep their billboards.
void ATiefseeAufstellerGruppe::berechneGesamtListen()
{
  CMap * map = existiertSimulation() ? getMapConst() : nullptr;
  if (map == nullptr)
    return;
  // Without a lock registry the footpath fields are sorted by their piece alone.
  const bool mitSchleusen = existiertSchleusenVerwaltung();
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const CStrasse & strasse = it.getElement()->getStrasseConst();
    if (!strasse.istVonStrassenArt(mcSA_Fussweg))
      continue;
    const int w = strasse.getWasserStand();
    if (w < 0 || w >= mcAnzahlWasserStaende)
    {
      // The holders exist for levels 0 to 5 only; a level beyond is a broken record, not an index.
      CLog::fehler("Wasserstand " + std::to_string(w) + " auf Feld " + std::to_string(it.getAbsoluteSpalte()) + "," +
                   std::to_string(it.getAbsoluteZeile()) + " ausserhalb 0 bis 5; kein Aufsteller");
      continue;
    }
    // From here on the level is 0 to 5, so the unchecked holder indices stay in range.
    const std::size_t stufe = static_cast<std::size_t>(w);
    // A lock outranks the piece. A lock field at level 2 goes to mpSchleuse[2] even if its piece
    // is a junction, which the switch below would drop.
    if (mitSchleusen && getSchleusenVerwaltung().hatSchleuse(it.getKoordinate()))
    {
      fuegePositionHinzu(mpSchleuse[stufe].get(), it);
      continue;
    }
    // A piece with one connection joins the axis it lies on: LU or RO alone go with LURO, LO or RU
    // alone with LORU. A piece without connection has no axis and is filed with LURO.
    switch (strasse.getStrassenStueck(mcSA_Fussweg))
    {
    case mcSS_KeineVerbindung:
    case mcSS_LU:
    case mcSS_RO:
    case mcSS_LURO:
      fuegePositionHinzu(mpWegLURO[stufe].get(), it);
      break;
    case mcSS_LO:
    case mcSS_RU:
    case mcSS_LORU:
      fuegePositionHinzu(mpWegLORU[stufe].get(), it);
      break;
    default:
      break; // curves, junctions and crossings have no billboard
    }
  }
}

// Example: column 3, row 2 gives x = (3 - 1) * 75 = 150 and y = 2 * 75 = 150; z is the highest
// corner's step count times mcRealeHoehenStufe. A null target is ignored, so callers need not test
// the holder.
void ATiefseeAufstellerGruppe::fuegePositionHinzu(CAufstellerMitPositionen * ziel, const CMapIterator & it)
{
  if (ziel == nullptr)
    return;
  CMapPosition position;
  position.setKoordinate(it.getKoordinate());
  position.setAbsolutePosition(CFloatVektor3D((static_cast<float>(it.getAbsoluteSpalte()) - 1.0f) * 75.0f,
                                              static_cast<float>(it.getAbsoluteZeile()) * 75.0f,
                                              static_cast<float>(it.getMaxHoehe()) * mcRealeHoehenStufe));
  ziel->setzePosition(position);
}

// The whole-map positions come first, as the visible ones are taken from them. The flag is lowered
// last; until an event raises it again, further calls return at once.
void ATiefseeAufstellerGruppe::aktualisiereWennNoetig()
{
  if (!mNeuBerechnen)
    return;
  leereGesamtListen();
  berechneGesamtListen();
  leereTeilListen();
  initialisiereTeilListen();
  berechneTeilListen();
  mNeuBerechnen = false;
}

// Updating first lets a change reported since the last frame show in this one. Drawing goes by
// rising water level, and within a level LURO, LORU, then locks.
void ATiefseeAufstellerGruppe::malen()
{
  aktualisiereWennNoetig();
  setzeRenderZustaendeAlphaTest();
  for (int i = 0; i < mcAnzahlWasserStaende; ++i)
    for (THalter * halter : {&mpWegLURO, &mpWegLORU, &mpSchleuse})
      if (const CAufstellerMitPositionen * h = (*halter)[static_cast<std::size_t>(i)].get())
        malenAnPositionen(*h);
}

// Compares the record from before the change with what the map holds now. A footpath that appears,
// vanishes or gets another piece counts: LU becoming LURO asks for a rebuild although the holder
// stays the same, while a change to another road kind alone does not.
void ATiefseeAufstellerGruppe::wennAenderungFelder(const ISimulationExtern::TMapVeraenderungen & veraenderungen)
{
  // Once a rebuild is due no further change can add to it, so the comparison is saved.
  if (mNeuBerechnen)
    return;
  for (const CMapVeraenderung & v : veraenderungen)
  {
    const CStrasse & vorher = v.mFeldVorher.getStrasseConst();
    const CStrasse & jetzt = v.mIterator.getElement()->getStrasseConst();
    const bool warWeg = vorher.istVonStrassenArt(mcSA_Fussweg);
    const bool istWeg = jetzt.istVonStrassenArt(mcSA_Fussweg);
    if (warWeg != istWeg ||
        (warWeg && vorher.getStrassenStueck(mcSA_Fussweg) != jetzt.getStrassenStueck(mcSA_Fussweg)))
    {
      mNeuBerechnen = true;
      return;
    }
  }
}

// A new lock moves a footpath field to another holder without its piece having to change, so the
// comparison in wennAenderungFelder would not notice it.
void ATiefseeAufstellerGruppe::wennSchleuseErstellt(CSchleuse *) { mNeuBerechnen = true; }

// The field is not needed, because the rebuild covers the whole map. A new level means another
// index in the holder arrays.
void ATiefseeAufstellerGruppe::wennAenderungWasserstand(const CKoordinate &) { mNeuBerechnen = true; }

// A cut-out 100 rows high gives 100 - 44 = 56. A missing picture counts as height 0 and gives -44,
// so null may be passed.
float ATiefseeAufstellerGruppe::bodenLinie(const IGrafikObjekt * bild)
{
  // The height of the cut-out itself: the file's picture holds all pieces of the set.
  return bild != nullptr ? static_cast<float>(bild->getOriginalAusschnitt().getHoehe()) - 44.0f : -44.0f;
}

// Storing the new holder destroys one that already stood at this level. stufe must be 0 to 5,
// since the array access is unchecked. Picture and reference point are in place when
// berechneKnoten runs.
void ATiefseeAufstellerGruppe::setzeHalter(THalter & halter, int stufe, int art, IGrafikObjekt * bild,
                                           float bodenLinie, float zVersatz)
{
  auto h = std::make_unique<CAufstellerMitPositionen>(art);
  h->setGrafik(bild);
  h->setReferenzPunkt(CFloatVektor2D(0.0f, bodenLinie));
  h->berechneKnoten(zVersatz);
  halter[static_cast<std::size_t>(stufe)] = std::move(h);
}

// Makes the holders once; later rebuilds only exchange their positions. Without a texture set the
// holders still exist, each with a null picture and the ground line -44.
CTiefseeAufstellerGruppeEins::CTiefseeAufstellerGruppeEins()
{
  const CTiefseeTexturSatz * satz = getTiefseeTextur();
  for (int i = 0; i < mcAnzahlWasserStaende; ++i)
  {
    IGrafikObjekt * weg = satz != nullptr ? satz->getWegLUROHinten(i) : nullptr;
    IGrafikObjekt * quer = satz != nullptr ? satz->getWegLORUHinten(i) : nullptr;
    IGrafikObjekt * schleuse = satz != nullptr ? satz->getSchleuseHinten(i) : nullptr;
    setzeHalter(mpWegLURO, i, mcAufstellerArtMitFeldBodenUndRueckwaenden, weg, bodenLinie(weg), 0.5f);
    setzeHalter(mpWegLORU, i, mcAufstellerArtMitFeldBodenUndRueckwaenden, quer, bodenLinie(quer), 1.0f);
    setzeHalter(mpSchleuse, i, mcAufstellerArtMitFeldBodenUndRueckwaenden, schleuse, bodenLinie(schleuse), 1.0f);
  }
}

CTiefseeAufstellerGruppeZwei::CTiefseeAufstellerGruppeZwei()
{
  const CTiefseeTexturSatz * satz = getTiefseeTextur();
  for (int i = 0; i < mcAnzahlWasserStaende; ++i)
  {
    // The getters below need a set. Without one, the three holders of this level are made without
    // a picture, so the arrays are complete here too.
    if (satz == nullptr)
    {
      for (THalter * halter : {&mpWegLURO, &mpWegLORU, &mpSchleuse})
        setzeHalter(*halter, i, mcAufstellerArtOhneFeldBodenMitVorderwaenden, nullptr, bodenLinie(nullptr), 1.0f);
      continue;
    }
    // A front wall stands on the ground line of its rear part, so both halves meet.
    setzeHalter(mpWegLURO, i, mcAufstellerArtOhneFeldBodenMitVorderwaenden, satz->getWegLUROVorne(i),
                bodenLinie(satz->getWegLUROHinten(i)), 1.0f);
    setzeHalter(mpWegLORU, i, mcAufstellerArtOhneFeldBodenMitVorderwaenden, satz->getWegLORUVorne(i),
                bodenLinie(satz->getWegLORUHinten(i)), 1.0f);
    setzeHalter(mpSchleuse, i, mcAufstellerArtOhneFeldBodenMitVorderwaenden, satz->getSchleuseVorne(i),
                bodenLinie(satz->getSchleuseVorne(i)), 1.0f);
  }
}
