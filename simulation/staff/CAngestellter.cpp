/*
 * Keeps an employee registered under an identity, bound to an employer, and walking on the staff
 * footpath graph. Construction registers him and subscribes him to water-level changes;
 * destruction announces itself, then undoes these ties and gives back the edges borrowed from the
 * graph. Arrivals run through wennAngekommen, which chooses between lying out of action, fleeing
 * and ordinary movement. Dismissal cuts the employer first and then sends him to the sink. The
 * registry and the events are static and shared by all employees, and the save record is read in
 * the exact field order in which it is written.
 */
#include "simulation/staff/CAngestellter.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CUText.h"
#include "foundation/LeseRegel.h"
#include "foundation/TVerweisLeser.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandVerweise.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CWasserstandsVerwaltung.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <algorithm>
#include <istream>
#include <limits>
#include <ostream>
#include <vector>

CAngestellter::CAngestellter(const CAngestellterTyp & typ) : CMobil(typ), mpAngestelltenTyp(&typ)
{
  // Without a path system (a command checked on its own) the employee has no graph to walk.
  if (existiertWegeSystem())
    setWegeGraph(getWegeSystem().getWegeGraphAngestellte());
  mName = CText("einer von den " + typ.getName());
  meldeAn();
  meldeAnWasserstand();
}

// The base constructor consumes the mobile record, so leseAngestellten starts at the identity.
// Registration waits until that identity has been read; inside leseAngestellten the object is not
// yet in the registry, and the entry is made once, here.
CAngestellter::CAngestellter(std::istream & ein) : CMobil(ein)
{
  mName = CText("nicht geladener Name");
  leseAngestellten(ein);
  meldeAn();
  meldeAnWasserstand();
}

// The fleeing flag, the just-finished flag, the out-of-action end and the out-of-action edge are
// not taken over and keep their defaults, so a copy of a man out of action is not out of action
// itself. The work edge is shared by reference only; mIstKopie keeps the destructor from giving it
// back.
CAngestellter::CAngestellter(const CAngestellter & anderer)
  : CMobil(anderer), KAngestellte(), mName(anderer.mName), mpArbeitgeber(anderer.mpArbeitgeber),
    mpAngestelltenTyp(anderer.mpAngestelltenTyp), mAngestelltenID(anderer.mAngestelltenID),
    mAktionsText(anderer.mAktionsText), mAktionsBildDateiName(anderer.mAktionsBildDateiName),
    mArbeitsKante(anderer.mArbeitsKante), mIstKopie(true)
{
  mIstArbeitend = anderer.mIstArbeitend;
}

CAngestellter::~CAngestellter()
{
  // The water-level manager was handed a raw pointer to the connection, so it must be unsubscribed
  // before the object is freed. Copies hold no connection and skip this.
  if (mpWasserstandVerbindung)
    CWasserstandsVerwaltung::abmeldenVonAenderungWasserstand(mpWasserstandVerbindung.get());
  mpWasserstandVerbindung.reset();
  // Fired while the employer, the edges and the registry entry are still in place, so listeners
  // can still ask for them. Copies fire it too.
  zerstoertSich().feuern(this);
  if (mIstKopie)
  {
    // The work edge and the pool place are the original's.
    alleAngestellten().entferne(mAngestelltenID, this);
    return;
  }
  // Comes after zerstoertSich because it clears the employer, and with one set it also fires
  // arbeitgeberWechselt with null.
  entferneAusPool();
  // A game's teardown has unbound both loops already (CWegeSystem::loeseVerknuepfungen); their
  // graph frees them.
  deleteArbeitsKante();
  if (mAusserGefechtKante.get() != nullptr && getWegeGraph() != nullptr)
  {
    // He has to be off the loop before the graph takes it back, or a recycled edge would still
    // count him as standing on it.
    if (hatWegeKante() && &getWegeKante() == mAusserGefechtKante.get())
      getWegeKante().wirdVerlassenVonMobil(*this);
    getWegeGraph()->recycleArbeitsKante(*mAusserGefechtKante);
  }
  alleAngestellten().entferne(mAngestelltenID, this);
}

// On a duplicate identity the older employee keeps the entry. The new one lives on, but
// getAngestellter does not find him.
void CAngestellter::meldeAn()
{
  if (!alleAngestellten().fuegeHinzu(mAngestelltenID, this))
    CLog::fehler("Angestellter " + mAngestelltenID.getText() + " gibt es schon; der neue bleibt ohne Eintrag");
}

void CAngestellter::meldeAnWasserstand()
{
  mpWasserstandVerbindung = std::make_unique<CEreignisBehandler1<CAngestellter, const CKoordinate &>>(
    this, &CAngestellter::wennAenderungWasserstand);
  CWasserstandsVerwaltung::anmeldenAnAenderungWasserstand(mpWasserstandVerbindung.get());
}

void CAngestellter::wennAenderungWasserstand(const CKoordinate & feld)
{
  // Spies ignore the water. The location is tested before the field comparison because an employee
  // may have none.
  if (!istSpion() && hatAufenthaltsort() && istAufKoordinate(feld))
  {
    // A builder who turns back from his site for the water is no builder who lost his way: say so.
    CLog::info(getTypNamen() + " " + mAngestelltenID.getText() + " steht bei " + std::to_string(feld.getSpalte()) +
               "," + std::to_string(feld.getZeile()) + " im Wasser und geht zum Buero");
    geheZurNaechstenEigenenTIOderWerdeEntlassen();
  }
}

// A function-local static is created on first use, so employees and listeners can register without
// depending on the initialization order of the source files. The event accessors below work the
// same way; being shared, they pass the employee along so that a listener can tell whom it
// concerns.
TIDMap<CAngestellter> & CAngestellter::alleAngestellten()
{
  static TIDMap<CAngestellter> alle;
  return alle;
}

// Returned by reference so that setFabrik can write through it. It starts as null and getFabrik
// dereferences it, so setFabrik has to run first.
IFabrik *& CAngestellter::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CEreignis2<CAngestellter *, ISpieler *> & CAngestellter::arbeitgeberWechselt()
{
  static CEreignis2<CAngestellter *, ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<CAngestellter *> & CAngestellter::zerstoertSich()
{
  static CEreignis1<CAngestellter *> ereignis;
  return ereignis;
}

CEreignis1<CAngestellter *> & CAngestellter::aenderungZustand()
{
  static CEreignis1<CAngestellter *> ereignis;
  return ereignis;
}

CEreignis1<CAngestellter *> & CAngestellter::faengtAnZuWarten()
{
  static CEreignis1<CAngestellter *> ereignis;
  return ereignis;
}

CEreignis2<CAngestellter *, int> & CAngestellter::fortschritt()
{
  static CEreignis2<CAngestellter *, int> ereignis;
  return ereignis;
}

CEreignis2<const CAngestellter &, std::uint32_t> & CAngestellter::geldAusgabe()
{
  static CEreignis2<const CAngestellter &, std::uint32_t> ereignis;
  return ereignis;
}

const std::string & CAngestellter::getTypNamen() const
{
  // The method returns a reference, so the empty name for a missing type must outlive the call.
  static const std::string keinTyp;
  return mpAngestelltenTyp != nullptr ? mpAngestelltenTyp->getName() : keinTyp;
}

// The identity plays no part: two new employees of one type both carry the default name and
// compare equal. Compare getAngestelltenID to tell persons apart.
bool CAngestellter::operator==(const CAngestellter & anderer) const
{
  return getName() == anderer.getName() && getTypNamen() == anderer.getTypNamen();
}

CFloatVektor2D CAngestellter::getAbsolutePixelKoordinate() const
{
  return getTatsaechlichenAufenthaltsort().getAbsolutePixelKoordinate();
}

void CAngestellter::serialisiereNach(std::ostream & aus) const { aus << CProdukt::getID(); }

CAngestellter * CAngestellter::getAngestellter(const CID & id) { return alleAngestellten().finde(id); }

CAngestellter * CAngestellter::getAngestellter(const CKoordinate & feld)
{
  for (const auto & [id, angestellter] : alleAngestellten())
    if (angestellter->hatAufenthaltsort() && angestellter->istAufKoordinate(feld))
      return angestellter;
  return nullptr;
}

void CAngestellter::setArbeitgeber(ISpieler * arbeitgeber)
{
  if (arbeitgeber == mpArbeitgeber)
    return;
  // Set before the event, so listeners already see the new employer. The pool is not touched here;
  // entferneAusPool takes care of leaving it.
  mpArbeitgeber = arbeitgeber;
  arbeitgeberWechselt().feuern(this, arbeitgeber);
}

bool CAngestellter::istAusserGefechtGesetzt() const
{
  // The end step is exclusive. Put out of action at step 100 for 50 steps, mAusserGefechtBis is
  // 150: he is out at step 149 and back at step 150. A duration of 0 gives 100, and 100 < 100
  // already fails.
  return existiertSimulation() && getZeitInSchritten() < mAusserGefechtBis;
}

void CAngestellter::setzeAusserGefecht(std::uint32_t dauer)
{
  mAusserGefechtBis = (existiertSimulation() ? getZeitInSchritten() : 0) + dauer;
}

std::uint32_t CAngestellter::getVerbleibendeAusserGefechtZeit() const
{
  // The test keeps the unsigned subtraction from wrapping once the end has passed: with an end of
  // 150, step 120 leaves 30 and step 160 gives 0.
  return istAusserGefechtGesetzt() ? mAusserGefechtBis - getZeitInSchritten() : 0;
}

void CAngestellter::wartenBeginnen()
{
  // The base goes first, so listeners meet an employee who is already waiting.
  CMobil::wartenBeginnen();
  faengtAnZuWarten().feuern(this);
}

const CAussehen & CAngestellter::getKfzAussehen() const
{
  return mpAngestelltenTyp != nullptr ? mpAngestelltenTyp->getKfzAussehen() : CMobil::getKfzAussehen();
}

void CAngestellter::teleportiereZumFlughafen() { CMobil::teleportiereZumFlughafen(); }

void CAngestellter::setZiel(const IGebaeude & gebaeude) { CMobil::setZiel(gebaeude); }

void CAngestellter::setZiel(const CWegeKnoten & knoten) { CMobil::setZiel(knoten); }

void CAngestellter::setZiel(const CKoordinate & feld)
{
  // Only field targets are refused while out of action. The overloads for buildings and nodes pass
  // through, so the walk to an office or to the sink can still be ordered.
  if (!istAusserGefechtGesetzt())
    CMobil::setZiel(feld);
}

// The order of the tests matters. Out of action comes first and keeps him on the loop, and the
// base arrival handling is skipped. A fleeing man short of his goal moves on normally; at the goal
// he goes out of action. Anyone else first gives back a leftover loop and then arrives as usual.
void CAngestellter::wennAngekommen()
{
  if (istAusserGefechtGesetzt())
  {
    if (istWartend())
      wartenBeenden();
    geheAufAusserGefechtKante();
    return;
  }
  if (mIstFluechtend && !istAmZiel())
  {
    CMobil::wennAngekommen();
    return;
  }
  if (mIstFluechtend)
  {
    // Sets the end step before he enters the loop, so later arrivals take the first branch until
    // the time is up.
    setzeAusserGefecht(static_cast<std::uint32_t>(mcDauerAuswirkungAuschalten));
    if (istWartend())
      wartenBeenden();
    geheAufAusserGefechtKante();
    return;
  }
  // The loop is given back at the first ordinary arrival after the time has run out, not at the
  // moment it runs out.
  if (mAusserGefechtKante.get() != nullptr)
    verlasseAusserGefechtKante();
  CMobil::wennAngekommen();
}

void CAngestellter::geheAufAusserGefechtKante()
{
  if (getWegeGraph() == nullptr || !hatAufenthaltsort())
    return;
  // The loop is made once, at the place where he stands, and reused by later calls until
  // verlasseAusserGefechtKante returns it.
  if (mAusserGefechtKante.get() == nullptr)
    mAusserGefechtKante = &getWegeGraph()->erstelleArbeitsKante(getTatsaechlichenAufenthaltsort(), "FAusserGefecht");
  // From a temporary node he first goes back to his original place. Otherwise the next step would
  // remember the temporary node as the place to return to.
  if (befindetSichAufTemporaerenKnoten())
    geheAufUrspruenglichenAufenthaltsOrt();
  merkeUrpsruenglichenAufenthaltsort();
  geheAuf(*mAusserGefechtKante);
}

void CAngestellter::verlasseAusserGefechtKante()
{
  // The plain pointer is kept because the member is cleared before the edge is recycled. The
  // sequence is: return to the remembered place, leave the edge, drop the reference, give the edge
  // back.
  CWegeKante * kante = mAusserGefechtKante.get();
  if (kante == nullptr)
    return;
  geheAufUrspruenglichenAufenthaltsOrt();
  if (hatWegeKante() && &getWegeKante() == kante)
    verlasseKante();
  mAusserGefechtKante = static_cast<CWegeKante *>(nullptr);
  if (getWegeGraph() != nullptr)
    getWegeGraph()->recycleArbeitsKante(*kante);
}

// Only replaces the reference. A loop already held is not given back, so call deleteArbeitsKante
// before setting another.
void CAngestellter::setArbeitsKante(CWegeKante * kante) { mArbeitsKante = kante; }

// Can be called repeatedly: the reference is cleared, and a second call returns at once. Unlike
// verlasseAusserGefechtKante it does not take him back to a remembered place; it only takes him
// off the edge if he is on it.
void CAngestellter::deleteArbeitsKante()
{
  CWegeKante * kante = mArbeitsKante.get();
  if (kante == nullptr)
    return;
  if (hatWegeKante() && &getWegeKante() == kante)
    verlasseKante();
  mArbeitsKante = static_cast<CWegeKante *>(nullptr);
  if (getWegeGraph() != nullptr)
    getWegeGraph()->recycleArbeitsKante(*kante);
}

void CAngestellter::machArbeitsAnimation()
{
  if (mArbeitsKante.get() != nullptr)
    geheAuf(*mArbeitsKante);
}

void CAngestellter::entferneAusPool()
{
  // Makes a second call harmless, as when a dismissed employee is destroyed later.
  if (!hatArbeitgeber())
    return;
  // A pool that is being deleted by its player is already out of reach; it removes the employee
  // itself.
  if (CAngestelltenPool * pool = mpArbeitgeber->getAngestelltenPool())
    pool->entferneAngestellten(this);
  // Comes last because the pool is reached through mpArbeitgeber.
  setArbeitgeber(nullptr);
}

IGebaeude * CAngestellter::getNaechsteEigeneTI()
{
  if (mpArbeitgeber == nullptr || !existiertSimulation() || !hatAufenthaltsort())
    return nullptr;
  return getGebaeudeFabrik().getNaechsteTIVonSpieler(*mpArbeitgeber, getFeldKoordinate());
}

void CAngestellter::geheZurNaechstenEigenenTIOderWerdeEntlassen()
{
  // No office also covers no employer, no simulation and no location, so in these cases he is
  // dismissed too. entlasse is virtual, so the kind's own version runs.
  if (IGebaeude * ti = getNaechsteEigeneTI())
    setZiel(*ti);
  else
    entlasse();
}

// The whole border is searched on the staff footpaths before the roads are looked at, so a
// footpath node on the last neighbouring field still wins over a road node on the first. The look
// is written only on success and only if the caller passed a pointer for it.
CWegeKnoten * CAngestellter::getKnotenVorGebaeude(const IGebaeude & gebaeude, const CAussehen ** aussehen)
{
  if (!existiertSimulation() || !existiertWegeSystem() || getMap() == nullptr)
    return nullptr;
  const CBauFlaeche flaeche(getMap(), gebaeude);
  auto sucheIn = [&](const IWegeGraph & graph) -> CWegeKnoten * {
    CBauFlaecheNachbarIterator feld(getMap(), flaeche);
    for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    {
      const auto * knoten = graph.getKnotenListeConst(feld.getKoordinate());
      if (knoten != nullptr && !knoten->empty())
        return knoten->front();
    }
    return nullptr;
  };
  if (CWegeKnoten * knoten = sucheIn(getWegeSystem().getWegeGraphAngestellte()))
  {
    if (aussehen != nullptr)
      *aussehen = &getMobilTyp().getAussehen();
    return knoten;
  }
  if (CWegeKnoten * knoten = sucheIn(getWegeSystem().getWegeGraphKFZ()))
  {
    if (aussehen != nullptr)
      *aussehen = &getKfzAussehen();
    return knoten;
  }
  return nullptr;
}

CWegeKnoten * CAngestellter::getKnotenVorGebaeude(const IGebaeude & gebaeude)
{
  const CAussehen * aussehen = nullptr;
  return getKnotenVorGebaeude(gebaeude, &aussehen);
}

namespace
{
const std::string cAngestelltenBildOrdner = "%Ingamemenue%";
// Saved with this mark before it, so it is never taken for a key of the picture folder.
const char cAngestelltenBildTypMarke = '=';

// Plain ASCII ranges make the answer independent of the locale. As '%' is not allowed, a name with
// the folder prefix never passes, and schreibeAngestellten relies on that to tell the two forms
// apart.
bool istGebaeudeTypBildName(const std::string & name)
{
  if (name.empty())
    return false;
  for (const char zeichen : name)
    if (!((zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= '0' && zeichen <= '9') ||
          zeichen == '_'))
      return false;
  return true;
}
} // namespace

bool CAngestellter::istZulaessigerBildSchluessel(const std::string & schluessel)
{
  if (schluessel.empty() || schluessel.front() == '/')
    return false;
  for (const char zeichen : schluessel)
  {
    // Blanks are left out because the save reads the key as one word, and '=' because it marks a
    // type name there.
    const bool erlaubt = (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z') ||
                         (zeichen >= '0' && zeichen <= '9') || zeichen == '_' || zeichen == '-' || zeichen == '.' ||
                         zeichen == '/';
    if (!erlaubt)
      return false;
  }
  std::size_t anfang = 0;
  // The comparison includes the size so that a trailing slash is caught. For "a/" the first part
  // is "a" and the start moves to 2, equal to the size; the next part is empty and the key is
  // refused. For "a" the start moves to 2, past the size of 1, and the loop ends. "ui/../x" fails
  // at its second part.
  while (anfang <= schluessel.size())
  {
    const std::size_t ende = std::min(schluessel.find('/', anfang), schluessel.size());
    const std::string teil = schluessel.substr(anfang, ende - anfang);
    if (teil.empty() || teil == "." || teil == "..")
      return false;
    anfang = ende + 1;
  }
  return true;
}

void CAngestellter::setAktionsBildDateiName(const CText & name)
{
  const std::string & text = name.getText();
  if (text.empty())
  {
    mAktionsBildDateiName = CText("");
    return;
  }
  // The prefix test comes first, so substr never starts beyond the end of the text.
  // "%Ingamemenue%bau/kran.png" is judged by its key "bau/kran.png".
  if ((text.rfind(cAngestelltenBildOrdner, 0) == 0 &&
       istZulaessigerBildSchluessel(text.substr(cAngestelltenBildOrdner.size()))) ||
      istGebaeudeTypBildName(text))
  {
    mAktionsBildDateiName = name;
    return;
  }
  CLog::fehler("Angestellter " + mAngestelltenID.getText() + ": Aktionsbild \"" + text +
               "\" liegt nicht im Ingamemenue-Ordner; kein Bild");
  // A refused name also clears the picture shown before. The member is thus empty, a type name or
  // the prefix with a valid key.
  mAktionsBildDateiName = CText("");
}

void CAngestellter::geheZurSenke()
{
  // Without a sink he keeps his present target.
  if (const CWegeKnoten * senke = getAngestelltenSenkeWegeKnoten())
    setZiel(*senke);
}

void CAngestellter::entlasse()
{
  // Once the employer is gone istRecycleWillig answers true, so he is released before he sets out.
  // The sink is a node target and is accepted even while he is out of action.
  entferneAusPool();
  geheZurSenke();
}

std::wstring CAngestellter::getAktionsText() const
{
  std::wstring text;
  for (const CText & schluessel : mAktionsText)
    text += CUText(schluessel).getText();
  return text;
}

// The order and the separating blanks must match leseAngestellten; a field added here has to be
// added there at the same place. The action texts are not part of the record.
void CAngestellter::schreibeAngestellten(std::ostream & aus) const
{
  schreibe(aus);
  aus << mAngestelltenID.getText() << ' ';
  aus << mName << ' ';
  aus << mpAngestelltenTyp << ' ';
  aus << static_cast<const ISpieler *>(mpArbeitgeber) << ' ';
  speicher(aus, mHatGeradeArbeitenBeendet);
  speicher(aus, mIstArbeitend);
  speicher(aus, mIstFluechtend);
  aus << mArbeitsKante;
  aus << mAusserGefechtKante.get() << ' ';
  aus << mAusserGefechtBis << ' ';
  // Only the key below the in-game menu folder, or the marked type name; "-" for no picture.
  const std::string & bild = mAktionsBildDateiName.getText();
  // Three forms are written: "-" for none, "=Hotel" for the type name Hotel, and "bau/kran.png"
  // for a picture in the folder. The last cuts off the prefix without testing for it, relying on
  // what setAktionsBildDateiName and leseAngestellten let into the member.
  if (bild.empty())
    aus << '-';
  else if (istGebaeudeTypBildName(bild))
    aus << cAngestelltenBildTypMarke << bild;
  else
    aus << bild.substr(cAngestelltenBildOrdner.size());
  aus << ' ';
}

void CAngestellter::leseAngestellten(std::istream & ein)
{
  // Reading into a registered employee changes the identity, so the old entry has to go while the
  // old key is still known. The new one is made at the end.
  const bool warEingetragen = alleAngestellten().finde(mAngestelltenID) == this;
  if (warEingetragen)
    alleAngestellten().entferne(mAngestelltenID, this);
  // The identity read raises the employee counter, so staff hired after a load never reuse it.
  const std::int64_t anfang = CSpielstandVerweise::stelle(ein);
  mAngestelltenID = CAngestelltenID(ein);
  CSpielstandVerweise::merkeDefinition(ein, CSpielstandVerweise::EDefinition::Angestellter, mAngestelltenID.getText(),
                                       anfang);
  ein >> mName;
  const CAngestellterTyp * typ = nullptr;
  ein >> typ;
  mpAngestelltenTyp = typ;
  const ISpieler * arbeitgeber = nullptr;
  ein >> arbeitgeber;
  // Assigned directly and not through setArbeitgeber, so loading does not fire
  // arbeitgeberWechselt. The cast is needed because the reference is read as a pointer to const.
  mpArbeitgeber = const_cast<ISpieler *>(arbeitgeber);
  lade(ein, mHatGeradeArbeitenBeendet);
  lade(ein, mIstArbeitend);
  lade(ein, mIstFluechtend);
  // Held to the employee's graph, which its mobile part brings after these.
  std::int64_t stelle = CSpielstandVerweise::stelle(ein);
  ein >> mArbeitsKante;
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::AngestellterArbeitsKante, mArbeitsKante.getID(), stelle, *this);
  // The position is taken anew before each edge, so each remembered reference carries the place
  // where it starts.
  stelle = CSpielstandVerweise::stelle(ein);
  ein >> mAusserGefechtKante;
  CSpielstandVerweise::merke(CSpielstandVerweise::EArt::AngestellterAusserGefechtKante, mAusserGefechtKante.getID(),
                             stelle, *this);
  if (ein)
    leseZahlImBereich(ein, mAusserGefechtBis, 0u, std::numeric_limits<std::uint32_t>::max(),
                      "Angestellter " + mAngestelltenID.getText() + ": das Ende der Ausserdienstzeit");
  std::string bildSchluessel;
  ein >> bildSchluessel;
  mAktionsBildDateiName = CText("");
  if (ein && bildSchluessel != "-")
  {
    // A successful read into a string yields at least one character, so front is valid. A lone "="
    // leaves an empty type name, fails the key test as well and ends in the log.
    if (bildSchluessel.front() == cAngestelltenBildTypMarke && istGebaeudeTypBildName(bildSchluessel.substr(1)))
      mAktionsBildDateiName = CText(bildSchluessel.substr(1));
    else if (istZulaessigerBildSchluessel(bildSchluessel))
      mAktionsBildDateiName = CText(cAngestelltenBildOrdner + bildSchluessel);
    else
      CLog::fehler("Angestellter " + mAngestelltenID.getText() + ": Aktionsbild \"" + bildSchluessel +
                   "\" unzulaessig; kein Bild");
  }
  // The employee stays alive without a type. getAngestelltenTyp dereferences the pointer, so ask
  // hatAngestelltenTyp first.
  if (ein && typ == nullptr)
    CLog::fehler("Angestellter " + mAngestelltenID.getText() + ": Angestelltentyp unbekannt");
  if (warEingetragen)
    meldeAn();
  // In the reading constructor this fires before meldeAn, so a listener should use the pointer it
  // is given and not look up the identity.
  if (ein && istWartend())
    faengtAnZuWarten().feuern(this);
}

std::ostream & operator<<(std::ostream & aus, const CAngestellter & angestellter)
{
  angestellter.schreibeAngestellten(aus);
  return aus;
}

std::istream & operator>>(std::istream & ein, CAngestellter & angestellter)
{
  angestellter.leseAngestellten(ein);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CAngestellter * angestellter)
{
  // Null takes the same shape as a real reference, an identity followed by two blanks, so the
  // reader finds an identity word either way.
  if (angestellter == nullptr)
    return aus << "#0 " << ' ';
  return aus << angestellter->getAngestelltenID().getText() << ' ' << ' ';
}

std::istream & operator>>(std::istream & ein, CAngestellter *& angestellter)
{
  angestellter = nullptr;
  return leseVerweis<CAngestelltenID>(
    ein, angestellter, [](const CAngestelltenID & id) { return CAngestellter::getAngestellter(id); }, "Angestellter",
    EVerweisOhneZiel::LeerLassen);
}

bool CAngestellter::kannZielFeldErreichen(const CKoordinate & feld) const
{
  if (!hatAufenthaltsort() || !existiertWegeSystem())
    return true;
  // A node counts for every field it stands on, its own and those it borders.
  std::vector<const CWegeKnoten *> aufDemFeld;
  IWegeGraph & graph = getWegeSystem().getWegeGraphAngestellte();
  // A node may be listed under a neighbouring field and still touch this one, so the lists of all
  // nine fields are searched. For field (5,5) that is (4,4) to (6,6), and istAufFeldKoordinate
  // then drops the nodes that do not touch (5,5).
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (const std::list<CWegeKnoten *> * knoten = graph.getKnotenListeConst(feld + CKoordinate(dx, dy)))
        for (const CWegeKnoten * k : *knoten)
          if (k->istAufFeldKoordinate(feld))
            aufDemFeld.push_back(k);
  // An empty list means that no staff path touches the field, which must count as reachable and
  // not as a failed search.
  return aufDemFeld.empty() || kannEinenErreichen(aufDemFeld);
}

bool CAngestellter::kannZielPersonErreichen(const CAngestellter & ziel) const
{
  if (!hatAufenthaltsort() || !ziel.hatAufenthaltsort() || !existiertWegeSystem())
    return true;
  return kannEinenErreichen({&ziel.getAufenthaltsort()});
}

bool CAngestellter::kannZielGebaeudeErreichen(const IGebaeude & gebaeude) const
{
  if (!hatAufenthaltsort() || !existiertWegeSystem() || getMap() == nullptr)
    return true;
  // Collects the building's own access node and the nodes on the fields around it. The access node
  // may appear twice, which does not change the answer because reaching one of them is enough.
  std::vector<const CWegeKnoten *> amRand;
  const std::string & zugangsArt = getZugangsArt();
  if (gebaeude.hatZugang(zugangsArt))
    if (const CWegeKnoten * zugang = gebaeude.getZugangsKnoten(zugangsArt))
      amRand.push_back(zugang);
  const CBauFlaeche flaeche(getMap(), gebaeude);
  IWegeGraph & graph = getWegeSystem().getWegeGraphAngestellte();
  CBauFlaecheNachbarIterator nachbar(getMap(), flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
    if (const std::list<CWegeKnoten *> * knoten = graph.getKnotenListeConst(nachbar.getKoordinate()))
      amRand.insert(amRand.end(), knoten->begin(), knoten->end());
  return amRand.empty() || kannEinenErreichen(amRand);
}
