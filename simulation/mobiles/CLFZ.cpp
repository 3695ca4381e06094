/*
 * Flies an aircraft to its home airport, unloads its guests there and sends it on to the sink. A
 * regular clock call looks at the name of the current rail and unloads on the terminal or deep-sea
 * rail; the arrival handler does the same at a rail's end and then chooses the next target. Both
 * share the approach flag, which unloading clears, so one approach unloads once. Height is
 * computed from position and flight phase when asked for. The step of the next clock call is
 * saved, so that a loaded aircraft can keep its rhythm.
 */
#include "simulation/mobiles/CLFZ.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/guests/CPoolUrlauber.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <istream>
#include <limits>
#include <list>
#include <ostream>

namespace
{
// Both must match the rail names letter for letter, because the flight phase is simply the name of
// the rail the aircraft is on.
const char * const ckEntladenAmTerminal = "FliegenTaxiVonLinksUntenNachLinksUnten";
const char * const ckEntladenInDerTiefsee = "FliegenStartenUboot";

bool lfzIstTiefseeWelt()
{
  const IUrlaubsWelt * welt = ASimulationsParameterKlient::getUrlaubsWelt();
  return welt != nullptr && welt->istTiefseeWelt();
}

float lfzAbstand(const CFloatVektor2D & a, const CFloatVektor2D & b) { return std::sqrt(a.AbstandQAD(b)); }
} // namespace

CLFZ::CLFZ(const CMobilTyp & typ) : CMobil(typ, getWegeSystem().getWegeGraphLFZ())
{
  meldeAnTakt();
  setRecycleWillig(true);
}

CLFZ::CLFZ(std::istream & ein) : CMobil(ein)
{
  ein >> *this;
  const auto periode = static_cast<std::uint32_t>(mcTaktFrequenz);
  // A step of 0 means that the record held none, and the phase falls back to 0. Otherwise the
  // phase is derived from the saved step, so this must come after the reading.
  meldeAnTakt(mNaechsterTakt != 0 ? getPhaseFuerSchritt(mNaechsterTakt, periode) : 0);
  setRecycleWillig(true);
}

// The handler is bound to this aircraft and must leave the clock, under the period it was
// registered with, before it is destroyed.
CLFZ::~CLFZ() { abmeldenVonTakt(mpTaktVerbindung.get(), static_cast<std::uint32_t>(mcTaktFrequenz)); }

void CLFZ::meldeAnTakt(std::uint32_t phase)
{
  const auto periode = static_cast<std::uint32_t>(mcTaktFrequenz);
  mpTaktVerbindung = std::make_unique<CEreignisBehandler0<CLFZ>>(this, &CLFZ::wennTakt);
  anmeldenAnTakt(mpTaktVerbindung.get(), periode, phase);
}

IFabrik *& CLFZ::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

CEreignis1<CLFZ *> & CLFZ::flugzeugWurdeAktualisiert()
{
  static CEreignis1<CLFZ *> ereignis;
  return ereignis;
}

void CLFZ::anmeldenAnFlugzeugWurdeAktualisiert(CEreignisVerbindung1<CLFZ *> * verbindung)
{
  flugzeugWurdeAktualisiert().anmelden(verbindung);
}

void CLFZ::abmeldenVonFlugzeugWurdeAktualisiert(CEreignisVerbindung1<CLFZ *> * verbindung)
{
  flugzeugWurdeAktualisiert().abmelden(verbindung);
}

std::string CLFZ::getFlugPhase() const
{
  // Off an edge, or on an edge without a rail, the phase is empty and so equals none of the names
  // it is compared with.
  if (!hatWegeKante() || getWegeKante().getSchiene() == nullptr)
    return std::string();
  return getWegeKante().getSchiene()->getName();
}

CFloatVektor2D CLFZ::getPixelPunkt(const CKoordinate & feld)
{
  return CFloatVektor2D(static_cast<float>(feld.getSpalte() * (mcFeldBreite / 2)),
                        static_cast<float>(feld.getZeile() * (mcFeldHoehe / 2)));
}

float CLFZ::getFlughafenHoehe() const
{
  if (mpHeimatFlughafen == nullptr || !existiertSimulation() || getSimulation().getMap() == nullptr)
    return 0.0f;
  return CMapIterator(getSimulation().getMap(), mpHeimatFlughafen->getKoordinate()).getHoeheFeldMitte();
}

float CLFZ::getHoehe() const
{
  const float flughafenHoehe = getFlughafenHoehe();
  if (mpHeimatFlughafen == nullptr)
    return flughafenHoehe + mcFlugHoehe;
  CFloatVektor2D position = getPixelPunkt(getFeldKoordinate() - CKoordinate(2, 2));
  // Standing on a node there is no offset along a rail.
  const CSchiene * schiene = hatWegeKante() ? getWegeKante().getSchiene() : nullptr;
  if (schiene != nullptr && schiene->hatSchienenTyp() && schiene->getLaenge() > 0)
    position += getPixelPositionAufSchiene();
  return berechneHoehe(position, getFlugPhase(), mpHeimatFlughafen->getKoordinate(),
                       mpHeimatFlughafen->getAusdehnungSO(), flughafenHoehe, lfzIstTiefseeWelt());
}

float CLFZ::berechneHoehe(const CFloatVektor2D & position, const std::string & flugPhase, const CKoordinate & anker,
                          int ausdehnungSO, float flughafenHoehe, bool tiefsee)
{
  // The first 11 characters give the group of a phase: "FliegenTaxiVonLinksUntenNachLinksUnten"
  // becomes "FliegenTaxi" and "FliegenStartenUboot" becomes "FliegenStar". An empty name stays
  // empty and belongs to no group.
  const std::string phase = flugPhase.substr(0, 11);
  if (tiefsee)
  {
    if (phase != "FliegenStar" && phase != "FliegenLand")
      return flughafenHoehe + mcFlugHoehe;
    CFloatVektor2D tauchPunkt = getPixelPunkt(anker + CKoordinate(5, 5));
    tauchPunkt += CFloatVektor2D(22.5f, 31.0f);
    // The two points lie 75 and 44 pixels apart, which makes a span of about 87. At the dive point
    // the aircraft is at airport height, and 43.5 pixels away it is half of mcFlugHoehe above it.
    const float spanne = lfzAbstand(CFloatVektor2D(22.5f, 31.0f), CFloatVektor2D(97.5f, 75.0f));
    return flughafenHoehe + lfzAbstand(position, tauchPunkt) / spanne * mcFlugHoehe;
  }
  // While taxiing the position does not matter, so the height cannot change on the ground.
  if (phase == "FliegenTaxi")
    return flughafenHoehe;

  const CFloatVektor2D viertel(static_cast<float>(mcFeldBreite / 4), static_cast<float>(mcFeldHoehe / 4));
  // The ends of the strip without climb are counted from the anchor: an extent of 10 puts them at
  // the offsets (1, 1) and (9, 9).
  CFloatVektor2D ende1 = getPixelPunkt(anker + CKoordinate(1, 1));
  ende1 += viertel;
  CFloatVektor2D ende2 = getPixelPunkt(anker + CKoordinate(ausdehnungSO - 1, ausdehnungSO - 1));
  ende2 += viertel;
  // The sum x + y orders points along the diagonal. If the ends have the sums 100 and 500, a
  // position with 80 is measured from ende1 and one with 520 from ende2, while one with 300 keeps
  // the distance 0 and thus airport height.
  const float summe = position.getX() + position.getY();
  float abstand = 0.0f;
  if (ende1.getX() + ende1.getY() > summe)
    abstand = lfzAbstand(position, ende1);
  else if (ende2.getX() + ende2.getY() < summe)
    abstand = lfzAbstand(position, ende2);
  if (abstand >= mcLandeAnflugWeite)
    return flughafenHoehe + mcFlugHoehe;
  // Linear between ground and cruise: a quarter of mcLandeAnflugWeite away gives a quarter of
  // mcFlugHoehe. The check before this keeps the ratio below 1.
  return flughafenHoehe + abstand / mcLandeAnflugWeite * mcFlugHoehe;
}

void CLFZ::wennTakt()
{
  // An absolute step, not a remaining count: it is saved as it stands, and the loading constructor
  // turns it into a phase.
  mNaechsterTakt = CSimulation::getSpielZeit().getSchritte() + static_cast<std::uint32_t>(mcTaktFrequenz);
  if (mImAnflug)
  {
    const std::string phase = getFlugPhase();
    if (phase == ckEntladenAmTerminal || phase == ckEntladenInDerTiefsee)
      entlade();
  }
  // Fired on every clock call, even without unloading, and last, so that listeners see the state
  // after a possible unloading.
  flugzeugWurdeAktualisiert().feuern(this);
}

void CLFZ::entlade()
{
  // Cleared before the first return: the approach is used up even if no guest source exists, and
  // the clock call and the arrival cannot both unload it.
  mImAnflug = false;
  if (CUrlauberQuelle::getListe().empty())
  {
    // Nobody could take them in: they stay in the pool rather than being lost.
    CLog::warnung("Ein Flugzeug landet ohne Urlauberquelle; die Urlauber bleiben im Pool");
    return;
  }
  CUrlauberPool * pool = existiertSimulation() ? getSimulation().getUrlauberPool() : nullptr;
  // The smaller number counts: 120 passengers with 80 guests in the pool bring 80. Without a pool
  // it is 0, so the loop never touches the null pointer and the source receives an empty list.
  const int anzahl = pool != nullptr ? std::min(mAnzahlPassagiere, pool->getAnzahlUrlauber()) : 0;
  std::list<std::string> ankommende;
  for (int i = 0; i < anzahl; ++i)
    ankommende.push_back(pool->popZufaelligenUrlauber().getUrlauberTypName());
  CUrlauberQuelle::getListe().front()->nimmFuhreAuf(ankommende);
}

CWegeKnoten * CLFZ::getSenkenKnoten()
{
  if (CLFZSenke::getListe().empty())
    return nullptr;
  return CLFZSenke::getListe().front()->getStartKnoten();
}

CWegeKante * CLFZ::getTerminalKante(const CWegeKnoten & knoten)
{
  // Only edges leading away from the node count; null tells the caller that no terminal rail
  // begins here.
  for (CWegeKante * kante : knoten.getWegfuehrendeVerbindungen())
    if (kante->getSchiene() != nullptr && kante->getSchiene()->getName() == ckEntladenAmTerminal)
      return kante;
  return nullptr;
}

void CLFZ::wennAngekommen()
{
  // A short unloading rail can be left between two clock calls: the end of it unloads as well.
  if (mImAnflug && !istGeradeProduziertWorden())
  {
    const std::string phase = getFlugPhase();
    if (phase == ckEntladenAmTerminal || phase == ckEntladenInDerTiefsee)
      entlade();
  }
  if (!istGeradeProduziertWorden() && istAmZiel() && mpHeimatFlughafen != nullptr)
  {
    // In the deep-sea world the next target is the sink at once. Elsewhere it is the sink only
    // from the parking field, which for an extent of 10 lies at the offset (10, 8) from the
    // anchor.
    bool zurSenke = lfzIstTiefseeWelt();
    const int ausdehnung = mpHeimatFlughafen->getAusdehnungSO();
    const CKoordinate anker = mpHeimatFlughafen->getKoordinate();
    const CKoordinate parkFeld = anker + CKoordinate(ausdehnung, ausdehnung - 2);
    if (!zurSenke)
    {
      CWegeKnoten & hier = getTatsaechlichenAufenthaltsort();
      if (hier.istAufFeldKoordinate(parkFeld))
      {
        // The route search counts the parking field as reached where the terminal rail begins,
        // so the aircraft would take off with its passengers: it taxis the terminal rail first.
        CWegeKante * terminal = mImAnflug ? getTerminalKante(hier) : nullptr;
        // The approach flag ends this detour: once unloading has cleared it, terminal is null here
        // and the way to the sink is open. The early return keeps the present target and skips the
        // base class's arrival handling.
        if (terminal != nullptr && !istWartend())
        {
          geheAuf(*terminal);
          return;
        }
        zurSenke = true;
      }
      else if (hier.getFeldKoordinate().getSpalte() < anker.getSpalte())
        setZiel(parkFeld);
    }
    // Without a sink the target stays as it was. Either way the choice is made before the base
    // class handles the arrival.
    if (zurSenke)
      if (CWegeKnoten * senke = getSenkenKnoten())
        setZiel(*senke);
  }
  CMobil::wennAngekommen();
}

std::ostream & operator<<(std::ostream & aus, const CLFZ & lfz)
{
  // The order of the fields must match operator>>, except that the mobile part is read by the base
  // constructor.
  aus << static_cast<const CMobil &>(lfz) << ' ';
  aus << static_cast<const IGebaeude *>(lfz.mpHeimatFlughafen) << ' ';
  speicher(aus, lfz.mImAnflug);
  return aus << lfz.mAnzahlPassagiere << ' ' << lfz.mNaechsterTakt << ' ';
}

std::istream & operator>>(std::istream & ein, CLFZ & lfz)
{
  const IGebaeude * flughafen = nullptr;
  // Each failed read returns at once, so the members after it keep the values they had.
  if (!CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::FlugzeugHeimatFlughafen, flughafen))
    return ein;
  lfz.mpHeimatFlughafen = const_cast<IGebaeude *>(flughafen);
  lade(ein, lfz.mImAnflug);
  std::int32_t passagiere = 0;
  if (!leseZahlImBereich(ein, passagiere, 0, std::numeric_limits<std::int32_t>::max(), "Luftfahrzeug: die Passagiere"))
    return ein;
  lfz.mAnzahlPassagiere = passagiere;
  // What follows an older record is the next aircraft's identity or the end of the list.
  std::uint32_t naechsterTakt = 0;
  const int naechstes = schaueNaechstesZeichen(ein);
  // The step is optional and only a digit announces it. Anything else, such as the "#" of the next
  // identity, is left for the next reader, and the step becomes 0, which the constructor takes as
  // none saved.
  if (naechstes != std::char_traits<char>::eof() && std::isdigit(naechstes) &&
      !leseZahlImBereich(ein, naechsterTakt, 0u, std::numeric_limits<std::uint32_t>::max(),
                         "Luftfahrzeug: der naechste Takt"))
    return ein;
  lfz.mNaechsterTakt = naechsterTakt;
  return ein;
}
